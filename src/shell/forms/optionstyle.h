// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The forms' controls' style over the desktop's own.
#pragma once

#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <cmath>
#include <variant>

#include "shell/core/formtable.h"
#include "shell/forms/formzoom.h"

namespace calcora {

// The controls' style: the desktop's own, with an indicator no taller than the rows the
// options stand in (240 twips apart: 16 pixels, one kept clear above and below) and centred
// on the caption, which follows it at the style's spacing. Some styles (Adwaita) draw a
// 22-pixel indicator that would overlap the rows above and below. Every boundary stands out
// from both its sides (kBoundaryContrast, whatever the palette): the border of a button or a
// text box is drawn over the style's in a colour that does, and an option's indicator is drawn
// here, a circle in that colour round the box colour and, when selected, a dot in the text
// colour. At a zoom, every metric is scaled, and every boundary drawn as the style draws it at
// its own size on a screen scaled by the zoom: lines as much wider as the text is larger.
class OptionStyle : public QProxyStyle {
public:
    explicit OptionStyle(QStyle* base) : QProxyStyle(base) {}

    // One for each desktop style, shared by every form of it and owned by the application
    // object, with which it goes.
    static QStyle* forApplicationStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;

    // At a zoom, a primitive is drawn at its size before the zoom onto a picture as much finer.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    // The colour of a boundary between the window round a control and `inside` it.
    // A style shades a face (Fusion's buttons are lighter at the top): the boundary stands out from
    // the lighter shade too.
    static QColor boundaryOf(const QPalette& palette, const QColor& inside);

    // A button's or text box's border, over the style's, where the style draws it.
    static void drawBoundary(PrimitiveElement element, const QStyleOption* option, QPainter* painter);

    // An option's indicator, centred in the room the rows leave it: a circle round the box colour, at
    // a zoom as much wider, and when selected a dot in the text colour.
    void drawIndicator(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    static constexpr int kRowPitch = 240 / kTwipsPerPixel;
    static int indicatorRoom(double zoom) { return static_cast<int>(std::lround((kRowPitch - 2) * zoom)); }
    static double scaleOf(const QWidget* widget) { return widget ? zoomOf(widget) / 100.0 : 1; }
    // A copy of the options of the kinds the controls' primitives take, to be drawn elsewhere.
    // (By value: the options have no virtual destructor.)
    using OptionCopy =
        std::variant<std::monostate, QStyleOption, QStyleOptionButton, QStyleOptionFrame, QStyleOptionFocusRect>;
    static OptionCopy copied(const QStyleOption* option);

    mutable int inside_ = 0;  // drawing at the own size: a primitive drawing another one
};

}  // namespace calcora
