// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The element card as a screen reader sees it: a dialog that tells the element last chosen,
// whose text is the lines printed on it.
#pragma once

namespace calcora {

// Gives every element card its accessible interface; safe to call more than once.
void installCardAccessibility();

}  // namespace calcora
