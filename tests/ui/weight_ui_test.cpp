// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Weight and its dialog driven through their controls: rows and export (their print: print_look_ui_test.cpp).
#include "conversion_tables.h"

using namespace calcora;
using namespace calcora::testing;

namespace {

// Enters 1 in the dialog for a chosen source unit, then compares the resulting table with exact
// strings, so rounding and number format count as much as the factors. One test reads all twelve
// rows, one spot-checks five, and one compares the saved text before and after a conversion.
class WeightTableTest : public ConversionUiTest {};

// Row order from long ton to milligram, not label number order; the expected lists are matched by
// position, so both must change together.
const std::vector<std::string> kValues = {"Label16", "Label29", "Label28", "Label27", "Label25", "Label24",
                                          "Label23", "Label22", "Label21", "Label20", "Label19", "Label18"};

TEST_F(WeightTableTest, PoundFillsEveryRow) {
    ChildWindow* t = fill("Weight", "Command3", "Weight1", "1", "Option8");
    ASSERT_NE(t, nullptr);
    // One pound is 1/2240 long ton, 1/2000 short ton and 0.45359237 kg; the metric rows only shift
    // that decimal point.
    EXPECT_EQ(captions(t, kValues),
              asList({"0.000446428571428571", "0.0005", "1", "16", "0.00045359237", "0.45359237", "4.5359237",
                      "45.359237", "453.59237", "4535.9237", "45359.237", "453592.37"}));
}

TEST_F(WeightTableTest, MetricSourceReturnsToItsOwnUnit) {
    ChildWindow* t = fill("Weight", "Command3", "Weight1", "1", "Option4");
    // 1 / 0.45359237, kept to 15 significant digits.
    EXPECT_EQ(t->label("Label28")->text(), "2.20462262184878");
    EXPECT_EQ(t->label("Label27")->text(), "35.2739619495804");
    EXPECT_EQ(t->label("Label24")->text(), "1");
    EXPECT_EQ(t->label("Label25")->text(), "0.001");
    EXPECT_EQ(t->label("Label21")->text(), "1000");
}

TEST_F(WeightTableTest, ExportsHeadingsAndRows) {
    ChildWindow* t = open("Weight");
    // Must precede the fill below: with no values, headings and row names are still written.
    EXPECT_EQ(
        saveAs(t, "empty.txt"),
        lines({"     English", "Long Ton:  ", "Short Ton:  ", "Pounds:  ", "Ounces:  ", "     Metric", "Ton:  ",
               "Kilogram:  ", "Hectogram:  ", "Dekagram:  ", "Gram:  ", "Decigram:  ", "Centigram:  ", "Miligram:  "}));
    fill("Weight", "Command3", "Weight1", "1", "Option1");
    // 2240 lb / 2000 = 1.12 short tons; 2240 * 0.45359237 = 1016.0469088 kg.
    EXPECT_EQ(saveAs(t, "filled.txt"),
              lines({"     English", "Long Ton:  1", "Short Ton:  1.12", "Pounds:  2240", "Ounces:  35840",
                     "     Metric", "Ton:  1.0160469088", "Kilogram:  1016.0469088", "Hectogram:  10160.469088",
                     "Dekagram:  101604.69088", "Gram:  1016046.9088", "Decigram:  10160469.088",
                     "Centigram:  101604690.88", "Miligram:  1016046908.8"}));
}

}  // namespace
