// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every formula window does, checked once over a table of the seven windows:
// opening, Tab order and Esc, every formula with its prompts and panel, the panel while
// the prompts show, Cancel, Close, Save As and the line print.
#include <QLabel>

#include <algorithm>
#include <map>

#include <ostream>

#include "formula_panel_checks.h"
#include "formulas/register.h"
#include "support/fixture.h"
#include "support/registry.h"
#include "window_opening_checks.h"

namespace calcora::testing {
namespace {

// A formula run with these answers to its prompts.
struct Entry {
    // Names the control that clickTarget looks up in the window and clicks. The lookup result goes
    // straight into the mouse click, so the name has to belong to a control of the window under
    // test.
    const char* target;
    // One element per prompt, in the order the prompts appear; nullopt stands for Cancel. The list
    // replaces whatever was scripted before, so an answer left over from an earlier run can't slip
    // into this one.
    std::vector<std::optional<QString>> answers;
};

// A formula target, and what it shows when every prompt is cancelled.
struct Target {
    // Matches the target of the runs and the control of the wired buttons. The button test looks
    // here for a matching entry, so a newly wired formula needs a line in this list as well as a
    // run.
    const char* control;
    // A cancelled prompt counts as 0, so a product or a sum ends at "0" and the default fits. A
    // formula that divides by one of its inputs needs "Division by zero" instead: Price's Command3
    // computes Price / Amount, and a cancelled Amount is a divisor of 0.
    const char* cancelledAnswer = "0";
    int firstRow = 1;  // the panel row of its first input
};

// One row of the table that drives the parameterized tests, holding the expected look, wiring and
// output of a single window. The entries in kWindows use designated initializers, and C++ requires
// those to follow the declaration order, so moving a member here means moving it in the entries
// too. A designator left out compiles and leaves its member at a default such as null, 0 or false,
// which the tests would then take as the expected value.
struct FormulaWindow {
    // The key that ties the tables together: it opens and finds the window, selects the row of
    // kButtons, is compared with the registered forms, and becomes the suffix of the test names.
    // It therefore has to be unique among the entries and consist of letters, digits and
    // underscores.
    const char* form;
    // Expected as the window caption on opening and, trimmed, as the title of the message shown
    // when a print fails.
    const char* caption;
    int width, height;     // outer size in twips
    // The first name is repeated at the end to close the round. Volume, for example, starts at
    // Command7, passes Command4, Command5, Command6 and Command1, and ends at Command7 again,
    // which makes six names for five controls.
    QStringList tabChain;  // from the opening focus round to it again
    bool escCloses;
    // Clicked by the closing test, which then expects the form to be gone. It is also a stop in
    // tabChain but is not listed in targets, since it runs no formula.
    const char* closeButton;
    const char* chooserOption;
    // Whether the chooser check is to use a double click on the option. Price is the one entry
    // that sets this to false.
    bool chooserDoubleClick;

    // Fixes how many rows a FormulaRun of this window must list: checkFormula asserts that both
    // counts are equal before it compares labels. With kFourRowPanel a formula of one input
    // therefore still lists three empty rows, written as {}.
    PanelLabels panel;
    // These captions are expected to stay put while the rest of the panel is blanked, so they are
    // compared together with the row labels each time the complete panel is read. The same pairs
    // give both the label to read and the text to expect.
    std::vector<std::pair<const char*, const char*>> headings;  // the panel's fixed labels and their captions
    // Drives the test that cancels the prompts, in the order given here. Because the targets run
    // in one window, an entry also checks that the rows of its predecessor were cleared.
    std::vector<Target> targets;
    std::vector<FormulaRun> formulas;  // run one after the other in one window

    // While the prompts of `next` show, the panel is blank but for the formula text of `before`.
    Entry before;
    // The text that `before` leaves in the formula label. It is checked twice: right after
    // `before` has run, and again as the one non-heading text in the panel while the prompts of
    // `next` are up.
    const char* beforeText;
    // A complete run, because its prompts and result are checked as well. The closing test uses it
    // too, to fill the panel before the window is closed, so it must leave something visible that
    // a reopened window would not show.
    FormulaRun next;

