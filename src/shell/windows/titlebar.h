// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The child windows' title bars and borders, drawn by a style of the frame's: the caption
// whole, the bar in the palette's colours, the buttons' glyphs in the caption's colour.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <memory>

class QMdiSubWindow;
class QMenuBar;
class QStyle;
class QStyleOptionTitleBar;
class QWidget;

namespace calcora {

inline constexpr int kTitleBarHeight = 19;  // pixels at the zoom of 100 %
inline constexpr int kFrameWidth = 2;       // the border beside and below a window with a control box

// A child window's title bar shows its caption whole: in the title font where it fits
// between the icon and the buttons, narrower and then smaller where it would not.
struct TitleCaption {
    QString text;
    QFont font;
    QRect rect;  // where it is centred, in the title bar
};
inline constexpr int kCaptionMargin = 2;  // pixels kept clear at each end of the caption's room
QFont titleFont();                        // Liberation Sans, bold, 9 points
TitleCaption titleCaption(const QStyleOptionTitleBar& bar, const QWidget* widget);
TitleCaption titleCaption(const QMdiSubWindow* sub);  // as the sub-window's bar draws it now

// A title bar's colours: the bar, its caption and button glyphs, and the caption's shadow
// (invalid where there is none). The active bar is the palette's highlight, an inactive one
// a shade of the window colour, either darkened or lightened where the caption would not have
// 4.5:1 with it.
struct TitleColors {
    QColor bar, text, shadow;
};
TitleColors titleColors(const QPalette& palette, bool active);

// The child frames' style: a slim title bar and a border `frameWidth` wide (0: none beside and
// below the client area, for a window without a control box).
std::unique_ptr<QStyle> childFrameStyle(int frameWidth);
// Gives the buttons a maximised child window shows at the end of `bar` the child frames' `style`.
void styleMdiControls(QMenuBar* bar, QStyle* style);

}  // namespace calcora
