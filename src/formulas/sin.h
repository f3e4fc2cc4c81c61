// Registers the Sine/Cosine/Tangent window.
#pragma once

namespace calcora {
void registerSineCosineTangent();
}