    // The file saved from a window in which no formula has run. A line joins name, value and text
    // with two spaces between them, so with blank labels "Formula:" comes out behind four spaces.
    // Where the panel has no row beside a text, the text starts at the margin: the two-row windows
    // expect "Answer:" without the indent that the three-row windows have.
    QByteArray savedEmpty;
    // A formula run, the panel labels to look at before saving, and the exact file contents. The
    // bytes are compared as a whole, so the spaces and the \r\n line ends count.
    struct {
        Entry run;
        // Pairs of label name and caption. The list is empty except for the Scientific window,
        // where it shows that the third input, "Height" with 10, stands in the panel as well as in
        // the file.
        std::vector<std::pair<const char*, const char*>> onScreen;  // shown, whether saved or not
        QByteArray bytes;
    } saved;
    // A formula run and what it should send to the printer for the number of copies entered in the
    // print dialog.
    struct {
        Entry run;
        // The scripted answer to the print dialog and also the number of times that `lines` must
        // be repeated in the expected document.
        int copies;
        // Built like the saved lines but without line ends. The captions go in unchanged: Sine's
        // first row is named "Opposite " with a trailing space, so its line reads "Opposite   3
        // Formula:" with three spaces before the 3.
        QStringList lines;  // of one copy
    } printed;
};

// GoogleTest finds this overload through the namespace of FormulaWindow and calls it when it
// reports a parameter. Without it the value would be dumped as raw bytes. It has to stay in the
// same namespace as the struct to be found.
void PrintTo(const FormulaWindow& w, std::ostream* os) { *os << w.form; }

// The two sets are not interchangeable, because the label names mean different things in the two
// kinds of window. In the Area and Perimeter windows Label3 is the Scalene formula, while the
// compact windows use Label3 for the "Formula:" heading. The Scientific window takes this first
// set although its formulas hang on Command controls.
const std::vector<std::pair<const char*, const char*>> kShapeHeadings{{"Formula", "Formula:"}, {"Label23", "Answer:"}};
const std::vector<std::pair<const char*, const char*>> kCompactHeadings{{"Label3", "Formula:"}, {"Label1", "Answer:"}};

// Shared by Area and Perimeter, which use the same nine controls for their formulas. None of those
// formulas divides by an input and their inputs start in row 1, so the defaults of Target hold
// throughout. Command2 is left out because it closes both windows.
const std::vector<Target> kShapeTargets{{"Command1"}, {"Label10"}, {"Label2"}, {"Label3"}, {"Label4"},
                                        {"Label6"},   {"Label7"},  {"Label8"}, {"Label9"}};

// Each window's formulas as the user meets them, in the order they run.
// Area
const std::vector<FormulaRun> kAreaRuns{
    {"Command1",
     {"2"},
     {{"Enter Radius Value", "Circle"}},
     {{"Radius", "2"}, {}, {}, {}},
     "12.566370614",
     "PI*R(squared)"},
    {"Command1",
     {"-2"},
     {{"Enter Radius Value", "Circle"}},
     {{"Radius", "-2"}, {}, {}, {}},
     "12.566370614",
     "PI*R(squared)"},
    {"Label10", {"2.50"}, {{"Enter Side Value", "Square"}}, {{"Side", "2.5"}, {}, {}, {}}, "6.25", "S(squared)"},
    {"Label2",
     {"4", "5"},
     {{"Enter Base Value", "Isosceles"}, {"Enter Height Value", "Isosceles"}},
     {{"Base", "4"}, {"Height", "5"}, {}, {}},
     "10",
     "1/2(B*H)"},
    {"Label3",
     {"3", "7"},
     {{"Enter Base Value", "Scalene"}, {"Enter Height Value", "Scalene"}},
     {{"Base", "3"}, {"Height", "7"}, {}, {}},
     "10.5",
     "1/2(B*H)"},
    {"Label4",
     {"6", "2"},
     {{"Enter Base Value", "Equilateral"}, {"Enter Height Value", "Equilateral"}},
     {{"Base", "6"}, {"Height", "2"}, {}, {}},
     "6",
     "1/2(B*H)"},
    {"Label6",
     {"3", "5", "2"},
     {{"Enter Base#1 Value", "Trapezoid"}, {"Enter Base#2 Value", "Trapezoid"}, {"Enter Height Value", "Trapezoid"}},
     {{"Base#1", "3"}, {"Base#2", "5"}, {"Height", "2"}, {}},
     "8",
     ".5(b1+b2)h"},
    {"Label7",
     {"12abc", "1,5"},  // the leading number of each entry: 12 and 1
     {{"Enter Base Value", "Parallelogram"}, {"Enter Height Value", "Parallelogram"}},
     {{"Base", "12"}, {"Height", "1"}, {}, {}},
     "12",
     "B*H"},
    {"Label8",
     {"3", "1.5"},
     {{"Enter Base Value", "Rhombus"}, {"Enter Height Value", "Rhombus"}},
     {{"Base", "3"}, {"Height", "1.5"}, {}, {}},
     "4.5",
     "B*H"},
    {"Label9",
     {"2", "abc"},
     {{"Enter Length Value", "Rectangle"}, {"Enter Width Value", "Rectangle"}},
     {{"Length", "2"}, {"Width", "0"}, {}, {}},
     "0",
     "L*W"},
    // Cancel at every prompt reads 0 each time, and the formula still runs.
    {"Label6",
     {std::nullopt, std::nullopt, std::nullopt},
     {{"Enter Base#1 Value", "Trapezoid"}, {"Enter Base#2 Value", "Trapezoid"}, {"Enter Height Value", "Trapezoid"}},
     {{"Base#1", "0"}, {"Base#2", "0"}, {"Height", "0"}, {}},
     "0",
     ".5(b1+b2)h"},
    {"Label9",
     {"3", std::nullopt},
     {{"Enter Length Value", "Rectangle"}, {"Enter Width Value", "Rectangle"}},
     {{"Length", "3"}, {"Width", "0"}, {}, {}},
     "0",
     "L*W"},
    // Beyond the range of a double.
    {"Label10",
     {"1E200"},
     {{"Enter Side Value", "Square"}},
     {{"Side", "1E+200"}, {}, {}, {}},
     "Overflow",
     "S(squared)"},
    {"Command1",
     {"1E400"},
     {{"Enter Radius Value", "Circle"}},
     {{"Radius", "Overflow"}, {}, {}, {}},
     "Overflow",
     "PI*R(squared)"},
};

// Perimeter
const std::vector<FormulaRun> kPerimeterRuns{
    {"Command1",
     {"10"},
     {{"Enter Diameter Value", "Circle"}},
     {{"Diameter", "10"}, {}, {}, {}},
     "31.415926535",
     "PI(3.14)D"},
    {"Label6",
     {"1", "2", "3", "4"},
     {{"Enter Side#1 Value", "Trapezoid"},
      {"Enter Side#2 Value", "Trapezoid"},
      {"Enter Side#3 Value", "Trapezoid"},
      {"Enter Side#4 Value", "Trapezoid"}},
     {{"Side#1", "1"}, {"Side#2", "2"}, {"Side#3", "3"}, {"Side#4", "4"}},
     "10",
     "S1+S2+S3+S4"},
    // After the trapezoid: rows 2 to 4 are blanked.
    {"Label4", {"7"}, {{"Enter Side Value", "Equilateral"}}, {{"Side", "7"}, {}, {}, {}}, "21", "3S"},
    {"Label10", {"2.5"}, {{"Enter Side Value", "Square"}}, {{"Side", "2.5"}, {}, {}, {}}, "10", "4S"},
    {"Label2",
     {"5", "6"},
     {{"Enter Side Value", "Isosceles"}, {"Enter Base Value", "Isosceles"}},
     {{"Side", "5"}, {"Base", "6"}, {}, {}},
     "16",
     "2S+BASE"},
    {"Label3",
     {"0.1", "0.2", "0.3"},
     {{"Enter Side#1 Value", "Scalene"}, {"Enter Side#2 Value", "Scalene"}, {"Enter Side#3 Value", "Scalene"}},
     {{"Side#1", "0.1"}, {"Side#2", "0.2"}, {"Side#3", "0.3"}, {}},
     "0.6",
     "S1+S2+S3"},
    {"Label7",
     {"3", "1.5"},
     {{"Enter Length Value", "Parallelogram"}, {"Enter Width Value", "Parallelogram"}},
     {{"Length", "3"}, {"Width", "1.5"}, {}, {}},
     "9",
     "2L+2W"},
    {"Label8", {"-1.25"}, {{"Enter Side Value", "Rhombus"}}, {{"Side", "-1.25"}, {}, {}, {}}, "-5", "4S"},
    {"Label9",
     {"2.5", "4"},
     {{"Enter Length Value", "Rectangle"}, {"Enter Width Value", "Rectangle"}},
     {{"Length", "2.5"}, {"Width", "4"}, {}, {}},
     "13",
     "2L+2W"},
    // Cancel at every prompt.
    {"Label6",
     {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
     {{"Enter Side#1 Value", "Trapezoid"},
      {"Enter Side#2 Value", "Trapezoid"},
      {"Enter Side#3 Value", "Trapezoid"},
      {"Enter Side#4 Value", "Trapezoid"}},
     {{"Side#1", "0"}, {"Side#2", "0"}, {"Side#3", "0"}, {"Side#4", "0"}},
     "0",
     "S1+S2+S3+S4"},
    {"Label9",
     {"1E308", "1E308"},
     {{"Enter Length Value", "Rectangle"}, {"Enter Width Value", "Rectangle"}},
     {{"Length", "1E+308"}, {"Width", "1E+308"}, {}, {}},
     "Overflow",
     "2L+2W"},
    {"Command1", {""}, {{"Enter Diameter Value", "Circle"}}, {{"Diameter", "0"}, {}, {}, {}}, "0", "PI(3.14)D"},
};

// Volume
const std::vector<FormulaRun> kVolumeRuns{
    {"Command5",
     {"2", "3", "4"},
     {{"Enter Length Side Value", "Rectangular Prism"},
      {"Enter Width Side Value", "Rectangular Prism"},
      {"Enter Height Side Value", "Rectangular Prism"}},
     {{"Length", "2"}, {"Width", "3"}, {"Height", "4"}},
     "24",
     "L*W*H"},
    // After the prism: row 3 is blanked.
    {"Command1",
     {"2", "5"},
     {{"Enter Radius Value", "Cylinder"}, {"Enter Height Value", "Cylinder"}},
     {{"Radius", "2"}, {"Height", "5"}, {}},
     "62.83185307",
     "PI*radius (squared) * Height"},
    // The cube and the sphere show their input in row 2; row 1 is blanked.
    {"Command4", {"3"}, {{"Enter Side Value", "Cube"}}, {{}, {"Side", "3"}, {}}, "27", "Side (cubed)"},
    {"Command6",
     {"3"},
     {{"Enter Radius Value", "Sphere"}},
     {{}, {"Radius", "3"}, {}},
     "113.097335526",
     "4/3*PI* r(cubed)"},
    {"Command4", {std::nullopt}, {{"Enter Side Value", "Cube"}}, {{}, {"Side", "0"}, {}}, "0", "Side (cubed)"},
    {"Command5",
     {std::nullopt, std::nullopt, std::nullopt},
     {{"Enter Length Side Value", "Rectangular Prism"},
      {"Enter Width Side Value", "Rectangular Prism"},
      {"Enter Height Side Value", "Rectangular Prism"}},
     {{"Length", "0"}, {"Width", "0"}, {"Height", "0"}},
     "0",
     "L*W*H"},
    {"Command1",
     {std::nullopt, "7"},
     {{"Enter Radius Value", "Cylinder"}, {"Enter Height Value", "Cylinder"}},
     {{"Radius", "0"}, {"Height", "7"}, {}},
     "0",
     "PI*radius (squared) * Height"},
    {"Command6",
     {"1E200"},
     {{"Enter Radius Value", "Sphere"}},
     {{}, {"Radius", "1E+200"}, {}},
     "Overflow",
     "4/3*PI* r(cubed)"},
    {"Command4", {"x3"}, {{"Enter Side Value", "Cube"}}, {{}, {"Side", "0"}, {}}, "0", "Side (cubed)"},
};

// Price/Money
const std::vector<FormulaRun> kPriceRuns{
    {"Command4",
     {"1000", "5", "2"},
     {{"Enter Principal Value", "Interest"},
      {"Enter Interest Rate (percent)", "Interest"},
      {"Enter Time Value (years)", "Interest"}},
     {{"Principal", "1000"}, {"Interest Rate", "5"}, {"Time", "2"}},
     "100",
     "Principal * Interest Rate / 100 * Time"},
    // After the interest: row 3 is blanked.
    {"Command1",
     {"2000", "5"},
     {{"Enter Amount Sold", "Commission"}, {"Enter Commission Rate (percent)", "Commission"}},
     {{"Amount Sold", "2000"}, {"Commission Rate", "5"}, {}},
     "100",
     "Amount Sold * Commission Rate / 100"},
    {"Command2",
     {"80", "25"},
     {{"Enter Price Value", "Markup"}, {"Enter Markup Rate (percent)", "Markup"}},
     {{"Price", "80"}, {"Markup Rate", "25"}, {}},
     "20",
     "Price * Markup Rate / 100"},
    {"Command3",
     {"4", "10"},
     {{"Enter Amount Value", "Unit Pricing"}, {"Enter Price", "Unit Pricing"}},
     {{"Amount", "4"}, {"Price", "10"}, {}},
     "2.5",
     "Price / Amount"},
    {"Command5",
     {"20", "8"},
     {{"Enter Price Value", "Tax"}, {"Enter Tax Rate (percent)", "Tax"}},
     {{"Price", "20"}, {"Tax Rate", "8"}, {}},
     "1.6",
     "Price * Tax Rate / 100"},
    {"Command6",
     {"50", "10"},
     {{"Enter Price Value", "Discount"}, {"Enter Discount Rate (percent)", "Discount"}},
     {{"Price", "50"}, {"Discount Rate", "10"}, {}},
     "5",
     "Price * Discount Rate / 100"},
    // An amount of 0, typed or from Cancel, is reported instead of computed.
    {"Command3",
     {"0", "10"},
     {{"Enter Amount Value", "Unit Pricing"}, {"Enter Price", "Unit Pricing"}},
     {{"Amount", "0"}, {"Price", "10"}, {}},
     "Division by zero",
     "Price / Amount"},
    {"Command3",
     {std::nullopt, std::nullopt},
     {{"Enter Amount Value", "Unit Pricing"}, {"Enter Price", "Unit Pricing"}},
     {{"Amount", "0"}, {"Price", "0"}, {}},
     "Division by zero",
     "Price / Amount"},
    // Cancel at every prompt still asks every prompt and computes with 0.
    {"Command4",
     {std::nullopt, std::nullopt, std::nullopt},
     {{"Enter Principal Value", "Interest"},
      {"Enter Interest Rate (percent)", "Interest"},
      {"Enter Time Value (years)", "Interest"}},
     {{"Principal", "0"}, {"Interest Rate", "0"}, {"Time", "0"}},
     "0",
     "Principal * Interest Rate / 100 * Time"},
    {"Command1",
     {"2.50 sold", "1,5"},
     {{"Enter Amount Sold", "Commission"}, {"Enter Commission Rate (percent)", "Commission"}},
     {{"Amount Sold", "2.5"}, {"Commission Rate", "1"}, {}},
     "0.025",
     "Amount Sold * Commission Rate / 100"},
    {"Command5",
     {"1E200", "1E200"},
     {{"Enter Price Value", "Tax"}, {"Enter Tax Rate (percent)", "Tax"}},
     {{"Price", "1E+200"}, {"Tax Rate", "1E+200"}, {}},
     "Overflow",
     "Price * Tax Rate / 100"},
};

// Circle Angles/Arcs
const std::vector<FormulaRun> kCircleAnglesRuns{
    {"Command1",
     {"100", "40"},
     {{"Enter First Arc Value", "Secants"}, {"Enter Second Arc Value", "Secants"}},
     {{"First Arc", "100"}, {"Second Arc", "40"}},
     "30",
     ".5|First Arc - Second Arc|"},
    // The nearer arc entered first gives the same angle.
    {"Command1",
     {"40", "100"},
     {{"Enter First Arc Value", "Secants"}, {"Enter Second Arc Value", "Secants"}},
     {{"First Arc", "40"}, {"Second Arc", "100"}},
     "30",
     ".5|First Arc - Second Arc|"},
    {"Command5",
     {"100", "40"},
     {{"Enter First Arc Value", "Intersecting Chord"}, {"Enter Second Arc Value", "Intersecting Chord"}},
     {{"First Arc", "100"}, {"Second Arc", "40"}},
     "70",
     ".5(First Arc + Second Arc)"},
    // The inscribed angle has one input: row 2 is blanked.
    {"Command6", {"80"}, {{"Enter Arc Value", "Inscribed Angle"}}, {{"Arc", "80"}, {}}, "40", "1/2 Arc"},
    {"Command5",
     {std::nullopt, std::nullopt},
     {{"Enter First Arc Value", "Intersecting Chord"}, {"Enter Second Arc Value", "Intersecting Chord"}},
     {{"First Arc", "0"}, {"Second Arc", "0"}},
     "0",
     ".5(First Arc + Second Arc)"},
    {"Command6", {std::nullopt}, {{"Enter Arc Value", "Inscribed Angle"}}, {{"Arc", "0"}, {}}, "0", "1/2 Arc"},
    {"Command1",
     {"-1.7E308", "1.7E308"},
     {{"Enter First Arc Value", "Secants"}, {"Enter Second Arc Value", "Secants"}},
     {{"First Arc", "-1.7E+308"}, {"Second Arc", "1.7E+308"}},
     "Overflow",
     ".5|First Arc - Second Arc|"},
};

// Scientific
const std::vector<FormulaRun> kScientificRuns{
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
     "9",
     ".5 * Mass * Velocity(squared)"},
    {"Command6",
     {"2", "50"},
     {{"Enter Difference from Accepted Value", "Percent Deviation"}, {"Enter Accepted Value", "Percent Deviation"}},
     {{"Difference from Accepted Value", "2"}, {"Accepted Value", "50"}, {}, {}},
     "4",
     "Difference from Accepted Value / Accepted Value * 100"},
    {"Command7",
     {"3", "5"},
     {{"Enter Distance between Foci", "Ellipse Eccentricity"}, {"Enter Length of Major Axis", "Ellipse Eccentricity"}},
     {{"Distance between Foci", "3"}, {"Length of Major Axis", "5"}, {}, {}},
     "0.6",
     "Distance between Foci / Length of Major Axis"},
    {"Command8",
     {"6", "3"},
     {{"Enter Change in Field Value", "Gradient"}, {"Enter Change in Distance Value", "Gradient"}},
     {{"Change in Field Value", "6"}, {"Change in Distance", "3"}, {}, {}},
     "2",
     "Change in Field Value / Change in Distance"},
    {"Command9",
     {"6", "3"},
     {{"Enter Change in Field Value", "Rate of Change"}, {"Enter Change in Time Value", "Rate of Change"}},
     {{"Change in Field Value", "6"}, {"Change in Time", "3"}, {}, {}},
     "2",
     "Change in Field Value / Change in Time"},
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
     {{"Enter Distance between Foci", "Ellipse Eccentricity"}, {"Enter Length of Major Axis", "Ellipse Eccentricity"}},
     {{"Distance between Foci", "3"}, {"Length of Major Axis", "0"}, {}, {}},
     "Division by zero",
     "Distance between Foci / Length of Major Axis"},
    {"Command9",
     {std::nullopt, std::nullopt},
     {{"Enter Change in Field Value", "Rate of Change"}, {"Enter Change in Time Value", "Rate of Change"}},
     {{"Change in Field Value", "0"}, {"Change in Time", "0"}, {}, {}},
     "Division by zero",
     "Change in Field Value / Change in Time"},
    {"Command8",
     {"6", "0"},
     {{"Enter Change in Field Value", "Gradient"}, {"Enter Change in Distance Value", "Gradient"}},
     {{"Change in Field Value", "6"}, {"Change in Distance", "0"}, {}, {}},
     "Division by zero",
     "Change in Field Value / Change in Distance"},
    {"Command12",
     {std::nullopt, std::nullopt, std::nullopt},
     {{"Enter Mass Value", "Heat Energy"},
      {"Enter Change in Temperature Value", "Heat Energy"},
      {"Enter Specific Heat Value", "Heat Energy"}},
     {{"Mass", "0"}, {"Change in Temperature", "0"}, {"Specific Heat", "0"}, {}},
     "0",
     "Mass * Change in Temperature * Specific Heat"},
};

// Sine/Cosine/Tangent
const std::vector<FormulaRun> kSineRuns{
    {"Command1",
     {"3", "5"},
     {{"Enter Opposite Side Value", "Sine"}, {"Enter Hypotenuse Value", "Sine"}},
     {{"Opposite ", "3"}, {"Hypotenuse", "5"}},
     "0.6",
     "Opposite / Hypotenuse"},
    {"Command6",
     {"4", "5"},
     {{"Enter Adjacent Side Value", "Cosine"}, {"Enter Hypotenuse Value", "Cosine"}},
     {{"Adjacent ", "4"}, {"Hypotenuse", "5"}},
     "0.8",
     "Adjacent / Hypotenuse"},
    {"Command5",
     {"3", "4"},
     {{"Enter Opposite Side Value", "Tangent"}, {"Enter Adjacent Side Value", "Tangent"}},
     {{"Opposite", "3"}, {"Adjacent", "4"}},
     "0.75",
     "Opposite / Adjacent"},
    // The reciprocals show the second input in row 1 and the first in row 2.
    {"Command4",
     {"2", "5"},
     {{"Enter Opposite Side Value", "CoSecant"}, {"Enter Hypotenuse Value", "CoSecant"}},
     {{"Hypotenuse", "5"}, {"Opposite", "2"}},
     "2.5",
     "Hypotenuse / Opposite"},
    {"Command3",
     {"4", "5"},
     {{"Enter Adjacent Side Value", "Secant"}, {"Enter Hypotenuse Value", "Secant"}},
     {{"Hypotenuse", "5"}, {"Adjacent", "4"}},
     "1.25",
     "Hypotenuse / Adjacent"},
    {"Command2",
     {"4", "3"},
     {{"Enter Opposite Side Value", "CoTangent"}, {"Enter Adjacent Side Value", "CoTangent"}},
     {{"Adjacent", "3"}, {"Opposite", "4"}},
     "0.75",
     "Adjacent / Opposite"},
    // Sides of no right triangle are computed all the same.
    {"Command1",
     {"5", "3"},
     {{"Enter Opposite Side Value", "Sine"}, {"Enter Hypotenuse Value", "Sine"}},
     {{"Opposite ", "5"}, {"Hypotenuse", "3"}},
     "1.66666666666667",
     "Opposite / Hypotenuse"},
    // A zero side as divisor, typed or from Cancel.
    {"Command1",
     {"3", std::nullopt},
     {{"Enter Opposite Side Value", "Sine"}, {"Enter Hypotenuse Value", "Sine"}},
     {{"Opposite ", "3"}, {"Hypotenuse", "0"}},
     "Division by zero",
     "Opposite / Hypotenuse"},
    {"Command4",
     {std::nullopt, "5"},
     {{"Enter Opposite Side Value", "CoSecant"}, {"Enter Hypotenuse Value", "CoSecant"}},
     {{"Hypotenuse", "5"}, {"Opposite", "0"}},
     "Division by zero",
     "Hypotenuse / Opposite"},
    {"Command2",
     {std::nullopt, std::nullopt},
     {{"Enter Opposite Side Value", "CoTangent"}, {"Enter Adjacent Side Value", "CoTangent"}},
     {{"Adjacent", "0"}, {"Opposite", "0"}},
     "Division by zero",
     "Adjacent / Opposite"},
    {"Command3",
     {"-4", "5"},
     {{"Enter Adjacent Side Value", "Secant"}, {"Enter Hypotenuse Value", "Secant"}},
     {{"Hypotenuse", "5"}, {"Adjacent", "-4"}},
     "-1.25",
     "Hypotenuse / Adjacent"},
};

// The parameter list of FormulaWindowTest. The panels, headings, targets and runs named here are
// copied into the entries during static initialization, so the constants defined in this file must
// stay above this array; moved below it, they would be copied before they are filled. In each
// entry `before` fills as many rows as the longest formula of that window, so a row that isn't
// blanked while the prompts of `next` show is noticed.
const FormulaWindow kWindows[] = {
    {
        .form = "Area",
        .caption = "Area",
        .width = 5940,
        .height = 6615,
        // After Circle and Close the shape names: the quadrilaterals, then the triangles.
        .tabChain = {"Command1", "Command2", "Label6", "Label7", "Label9", "Label8", "Label10", "Label3", "Label2",
                     "Label4", "Command1"},
        .escCloses = true,
        .closeButton = "Command2",
        .chooserOption = "Option5",
        .chooserDoubleClick = true,
        .panel = kFourRowPanel,
        .headings = kShapeHeadings,
        .targets = kShapeTargets,
        .formulas = kAreaRuns,
        .before = {"Label6", {"3", "5", "2"}},
        .beforeText = ".5(b1+b2)h",
        .next = {"Label10", {"4"}, {{"Enter Side Value", "Square"}}, {{"Side", "4"}, {}, {}, {}}, "16", "S(squared)"},
        .savedEmpty = "    Formula:\r\n    \r\n    Answer:\r\n    \r\n",
        .saved = {{"Command1", {"2"}},
                  {},
                  "Radius  2  Formula:\r\n    PI*R(squared)\r\n    Answer:\r\n    12.566370614\r\n"},
        .printed = {{"Label6", {"3", "5", "2"}},
                    3,
                    {"Base#1  3  Formula:", "Base#2  5  .5(b1+b2)h", "Height  2  Answer:", "    8"}},
    },
    {
        .form = "Perimeter",
        .caption = "Perimeter",
        .width = 5835,
        .height = 6615,
        // After Circle and Close the shape names: the quadrilaterals, then the triangles.
        .tabChain = {"Command1", "Command2", "Label6", "Label7", "Label9", "Label8", "Label10", "Label3", "Label2",
                     "Label4", "Command1"},
        .escCloses = true,
        .closeButton = "Command2",
        .chooserOption = "Option1",
        .chooserDoubleClick = true,
        .panel = kFourRowPanel,
        .headings = kShapeHeadings,
        .targets = kShapeTargets,
        .formulas = kPerimeterRuns,
        .before = {"Label6", {"1", "2", "3", "4"}},
        .beforeText = "S1+S2+S3+S4",
        .next = {"Label2",
                 {"5", "6"},
                 {{"Enter Side Value", "Isosceles"}, {"Enter Base Value", "Isosceles"}},
                 {{"Side", "5"}, {"Base", "6"}, {}, {}},
                 "16",
                 "2S+BASE"},
        .savedEmpty = "    Formula:\r\n    \r\n    Answer:\r\n    \r\n",
        .saved = {{"Label6", {"1", "2", "3", "4"}},
                  {},
                  "Side#1  1  Formula:\r\nSide#2  2  S1+S2+S3+S4\r\nSide#3  3  Answer:\r\nSide#4  4  10\r\n"},
        .printed = {{"Command1", {"10"}},
                    2,
                    {"Diameter  10  Formula:", "    PI(3.14)D", "    Answer:", "    31.415926535"}},
    },
    {
        .form = "Volume",
        .caption = "Volume",
        .width = 3990,
        .height = 4245,
        .tabChain = {"Command7", "Command4", "Command5", "Command6", "Command1", "Command7"},
        .escCloses = false,
        .closeButton = "Command7",
        .chooserOption = "Option2",
        .chooserDoubleClick = true,
        .panel = kThreeRowPanel,
        .headings = kCompactHeadings,
        // The cube and the sphere show their input in row 2.
        .targets = {{"Command1"}, {"Command4", "0", 2}, {"Command5"}, {"Command6", "0", 2}},
        .formulas = kVolumeRuns,
        .before = {"Command5", {"2", "3", "4"}},
        .beforeText = "L*W*H",
        .next = {"Command6",
                 {"3"},
                 {{"Enter Radius Value", "Sphere"}},
                 {{}, {"Radius", "3"}, {}},
                 "113.097335526",
                 "4/3*PI* r(cubed)"},
        .savedEmpty = "    Formula:\r\n    \r\n    Answer:\r\n\r\n",
        .saved = {{"Command4", {"3"}}, {}, "    Formula:\r\nSide  3  Side (cubed)\r\n    Answer:\r\n27\r\n"},
        .printed = {{"Command1", {"2", "5"}},
                    3,
                    {"Radius  2  Formula:", "Height  5  PI*radius (squared) * Height", "    Answer:", "62.83185307"}},
    },
    {
        .form = "Price",
        .caption = "Price/Money",
        .width = 3990,
        .height = 4350,
        .tabChain = {"Command7", "Command2", "Command3", "Command4", "Command5", "Command6", "Command1", "Command7"},
        .escCloses = false,
        .closeButton = "Command7",
        .chooserOption = "Option4",
        .chooserDoubleClick = false,
        .panel = kThreeRowPanel,
        .headings = kCompactHeadings,
        .targets =
            {{"Command1"}, {"Command2"}, {"Command3", "Division by zero"}, {"Command4"}, {"Command5"}, {"Command6"}},
        .formulas = kPriceRuns,
        .before = {"Command4", {"1000", "5", "2"}},
        .beforeText = "Principal * Interest Rate / 100 * Time",
        .next = {"Command6",
                 {"50", "10"},
                 {{"Enter Price Value", "Discount"}, {"Enter Discount Rate (percent)", "Discount"}},
                 {{"Price", "50"}, {"Discount Rate", "10"}, {}},
                 "5",
                 "Price * Discount Rate / 100"},
        .savedEmpty = "    Formula:\r\n    \r\n    Answer:\r\n\r\n",
        .saved = {{"Command4", {"1000", "5", "2"}},
                  {},
                  "Principal  1000  Formula:\r\n"
                  "Interest Rate  5  Principal * Interest Rate / 100 * Time\r\n"
                  "Time  2  Answer:\r\n"
                  "100\r\n"},
        .printed = {{"Command5", {"20", "8"}},
                    3,
                    {"Price  20  Formula:", "Tax Rate  8  Price * Tax Rate / 100", "    Answer:", "1.6"}},
    },
    {
        .form = "Circl",
        .caption = "Circle Angles/Arcs",
        .width = 3990,
        .height = 4245,
        .tabChain = {"Command7", "Command5", "Command6", "Command1", "Command7"},
        .escCloses = true,
        .closeButton = "Command7",
        .chooserOption = "Option7",
        .chooserDoubleClick = true,
        .panel = kTwoRowPanel,
        .headings = kCompactHeadings,
        .targets = {{"Command1"}, {"Command5"}, {"Command6"}},
        .formulas = kCircleAnglesRuns,
        .before = {"Command5", {"100", "40"}},
        .beforeText = ".5(First Arc + Second Arc)",
        .next = {"Command6", {"80"}, {{"Enter Arc Value", "Inscribed Angle"}}, {{"Arc", "80"}, {}}, "40", "1/2 Arc"},
        .savedEmpty = "    Formula:\r\n    \r\nAnswer:\r\n\r\n",
        .saved = {{"Command1", {"100", "40"}},
                  {},
                  "First Arc  100  Formula:\r\n"
                  "Second Arc  40  .5|First Arc - Second Arc|\r\n"
                  "Answer:\r\n"
                  "30\r\n"},
        .printed = {{"Command6", {"80"}}, 2, {"Arc  80  Formula:", "    1/2 Arc", "Answer:", "40"}},
    },
    {
        .form = "SciForm",
        .caption = "Scientific",
        .width = 4680,
        .height = 6240,
        .tabChain = {"Command12", "Command11", "Command10", "Command9", "Command8", "Command7", "Command6", "Command5",
                     "Command4", "Command3", "Command2", "Command1", "Command13", "Command12"},
        .escCloses = true,
        .closeButton = "Command13",
        .chooserOption = "Option8",
        .chooserDoubleClick = true,
        .panel = kFourRowPanel,
        .headings = kShapeHeadings,
        .targets = {{"Command1", "Division by zero"},
                    {"Command2", "Division by zero"},
                    {"Command3"},
                    {"Command4"},
                    {"Command5"},
                    {"Command6", "Division by zero"},
                    {"Command7", "Division by zero"},
                    {"Command8", "Division by zero"},
                    {"Command9", "Division by zero"},
                    {"Command10"},
                    {"Command11"},
                    {"Command12"}},
        .formulas = kScientificRuns,
        .before = {"Command5", {"2", "9.8", "10"}},
        .beforeText = "Mass * Gravity * Height",
        .next = {"Command1",
                 {"100", "20"},
                 {{"Enter Distance Value", "Velocity"}, {"Enter Time Value", "Velocity"}},
                 {{"Distance", "100"}, {"Time", "20"}, {}, {}},
                 "5",
                 "Distance/Time"},
        .savedEmpty = "    Formula:\r\n    \r\nAnswer:\r\n\r\n",
        // The third input on a line of its own, before "Answer:".
        .saved = {{"Command5", {"2", "9.8", "10"}},
                  {{"Label14", "Height"}, {"Label18", "10"}},
                  "Mass  2  Formula:\r\n"
                  "Gravity  9.8  Mass * Gravity * Height\r\n"
                  "Height  10\r\n"
                  "Answer:\r\n"
                  "196\r\n"},
        .printed = {{"Command12", {"2", "10", "4.18"}},
                    3,
                    {"Mass  2  Formula:", "Change in Temperature  10  Mass * Change in Temperature * Specific Heat",
                     "Specific Heat  4.18", "Answer:", "83.6"}},
    },
    {
        .form = "Sine",
        .caption = "Sine/Cosine/Tangent",
        .width = 3990,
        .height = 4245,
        .tabChain = {"Command7", "Command2", "Command3", "Command4", "Command5", "Command6", "Command1", "Command7"},
        .escCloses = false,
        .closeButton = "Command7",
        .chooserOption = "Option3",
        .chooserDoubleClick = true,
        .panel = kTwoRowPanel,
        .headings = kCompactHeadings,
        .targets = {{"Command1", "Division by zero"},
                    {"Command2", "Division by zero"},
                    {"Command3", "Division by zero"},
                    {"Command4", "Division by zero"},
                    {"Command5", "Division by zero"},
                    {"Command6", "Division by zero"}},
        .formulas = kSineRuns,
        .before = {"Command1", {"3", "5"}},
        .beforeText = "Opposite / Hypotenuse",
        .next = {"Command2",
                 {"4", "3"},
                 {{"Enter Opposite Side Value", "CoTangent"}, {"Enter Adjacent Side Value", "CoTangent"}},
                 {{"Adjacent", "3"}, {"Opposite", "4"}},
                 "0.75",
                 "Adjacent / Opposite"},
        .savedEmpty = "    Formula:\r\n    \r\nAnswer:\r\n\r\n",
        // A reciprocal: the second input in row 1.
        .saved = {{"Command4", {"2", "5"}},
                  {},
                  "Hypotenuse  5  Formula:\r\n"
                  "Opposite  2  Hypotenuse / Opposite\r\n"
                  "Answer:\r\n"
                  "2.5\r\n"},
        .printed = {{"Command1", {"3", "5"}},
                    2,
                    {"Opposite   3  Formula:", "Hypotenuse  5  Opposite / Hypotenuse", "Answer:", "0.6"}},
    },
};

// Joins the shared UI fixture with one row of kWindows as the parameter. GoogleTest builds a new
// fixture object for each combination of test and window, so scripted answers and settings made in
// one test do not carry over to the next. The helpers below keep the tests free of window-specific
// code: what differs between windows is read from GetParam().
class FormulaWindowTest : public UiTest, public ::testing::WithParamInterface<FormulaWindow> {
protected:
    // Opens the form named by the parameter. The closing test calls it a second time after the
    // window has gone and continues with the pointer returned then, since the first one no longer
    // refers to an open window.
    ChildWindow* window() { return open(GetParam().form); }

