// Registration of the conversion table tools.
#include "conversions/tables.h"

namespace calcora {

void registerConversionTables() {
    registerLinear();
    registerLinear1();
    registerWeight();
    registerWeight1();
    registerDifferent();
    registerDifferent1();
    registerDifferent2();
    registerLiquid();
    registerLiquid1();
    registerTim();
    registerTim1();
}

}  // namespace calcora
