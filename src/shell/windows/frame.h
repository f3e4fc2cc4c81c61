// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The MDI frame "Calcora-Release 1": owns the child windows, shows the active
// child's menus, places new children and cascades them.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QMainWindow>
#include <QMdiArea>
#include <memory>

class QMdiSubWindow;
class QStyleOptionTitleBar;

namespace calcora {

class ChildWindow;
class Session;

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

class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The frame of the session: opens the main menu window inside itself.
    explicit MainFrame(Session& session);
    ~MainFrame() override;

    QMdiArea* area() const { return area_; }
    Session& session() const { return session_; }

    // Scrolls the frame so that the control, or as much of it as the frame can show, is in view
    // (from its top-left corner); keyboard focus moving to a control does it too.
    void scrollIntoView(QWidget* control);
    // Window > Arrange Icons: cascade the open, non-minimised windows, keeping their sizes.
    void arrange();
    // Refills a Window menu: its own items (Arrange Icons, the zoom), then one item per open child window.
    void listWindows(QMenu* windowMenu);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Takes in a window the session opened: at the frame's next cascading default position, with
    // its result commands and its Window menu, then runs its load step and shows it.
    void adopt(ChildWindow* child);
    // Every child window at the zoom: its form, and its place and size (also the restored ones
    // of a maximised window) rescaled.
    void zoomWindows(int percent);
    void showMenusOf(QMdiSubWindow* sub);
    void keepWhole(QMdiSubWindow* sub);

    // The child frames' styles: a slim title bar and border, or none (no control box).
    std::unique_ptr<QStyle> frameStyle_, borderlessStyle_;
    Session& session_;
    QMdiArea* area_;
    QObject* inFront_;  // keeps the active child window in front of the others
    int nextSlot_ = 0;
};

}  // namespace calcora
