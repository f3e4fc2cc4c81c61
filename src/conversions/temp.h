// Registers the Temperature/Energy window and its temperature entry window.
#pragma once

namespace calcora {
void registerTemperatureEnergy();  // "Temp"
void registerTemperatureEntry();   // "Temp1"
}  // namespace calcora
