// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Registers every window of the program under its form name.
#pragma once

namespace calcora {

class Session;

void registerAllWindows(Session& session);
}  // namespace calcora
