// The formulas windows, each registered under its form name.
#include "formulas/register.h"

namespace calcora {

void registerFormulasWindows() {}

}  // namespace calcora
