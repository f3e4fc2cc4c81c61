// The conversions windows, each registered under its form name.
#include "conversions/register.h"

#include "conversions/tables.h"
#include "conversions/temp.h"
#include "conversions/util.h"

namespace calcora {

void registerConversionsWindows() {
    registerUtil();
    registerConversionTables();

    // Temperature/Energy and its entry window.
    registerTemp();
    registerTemp1();
}

}  // namespace calcora
