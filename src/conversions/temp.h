// Registers the Temperature/Energy window and its temperature entry window.
#pragma once

namespace calcora {
void registerTemp();
void registerTemp1();
}  // namespace calcora
