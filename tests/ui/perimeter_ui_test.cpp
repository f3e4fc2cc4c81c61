// The Perimeter window driven by control names with scripted input boxes.
#include "formula_panel_checks.h"
#include "support/fixture.h"

namespace calcora::testing {
namespace {

using PerimeterTest = UiTest;

// Each case holds the control to use, the scripted answers, the prompt and title expected of each
// box, the label and value of each row, the answer and the formula text; answers and prompts pair
// by position. Rows and answer are expected as the program writes numbers, not as typed: "1E308"
// comes back as "1E+308" and empty text as "0". The circle pins the constant in use, since
// 31.415926535 / 10 is 3.1415926535 and not the 3.14 of the formula text.
const FormulaCase kPerimeterCases[] = {
    {"Command1", {"10"}, {{"Enter Diameter Value", "Circle"}}, {{"Diameter", "10"}, {}, {}, {}}, "31.415926535",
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

// Each case runs after the previous one in the same window, so stale rows must be blanked.
TEST_F(PerimeterTest, EveryTargetPromptsInOrderAndFillsThePanel) {
    // One window serves the whole table, so a new case placed between two others changes what its
    // successor has to clear away.
    ChildWindow* w = open("Perimeter");
    // Four rows are listed for this panel even where a formula fills fewer, and {} stands for a
    // row expected blank. In the overflow case 2 * 1E308 is already beyond the largest double,
    // about 1.8E308, yet both input rows must still show their values.
    for (const FormulaCase& c : kPerimeterCases) checkFormula(w, script, kFourRowPanel, c);
    // The pointer is compared, so a window closed and opened again under the same name would not
    // pass.
    EXPECT_EQ(find("Perimeter"), w);
}

}  // namespace
}  // namespace calcora::testing