    // Runs a formula without looking at its prompts or its panel; checkFormula is the version that
    // compares them. Tests call this to bring the window into a state they need before the step
    // they are about.
    void enter(ChildWindow* w, const Entry& r) {
        // The answers have to be in place before the click, because the prompts come up and use
        // them while clickTarget is still running.
        script.inputs.assign(r.answers.begin(), r.answers.end());
        clickTarget(w, r.target);
    }

    // Every row's name and value label, the answer and the formula text, then the headings.
    static QStringList panelCaptions(ChildWindow* w, const FormulaWindow& p) {
        // The order of this list is a contract with blankPanel, which builds the expected list in
        // the same sequence: name and value for each row, the answer, the formula text, the
        // headings. A change to one has to be made in the other. A four-row panel with two
        // headings gives 8 + 2 + 2 = 12 strings, a two-row panel 8.
        QStringList captions;
        for (auto [name, value] : p.panel.rows) captions << w->caption(name) << w->caption(value);
        captions << w->caption(p.panel.answer) << w->caption(p.panel.formulaText);
        // Reads what the window shows now; the caption from the table is used on the expected
        // side, in blankPanel.
        for (auto [label, caption] : p.headings) captions << w->caption(label);
        return captions;
    }
    // The panel with nothing in it but this formula text.
    static QStringList blankPanel(const FormulaWindow& p, const QString& formulaText) {
        // Computed from the table alone, without the window, so that it can serve as the expected
        // value. An empty formulaText describes a window just opened, and the text of an earlier
        // formula describes the panel while prompts show.
        QStringList captions;
        // Two empty strings per row, one for the name label and one for the value label, to line
        // up with the pairs that panelCaptions appends.
        for (size_t k = 0; k < p.panel.rows.size(); ++k)
            captions << ""
                     << "";
        // The blank answer comes first and the formula text second, as in panelCaptions. Swapped,
        // a comparison with a non-empty text would fail although the panel is right.
        captions << "" << formulaText;
        for (auto [label, caption] : p.headings) captions << caption;
        return captions;
    }
};

TEST_P(FormulaWindowTest, OpensAtTheTopWithItsFocusTabOrderAndEsc) {
    const FormulaWindow& p = GetParam();
    // The values are passed by position. Width and height are both int, so exchanging them would
    // compile and show up just as a wrong size.
    checkOpening(session, {p.form, p.caption, p.width, p.height, p.tabChain, p.escCloses});
}

TEST_P(FormulaWindowTest, OpensWithFileMenuAndEmptyPanel) {
    const FormulaWindow& p = GetParam();
    ChildWindow* w = window();
    // ASSERT_NE leaves the test body on failure, which keeps the lines below from calling through
    // a null window.
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->action("mSaveAs"), nullptr);
    EXPECT_NE(w->action("mPrint"), nullptr);
    EXPECT_NE(w->action("mClose"), nullptr);
    // Compares the complete panel in one step, headings included, so a design-time caption left in
    // any row label or in the answer is reported here.
    EXPECT_EQ(panelCaptions(w, p), blankPanel(p, ""));
    // Shape names act as buttons: they take the focus, by Tab and by a click.
    for (const Target& t : p.targets) {
        // The cast gives null for a target that is not a QLabel, and such targets are skipped. In
        // the shape windows this picks out the LabelN names.
        if (auto* label = qobject_cast<QLabel*>(w->control(t.control))) {
            // A QLabel has the policy Qt::NoFocus unless it is told otherwise, so this fails for a
            // label added as a target without setting its focus policy.
            EXPECT_EQ(label->focusPolicy(), Qt::StrongFocus) << t.control;
        }
    }
}

