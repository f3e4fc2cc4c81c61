// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the start windows: the main menu window and the two choosers.
#pragma once

namespace calcora {

class Session;

void registerStartWindows(Session& session);
void registerMainMenu(Session& session);
void registerChoosers(Session& session);
}  // namespace calcora
