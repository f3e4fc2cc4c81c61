// The Sine/Cosine/Tangent window driven by control names with scripted input boxes.
#include "formula_panel_checks.h"
#include "support/fixture.h"

namespace calcora::testing {
namespace {

using SineTest = UiTest;

// Plays a table of button presses on a single open window, with the sides coming from a queue of
// answers instead of a person. A row pairs its button and queued answers with the prompts, the two
// labelled values, the result and the formula text that must follow. Answers stand in the order of
// asking, so for Command4 the answers 2 and 5 give 5 / 2 = 2.5, with the 5 shown first. A
// std::nullopt answer is a Cancel, which the scripted box returns as an empty string and the rows
// expect as 0.
const FormulaCase kSineCases[] = {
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

TEST_F(SineTest, EveryButtonPromptsInOrderAndFillsThePanel) {
    ChildWindow* w = open("Sine");
    // The rows share one window and one script, so a row starts from the panel the row before
    // filled: the cosine must replace 0.6 with 0.8, and -1.25 must appear after a division by
    // zero.
    for (const FormulaCase& c : kSineCases) checkFormula(w, script, kTwoRowPanel, c);
    // Compares pointers, so a window closed or replaced by one of the presses fails here.
    EXPECT_EQ(find("Sine"), w);
}

}  // namespace
}  // namespace calcora::testing