TEST_P(FormulaWindowTest, ChooserOpensIt) {
    const FormulaWindow& p = GetParam();
    // The window is not opened beforehand: the chooser option has to be what brings it up, so
    // window() is not called in this test.
    checkChooserOpens(session, p.chooserOption, p.chooserDoubleClick, p.form);
}

// Each formula runs after the previous one in the same window, so stale rows must be blanked.
TEST_P(FormulaWindowTest, EveryFormulaPromptsInOrderAndFillsThePanel) {
    const FormulaWindow& p = GetParam();
    ChildWindow* w = window();
    // The order of the runs matters. In the Perimeter window the trapezoid fills four rows and the
    // equilateral triangle follows with one, which shows whether rows 2 to 4 are cleared. An
    // ASSERT that fails inside checkFormula leaves that function alone, so the loop goes on with
    // the next run, and the trace names the target concerned.
    for (const FormulaRun& run : p.formulas) checkFormula(w, script, p.panel, run);
    // The same pointer must still be found under the form name, so none of the runs closed the
    // window or put another in its place.
    EXPECT_EQ(find(p.form), w);
}

TEST_P(FormulaWindowTest, PromptsShowWithPreviousFormulaTextAndBlankPanel) {
    const FormulaWindow& p = GetParam();
    ChildWindow* w = window();
    enter(w, p.before);
    // Confirms the starting point. If `before` had not left its text, the comparison during the
    // prompts below would say nothing about text being kept.
    EXPECT_EQ(w->caption(p.panel.formulaText), p.beforeText);

    std::vector<QStringList> seen;
    // Set after `before` has run, so just the prompts of `next` are recorded. Set earlier, the
    // Area entry would collect the three prompts of the trapezoid as well and end at four
    // snapshots instead of one. The lambda holds references to locals of this test, so prompts
    // must not show after the body has ended.
    script.whileInputShows = [&] { seen.push_back(panelCaptions(w, p)); };
    checkFormula(w, script, p.panel, p.next);
    // One snapshot per prompt is required. Without this line a hook that never ran would leave
    // `seen` empty, and the loop below would pass without comparing anything.
    ASSERT_EQ(seen.size(), p.next.prompts.size());
    // The snapshots must be equal from the first prompt to the last: the inputs already typed are
    // not shown while further prompts are up, and the old formula text is replaced after the last
    // answer.
    for (size_t k = 0; k < seen.size(); ++k) EXPECT_EQ(seen[k], blankPanel(p, p.beforeText)) << "prompt " << k + 1;
}

