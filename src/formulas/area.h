// The Area window "Area": nine area formulas from the shape diagram and the "Circle" button.
#pragma once

#include "formulas/core/formula.h"

namespace calcora {

// The panel of the Area and Perimeter windows: four input rows, the formula text and the answer.
extern const PanelDef kShapePanel;

void registerArea();

}  // namespace calcora
