// The conversions windows, each registered under its form name.
#include "conversions/register.h"

#include "conversions/tables.h"
#include "conversions/util.h"

namespace calcora {

void registerConversionsWindows() {
    registerUtil();
    registerConversionTables();
}

}  // namespace calcora
