// The Circle Angles/Arcs window driven by control names with scripted input boxes.
#include "formula_panel_checks.h"
#include "support/fixture.h"
#include "window_opening_checks.h"

namespace calcora::testing {
namespace {

const PanelLabels kPanel{{{"Label12", "Label16"}, {"Label15", "Label19"}}, "Label22", "Label20"};

class CircleTest : public UiTest {
protected:
    ChildWindow* circle() { return open("Circl"); }
};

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
    ChildWindow* w = circle();
    for (const FormulaCase& c : kCircleCases) checkFormula(w, script, kPanel, c);
    EXPECT_EQ(find("Circl"), w);
}

TEST_F(CircleTest, PromptsShowWithPreviousFormulaTextAndBlankPanel) {
    ChildWindow* w = circle();
    script.inputs = {"100", "40"};
    clickTarget(w, "Command5");
    QStringList seen;
    script.whileInputShows = [&] {
        seen << w->caption("Label12") + "|" + w->caption("Label16") + "|" + w->caption("Label15") + "|" +
                    w->caption("Label19") + "|" + w->caption("Label20") + "|" + w->caption("Label22");
    };
    script.inputs = {"80"};
    clickTarget(w, "Command6");
    EXPECT_EQ(seen, QStringList({"|||||.5(First Arc + Second Arc)"}));
}

TEST_F(CircleTest, SaveAsWritesTheFourLinesBeforeAndAfterAFormula) {
    ChildWindow* w = circle();
    EXPECT_EQ(saveAs(w, "empty.txt"), QByteArray("    Formula:\r\n    \r\nAnswer:\r\n\r\n"));

    script.inputs = {"100", "40"};
    clickTarget(w, "Command1");
    EXPECT_EQ(saveAs(w, "secants.txt"), QByteArray("First Arc  100  Formula:\r\n"
                                                   "Second Arc  40  .5(First Arc - Second Arc)\r\n"
                                                   "Answer:\r\n"
                                                   "30\r\n"));
}

TEST_F(CircleTest, LinePrintPutsEveryCopyIntoOneDocument) {
    ChildWindow* w = circle();
    script.inputs = {"80"};
    clickTarget(w, "Command6");
    const QStringList lines{"Arc  80  Formula:", "    1/2 Arc", "Answer:", "40"};
    script.copies = {2};
    w->print();
    ASSERT_EQ(script.documents.size(), 1u);
    EXPECT_EQ(script.documents[0], lines + lines);
}

TEST_F(CircleTest, OpensAtTheTopWithFocusOnCloseAndEscClosesIt) {
    checkOpening({"Circl", "Circle Angles/Arcs", 3990, 4245, {"Command7", "Command5", "Command6", "Command1"}, true});
}

TEST_F(CircleTest, ADoubleClickInTheChooserOpensIt) { checkChooserOpens("Option7", true, "Circl"); }

}  // namespace
}  // namespace calcora::testing
