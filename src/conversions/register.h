// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the conversions windows with the shell, by form name.
#pragma once

namespace calcora {

class Session;

void registerConversionsWindows(Session& session);
}  // namespace calcora
