// Registers the elements windows with the shell, by form name.
#pragma once

namespace calcora {
void registerElementsWindows();
}
