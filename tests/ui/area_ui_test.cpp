// The Area window driven by control names with scripted input boxes.
#include "formula_panel_checks.h"
#include "support/fixture.h"

namespace calcora::testing {
namespace {

const PanelLabels kPanel{
    {{"Label12", "Label16"}, {"Label15", "Label19"}, {"Label14", "Label18"}, {"Label13", "Label17"}},
    "Label22",
    "Label20",
};

class AreaTest : public UiTest {
protected:
    ChildWindow* area() { return open("Area"); }
};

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
    ChildWindow* w = area();
    for (const FormulaCase& c : kAreaCases) checkFormula(w, script, kPanel, c);
    EXPECT_EQ(find("Area"), w);
}

TEST_F(AreaTest, EveryFormulaCancelledThroughoutShowsZeros) {
    ChildWindow* w = area();
    for (std::string_view target : {"Command1", "Label10", "Label2", "Label3", "Label4", "Label6", "Label7", "Label8",
                                    "Label9"}) {
        SCOPED_TRACE(std::string(target));
        script.asked.clear();
        clickTarget(w, target);
        ASSERT_FALSE(script.asked.empty());
        for (size_t k = 0; k < script.asked.size(); ++k)
            EXPECT_EQ(w->caption(kPanel.rows[k].second), "0") << "row " << k + 1;
        EXPECT_EQ(w->caption("Label20"), "0");
    }
}

TEST_F(AreaTest, PromptsShowWithPreviousFormulaTextAndBlankPanel) {
    ChildWindow* w = area();
    script.inputs = {"3", "5", "2"};
    clickTarget(w, "Label6");

    std::vector<QStringList> seen;
    script.whileInputShows = [&] {
        QStringList panel;
        for (auto [name, value] : kPanel.rows) panel << w->caption(name) << w->caption(value);
        panel << w->caption("Label20") << w->caption("Label22") << w->caption("Formula") << w->caption("Label23");
        seen.push_back(panel);
    };
    script.inputs = {"4"};
    clickTarget(w, "Label10");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], QStringList({"", "", "", "", "", "", "", "", "", ".5(b1+b2)h", "Formula:", "Answer:"}));

    EXPECT_EQ(w->caption("Label12"), "Side");
    EXPECT_EQ(w->caption("Label16"), "4");
    for (std::string_view name : {"Label15", "Label19", "Label14", "Label18", "Label13", "Label17"})
        EXPECT_EQ(w->caption(name), "") << name;
    EXPECT_EQ(w->caption("Label20"), "16");
    EXPECT_EQ(w->caption("Label22"), "S(squared)");
}

TEST_F(AreaTest, OpensWithEmptyPanelAndShapeNames) {
    ChildWindow* w = area();
    for (auto [name, value] : kPanel.rows) {
        EXPECT_EQ(w->caption(name), "");
        EXPECT_EQ(w->caption(value), "");
    }
    EXPECT_EQ(w->caption("Label20"), "");
    EXPECT_EQ(w->caption("Label22"), "");
    EXPECT_EQ(w->caption("Formula"), "Formula:");
    EXPECT_EQ(w->caption("Label23"), "Answer:");
    EXPECT_EQ(w->caption("Label6"), "   Trapezoid");
    EXPECT_EQ(w->caption("Label7"), "  Parallelogram");
    EXPECT_EQ(w->caption("Label10"), " Square");
    EXPECT_EQ(w->windowTitle(), "Area");
}

TEST_F(AreaTest, OutlinesAndHeadingsIgnoreClicks) {
    ChildWindow* w = area();
    // On the trapezoid's top edge, outside every label.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(px(1800), px(360)));
    clickTarget(w, "Label1");
    clickTarget(w, "Label22");
    EXPECT_TRUE(script.asked.empty());
}

TEST_F(AreaTest, EscClosesArea) {
    ChildWindow* w = area();
    key(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    EXPECT_EQ(find("Area"), nullptr);
}

TEST_F(AreaTest, FocusStartsOnCircleAndTabsBetweenTheButtons) {
    ChildWindow* w = area();
    EXPECT_EQ(QApplication::focusWidget(), w->button("Command1"));
    key(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->button("Command2"));
    key(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->button("Command1"));
    EXPECT_EQ(w->label("Label10")->focusPolicy(), Qt::NoFocus);
}

TEST_F(AreaTest, OpensAtTheTopEdgeWithItsOuterSizeAndFileMenu) {
    ChildWindow* w = area();
    EXPECT_EQ(w->subWindow()->y(), 0);
    EXPECT_EQ(w->subWindow()->size(), QSize(px(5940), px(6615)));
    EXPECT_NE(w->action("mSaveAs"), nullptr);
    EXPECT_NE(w->action("mPrint"), nullptr);
    EXPECT_NE(w->action("mClose"), nullptr);
}

TEST_F(AreaTest, SaveAsBeforeAnyFormulaWritesEmptyItems) {
    EXPECT_EQ(saveAs(area()), QByteArray("    Formula:\r\n    \r\n    Answer:\r\n    \r\n"));
}

TEST_F(AreaTest, SaveAsAfterCircleWritesThePanel) {
    ChildWindow* w = area();
    script.inputs = {"2"};
    clickTarget(w, "Command1");
    EXPECT_EQ(saveAs(w), QByteArray("Radius  2  Formula:\r\n    PI*R(squared)\r\n    Answer:\r\n    12.566370614\r\n"));
}

TEST_F(AreaTest, LinePrintPutsEveryCopyInOneDocument) {
    ChildWindow* w = area();
    script.inputs = {"3", "5", "2"};
    clickTarget(w, "Label6");
    script.copies = {3};
    w->action("mPrint")->trigger();
    const QStringList lines{"Base#1  3  Formula:", "Base#2  5  .5(b1+b2)h", "Height  2  Answer:", "    8"};
    ASSERT_EQ(script.documents.size(), 1u);
    EXPECT_EQ(script.documents[0], lines + lines + lines);
    EXPECT_TRUE(script.images.empty());

    w->action("mPrint")->trigger();  // cancelled
    EXPECT_EQ(script.documents.size(), 1u);
}

TEST_F(AreaTest, ChooserOpensAreaByName) {
    ChildWindow* chooser = open("Formum");
    ASSERT_NE(chooser, nullptr);
    doubleClick(chooser->option("Option5"));
    ChildWindow* w = find("Area");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "Area");
    EXPECT_EQ(find("Formum"), nullptr);
}

}  // namespace
}  // namespace calcora::testing
