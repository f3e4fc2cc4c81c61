// The formulas windows, each registered under its form name.
#include "formulas/register.h"

// Area, Perimeter, Volume.
#include "formulas/area.h"
#include "formulas/perimete.h"
#include "formulas/volume.h"

// Price/Money, Circle Angles/Arcs, Scientific, Sine/Cosine/Tangent.
#include "formulas/circle.h"
#include "formulas/price.h"
#include "formulas/sciform.h"
#include "formulas/sin.h"

namespace calcora {

void registerFormulasWindows() {
    // Area, Perimeter, Volume.
    registerArea();
    registerPerimeter();
    registerVolume();

    // Price/Money, Circle Angles/Arcs, Scientific, Sine/Cosine/Tangent.
    registerPrice();
    registerCircleAngles();
    registerScientific();
    registerSineCosineTangent();
}

}  // namespace calcora
