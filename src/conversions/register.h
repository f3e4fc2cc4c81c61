// Registers the conversions windows with the shell, by form name.
#pragma once

namespace calcora {
void registerConversionsWindows();
}
