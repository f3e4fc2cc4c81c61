// The Volume window "Volume": cylinder, cube, rectangular prism and sphere, one button each.
#pragma once

namespace calcora {
void registerVolume();
}
