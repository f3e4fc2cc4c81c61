// The elements windows, each registered under its form name.
#include "elements/register.h"

namespace calcora {

void registerElementsWindows() {}

}  // namespace calcora
