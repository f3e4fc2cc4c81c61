// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The element data set against the rules it keeps over all 109 records, and the card lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <string>

#include "elements/core/elements.h"

using namespace calcora;

namespace {

using Field = std::string_view Element::*;

// Atomic numbers of the records whose field satisfies pred.
template <class Pred>
std::set<int> numbersWhere(Field field, Pred pred) {
    // The result is an ordered set without repeats, so it compares equal to an expected set
    // however that set was put together.
    std::set<int> out;
    // Records are numbered from 1, so the loop includes kElementCount itself. Each value is copied
    // into a std::string because predicates such as isQuestion take one, and a string_view does
    // not convert to it implicitly.
    for (int n = 1; n <= kElementCount; ++n)
        if (pred(std::string(element(n).*field))) out.insert(n);
    return out;
}

// Turns symbols into atomic numbers through elementBySymbol, so that expected sets can be written
// as symbols and compared with what numbersWhere returns. The order in which the symbols are
// listed does not matter.
std::set<int> numbersOf(std::initializer_list<std::string_view> symbols) {
    std::set<int> out;
    for (std::string_view s : symbols) {
        const Element* e = elementBySymbol(s);
        // An ASSERT cannot be used in a function that returns a value, so a symbol that is not
        // found is reported here and the next line keeps the null pointer from being dereferenced.
        // The remaining symbols are still collected.
        EXPECT_NE(e, nullptr) << s;
        if (e) out.insert(atomicNumberOf(*e));
    }
    return out;
}

// Both ends belong to the range: range(98, 109) holds twelve numbers. If from is greater than to,
// the set is empty.
std::set<int> range(int from, int to) {
    std::set<int> out;
    for (int n = from; n <= to; ++n) out.insert(n);
    return out;
}

// The first set is taken by value, so the insertion changes a copy and the caller's set stays as
// it was.
std::set<int> unite(std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Matches only a value that is the question mark and nothing else; "? degrees" would not count.
bool isQuestion(const std::string& v) { return v == "?"; }
// Looks at the first character only, so "(2172) degrees" counts as well as "(98)". The test for
// empty must come first, since front() needs at least one character.
bool parenthesised(const std::string& v) { return !v.empty() && v.front() == '('; }

// The blank check below scans exactly these fields; a text field that is not listed here goes
// unscanned.
const Field kAllFields[] = {&Element::name,    &Element::symbol,       &Element::atomicWeight, &Element::atomicNumber,
                            &Element::density, &Element::meltingPoint, &Element::boilingPoint, &Element::valence,
                            &Element::protons, &Element::neutrons,     &Element::electrons};

// Line `line` (from 0) of the card of element n.
struct CardLine {
    int n;
    size_t line;
    const char* text;
};

}  // namespace

// The atomic number is held several times over: by the record's position, by atomicNumberOf and as
// text in three fields. A record that is moved or copied without changing all of them fails here.
TEST(ElementData, OneRecordPerAtomicNumberWithProtonsAndElectronsEqualToIt) {
    for (int n = 1; n <= kElementCount; ++n) {
        const Element& e = element(n);
        EXPECT_EQ(atomicNumberOf(e), n);
        EXPECT_EQ(e.atomicNumber, std::to_string(n));
        EXPECT_EQ(e.protons, std::to_string(n));
        EXPECT_EQ(e.electrons, std::to_string(n));
    }
    // The two ways in differ outside 1 to 109: element throws, while cardLines returns an empty
    // list. Both neighbours of the range, 0 and 110, are tried.
    EXPECT_THROW(element(0), std::out_of_range);
    EXPECT_THROW(element(110), std::out_of_range);
    EXPECT_TRUE(cardLines(0).empty());
    EXPECT_TRUE(cardLines(110).empty());
}

TEST(ElementData, SymbolsAreUniqueAndFindTheirRecord) {
    // Holds views and not copies, so it relies on the records' text staying in place for the whole
    // loop.
    std::set<std::string_view> seen;
    // One capital and at most two small letters: "H", "He" and "Unq" all pass.
    const std::regex letters("[A-Z][a-z]{0,2}");
    for (int n = 1; n <= kElementCount; ++n) {
        const Element& e = element(n);
        EXPECT_TRUE(std::regex_match(std::string(e.symbol), letters)) << n;
        // The second member of insert's result is false when the symbol was already in the set,
        // which is how a duplicate shows.
        EXPECT_TRUE(seen.insert(e.symbol).second) << e.symbol;
        // Compares addresses: the lookup has to return the very record that element(n) refers to,
        // not an equal copy of it.
        EXPECT_EQ(elementBySymbol(e.symbol), &e);
    }
    EXPECT_EQ(elementBySymbol("Xx"), nullptr);
    EXPECT_EQ(elementBySymbol(""), nullptr);
}

// The sets are compared whole, so a question mark too many fails just as one too few does.
TEST(ElementData, QuestionMarksStandExactlyWhereValuesAreNotGiven) {
    // The four fields stop being given at different numbers. Record 98 still has a valence but no
    // density or temperatures, and 96 and 97 have a melting point but no boiling point.
    EXPECT_EQ(numbersWhere(&Element::density, isQuestion), unite(numbersOf({"Mn", "At", "Fr"}), range(98, 109)));
    EXPECT_EQ(numbersWhere(&Element::meltingPoint, isQuestion), range(98, 109));
    EXPECT_EQ(numbersWhere(&Element::boilingPoint, isQuestion), range(96, 109));
    EXPECT_EQ(numbersWhere(&Element::valence, isQuestion), range(99, 109));
    // No other value holds a "?", so none is ever followed by " degrees".
    for (Field f : {&Element::name, &Element::symbol, &Element::atomicWeight, &Element::atomicNumber, &Element::protons,
                    &Element::neutrons, &Element::electrons})
        EXPECT_TRUE(numbersWhere(f, [](const std::string& v) { return v.find('?') != std::string::npos; }).empty());
    // Here a question mark is allowed only as the whole value: the records that contain one
    // anywhere must be the same as those that equal "?".
    for (Field f : {&Element::density, &Element::meltingPoint, &Element::boilingPoint, &Element::valence})
        EXPECT_EQ(numbersWhere(f, [](const std::string& v) { return v.find('?') != std::string::npos; }),
                  numbersWhere(f, isQuestion));
}

// "None" is a value in its own right and differs from "?", which marks a valence that is not
// given.
TEST(ElementData, NobleGasesHaveNoValence) {
    EXPECT_EQ(numbersWhere(&Element::valence, [](const std::string& v) { return v == "None"; }),
              numbersOf({"He", "Ne", "Ar", "Kr", "Xe", "Rn"}));
}

TEST(ElementData, ParenthesisedValuesAreTheListedOnes) {
    // The list goes from Lr (103) straight to Uns (107): the weights of 104 to 106 are written
    // without parentheses, as the table at the end of this test shows.
    EXPECT_EQ(numbersWhere(&Element::atomicWeight, parenthesised),
              numbersOf({"Tc", "Pm", "Po", "At", "Rn", "Fr", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr",
                         "Uns", "Uno", "Une"}));
    EXPECT_EQ(numbersWhere(&Element::density, parenthesised), numbersOf({"Tc", "Po", "Ac", "Pa", "Cm", "Bk"}));
    EXPECT_EQ(numbersWhere(&Element::meltingPoint, parenthesised), numbersOf({"Tc", "At", "Rn", "Fr"}));
    EXPECT_EQ(numbersWhere(&Element::boilingPoint, parenthesised), numbersOf({"Re", "Fr", "Np"}));
    // These fields may not hold an opening parenthesis at any position, which is stricter than the
    // first-character test used above.
    for (Field f : {&Element::name, &Element::symbol, &Element::atomicNumber, &Element::valence, &Element::protons,
                    &Element::neutrons, &Element::electrons})
        EXPECT_TRUE(numbersWhere(f, [](const std::string& v) { return v.find('(') != std::string::npos; }).empty());

    const char* weights104to109[] = {"261", "262", "263", "(262)", "(265)", "(266)"};
    // The index is the distance from 104, so element 107 is compared with entry 3, "(262)".
    for (int n = 104; n <= 109; ++n) EXPECT_EQ(element(n).atomicWeight, weights104to109[n - 104]);
}

// regex_match has to cover the whole value, so even a single trailing blank makes it fail. That is
// why two values are shortened below before they are matched.
TEST(ElementData, ValuesTakeTheirStatedForms) {
    // Three forms: a decimal such as "1.00794", a whole number in parentheses such as "(98)", or
    // one of the bare numbers 261, 262 and 263.
    const std::regex weight(R"(\d+\.\d+|\(\d+\)|26[123])");
    // The digits before the point are optional, so ".0001785" and "0.0000899" both match, as do
    // "(14)" and a lone question mark.
    const std::regex density(R"(\d*\.\d+|\d+|\(\d*\.?\d+\)|\?)");
    const std::regex temperature(R"(\(?-?\d+(\.\d+)?\)? degrees|\?)");
    // A melting point that holds only under pressure states it.
    const std::regex meltingForm(R"(\(?-?\d+(\.\d+)?\)? degrees( at \d+ atm)?|\?)");
    // Signed whole numbers separated by commas without blanks, as in "7,6,4,2,-1", or one of the
    // two words for no number.
    const std::regex valence(R"(-?\d+(,-?\d+)*|None|\?)");
    const std::regex whole(R"(\d+)");
    for (int n = 1; n <= kElementCount; ++n) {
        const Element& e = element(n);
        EXPECT_TRUE(std::regex_match(std::string(e.atomicWeight), weight)) << n << " " << e.atomicWeight;
        // The weight pattern accepts a bare 261 to 263 in any record. This check limits bare whole
        // numbers to 104 to 106, so "262" without parentheses at 107 would fail.
        if (n < 104 || n > 106) {
            EXPECT_FALSE(std::regex_match(std::string(e.atomicWeight), whole)) << n;
        }
        EXPECT_TRUE(std::regex_match(std::string(e.density), density)) << n << " " << e.density;
        EXPECT_TRUE(std::regex_match(std::string(e.neutrons), whole)) << n;
        // The boiling point of 33 ends in a word that the temperature pattern does not accept. Its
        // weight, density and neutrons have already been checked at this point.
        if (n == 33) continue;  // the worded temperatures below
        const std::string melting(e.meltingPoint), boiling(e.boilingPoint), valenceList(e.valence);
        // The melting point of 57 is stored as "920 degrees " with a blank at its end, which is
        // dropped before the match.
        EXPECT_TRUE(std::regex_match(n == 57 ? melting.substr(0, melting.size() - 1) : melting, meltingForm)) << n;
        EXPECT_TRUE(std::regex_match(boiling, temperature)) << n << " " << boiling;
        // The valence of 12 is stored as "2 ", so its last character is dropped in the same way.
        EXPECT_TRUE(std::regex_match(n == 12 ? valenceList.substr(0, valenceList.size() - 1) : valenceList, valence))
            << n;
    }
    EXPECT_EQ(element(33).meltingPoint, "817 degrees at 28 atm");
    // Only two records may state a pressure; a third one would match the pattern above but fail
    // here.
    EXPECT_EQ(
        numbersWhere(&Element::meltingPoint, [](const std::string& v) { return v.find(" atm") != std::string::npos; }),
        numbersOf({"He", "As"}));
    EXPECT_EQ(element(33).boilingPoint, "617 degrees subl.");
}

// Hydrogen is not among them, since its density is stored as "0.0000899". The call to front()
// relies on no density being empty, which the density pattern above also demands.
TEST(ElementData, TwelveDensitiesHaveNoLeadingZero) {
    EXPECT_EQ(numbersWhere(&Element::density, [](const std::string& v) { return v.front() == '.'; }),
              numbersOf({"He", "N", "O", "F", "Ne", "Na", "Cl", "Ar", "K", "Kr", "Xe", "Rn"}));
}

TEST(ElementData, ExactlyFourValuesEndInABlankAndNoneBeginsWithOne) {
    // Pairs the atomic number with the complete value, so the comparison at the end fixes both the
    // record and its exact text.
    std::set<std::pair<int, std::string>> blankEnded;
    for (int n = 1; n <= kElementCount; ++n)
        for (Field f : kAllFields) {
            const std::string v(element(n).*f);
            // The cast is needed because isspace is undefined for negative values, which a plain
            // char can hold.
            EXPECT_TRUE(v.empty() || !std::isspace(static_cast<unsigned char>(v.front()))) << n << " [" << v << "]";
            if (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) blankEnded.insert({n, v});
            // With no double blanks and no tabs anywhere, a value that ends in a blank ends in
            // exactly one.
            EXPECT_EQ(v.find("  "), std::string::npos) << n;
            EXPECT_EQ(v.find('\t'), std::string::npos) << n;
        }
    const std::set<std::pair<int, std::string>> expected{
        {8, "Oxygen "}, {9, "Fluorine "}, {12, "2 "}, {57, "920 degrees "}};
    EXPECT_EQ(blankEnded, expected);
}

// The comparison is letter for letter, so a variant such as "Aluminium" fails.
TEST(ElementData, NamesKeepTheirStoredSpellings) {
    const std::pair<int, std::string_view> names[] = {
        {13, "Aluminum"},     {55, "Cesium"},        {104, "Unnilquadium"}, {105, "Unnilpentium"},
        {106, "Unnilhexium"}, {107, "Unnilseptium"}, {108, "Unniloctium"},  {109, "Unnilennium"},
    };
    for (auto [n, name] : names) EXPECT_EQ(element(n).name, name) << n;
}

// The corrected records: each line as the card prints it, the blank that ends Fluorine's name
// included.
TEST(CardLines, CorrectedValuesPrintOnTheCard) {
    // The label is part of the compared text, spelled as the card prints it. Lines count from 0,
    // the name, to 10, the electrons.
    const CardLine cases[] = {
        {1, 4, "Density: 0.0000899"},
        {2, 5, "Melting Point(Celcius): -272.2 degrees at 26 atm"},
        {9, 0, "Element Name: Fluorine "},
        {15, 0, "Element Name: Phosphorus"},
        {16, 6, "Boiling Point(Celcius): 444.7 degrees"},
        {21, 9, "Neutrons: 24"},
        {23, 9, "Neutrons: 28"},
        {25, 7, "Valance Number: 7,6,4,2,3"},
        {27, 9, "Neutrons: 32"},
        {33, 4, "Density: 5.73"},
        {39, 2, "Atomic Weight: 88.9059"},
        {39, 9, "Neutrons: 50"},
        {44, 0, "Element Name: Ruthenium"},
        {52, 7, "Valance Number: -2,4,6"},
        {53, 9, "Neutrons: 74"},
        {54, 0, "Element Name: Xenon"},
        {54, 5, "Melting Point(Celcius): -111.8 degrees"},
        {73, 9, "Neutrons: 108"},
        {77, 9, "Neutrons: 115"},
        {86, 9, "Neutrons: 136"},
    };
    // at() throws when a card is shorter than expected, so a missing line fails the test instead
    // of reading past the end.
    for (const CardLine& c : cases) EXPECT_EQ(cardLines(c.n).at(c.line), c.text) << c.n;
    // Germanium keeps the density Arsenic had taken from it.
    EXPECT_EQ(cardLines(32).at(4), "Density: 5.32");
}

// Comparing the whole list also fixes the number of lines and their order, which the checks of
// single lines do not.
TEST(CardLines, HydrogenPrintsItsElevenLines) {
    const std::vector<std::string> expected{
        "Element Name: Hydrogen",
        "Symbol: H",
        "Atomic Weight: 1.00794",
        "Atomic Number: 1",
        "Density: 0.0000899",
        "Melting Point(Celcius): -259.1 degrees",
        "Boiling Point(Celcius): -252.9 degrees",
        "Valance Number: 1",
        "Protons: 1",
        "Neutrons: 0",
        "Electrons: 1",
    };
    EXPECT_EQ(cardLines(1), expected);
}

TEST(CardLines, OnlyElements104To109CarryTheNamingNote) {
    // The note is four lines long. The empty first line sets it apart from the values, and the
    // blanks that open the third and fourth are part of the text.
    const std::vector<std::string> note{"", "*Elements 104-109 have been given", " these names due to two institutions",
                                        " claiming discovery of those elements."};
    for (int n = 1; n <= kElementCount; ++n) {
        const std::vector<std::string> lines = cardLines(n);
        // Eleven value lines, plus the four of the note from 104 on, make fifteen. This has to be
        // an ASSERT, because the code below indexes the lines and steps 11 past the beginning.
        ASSERT_EQ(lines.size(), n >= 104 ? 15u : 11u) << n;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the line begins with its prefix.
        for (size_t i = 0; i < kCardPrefixes.size(); ++i) EXPECT_EQ(lines[i].rfind(kCardPrefixes[i], 0), 0u) << n;
        if (n >= 104) {
            EXPECT_EQ(std::vector<std::string>(lines.begin() + 11, lines.end()), note) << n;
        }
    }
    const std::vector<std::string> unq = cardLines(104);
    EXPECT_EQ(unq[0], "Element Name: Unnilquadium");
    EXPECT_EQ(unq[1], "Symbol: Unq");
    EXPECT_EQ(unq[2], "Atomic Weight: 261");
    EXPECT_EQ(unq[10], "Electrons: 104");
}

// Nothing is tidied on the way to the card: "83.80" keeps its last zero, ".0001785" gains none in
// front, and trailing blanks stay.
TEST(CardLines, ValuesPrintAsStored) {
    const CardLine cases[] = {
        {96, 6, "Boiling Point(Celcius): ?"},
        {36, 2, "Atomic Weight: 83.80"},
        {2, 4, "Density: .0001785"},
        {43, 2, "Atomic Weight: (98)"},
        {43, 5, "Melting Point(Celcius): (2172) degrees"},
        {8, 0, "Element Name: Oxygen "},
        {9, 0, "Element Name: Fluorine "},
        {12, 7, "Valance Number: 2 "},
        {57, 5, "Melting Point(Celcius): 920 degrees "},
        {33, 5, "Melting Point(Celcius): 817 degrees at 28 atm"},
        {33, 6, "Boiling Point(Celcius): 617 degrees subl."},
        {33, 3, "Atomic Number: 33"},
        {33, 8, "Protons: 33"},
        {33, 10, "Electrons: 33"},
        {52, 2, "Atomic Weight: 127.60"},
        {67, 4, "Density: 8.80"},
        {66, 2, "Atomic Weight: 162.50"},
        {8, 6, "Boiling Point(Celcius): -183.0 degrees"},
        {75, 7, "Valance Number: 7,6,4,2,-1"},
        {75, 6, "Boiling Point(Celcius): (5600) degrees"},
        {97, 4, "Density: (14)"},
        {98, 5, "Melting Point(Celcius): ?"},
    };
    for (const CardLine& c : cases) EXPECT_EQ(cardLines(c.n).at(c.line), c.text) << c.n;
    // The one extra character is the blank that ends the stored name; trimming the line would make
    // the sizes equal.
    EXPECT_EQ(cardLines(8)[0].size(), std::string("Element Name: Oxygen").size() + 1);
}
