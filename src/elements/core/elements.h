// The element data set: 109 records of texts, printed exactly as stored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calcora {

struct Element {
    std::string_view name, symbol, atomicWeight, atomicNumber, density, meltingPoint, boilingPoint,
        valence, protons, neutrons, electrons;
};

// The record of atomic number 1 to 109.
const Element& element(int atomicNumber);
// The record whose symbol is this (the caption of its button), or nullptr.
const Element* elementBySymbol(std::string_view symbol);
// The lines an element card prints for it, the naming note of 104 to 109 included.
std::vector<std::string> cardLines(int atomicNumber);

}  // namespace calcora
