// Registers the formulas windows with the shell, by form name.
#pragma once

namespace calcora {
void registerFormulasWindows();
}
