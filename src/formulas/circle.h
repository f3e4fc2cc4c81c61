// Registers the Circle Angles/Arcs window.
#pragma once

namespace calcora {
void registerCircleAngles();
}
