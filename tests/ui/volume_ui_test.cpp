// The Volume window driven by control names with scripted input boxes.
#include "formula_panel_checks.h"
#include "support/fixture.h"

namespace calcora::testing {
namespace {

using VolumeTest = UiTest;

const FormulaCase kVolumeCases[] = {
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
    {"Command6", {"3"}, {{"Enter Radius Value", "Sphere"}}, {{}, {"Radius", "3"}, {}}, "113.097335526",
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
    {"Command6", {"1E200"}, {{"Enter Radius Value", "Sphere"}}, {{}, {"Radius", "1E+200"}, {}}, "Overflow",
     "4/3*PI* r(cubed)"},
    {"Command4", {"x3"}, {{"Enter Side Value", "Cube"}}, {{}, {"Side", "0"}, {}}, "0", "Side (cubed)"},
};

// Each case runs after the previous one in the same window, so stale rows must be blanked.
TEST_F(VolumeTest, EveryButtonPromptsInOrderAndFillsThePanel) {
    ChildWindow* w = open("Volume");
    for (const FormulaCase& c : kVolumeCases) checkFormula(w, script, kThreeRowPanel, c);
    EXPECT_EQ(find("Volume"), w);
}

}  // namespace
}  // namespace calcora::testing
