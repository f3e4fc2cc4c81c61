// Registers the shell's own child windows: the main menu window and the two choosers.
#pragma once

namespace calcora {
void registerShellWindows();
void registerMainMenu();
void registerChoosers();
}  // namespace calcora
