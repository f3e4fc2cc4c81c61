// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the Temperature/Energy window and its temperature entry window.
#pragma once

namespace calcora {
void registerTemperatureEnergy();  // "Temp"
void registerTemperatureEntry();   // "Temp1"
}  // namespace calcora
