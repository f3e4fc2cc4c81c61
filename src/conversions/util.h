// Registers the Numeric Converter.
#pragma once

namespace calcora {
void registerNumericConverter();  // "Util"
}
