// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The element data set: 109 records of texts, printed exactly as stored.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace calcora {

struct Element {
    std::string_view name, symbol, atomicWeight, atomicNumber, density, meltingPoint, boilingPoint, valence, protons,
        neutrons, electrons;
};

inline constexpr int kElementCount = 109;

// The line prefixes of the eleven fields, in the order the card prints them.
inline constexpr std::array<std::string_view, 11> kCardPrefixes{
    "Element Name: ",
    "Symbol: ",
    "Atomic Weight: ",
    "Atomic Number: ",
    "Density: ",
    "Melting Point(Celcius): ",
    "Boiling Point(Celcius): ",
    "Valance Number: ",
    "Protons: ",
    "Neutrons: ",
    "Electrons: ",
};

// The four lines printed after the record of elements 104 to 109.
inline constexpr std::array<std::string_view, 4> kNamingNote{
    "",
    "*Elements 104-109 have been given",
    " these names due to two institutions",
    " claiming discovery of those elements.",
};

// The record of atomic number 1 to 109 (throws std::out_of_range for any other number).
const Element& element(int atomicNumber);
// The record whose symbol is this (the caption of its button), or nullptr.
const Element* elementBySymbol(std::string_view symbol);
// The atomic number of a record of the set.
int atomicNumberOf(const Element& e);
// The lines an element card prints for it, the naming note of 104 to 109 included;
// empty for a number outside 1 to 109.
std::vector<std::string> cardLines(int atomicNumber);

}  // namespace calcora
