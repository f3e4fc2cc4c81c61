// The formulas windows, each registered under its form name.
#include "formulas/register.h"

#include "formulas/circle.h"
#include "formulas/price.h"
#include "formulas/sciform.h"
#include "formulas/sin.h"

namespace calcora {

void registerFormulasWindows() {
    // Price/Money, Circle Angles/Arcs, Scientific, Sine/Cosine/Tangent.
    registerPrice();
    registerCircl();
    registerSciForm();
    registerSine();
}

}  // namespace calcora
