// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 2-D/3-D Measure and its two dialogs driven through their controls: rows and export (their
// print: print_look_ui_test.cpp).
#include "conversion_tables.h"

using namespace calcora;
using namespace calcora::testing;

namespace {

// Fills the square and cubic halves of one window through their separate entry dialogs and reads
// back labels and the exported text. The halves share the window but not their values: an entry in
// one must leave the other alone, which the export test relies on when it fills them one after the
// other.
class TwoDThreeDTest : public ConversionUiTest {};

// Lengths scale by the square here: an inch is a quarter of a hand, so one square inch is 1/16 =
// 0.0625 square hands. The other figure is the same area in square millimeters.
TEST_F(TwoDThreeDTest, SquareInchFillsTheSquareHalf) {
    ChildWindow* t = fill("different", "Command3", "different1", "1", "Option14");
    EXPECT_EQ(t->label("Label34")->text(), "0.0625");
    EXPECT_EQ(t->label("Label18")->text(), "645.160004477645");
    EXPECT_EQ(t->label("Label40")->text(), "") << "the cubic half is left as it was";
}

// The cubic counterpart: a yard is half a fathom, so one cubic yard is 1/8 = 0.125 cubic fathoms,
// and about 0.76 cubic meters.
TEST_F(TwoDThreeDTest, CubicYardFillsTheCubicHalf) {
    ChildWindow* t = fill("different", "Command2", "different2", "1", "Option17");
    EXPECT_EQ(t->label("Label49")->text(), "0.125");
    EXPECT_EQ(t->label("Label53")->text(), "0.764554865943437");
    EXPECT_EQ(t->label("Label25")->text(), "") << "the square half is left as it was";
}

// Each exported row repeats its caption for both halves, with two blanks before the value and five
// between the halves. An unfilled row keeps those blanks, hence the seven between its captions.
TEST_F(TwoDThreeDTest, ExportsBothHalvesSideBySide) {
    ChildWindow* t = open("different");
    const QByteArray empty = lines(
        {"     English", "League:       League:  ", "Knot:       Knot:  ", "Mile:       Mile:  ",
         "Furlong:       Furlong:  ", "Rod:       Rod:  ", "Fathom:       Fathom:  ", "Yard:       Yard:  ",
         "Foot:       Foot:  ", "Hand:       Hand:  ", "Inch:       Inch:  ", "     Metric",
         "KiloMeter:       KiloMeter:  ", "HectoMeter:       HectoMeter:  ", "DekaMeter:       DekaMeter:  ",
         "Meter:       Meter:  ", "DeciMeter:       DeciMeter:  ", "Centimeter:       Centimeter:  ",
         "Milimeter:       Milimeter:  "});
    // The empty export has to come before the first fill, since later entries stay in the window.
    EXPECT_EQ(saveAs(t, "empty.txt"), empty);

    // One mile goes into each half, so rows differ only by the power: 8 furlongs to the mile give
    // 64 and 512. Values keep 15 significant digits, and the largest metric ones switch to
    // exponent form.
    fill("different", "Command3", "different1", "1", "Option8");
    fill("different", "Command2", "different2", "1", "Option8");
    EXPECT_EQ(saveAs(t, "filled.txt"),
              lines({"     English", "League:  0.0840159630329763     League:  0.0243524530530366",
                     "Knot:  0.756143667296786     Knot:  0.657516232431988", "Mile:  1     Mile:  1",
                     "Furlong:  64     Furlong:  512", "Rod:  102400     Rod:  32768000",
                     "Fathom:  774400     Fathom:  681472000", "Yard:  3097600     Yard:  5451776000",
                     "Foot:  27878400     Foot:  147197952000", "Hand:  250905600     Hand:  3974344704000",
                     "Inch:  4014489600     Inch:  254358061056000", "     Metric",
                     "KiloMeter:  2.58998812831146     KiloMeter:  4.16818186883365",
                     "HectoMeter:  258.998812831146     HectoMeter:  4168.18186883365",
                     "DekaMeter:  25899.8812831146     DekaMeter:  4168181.86883365",
                     "Meter:  2589988.12831146     Meter:  4168181868.83365",
                     "DeciMeter:  258998812.831146     DeciMeter:  4168181868833.65",
                     "Centimeter:  25899881283.1146     Centimeter:  4.16818186883365E+15",
                     "Milimeter:  2589988128311.46     Milimeter:  4.16818186883365E+18"}));
}

}  // namespace