// One after the other in the same window, so each formula blanks the rows of the one before.
TEST_P(FormulaWindowTest, EveryFormulaCancelledThroughoutShowsZeros) {
    const FormulaWindow& p = GetParam();
    ChildWindow* w = window();
    for (const Target& t : p.targets) {
        SCOPED_TRACE(t.control);
        // The number of prompts recorded during this click is used below to work out which rows
        // must show 0. Prompts left from the previous target would make that range too long.
        script.asked.clear();
        // An empty list stands for Cancel at every prompt, so the table of targets needs no prompt
        // counts. The zeros expected below depend on a prompt without a scripted answer being
        // treated as cancelled.
        script.inputs.clear();
        clickTarget(w, t.control);
        // A target that asks nothing would make the input range below empty, and a blank panel
        // would then satisfy the row checks. The assertion ends the test instead.
        ASSERT_FALSE(script.asked.empty());
        for (size_t k = 0; k < p.panel.rows.size(); ++k) {
            const int row = int(k) + 1;
            // The inputs occupy consecutive rows from firstRow on, one per prompt. Volume's cube
            // has firstRow 2 and one prompt, so 2 <= row < 3 holds for row 2 alone and rows 1 and
            // 3 must be blank. Perimeter's trapezoid starts at row 1 with four prompts, so rows 1
            // to 4 must show "0".
            const bool input = row >= t.firstRow && row < t.firstRow + int(script.asked.size());
            EXPECT_EQ(w->caption(p.panel.rows[k].second), input ? "0" : "") << "row " << row;
        }
        // Usually the default "0". For a formula with an input as divisor it is the division
        // message, which shows that the cancelled input really took part in the calculation.
        EXPECT_EQ(w->caption(p.panel.answer), t.cancelledAnswer);
    }
}

