// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Volume (liquid) and its dialog driven through their controls: rows and export (their print: print_look_ui_test.cpp).
#include "conversion_tables.h"

using namespace calcora;
using namespace calcora::testing;

namespace {

// Checks the volume window the same way for three source units: gallon, liter and fluid ounce.
// Label texts are compared for the first two, and the exported lines for the last, both before and
// after a conversion.
class LiquidVolumeTest : public ConversionUiTest {};

// Row order is Gallon to Fluid Ounce, then KiloLiter to Mililiter; the expected texts below follow
// it by position.
const std::vector<std::string> kValues = {"Label16", "Label29", "Label28", "Label27", "Label26", "Label25", "Label24",
                                          "Label23", "Label22", "Label21", "Label20", "Label19", "Label18"};

TEST_F(LiquidVolumeTest, GallonFillsEveryRow) {
    ChildWindow* t = fill("Liquid", "Command3", "Liquid1", "1", "Option1");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(captions(t, kValues),
              asList({"1", "2", "4", "8", "16", "128", "0.003785411784", "0.03785411784", "0.3785411784", "3.785411784",
                      "37.85411784", "378.5411784", "3785.411784"}));
}

TEST_F(LiquidVolumeTest, LiterPassesThroughKilolitres) {
    // One liter is 1/3.785411784 gallon, and 128 times that gives the fluid ounces. The liter row
    // must come back as exactly 1, with no rounding left over.
    ChildWindow* t = fill("Liquid", "Command3", "Liquid1", "1", "Option13");
    EXPECT_EQ(t->label("Label16")->text(), "0.264172052358148");
    EXPECT_EQ(t->label("Label25")->text(), "33.814022701843");
    EXPECT_EQ(t->label("Label21")->text(), "1");
}

TEST_F(LiquidVolumeTest, ExportsHeadingsAndRows) {
    ChildWindow* t = open("Liquid");
    // The two headings are written even while every value is empty.
    EXPECT_EQ(saveAs(t, "empty.txt"),
              lines({"     English", "Gallon:  ", "Half-Gallon:  ", "Quart:  ", "Pint:  ", "Cup:  ", "Fluid Ounce:  ",
                     "     Metric", "KiloLiter:  ", "HectoLiter:  ", "DekaLiter:  ", "Liter:  ", "DeciLiter:  ",
                     "CentiLiter:  ", "Mililiter:  "}));
    // A fluid ounce is small enough to reach the exponent form: 1/128 gallon is 2.95735295625E-05
    // kiloliters, while the hectoliter row, ten times larger, stays in plain decimals.
    fill("Liquid", "Command3", "Liquid1", "1", "Option5");
    EXPECT_EQ(saveAs(t, "filled.txt"),
              lines({"     English", "Gallon:  0.0078125", "Half-Gallon:  0.015625", "Quart:  0.03125", "Pint:  0.0625",
                     "Cup:  0.125", "Fluid Ounce:  1", "     Metric", "KiloLiter:  2.95735295625E-05",
                     "HectoLiter:  0.000295735295625", "DekaLiter:  0.00295735295625", "Liter:  0.0295735295625",
                     "DeciLiter:  0.295735295625", "CentiLiter:  2.95735295625", "Mililiter:  29.5735295625"}));
}

}  // namespace
