// Registers the Scientific window.
#pragma once

namespace calcora {
void registerScientific();
}
