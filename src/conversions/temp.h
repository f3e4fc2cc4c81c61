// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the Temperature/Energy window and its temperature entry window.
#pragma once

namespace calcora {

class Session;

void registerTemperatureEnergy(Session& session);  // "Temp"
void registerTemperatureEntry(Session& session);   // "Temp1"
}  // namespace calcora
