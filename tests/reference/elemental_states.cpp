// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints libelemental's oxidation states of elements 1 to 109, one element a line: its atomic
// number, a blank and the states separated by commas, or "-" where the library gives none.
// The cross-checks read this rather than linking the library (and glibmm) into the tests.
#include <libelemental/table.hh>  // and element.hh, which brings in the properties

#include <iostream>

int main() {
    Elemental::initialize();
    for (int z = 1; z <= 109; ++z) {
        const Elemental::IntList& states = Elemental::get_element(z).get_property(Elemental::P_OXIDATION_STATES);
        std::cout << z << ' ';
        if (!states.has_value() || states.values.empty()) std::cout << '-';
        for (size_t k = 0; k < states.values.size(); ++k) std::cout << (k ? "," : "") << states.values[k];
        std::cout << '\n';
    }
    return std::cout ? 0 : 1;
}
