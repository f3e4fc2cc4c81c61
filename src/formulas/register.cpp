// The formulas windows, each registered under its form name.
#include "formulas/register.h"

// Area, Perimeter, Volume.
#include "formulas/area.h"
#include "formulas/perimete.h"
#include "formulas/volume.h"

namespace calcora {

void registerFormulasWindows() {
    // Area, Perimeter, Volume.
    registerArea();
    registerPerimeter();
    registerVolume();
}

}  // namespace calcora