TEST_P(FormulaWindowTest, CloseButtonClosesAndReopeningStartsEmpty) {
    const FormulaWindow& p = GetParam();
    ChildWindow* w = window();
    // Fills the panel first. Closing an untouched window would not show whether a reopened one
    // forgets the earlier results.
    checkFormula(w, script, p.panel, p.next);
    click(w->button(p.closeButton));
    EXPECT_EQ(find(p.form), nullptr);

    // From here on w is the reopened window; the pointer from before the close must not be used
    // again.
    w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(panelCaptions(w, p), blankPanel(p, ""));
    ASSERT_NE(w->action("mClose"), nullptr);
    // The second way out: the first window was closed by its button, this one goes by the menu
    // action. Both have to end with the form no longer found.
    w->action("mClose")->trigger();
    // Lets events queued by the action be handled before the form is looked up.
    QApplication::processEvents();
    EXPECT_EQ(find(p.form), nullptr);
}

TEST_P(FormulaWindowTest, SaveAsWritesTheFourLinesBeforeAndAfterAFormula) {
    const FormulaWindow& p = GetParam();
    ChildWindow* w = window();
    // This save must come before any formula runs, since savedEmpty describes untouched labels.
    // The fixed texts "Formula:" and "Answer:" are written even then.
    EXPECT_EQ(saveAs(w, "empty.txt"), p.savedEmpty);
    // One save has to ask for a file name exactly once. The assertion also guarantees that back()
    // on the next line has an element to return.
    ASSERT_EQ(script.saveFilters.size(), 1u);
    EXPECT_EQ(script.saveFilters.back(), "Text (*.*)|*.*|");

    enter(w, p.saved.run);
    // Looks at the panel before saving, so that a wrong file can be told apart from a wrong
    // display. For entries with an empty list the loop does nothing.
    for (auto [label, caption] : p.saved.onScreen) EXPECT_EQ(w->caption(label), caption) << label;
    // Saves from the same window under a second name. The contents must be the new result alone,
    // with nothing of the empty state left in front of it.
    EXPECT_EQ(saveAs(w, "formula.txt"), p.saved.bytes);
    EXPECT_EQ(script.saveFilters.back(), "Text (*.*)|*.*|");
}

