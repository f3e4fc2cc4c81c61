// The Circle Angles/Arcs window driven by control names with scripted input boxes.
#include "formula_panel_checks.h"
#include "support/fixture.h"

namespace calcora::testing {
namespace {

using CircleTest = UiTest;

// Each case holds a button, the scripted answers, the expected prompts with their titles, the two
// input rows, the answer and the formula text. Swapping 100 and 40 turns 30 into -30, so the sign
// of the difference is kept. An std::nullopt answer shows as 0 in its row. In the last case the
// answer would fit a double once halved, but the difference -3.4E308 does not, so "Overflow" is
// expected.
const FormulaCase kCircleCases[] = {
    {"Command1",
     {"100", "40"},
     {{"Enter First Arc Value", "Secants"}, {"Enter Second Arc Value", "Secants"}},
     {{"First Arc", "100"}, {"Second Arc", "40"}},
     "30",
     ".5(First Arc - Second Arc)"},
    {"Command1",
     {"40", "100"},
     {{"Enter First Arc Value", "Secants"}, {"Enter Second Arc Value", "Secants"}},
     {{"First Arc", "40"}, {"Second Arc", "100"}},
     "-30",
     ".5(First Arc - Second Arc)"},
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
     ".5(First Arc - Second Arc)"},
};

TEST_F(CircleTest, EveryButtonPromptsInOrderAndFillsThePanel) {
    ChildWindow* w = open("Circl");
    // All cases run in one window, so each must replace what the one before left, such as a second
    // row that the inscribed angle blanks.
    for (const FormulaCase& c : kCircleCases) checkFormula(w, script, kTwoRowPanel, c);
    EXPECT_EQ(find("Circl"), w);
}

}  // namespace
}  // namespace calcora::testing
