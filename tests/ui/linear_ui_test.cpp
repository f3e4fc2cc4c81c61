// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linear Measure and its dialog driven through their controls: rows and export (their print: print_look_ui_test.cpp).
#include "conversion_tables.h"

using namespace calcora;
using namespace calcora::testing;

namespace {

// Checks the conversion window by entering one amount in one source unit and comparing the texts
// of the result labels, then the lines Save As writes. The label list gives the row order the
// tests share, so a row's position ties together its label, its option button and its expected
// text. The pointer from the first fill or open is read again after later fills, so the tests also
// rely on the same window being refilled.
class LinearMeasureTest : public ConversionUiTest {};

// Unit value labels in table order, League to Millimeter.
const std::vector<std::string> kValues = {"Label16", "Label29", "Label28", "Label27", "Label26", "Label25",
                                          "Label36", "Label35", "Label34", "Label33", "Label24", "Label23",
                                          "Label22", "Label21", "Label20", "Label19", "Label18"};

TEST_F(LinearMeasureTest, MileFillsEveryRow) {
    ChildWindow* t = fill("Linear", "Command3", "Linear1", "1", "Option8");
    ASSERT_NE(t, nullptr);
    // The dialog must be gone once its value has been taken over.
    EXPECT_EQ(find("Linear1"), nullptr);
    // Texts are compared, not numbers, with at most 15 significant digits. The metric rows pin the
    // program's own factor: 1609.344 metres exactly would fail here.
    EXPECT_EQ(captions(t, kValues),
              asList({"0.289855072463768", "0.869565217391304", "1", "8", "320", "880", "1760", "5280", "15840",
                      "63360", "1.60934400558472", "16.0934400558472", "160.934400558472", "1609.34400558472",
                      "16093.4400558472", "160934.400558472", "1609344.00558472"}));
}

TEST_F(LinearMeasureTest, EachOptionIsItsOwnSourceUnit) {
    // One unit of each source shows 1 in its own row (Meter passes through miles and
    // shows the double just above 1, which formats as 1).
    const char* options[] = {"Option1",  "Option9",  "Option8",  "Option7",  "Option6", "Option5",
                             "Option17", "Option16", "Option15", "Option14", "Option4", "Option3",
                             "Option2",  "Option13", "Option12", "Option11", "Option10"};
    // Both lists run in step: options[7], Option16, is Foot and so is kValues[7], Label35. A unit
    // added to one list needs its partner at the same index in the other.
    for (size_t i = 0; i < std::size(options); ++i) {
        ChildWindow* t = fill("Linear", "Command3", "Linear1", "1", options[i]);
        EXPECT_EQ(t->label(kValues[i])->text(), "1") << options[i];
    }
}

TEST_F(LinearMeasureTest, TextIsReadLeniently) {
    // The leading number counts and the rest is dropped: 12 feet gives 144 inches.
    ChildWindow* t = fill("Linear", "Command3", "Linear1", "12 feet", "Option16");
    EXPECT_EQ(t->label("Label35")->text(), "12");
    EXPECT_EQ(t->label("Label33")->text(), "144");
    // Text with no number in front reads as 0, which must replace the 12-feet results in every
    // row.
    fill("Linear", "Command3", "Linear1", "feet", "Option16");
    for (const std::string& l : kValues) EXPECT_EQ(t->label(l)->text(), "0") << l;
    // The sign is kept: -1 mile is -63360 inches.
    fill("Linear", "Command3", "Linear1", "-1", "Option8");
    EXPECT_EQ(t->label("Label33")->text(), "-63360");
}

TEST_F(LinearMeasureTest, ASecondOkOverwritesEveryRow) {
    ChildWindow* t = fill("Linear", "Command3", "Linear1", "1", "Option8");
    // One rod is 1/320 mile, hence 0.003125 in the mile row, which held 1 before.
    fill("Linear", "Command3", "Linear1", "1", "Option6");
    EXPECT_EQ(t->label("Label28")->text(), "0.003125");
    EXPECT_EQ(t->label("Label24")->text(), "0.00502920001745225");
    EXPECT_EQ(t->label("Label26")->text(), "1");
}

TEST_F(LinearMeasureTest, ExportsHeadingsAndRows) {
    ChildWindow* t = open("Linear");
    // Before any conversion each row is still written, as its name, a colon and two spaces. Names
    // and spacing are compared exactly.
    EXPECT_EQ(saveAs(t, "empty.txt"),
              lines({"     English", "League:  ", "Knot:  ", "Mile:  ", "Furlong:  ", "Rod:  ", "Fathom:  ", "Yard:  ",
                     "Foot:  ", "Hand:  ", "Inch:  ", "     Metric", "KiloMeter:  ", "HectoMeter:  ", "DekaMeter:  ",
                     "Meter:  ", "DeciMeter:  ", "Centimeter:  ", "Milimeter:  "}));
    EXPECT_EQ(script.saveFilters.back(), "Text (*.*)|*.*|");
    fill("Linear", "Command3", "Linear1", "1", "Option8");
    EXPECT_EQ(saveAs(t, "filled.txt"),
              lines({"     English", "League:  0.289855072463768", "Knot:  0.869565217391304", "Mile:  1",
                     "Furlong:  8", "Rod:  320", "Fathom:  880", "Yard:  1760", "Foot:  5280", "Hand:  15840",
                     "Inch:  63360", "     Metric", "KiloMeter:  1.60934400558472", "HectoMeter:  16.0934400558472",
                     "DekaMeter:  160.934400558472", "Meter:  1609.34400558472", "DeciMeter:  16093.4400558472",
                     "Centimeter:  160934.400558472", "Milimeter:  1609344.00558472"}));
}

}  // namespace
