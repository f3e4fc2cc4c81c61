// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Calcora's icon, drawn from its SVG compiled into the program: on the frame, on every
// window's title bar and in the desktop's window list.
#pragma once

#include <QIcon>

namespace calcora {

QIcon calcoraIcon();

}  // namespace calcora
