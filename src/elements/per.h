// The periodic table window "Per": one button per element, each showing the element card.
#pragma once

namespace calcora {
void registerPeriodicTable();
}
