// The conversions windows, each registered under its form name.
#include "conversions/register.h"

namespace calcora {

void registerConversionsWindows() {}

}  // namespace calcora
