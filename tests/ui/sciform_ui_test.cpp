// The Scientific window driven by control names with scripted input boxes.
#include "formula_panel_checks.h"
#include "support/fixture.h"
#include "window_opening_checks.h"

namespace calcora::testing {
namespace {

// Each row pairs the control that shows an input's name with the one that shows its value. The
// rows stand in panel order, which is not the order of the control numbers: the third input
// appears in Label14 and Label18. Of the two single names, Label22 shows the formula text and
// Label20 the answer.
const PanelLabels kPanel{
    {{"Label12", "Label16"}, {"Label15", "Label19"}, {"Label14", "Label18"}, {"Label13", "Label17"}},
    "Label22",
    "Label20",
};

class ScientificTest : public UiTest {
protected:
    // Each test gets a fixture object of its own and opens the window through here. The tests
    // below count on a panel with nothing computed yet, as the first export in the Save As test
    // shows.
    ChildWindow* scientific() { return open("SciForm"); }
};

// The answers are worked from the inputs and not from the formula text, which is compared only as
// text. For Command9, 6 and 3 give 2, and a zero second input is expected to be reported as a
// division by zero; for Command8 the same 6 and 3 give 18. Command6 scales to percent, 2 / 50 *
// 100 = 4. Cancel, empty text and a word such as "zero" all count as 0, which is reported where it
// divides and gives plain 0 in a product such as heat energy.
const FormulaCase kScientificCases[] = {
    {"Command5",
     {"2", "9.8", "10"},
     {{"Enter Mass Value", "Potential Energy"},
      {"Enter Gravity Value", "Potential Energy"},
      {"Enter Height Value", "Potential Energy"}},
     {{"Mass", "2"}, {"Gravity", "9.8"}, {"Height", "10"}, {}},
     "196",
     "Mass * Gravity * Height"},
    // After a formula of three inputs: row 3 is blanked.
    {"Command1",
     {"100", "20"},
     {{"Enter Distance Value", "Velocity"}, {"Enter Time Value", "Velocity"}},
     {{"Distance", "100"}, {"Time", "20"}, {}, {}},
     "5",
     "Distance/Time"},
    {"Command2",
     {"30", "6"},
     {{"Enter Change in Velocity Value", "Acceleration"}, {"Enter Change in Time Value", "Acceleration"}},
     {{"Change in Velocity", "30"}, {"Change in Time", "6"}, {}, {}},
     "5",
     "Change in Velocity/Change in Time"},
    {"Command3",
     {"3", "4"},
     {{"Enter Mass Value", "Force"}, {"Enter Acceleration Rate", "Force"}},
     {{"Mass", "3"}, {"Acceleration Rate", "4"}, {}, {}},
     "12",
     "Mass * Acceleration Rate"},
    {"Command4",
     {"2", "9"},
     {{"Enter Mass Value", "Kinetic Energy"}, {"Enter Velocity(squared) Value", "Kinetic Energy"}},
     {{"Mass", "2"}, {"Velocity (squared)", "9"}, {}, {}},
     "18",
     "Mass * Velocity(squared)"},
    {"Command6",
     {"2", "50"},
     {{"Enter Difference from Accepted Value", "Percent Deviation"}, {"Enter Accepted Value", "Percent Deviation"}},
     {{"Difference from Accepted Value", "2"}, {"Accepted Value", "50"}, {}, {}},
     "4",
     "Difference from Accepted Value / Accepted Value * 100"},
    {"Command7",
     {"3", "5"},
     {{"Enter Difference between Foci", "Ellipse Eccentricity"},
      {"Enter Length of Major Axis", "Ellipse Eccentricity"}},
     {{"Difference between Foci", "3"}, {"Length of Major Axis", "5"}, {}, {}},
     "0.6",
     "Difference between Foci / Length of Major Axis"},
    {"Command8",
     {"6", "3"},
     {{"Enter Change in Field Value", "Gradient"}, {"Enter Change in Distance Value", "Gradient"}},
     {{"Change in Field Value", "6"}, {"Change in Distance", "3"}, {}, {}},
     "18",
     "Change in Field Value * Change in Distance"},
    {"Command9",
     {"6", "3"},
     {{"Enter Change in Field Value", "Rate of Change"}, {"Enter Change in Time Value", "Rate of Change"}},
     {{"Change in Field Value", "6"}, {"Change in Time", "3"}, {}, {}},
     "2",
     "Change in Field Value * Change in Time"},
    {"Command10",
     {"2", "334"},
     {{"Enter Mass Value", "Latent Heat(S+L)"}, {"Enter Heat of Fusion Value", "Latent Heat(S+L)"}},
     {{"Mass", "2"}, {"Heat of Fusion", "334"}, {}, {}},
     "668",
     "Mass * Heat of Fusion"},
    {"Command11",
     {"2", "2260"},
     {{"Enter Mass Value", "Latent Heat(L+G)"}, {"Enter Heat of Vaporization Value", "Latent Heat(L+G)"}},
     {{"Mass", "2"}, {"Heat of Vaporization", "2260"}, {}, {}},
     "4520",
     "Mass * Heat of Vaporization"},
    {"Command12",
     {"2", "10", "4.18"},
     {{"Enter Mass Value", "Heat Energy"},
      {"Enter Change in Temperature Value", "Heat Energy"},
      {"Enter Specific Heat Value", "Heat Energy"}},
     {{"Mass", "2"}, {"Change in Temperature", "10"}, {"Specific Heat", "4.18"}, {}},
     "83.6",
     "Mass * Change in Temperature * Specific Heat"},
    // A zero divisor, typed or from Cancel, in each formula that divides.
    {"Command1",
     {"100", std::nullopt},
     {{"Enter Distance Value", "Velocity"}, {"Enter Time Value", "Velocity"}},
     {{"Distance", "100"}, {"Time", "0"}, {}, {}},
     "Division by zero",
     "Distance/Time"},
    {"Command2",
     {"30", "0"},
     {{"Enter Change in Velocity Value", "Acceleration"}, {"Enter Change in Time Value", "Acceleration"}},
     {{"Change in Velocity", "30"}, {"Change in Time", "0"}, {}, {}},
     "Division by zero",
     "Change in Velocity/Change in Time"},
    {"Command6",
     {"2", ""},
     {{"Enter Difference from Accepted Value", "Percent Deviation"}, {"Enter Accepted Value", "Percent Deviation"}},
     {{"Difference from Accepted Value", "2"}, {"Accepted Value", "0"}, {}, {}},
     "Division by zero",
     "Difference from Accepted Value / Accepted Value * 100"},
    {"Command7",
     {"3", "zero"},
     {{"Enter Difference between Foci", "Ellipse Eccentricity"},
      {"Enter Length of Major Axis", "Ellipse Eccentricity"}},
     {{"Difference between Foci", "3"}, {"Length of Major Axis", "0"}, {}, {}},
     "Division by zero",
     "Difference between Foci / Length of Major Axis"},
    {"Command9",
     {std::nullopt, std::nullopt},
     {{"Enter Change in Field Value", "Rate of Change"}, {"Enter Change in Time Value", "Rate of Change"}},
     {{"Change in Field Value", "0"}, {"Change in Time", "0"}, {}, {}},
     "Division by zero",
     "Change in Field Value * Change in Time"},
    {"Command12",
     {std::nullopt, std::nullopt, std::nullopt},
     {{"Enter Mass Value", "Heat Energy"},
      {"Enter Change in Temperature Value", "Heat Energy"},
      {"Enter Specific Heat Value", "Heat Energy"}},
     {{"Mass", "0"}, {"Change in Temperature", "0"}, {"Specific Heat", "0"}, {}},
     "0",
     "Mass * Change in Temperature * Specific Heat"},
};

// The table starts with a formula of three inputs, so the two-input case after it has a filled
// third row to clear. A case that ends in "Division by zero" must still fill its rows and set its
// own formula text.
TEST_F(ScientificTest, EveryButtonPromptsInOrderAndFillsThePanel) {
    ChildWindow* w = scientific();
    for (const FormulaCase& c : kScientificCases) checkFormula(w, script, kPanel, c);
    EXPECT_EQ(find("SciForm"), w);
}

// The order of work within one command is checked here: the rows and the answer are cleared before
// the first box shows, and the formula text is replaced only after the last box is answered.
TEST_F(ScientificTest, PromptsShowWithPreviousFormulaTextAndBlankPanel) {
    ChildWindow* w = scientific();
    // A first formula fills the panel, since on a new window blank rows would prove nothing. The
    // hook is set after it, so none of its three boxes is recorded.
    script.inputs = {"2", "9.8", "10"};
    clickTarget(w, "Command5");
    std::vector<QStringList> seen;
    // The hook captures this test's locals by reference, so it may run only while the test body
    // does.
    script.whileInputShows = [&] {
        QStringList panel;
        // The name and value of four rows make eight entries; the answer, the formula text and the
        // two fixed headings bring each snapshot to the twelve compared below.
        for (auto [name, value] : kPanel.rows) panel << w->caption(name) << w->caption(value);
        panel << w->caption("Label20") << w->caption("Label22") << w->caption("Formula") << w->caption("Label23");
        seen.push_back(panel);
    };
    script.inputs = {"100", "20"};
    clickTarget(w, "Command1");
    // Velocity asks for two inputs, so two snapshots are due. The count is checked first because
    // the loop below would compare nothing if no box had shown.
    ASSERT_EQ(seen.size(), 2u);
    for (const QStringList& panel : seen)
        EXPECT_EQ(panel, QStringList({"", "", "", "", "", "", "", "", "", "Mass * Gravity * Height", "Formula:",
                                      "Answer:"}));
}

// Rows 3 and 4 are not exported: the height of the potential energy stays on the screen.
TEST_F(ScientificTest, SaveAsWritesRowsOneAndTwoOnly) {
    ChildWindow* w = scientific();
    // Blank captions still keep their separators: an empty name, two spaces, an empty value and
    // two spaces give the four spaces in front of "Formula:". The second line is those four spaces
    // alone, as the formula text is blank too, and the blank answer still takes a line.
    EXPECT_EQ(saveAs(w, "empty.txt"), QByteArray("    Formula:\r\n    \r\nAnswer:\r\n\r\n"));

    script.inputs = {"2", "9.8", "10"};
    clickTarget(w, "Command5");
    // The third row is checked on the screen first, so its absence from the file comes from the
    // export and not from a row that was never filled.
    EXPECT_EQ(w->caption("Label14"), "Height");
    // The formula text shares the second row's line, behind "Gravity" and its value, and the
    // answer follows its heading on a line of its own.
    EXPECT_EQ(saveAs(w, "potential.txt"), QByteArray("Mass  2  Formula:\r\n"
                                                     "Gravity  9.8  Mass * Gravity * Height\r\n"
                                                     "Answer:\r\n"
                                                     "196\r\n"));
}

TEST_F(ScientificTest, LinePrintPutsEveryCopyIntoOneDocument) {
    ChildWindow* w = scientific();
    script.inputs = {"2", "10", "4.18"};
    clickTarget(w, "Command12");
    const QStringList lines{"Mass  2  Formula:", "Change in Temperature  10  Mass * Change in Temperature * Specific Heat",
                            "Answer:", "83.6"};
    // The number of copies is scripted before print() is called, so that it is there when the
    // command needs it.
    script.copies = {3};
    w->print();
    // A document for each copy would make this three. The check also stops the test before the
    // first document is read from an empty list; that document then holds the four lines three
    // times over, twelve in all.
    ASSERT_EQ(script.documents.size(), 1u);
    EXPECT_EQ(script.documents[0], lines + lines + lines);
}

// Command12, the heat energy button, heads the list of controls, which runs down to Command1 and
// ends with Command13. A button added to the window or moved in that order has to be changed here
// as well.
TEST_F(ScientificTest, OpensAtTheTopWithFocusOnHeatEnergyAndEscClosesIt) {
    checkOpening({"SciForm", "Scientific", 4680, 6240,
                  {"Command12", "Command11", "Command10", "Command9", "Command8", "Command7", "Command6", "Command5",
                   "Command4", "Command3", "Command2", "Command1", "Command13"},
                  true});
}

// The chooser must lead to the same window name that scientific() opens, so a change of that name
// has to be made in both places.
TEST_F(ScientificTest, ADoubleClickInTheChooserOpensIt) { checkChooserOpens("Option8", true, "SciForm"); }

}  // namespace
}  // namespace calcora::testing
