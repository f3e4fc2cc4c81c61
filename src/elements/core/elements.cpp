// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 109 element records, each value the text the card prints after its prefix.
#include "elements/core/elements.h"

#include <stdexcept>

namespace calcora {
namespace {

// Name, symbol, atomic weight, atomic number, density, melting point, boiling point,
// valence list, protons, neutrons, electrons; one record per atomic number, in order.
// Four values end in a blank that belongs to them: the names of 8 and 9, the valence
// of 12 and the melting point of 57.
constexpr std::array<Element, kElementCount> kElements{{
    {"Hydrogen", "H", "1.00794", "1", "0.0000899", "-259.1 degrees", "-252.9 degrees", "1", "1", "0", "1"},
    {"Helium", "He", "4.0026", "2", ".0001785", "-272.2 degrees at 26 atm", "-268.9 degrees", "None", "2", "2", "2"},
    {"Lithium", "Li", "6.941", "3", "0.534", "180.5 degrees", "1342 degrees", "1", "3", "4", "3"},
    {"Beryllium", "Be", "9.01218", "4", "1.85", "1278 degrees", "2970 degrees", "2", "4", "5", "4"},
    {"Boron", "B", "10.81", "5", "2.34", "2079 degrees", "2550 degrees", "3", "5", "6", "5"},
    {"Carbon", "C", "12.011", "6", "2.25", "3367 degrees", "4827 degrees", "4,2", "6", "6", "6"},
    {"Nitrogen", "N", "14.0067", "7", ".001251", "-209.9 degrees", "-195.8 degrees", "3,5,4,2", "7", "7", "7"},
    {"Oxygen ", "O", "15.9994", "8", ".001429", "-218.4 degrees", "-183.0 degrees", "-2", "8", "8", "8"},
    {"Fluorine ", "F", "18.998403", "9", ".001696", "-219.6 degrees", "-188.1 degrees", "-1", "9", "10", "9"},
    {"Neon", "Ne", "20.179", "10", ".0008999", "-248.7 degrees", "-246 degrees", "None", "10", "10", "10"},
    {"Sodium", "Na", "22.98977", "11", ".971", "97.8 degrees", "883 degrees", "1", "11", "12", "11"},
    {"Magnesium", "Mg", "24.305", "12", "1.738", "649 degrees", "1090 degrees", "2 ", "12", "12", "12"},
    {"Aluminum", "Al", "26.98154", "13", "2.699", "660 degrees", "2467 degrees", "3", "13", "14", "13"},
    {"Silicon", "Si", "28.0855", "14", "2.33", "1410 degrees", "2355 degrees", "4", "14", "14", "14"},
    {"Phosphorus", "P", "30.97376", "15", "1.82", "44.1 degrees", "280 degrees", "3,5,4", "15", "16", "15"},
    {"Sulfur", "S", "32.06", "16", "2.07", "112.8 degrees", "444.7 degrees", "2,4,6", "16", "16", "16"},
    {"Chlorine", "Cl", "35.453", "17", ".003214", "-101 degrees", "-34.6 degrees", "1,3,5,7", "17", "18", "17"},
    {"Argon", "Ar", "39.948", "18", ".001784", "-189.2 degrees", "-182.7 degrees", "None", "18", "22", "18"},
    {"Potassium", "K", "39.0983", "19", ".86", "63.25 degrees", "760 degrees", "1", "19", "20", "19"},
    {"Calcium", "Ca", "40.08", "20", "1.55", "839 degrees", "1484 degrees", "2", "20", "20", "20"},
    {"Scandium", "Sc", "44.9559", "21", "2.99", "1541 degrees", "2832 degrees", "3", "21", "24", "21"},
    {"Titanium", "Ti", "47.88", "22", "4.54", "1660 degrees", "3287 degrees", "4,3", "22", "26", "22"},
    {"Vanadium", "V", "50.9415", "23", "6.11", "1890 degrees", "3380 degrees", "5,4,3,2", "23", "28", "23"},
    {"Chromium", "Cr", "51.996", "24", "7.19", "1857 degrees", "2672 degrees", "6,3,2", "24", "28", "24"},
    {"Manganese", "Mn", "54.938", "25", "?", "1245 degrees", "2150 degrees", "7,6,4,2,3", "25", "30", "25"},
    {"Iron", "Fe", "55.847", "26", "7.86", "1535 degrees", "2750 degrees", "2,3", "26", "30", "26"},
    {"Cobalt", "Co", "58.9332", "27", "8.9", "1495 degrees", "2870 degrees", "2,3", "27", "32", "27"},
    {"Nickel", "Ni", "58.69", "28", "8.9", "1453 degrees", "2730 degrees", "2,3", "28", "31", "28"},
    {"Copper", "Cu", "63.546", "29", "8.96", "1083 degrees", "2567 degrees", "2,1", "29", "35", "29"},
    {"Zinc", "Zn", "65.38", "30", "7.13", "419.6 degrees", "906 degrees", "2", "30", "35", "30"},
    {"Gallium", "Ga", "69.72", "31", "5.904", "29.8 degrees", "2403 degrees", "3", "31", "39", "31"},
    {"Germanium", "Ge", "72.59", "32", "5.32", "947.4 degrees", "2830 degrees", "4", "32", "41", "32"},
    {"Arsenic", "As", "74.9216", "33", "5.73", "817 degrees at 28 atm", "617 degrees subl.", "3,5", "33", "42", "33"},
    {"Selenium", "Se", "78.96", "34", "4.79", "217 degrees", "685 degrees", "-2,4,6", "34", "45", "34"},
    {"Bromine", "Br", "79.904", "35", "3.12", "-7.2 degrees", "58.8 degrees", "1,5", "35", "45", "35"},
    {"Krypton", "Kr", "83.80", "36", ".003743", "-157 degrees", "-152 degrees", "None", "36", "48", "36"},
    {"Rubidium", "Rb", "85.4678", "37", "1.532", "38.9 degrees", "686 degrees", "1", "37", "48", "37"},
    {"Strontium", "Sr", "87.62", "38", "2.54", "769 degrees", "1384 degrees", "2", "38", "50", "38"},
    {"Yttrium", "Y", "88.9059", "39", "4.47", "1523 degrees", "3337 degrees", "3", "39", "50", "39"},
    {"Zirconium", "Zr", "91.22", "40", "6.51", "1852 degrees", "4377 degrees", "4", "40", "51", "40"},
    {"Niobium", "Nb", "92.9064", "41", "8.57", "2468 degrees", "4742 degrees", "5,3", "41", "52", "41"},
    {"Molybdenum", "Mo", "95.94", "42", "10.2", "2617 degrees", "4612 degrees", "6,5,4,3,2", "42", "54", "42"},
    {"Technetium", "Tc", "(98)", "43", "(11.5)", "(2172) degrees", "4877 degrees", "7", "43", "55", "43"},
    {"Ruthenium", "Ru", "101.07", "44", "12.4", "2310 degrees", "3900 degrees", "2,3,4,6,8", "44", "57", "44"},
    {"Rhodium", "Rh", "102.9055", "45", "12.4", "1966 degrees", "3727 degrees", "2,3,4", "45", "58", "45"},
    {"Palladium", "Pd", "106.42", "46", "12", "1554 degrees", "3140 degrees", "2,4", "46", "60", "46"},
    {"Silver", "Ag", "107.8682", "47", "10.5", "962 degrees", "2212 degrees", "1", "47", "61", "47"},
    {"Cadmium", "Cd", "112.41", "48", "8.65", "320.9 degrees", "765 degrees", "2", "48", "64", "48"},
    {"Indium", "In", "114.82", "49", "7.31", "156.6 degrees", "2080 degrees", "3", "49", "66", "49"},
    {"Tin", "Sn", "118.69", "50", "7.31", "232 degrees", "2270 degrees", "4,2", "50", "69", "50"},
    {"Antimony", "Sb", "121.75", "51", "6.69", "631 degrees", "1950 degrees", "3,5", "51", "71", "51"},
    {"Tellurium", "Te", "127.60", "52", "6.24", "449.5 degrees", "989.8 degrees", "-2,4,6", "52", "76", "52"},
    {"Iodine", "I", "126.9045", "53", "4.93", "113.5 degrees", "184 degrees", "1,5,7", "53", "74", "53"},
    {"Xenon", "Xe", "131.29", "54", ".005887", "-111.8 degrees", "-107.1 degrees", "None", "54", "77", "54"},
    {"Cesium", "Cs", "132.9054", "55", "1.873", "28.4 degrees", "669 degrees", "1", "55", "78", "55"},
    {"Barium", "Ba", "137.33", "56", "3.5", "725 degrees", "1640 degrees", "2", "56", "81", "56"},
    {"Lanthanum", "La", "138.9055", "57", "6.145", "920 degrees ", "3454 degrees", "3", "57", "82", "57"},
    {"Cerium", "Ce", "140.12", "58", "6.66", "798 degrees", "3257 degrees", "3,4", "58", "82", "58"},
    {"Praseodymium", "Pr", "140.9077", "59", "6.77", "931 degrees", "3017 degrees", "3,4", "59", "82", "59"},
    {"Neodymium", "Nd", "144.24", "60", "7", "1016 degrees", "3127 degrees", "3", "60", "84", "60"},
    {"Promethium", "Pm", "(145)", "61", "7.26", "1042 degrees", "3000 degrees", "3", "61", "84", "61"},
    {"Samarium", "Sm", "150.36", "62", "7.52", "1074 degrees", "1794 degrees", "3,2", "62", "88", "62"},
    {"Europium", "Eu", "151.96", "63", "5.24", "822 degrees", "1529 degrees", "3,2", "63", "89", "63"},
    {"Gadolinium", "Gd", "157.25", "64", "7.9", "1313 degrees", "3273 degrees", "3", "64", "93", "64"},
    {"Terbium", "Tb", "158.9254", "65", "8.23", "1365 degrees", "3230 degrees", "3,4", "65", "94", "65"},
    {"Dysprosium", "Dy", "162.50", "66", "8.55", "1412 degrees", "2567 degrees", "3", "66", "97", "66"},
    {"Holmium", "Ho", "164.9304", "67", "8.80", "1474 degrees", "2700 degrees", "3", "67", "98", "67"},
    {"Erbium", "Er", "167.26", "68", "9.07", "1529 degrees", "2868 degrees", "3", "68", "99", "68"},
    {"Thulium", "Tm", "168.9342", "69", "9.32", "1545 degrees", "1950 degrees", "3,2", "69", "100", "69"},
    {"Ytterbium", "Yb", "173.04", "70", "6.97", "819 degrees", "1196 degrees", "3,2", "70", "103", "70"},
    {"Lutetium", "Lu", "174.967", "71", "9.84", "1663 degrees", "3402 degrees", "3", "71", "104", "71"},
    {"Hafnium", "Hf", "178.49", "72", "13.3", "2227 degrees", "4600 degrees", "4", "72", "106", "72"},
    {"Tantalum", "Ta", "180.9479", "73", "16.6", "2996 degrees", "5425 degrees", "5", "73", "108", "73"},
    {"Tungsten", "W", "183.85", "74", "19.3", "3410 degrees", "5660 degrees", "6,5,4,3,2", "74", "110", "74"},
    {"Rhenium", "Re", "186.207", "75", "21", "3180 degrees", "(5600) degrees", "7,6,4,2,-1", "75", "111", "75"},
    {"Osmium", "Os", "190.2", "76", "22.6", "3045 degrees", "5030 degrees", "2,3,4,6,8", "76", "116", "76"},
    {"Iridium", "Ir", "192.22", "77", "22.4", "2410 degrees", "4130 degrees", "2,3,4,6", "77", "115", "77"},
    {"Platinum", "Pt", "195.08", "78", "21.4", "1772 degrees", "3827 degrees", "2,4", "78", "117", "78"},
    {"Gold", "Au", "196.9665", "79", "19.3", "1064 degrees", "3080 degrees", "3,1", "79", "118", "79"},
    {"Mercury", "Hg", "200.59", "80", "13.5", "-38.9 degrees", "357 degrees", "2,1", "80", "121", "80"},
    {"Thallium", "Tl", "204.383", "81", "11.85", "303 degrees", "1457 degrees", "3,1", "81", "123", "81"},
    {"Lead", "Pb", "207.2", "82", "11.4", "327.5 degrees", "1740 degrees", "4,2", "82", "125", "82"},
    {"Bismuth", "Bi", "208.9804", "83", "9.75", "271 degrees", "1560 degrees", "3,5", "83", "126", "83"},
    {"Polonium", "Po", "(209)", "84", "(9.32)", "254 degrees", "962 degrees", "4,2", "84", "125", "84"},
    {"Astatine", "At", "(210)", "85", "?", "(302) degrees", "337 degrees", "1,3,5,7", "85", "125", "85"},
    {"Radon", "Rn", "(222)", "86", ".00973", "(-71) degrees", "-61.8 degrees", "None", "86", "136", "86"},
    {"Francium", "Fr", "(223)", "87", "?", "(27) degrees", "(677) degrees", "1", "87", "136", "87"},
    {"Radium", "Ra", "226.0254", "88", "5", "700 degrees", "1140 degrees", "2", "88", "138", "88"},
    {"Actinium", "Ac", "227.0278", "89", "(10.1)", "1050 degrees", "3200 degrees", "3", "89", "138", "89"},
    {"Thorium", "Th", "232.0381", "90", "11.7", "1750 degrees", "4790 degrees", "4", "90", "142", "90"},
    {"Protactinium", "Pa", "231.0289", "91", "(15.4)", "1570 degrees", "4000 degrees", "5,4", "91", "140", "91"},
    {"Uranium", "U", "238.0289", "92", "19", "1132 degrees", "3818 degrees", "6,5,4,3", "92", "146", "92"},
    {"Neptunium", "Np", "237.0482", "93", "20.2", "640 degrees", "(3900) degrees", "6,5,4,3", "93", "144", "93"},
    {"Plutonium", "Pu", "(244)", "94", "19.8", "641 degrees", "3232 degrees", "6,5,4,3", "94", "150", "94"},
    {"Americium", "Am", "(243)", "95", "13.7", "994 degrees", "2607 degrees", "6,5,4,3", "95", "148", "95"},
    {"Curium", "Cm", "(247)", "96", "(13.5)", "1340 degrees", "?", "3", "96", "151", "96"},
    {"Berkelium", "Bk", "(247)", "97", "(14)", "986 degrees", "?", "4,3", "97", "150", "97"},
    {"Californium", "Cf", "(251)", "98", "?", "?", "?", "3", "98", "153", "98"},
    {"Einsteinium", "Es", "(254)", "99", "?", "?", "?", "?", "99", "155", "99"},
    {"Fermium", "Fm", "(257)", "100", "?", "?", "?", "?", "100", "157", "100"},
    {"Mendelevium", "Md", "(258)", "101", "?", "?", "?", "?", "101", "157", "101"},
    {"Nobelium", "No", "(259)", "102", "?", "?", "?", "?", "102", "157", "102"},
    {"Lawrencium", "Lr", "(260)", "103", "?", "?", "?", "?", "103", "157", "103"},
    {"Unnilquadium", "Unq", "261", "104", "?", "?", "?", "?", "104", "157", "104"},
    {"Unnilpentium", "Unp", "262", "105", "?", "?", "?", "?", "105", "157", "105"},
    {"Unnilhexium", "Unh", "263", "106", "?", "?", "?", "?", "106", "157", "106"},
    {"Unnilseptium", "Uns", "(262)", "107", "?", "?", "?", "?", "107", "155", "107"},
    {"Unniloctium", "Uno", "(265)", "108", "?", "?", "?", "?", "108", "157", "108"},
    {"Unnilennium", "Une", "(266)", "109", "?", "?", "?", "?", "109", "157", "109"},

}};

}  // namespace

// Looks a record up by its place in the table. The reference points into static storage, so it
// stays valid for the whole run, and atomicNumberOf can turn it back into the number. A number
// outside the table throws, whereas cardLines answers it with an empty list; a caller with an
// unchecked number must be ready for the exception.
const Element& element(int atomicNumber) {
    // Both ends are inclusive: 1 and 109 pass, 0 and 110 throw. The test has to come before the
    // subtraction below, since 0 would become -1, the cast to size_t would turn that into a huge
    // index, and operator[] on the array is not required to check it.
    if (atomicNumber < 1 || atomicNumber > kElementCount) throw std::out_of_range("no element of that atomic number");
    // Atomic numbers start at 1 and array indexes at 0: 57 reads index 56, Lanthanum. The record's
    // own atomicNumber text is not consulted, so a record inserted, removed or moved would shift
    // every element after it without any error here.
    return kElements[static_cast<size_t>(atomicNumber - 1)];
}

// Finds a record by its symbol, scanning from Hydrogen on. The whole symbol must match, including
// case: "Co" gives Cobalt and "C" gives Carbon, but "CO" or "co" gives nothing. The pointer leads
// into the static table, so the caller must not delete it and may keep it as long as it likes.
const Element* elementBySymbol(std::string_view symbol) {
    // The loop variable has to stay a reference. With a copy, the address returned below would be
    // that of a local that is gone after the return, and atomicNumberOf could not work from it
    // either.
    for (const Element& e : kElements)
        if (e.symbol == symbol) return &e;
    // An unknown symbol is an ordinary outcome here, reported by null rather than by an exception
    // as in element, so callers must test the pointer before using it. An empty symbol ends here
    // too, since every record has one of at least one letter.
    return nullptr;
}

// The inverse of element: the distance of the record from the start of the table, plus one. Gold
// sits at index 78, so it gives 79. The argument must be a record of the table itself, as element
// and elementBySymbol hand out; for a copy the pointer subtraction would be undefined. Working
// from the position also avoids parsing the atomicNumber field, which is text.
int atomicNumberOf(const Element& e) { return static_cast<int>(&e - kElements.data()) + 1; }

// Builds the card's text afresh on each call, one string per printed line. Numbers 1 to 103 give
// eleven lines, 104 to 109 give those eleven followed by the naming note, and a number outside the
// table gives none. The strings are the caller's own copies, so changing them leaves the table
// untouched.
std::vector<std::string> cardLines(int atomicNumber) {
    // Tested here as well as in element, so that a number with no element yields an empty list and
    // the exception is never reached. Callers can pass such a number without a check of their own.
    if (atomicNumber < 1 || atomicNumber > kElementCount) return {};
    const Element& e = element(atomicNumber);
    // The order is the contract: value i is printed after kCardPrefixes[i], so swapping two
    // entries here would put values behind the wrong prefixes without any error. The views only
    // point at the table's text and copy nothing. The values stay text because many are not plain
    // numbers: "(98)" for a weight, "?" for a density, "4,2" for valences, "817 degrees at 28 atm"
    // for a melting point.
    const std::array<std::string_view, 11> values{e.name,    e.symbol,       e.atomicWeight, e.atomicNumber,
                                                  e.density, e.meltingPoint, e.boilingPoint, e.valence,
                                                  e.protons, e.neutrons,     e.electrons};
    std::vector<std::string> lines;
    // The prefix is made a std::string first because two string views cannot be joined with +.
    // Nothing is trimmed, so the blank at the end of "Oxygen " reaches the card's line. The loop
    // runs over the values, so kCardPrefixes must have at least eleven entries; a shorter list
    // would be read past its end.
    for (size_t i = 0; i < values.size(); ++i) lines.push_back(std::string(kCardPrefixes[i]) + std::string(values[i]));
    // The note belongs to the records from Unnilquadium (104) to Unnilennium (109); Lawrencium
    // (103) is the last without it. It is appended after the eleven values, so their positions in
    // the list are the same for every element, and code that picks a line by index works on both
    // sides of the limit.
    if (atomicNumber >= 104)
        for (std::string_view note : kNamingNote) lines.emplace_back(note);
    return lines;
}

}  // namespace calcora
