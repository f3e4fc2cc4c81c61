// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The focus ring: a ring two pixels wide round the control with the keyboard focus, in a
// colour that stands out from the palette's backgrounds, shown whenever the control has the
// focus, from the moment its window opens, not only after the first key.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QPalette;
class QWidget;

namespace calcora {

inline constexpr int kFocusRingWidth = 2;  // device-independent pixels
int focusRingWidth(int zoomPercent);       // the same at a form's zoom

// The ring's colour on this palette (focusRingColour of the core, on the window, button and
// text box colours).
QColor focusRingColor(const QPalette& palette);

// Paints the ring along the inside of `outer`.
void paintFocusRing(QPainter& painter, const QRect& outer, const QPalette& palette, int width = kFocusRingWidth);

// A control that draws its own ring calls this last in its paint event: while it has the
// focus, the ring lies along the inside of `outer`; by default along the control's edge, over
// the border the style draws.
void paintOwnFocusRing(QWidget* control, const QRect& outer);
void paintOwnFocusRing(QWidget* control);

// Where the ring of a control whose text reaches its edges (a clickable label) lies in its
// window: round it, one pixel clear. Its window draws it there.
QRect focusRingAround(const QRect& geometry, int zoomPercent = 100);

}  // namespace calcora
