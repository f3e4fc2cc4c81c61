// The Area window "Area": nine area formulas from the shape diagram and the "Circle" button.
#pragma once

namespace calcora {
void registerArea();
}
