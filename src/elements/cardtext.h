// The element card as a screen reader sees it: a text whose text is the lines printed on it.
#pragma once

namespace calcora {

// Gives every element card its text role; safe to call more than once.
void installCardAccessibility();

}  // namespace calcora
