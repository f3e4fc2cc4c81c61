// The shell's own windows, each registered under its form name.
#include "shell/register.h"

namespace calcora {

void registerShellWindows() {
    registerMainMenu();
    registerChoosers();
}

}  // namespace calcora
