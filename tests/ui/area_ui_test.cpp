// The Area window driven by control names with scripted input boxes.
#include "formula_panel_checks.h"
#include "support/fixture.h"

namespace calcora::testing {
namespace {

using AreaTest = UiTest;

const FormulaCase kAreaCases[] = {
    {"Command1", {"2"}, {{"Enter Radius Value", "Circle"}}, {{"Radius", "2"}, {}, {}, {}}, "12.566370614",
     "PI*R(squared)"},
    {"Command1", {"-2"}, {{"Enter Radius Value", "Circle"}}, {{"Radius", "-2"}, {}, {}, {}}, "12.566370614",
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
    {"Label10", {"1E200"}, {{"Enter Side Value", "Square"}}, {{"Side", "1E+200"}, {}, {}, {}}, "Overflow",
     "S(squared)"},
    {"Command1", {"1E400"}, {{"Enter Radius Value", "Circle"}}, {{"Radius", "Overflow"}, {}, {}, {}}, "Overflow",
     "PI*R(squared)"},
};

// Each case runs after the previous one in the same window, so stale rows must be blanked.
TEST_F(AreaTest, EveryTargetPromptsInOrderAndFillsThePanel) {
    ChildWindow* w = open("Area");
    for (const FormulaCase& c : kAreaCases) checkFormula(w, script, kFourRowPanel, c);
    EXPECT_EQ(find("Area"), w);
}

TEST_F(AreaTest, ShapeNamesKeepTheirLeadingBlanks) {
    ChildWindow* w = open("Area");
    EXPECT_EQ(w->caption("Label6"), "   Trapezoid");
    EXPECT_EQ(w->caption("Label7"), "  Parallelogram");
    EXPECT_EQ(w->caption("Label10"), " Square");
}

TEST_F(AreaTest, OutlinesAndHeadingsIgnoreClicks) {
    ChildWindow* w = open("Area");
    // On the trapezoid's top edge, outside every label.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(px(1800), px(360)));
    clickTarget(w, "Label1");
    clickTarget(w, "Label22");
    EXPECT_TRUE(script.asked.empty());
}

}  // namespace
}  // namespace calcora::testing