TEST_P(FormulaWindowTest, LinePrintPutsEveryCopyIntoOneDocument) {
    const FormulaWindow& p = GetParam();
    ChildWindow* w = window();
    enter(w, p.printed.run);
    ASSERT_NE(w->action("mPrint"), nullptr);
    // One scripted answer for one print dialog. The assignment replaces the list, so the next
    // print in this test has to be given its own answer.
    script.copies = {p.printed.copies};
    w->action("mPrint")->trigger();
    QStringList document;
    // Builds the expected document by repeating the lines of one copy. For Area, 3 copies of 4
    // lines make a single document of 12 lines, with no separator between the copies.
    for (int i = 0; i < p.printed.copies; ++i) document << p.printed.lines;
    // One document whatever the number of copies; a print job per copy would give 3 here for Area.
    // The assertion also protects the index on the next line.
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0], document);
    EXPECT_TRUE(printer.images.empty());

    // Cancelled in the print dialog, then with no answer at all: nothing more is printed.
    script.copies = {std::nullopt};
    // The first of these two triggers uses up the scripted nullopt, and the second finds the list
    // empty. Both have to behave as a cancelled dialog.
    w->action("mPrint")->trigger();
    w->action("mPrint")->trigger();
    EXPECT_EQ(printer.documents.size(), 1u);
    // One dialog for the successful print and one for each cancelled print, so the dialog did come
    // up each time and nothing was skipped silently.
    EXPECT_EQ(script.printDialogs, 3);
    // Neither a successful print nor a cancelled one may raise a message; messages are expected
    // for a failure, as the next test checks.
    EXPECT_TRUE(script.messages.empty());
}

