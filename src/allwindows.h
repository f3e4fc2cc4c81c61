// Registers every window of the program under its form name.
#pragma once

namespace calcora {
void registerAllWindows();
}
