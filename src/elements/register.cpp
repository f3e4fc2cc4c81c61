// The elements windows, each registered under its form name.
#include "elements/register.h"

#include "elements/per.h"

namespace calcora {

void registerElementsWindows() { registerPer(); }

}  // namespace calcora
