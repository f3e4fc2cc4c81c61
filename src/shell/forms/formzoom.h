// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom a widget is drawn at, read from the form it belongs to, for the pieces the forms are
// built from (focus ring, click targets, title bars), which know no form themselves.
#pragma once

class QWidget;

namespace calcora {

// The property in which every form keeps its zoom in per cent.
inline constexpr char kFormZoomProperty[] = "formZoom";

// The zoom of the form a widget belongs to (the form inside a sub-window, for its frame), in per cent.
int zoomOf(const QWidget* widget);

}  // namespace calcora
