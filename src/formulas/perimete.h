// The Perimeter window "Perimeter": nine perimeter formulas from the shape diagram and the "Circle" button.
#pragma once

namespace calcora {
void registerPerimeter();
}
