// The Sine/Cosine/Tangent window driven by control names with scripted input boxes.
#include "formula_panel_checks.h"
#include "support/fixture.h"
#include "window_opening_checks.h"

namespace calcora::testing {
namespace {

const PanelLabels kPanel{{{"Label12", "Label16"}, {"Label15", "Label19"}}, "Label22", "Label20"};

class SineTest : public UiTest {
protected:
    ChildWindow* sine() { return open("Sine"); }
};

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
    ChildWindow* w = sine();
    for (const FormulaCase& c : kSineCases) checkFormula(w, script, kPanel, c);
    EXPECT_EQ(find("Sine"), w);
}

TEST_F(SineTest, PromptsShowWithPreviousFormulaTextAndBlankPanel) {
    ChildWindow* w = sine();
    script.inputs = {"3", "5"};
    clickTarget(w, "Command1");
    QStringList seen;
    script.whileInputShows = [&] {
        seen << w->caption("Label12") + "|" + w->caption("Label16") + "|" + w->caption("Label15") + "|" +
                    w->caption("Label19") + "|" + w->caption("Label20") + "|" + w->caption("Label22");
    };
    script.inputs = {"4", "3"};
    clickTarget(w, "Command2");
    EXPECT_EQ(seen, QStringList({"|||||Opposite / Hypotenuse", "|||||Opposite / Hypotenuse"}));
}

TEST_F(SineTest, SaveAsWritesTheSwappedRowsOfAReciprocal) {
    ChildWindow* w = sine();
    EXPECT_EQ(saveAs(w, "empty.txt"), QByteArray("    Formula:\r\n    \r\nAnswer:\r\n\r\n"));

    script.inputs = {"2", "5"};
    clickTarget(w, "Command4");
    EXPECT_EQ(saveAs(w, "cosecant.txt"), QByteArray("Hypotenuse  5  Formula:\r\n"
                                                    "Opposite  2  Hypotenuse / Opposite\r\n"
                                                    "Answer:\r\n"
                                                    "2.5\r\n"));
}

TEST_F(SineTest, LinePrintPutsEveryCopyIntoOneDocument) {
    ChildWindow* w = sine();
    script.inputs = {"3", "5"};
    clickTarget(w, "Command1");
    const QStringList lines{"Opposite   3  Formula:", "Hypotenuse  5  Opposite / Hypotenuse", "Answer:", "0.6"};
    script.copies = {2};
    w->print();
    ASSERT_EQ(script.documents.size(), 1u);
    EXPECT_EQ(script.documents[0], lines + lines);
}

TEST_F(SineTest, OpensAtTheTopWithFocusOnCloseAndIgnoresEsc) {
    checkOpening({"Sine", "Sine/Cosine/Tangent", 3990, 4245,
                  {"Command7", "Command2", "Command3", "Command4", "Command5", "Command6", "Command1"}, false});
}

TEST_F(SineTest, ADoubleClickInTheChooserOpensIt) { checkChooserOpens("Option3", true, "Sine"); }

}  // namespace
}  // namespace calcora::testing
