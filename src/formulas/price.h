// Registers the Price/Money window.
#pragma once

namespace calcora {
void registerPrice();
}