TEST_P(FormulaWindowTest, AFailedLinePrintSaysWhy) {
    ChildWindow* w = window();
    // Must be set before the action is triggered. The scripted count of 2 copies then takes the
    // print past its dialog to the point where the printer reports the error. No formula has been
    // run, so an empty panel is enough to reach it.
    printer.fails = true;
    script.copies = {2};
    w->action("mPrint")->trigger();
    // One message for the whole print, although two copies were requested.
    ASSERT_EQ(script.messages.size(), 1u);
    // The title is compared with the trimmed caption, so spaces around a caption in the table
    // would not be expected in the message box.
    EXPECT_EQ(script.messages[0].title, QString(GetParam().caption).trimmed());
    EXPECT_EQ(script.messages[0].text, "The results were not printed: The printer reported an error.");
    // The failure must leave the window open, so that the user can try again.
    EXPECT_NE(find(GetParam().form), nullptr);
}

// A third input is saved while the panel shows one: a formula of two inputs after one of three
// writes its four lines, and a cancelled third input (shown as 0) is saved as 0.
TEST_F(UiTest, ScientificSavesTheThirdInputOnlyWhileOneIsShown) {
    ChildWindow* w = open("SciForm");
    // Mass 2, a temperature change of 10 and a cancelled specific heat, which is taken as 0. The
    // product is 2 * 10 * 0 = 0, so the file is expected to have "0" both for the third input and
    // for the answer.
    script.inputs = {"2", "10", std::nullopt};
    clickTarget(w, "Command12");
    // Five lines, because the third input gets a line of its own between the formula text and
    // "Answer:". A check for a nonzero value instead of a filled row would lose the "Specific Heat
    // 0" line.
    EXPECT_EQ(saveAs(w, "heat.txt"),
              QByteArray("Mass  2  Formula:\r\n"
                         "Change in Temperature  10  Mass * Change in Temperature * Specific Heat\r\n"
                         "Specific Heat  0\r\n"
                         "Answer:\r\n"
                         "0\r\n"));
    // Uses the same window on purpose of order: the third row was filled by the heat formula just
    // before. Velocity has two inputs and gives 100 / 20 = 5.
    script.inputs = {"100", "20"};
    clickTarget(w, "Command1");
    // Back to four lines. A "Specific Heat" line here would mean that the third row of the
    // previous formula was kept and saved again.
    EXPECT_EQ(saveAs(w, "velocity.txt"), QByteArray("Distance  100  Formula:\r\n"
                                                    "Time  20  Distance/Time\r\n"
                                                    "Answer:\r\n"
                                                    "5\r\n"));
}

// Whether each registered window is a formula window: every one has its entry above, so that
// its opening, formulas, panel, Save As and print are tried.
const ByForm<bool> kIsFormulaWindow = {
    {"Main", false},    {"Conv1", false},     {"Formum", false},     {"Per", false},        {"Util", false},
    {"Linear", false},  {"Linear1", false},   {"Weight", false},     {"Weight1", false},    {"Temp", false},
    {"Temp1", false},   {"different", false}, {"different1", false}, {"different2", false}, {"Liquid", false},
    {"Liquid1", false}, {"Tim", false},       {"Tim1", false},       {"Area", true},        {"Perimeter", true},
    {"Volume", true},   {"Price", true},      {"Circl", true},       {"SciForm", true},     {"Sine", true},
};

using FormulaWindows = UiTest;

// Each formula window's buttons as the window wires them.
const std::map<std::string_view, std::vector<FormulaButton> (*)()> kButtons{
    {"Area", areaButtons},    {"Perimeter", perimeterButtons}, {"Volume", volumeButtons}, {"Price", priceButtons},
    {"Circl", circleButtons}, {"SciForm", scientificButtons},  {"Sine", sineButtons},
};

// Every button the window wires to a formula is run with answers and cancelled throughout: a
// formula added to a window without its runs fails here.
TEST_P(FormulaWindowTest, EveryFormulaButtonIsRunAndCancelled) {
    const FormulaWindow& p = GetParam();
    // Checked before at() is called below, which would throw std::out_of_range for a missing key.
    // The assertion names the form and says which table to extend.
    ASSERT_TRUE(kButtons.contains(p.form)) << p.form << " has no entry in the table of formula buttons";
    // Calls the function stored for this form to get its list of buttons. The range-based for
    // keeps the returned vector alive until the loop ends.
    for (const FormulaButton& b : kButtons.at(p.form)()) {
        // One run with a matching target is enough, and further runs of the same control are
        // allowed: kVolumeRuns has Command4 three times. The message gives the formula text as
        // well, since a control name alone says little.
        EXPECT_TRUE(std::ranges::any_of(p.formulas, [&](const FormulaRun& r) { return b.control == r.target; }))
            << p.form << " " << b.control << " (" << b.record->formulaText << ") has no run";
        // Checked separately from the runs, because the two lists are kept by hand and feed
        // different tests. EXPECT rather than ASSERT lets one pass report every button that lacks
        // an entry.
        EXPECT_TRUE(std::ranges::any_of(p.targets, [&](const Target& t) { return b.control == t.control; }))
            << p.form << " " << b.control << " (" << b.record->formulaText << ") is not among the targets";
    }
}

TEST_F(FormulaWindows, EveryRegisteredFormulaWindowIsTried) {
    for (const auto& [form, isFormula] : registered(session, kIsFormulaWindow, "the table of formula windows")) {
        // Compares the form names of kWindows with the registered one; the table has one entry per
        // form, so the answer is a plain yes or no.
        const bool tried = std::ranges::any_of(kWindows, [&](const FormulaWindow& w) { return form == w.form; });
        // Works in both directions. A form marked true without an entry in kWindows fails, and so
        // does an entry whose form is marked false.
        EXPECT_EQ(tried, *isFormula) << form;
    }
}

// Runs each TEST_P above once for every element of kWindows, so a new window gets the complete set
// of tests by adding its entry to that array.
INSTANTIATE_TEST_SUITE_P(Formulas, FormulaWindowTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<FormulaWindow>& info) {
                             // GoogleTest accepts only letters, digits and underscores in this
                             // suffix and requires the names to differ. The form names meet that,
                             // while a caption such as "Price/Money" would not.
                             return std::string(info.param.form);
                         });

}  // namespace
}  // namespace calcora::testing
