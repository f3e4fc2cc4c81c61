// The Volume window driven by control names with scripted input boxes.
#include "formula_panel_checks.h"
#include "support/fixture.h"

namespace calcora::testing {
namespace {

const PanelLabels kPanel{
    {{"Label12", "Label16"}, {"Label15", "Label19"}, {"Label14", "Label18"}},
    "Label22",
    "Label20",
};

class VolumeTest : public UiTest {
protected:
    ChildWindow* volume() { return open("Volume"); }
};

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
    ChildWindow* w = volume();
    for (const FormulaCase& c : kVolumeCases) checkFormula(w, script, kPanel, c);
    EXPECT_EQ(find("Volume"), w);
}

TEST_F(VolumeTest, PromptsShowWithPreviousFormulaTextAndBlankPanel) {
    ChildWindow* w = volume();
    script.inputs = {"2", "3", "4"};
    clickTarget(w, "Command5");

    std::vector<QStringList> seen;
    script.whileInputShows = [&] {
        QStringList panel;
        for (auto [name, value] : kPanel.rows) panel << w->caption(name) << w->caption(value);
        panel << w->caption("Label20") << w->caption("Label22") << w->caption("Label3") << w->caption("Label1");
        seen.push_back(panel);
    };
    script.inputs = {"3"};
    clickTarget(w, "Command6");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], QStringList({"", "", "", "", "", "", "", "L*W*H", "Formula:", "Answer:"}));
}

TEST_F(VolumeTest, EscDoesNotCloseVolume) {
    ChildWindow* w = volume();
    key(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    EXPECT_EQ(find("Volume"), w);
    click(w->button("Command7"));
    EXPECT_EQ(find("Volume"), nullptr);
}

TEST_F(VolumeTest, FocusStartsOnCloseAndTabsThroughCubePrismSphereCylinder) {
    ChildWindow* w = volume();
    const char* order[] = {"Command7", "Command4", "Command5", "Command6", "Command1", "Command7"};
    for (size_t k = 0; k < std::size(order); ++k) {
        EXPECT_EQ(QApplication::focusWidget(), w->button(order[k])) << "step " << k;
        key(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(VolumeTest, OpensAtTheTopEdgeWithItsOuterSizeAndFileMenu) {
    ChildWindow* w = volume();
    EXPECT_EQ(w->subWindow()->y(), 0);
    EXPECT_EQ(w->subWindow()->size(), QSize(px(3990), px(4245)));
    EXPECT_NE(w->action("mSaveAs"), nullptr);
    EXPECT_NE(w->action("mPrint"), nullptr);
    EXPECT_NE(w->action("mClose"), nullptr);
}

TEST_F(VolumeTest, SaveAsBeforeAnyFormulaWritesEmptyItems) {
    EXPECT_EQ(saveAs(volume()), QByteArray("    Formula:\r\n    \r\n    Answer:\r\n\r\n"));
}

TEST_F(VolumeTest, SaveAsAfterCubeWritesRowTwoAndTheAnswerAlone) {
    ChildWindow* w = volume();
    script.inputs = {"3"};
    clickTarget(w, "Command4");
    EXPECT_EQ(saveAs(w), QByteArray("    Formula:\r\nSide  3  Side (cubed)\r\n    Answer:\r\n27\r\n"));
}

TEST_F(VolumeTest, LinePrintPutsEveryCopyInOneDocument) {
    ChildWindow* w = volume();
    script.inputs = {"2", "5"};
    clickTarget(w, "Command1");
    script.copies = {3};
    w->action("mPrint")->trigger();
    const QStringList lines{"Radius  2  Formula:", "Height  5  PI*radius (squared) * Height", "    Answer:",
                            "62.83185307"};
    ASSERT_EQ(script.documents.size(), 1u);
    EXPECT_EQ(script.documents[0], lines + lines + lines);
}

TEST_F(VolumeTest, ChooserOpensVolumeByName) {
    ChildWindow* chooser = open("Formum");
    ASSERT_NE(chooser, nullptr);
    doubleClick(chooser->option("Option2"));
    ASSERT_NE(find("Volume"), nullptr);
    EXPECT_EQ(find("Volume")->windowTitle(), "Volume");
    EXPECT_EQ(find("Formum"), nullptr);
}

}  // namespace
}  // namespace calcora::testing
