// The Perimeter window driven by control names with scripted input boxes.
#include "formula_panel_checks.h"
#include "support/fixture.h"

namespace calcora::testing {
namespace {

const PanelLabels kPanel{
    {{"Label12", "Label16"}, {"Label15", "Label19"}, {"Label14", "Label18"}, {"Label13", "Label17"}},
    "Label22",
    "Label20",
};

class PerimeterTest : public UiTest {
protected:
    ChildWindow* perimeter() { return open("Perimeter"); }
};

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
    ChildWindow* w = perimeter();
    for (const FormulaCase& c : kPerimeterCases) checkFormula(w, script, kPanel, c);
    EXPECT_EQ(find("Perimeter"), w);
}

TEST_F(PerimeterTest, EveryFormulaCancelledThroughoutShowsZeros) {
    ChildWindow* w = perimeter();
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

TEST_F(PerimeterTest, PromptsShowWithPreviousFormulaTextAndBlankPanel) {
    ChildWindow* w = perimeter();
    script.inputs = {"1", "2", "3", "4"};
    clickTarget(w, "Label6");

    std::vector<QStringList> seen;
    script.whileInputShows = [&] {
        QStringList panel;
        for (auto [name, value] : kPanel.rows) panel << w->caption(name) << w->caption(value);
        panel << w->caption("Label20") << w->caption("Label22");
        seen.push_back(panel);
    };
    script.inputs = {"5", "6"};
    clickTarget(w, "Label2");
    ASSERT_EQ(seen.size(), 2u);
    for (const QStringList& panel : seen)
        EXPECT_EQ(panel, QStringList({"", "", "", "", "", "", "", "", "", "S1+S2+S3+S4"}));
}

TEST_F(PerimeterTest, EscClosesPerimeter) {
    ChildWindow* w = perimeter();
    key(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    EXPECT_EQ(find("Perimeter"), nullptr);
}

TEST_F(PerimeterTest, FocusStartsOnCircleAndTabsBetweenTheButtons) {
    ChildWindow* w = perimeter();
    EXPECT_EQ(QApplication::focusWidget(), w->button("Command1"));
    key(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->button("Command2"));
    key(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->button("Command1"));
}

TEST_F(PerimeterTest, OpensAtTheTopEdgeWithItsOuterSizeAndFileMenu) {
    ChildWindow* w = perimeter();
    EXPECT_EQ(w->subWindow()->y(), 0);
    EXPECT_EQ(w->subWindow()->size(), QSize(px(5835), px(6615)));
    EXPECT_NE(w->action("mSaveAs"), nullptr);
    EXPECT_NE(w->action("mPrint"), nullptr);
    EXPECT_NE(w->action("mClose"), nullptr);
}

TEST_F(PerimeterTest, SaveAsBeforeAnyFormulaWritesEmptyItems) {
    EXPECT_EQ(saveAs(perimeter()), QByteArray("    Formula:\r\n    \r\n    Answer:\r\n    \r\n"));
}

TEST_F(PerimeterTest, SaveAsAfterTrapezoidWritesAllFourRows) {
    ChildWindow* w = perimeter();
    script.inputs = {"1", "2", "3", "4"};
    clickTarget(w, "Label6");
    EXPECT_EQ(saveAs(w),
              QByteArray("Side#1  1  Formula:\r\nSide#2  2  S1+S2+S3+S4\r\nSide#3  3  Answer:\r\nSide#4  4  10\r\n"));
}

TEST_F(PerimeterTest, LinePrintPutsEveryCopyInOneDocument) {
    ChildWindow* w = perimeter();
    script.inputs = {"10"};
    clickTarget(w, "Command1");
    script.copies = {2};
    w->action("mPrint")->trigger();
    const QStringList lines{"Diameter  10  Formula:", "    PI(3.14)D", "    Answer:", "    31.415926535"};
    ASSERT_EQ(script.documents.size(), 1u);
    EXPECT_EQ(script.documents[0], lines + lines);

    script.copies = {std::nullopt};
    w->action("mPrint")->trigger();
    EXPECT_EQ(script.documents.size(), 1u);
}

TEST_F(PerimeterTest, ChooserOpensPerimeterByName) {
    ChildWindow* chooser = open("Formum");
    ASSERT_NE(chooser, nullptr);
    doubleClick(chooser->option("Option1"));
    ASSERT_NE(find("Perimeter"), nullptr);
    EXPECT_EQ(find("Perimeter")->windowTitle(), "Perimeter");
    EXPECT_EQ(find("Formum"), nullptr);
}

}  // namespace
}  // namespace calcora::testing
