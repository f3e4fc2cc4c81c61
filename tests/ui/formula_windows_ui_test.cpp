// What every formula window does alike, checked once over a table of the seven
// windows: opening, Tab order and Esc, the panel while the prompts show, Cancel,
// Close, Save As and the line print. Each window's formulas are in its own file.
#include <QLabel>

#include <ostream>

#include "formula_panel_checks.h"
#include "support/fixture.h"
#include "window_opening_checks.h"

namespace calcora::testing {
namespace {

// A formula run with these answers to its prompts.
struct Entry {
    const char* target;
    std::vector<std::optional<QString>> answers;
};

// A formula target, and what it shows when every prompt is cancelled.
struct Target {
    const char* control;
    const char* cancelledAnswer = "0";
    int firstRow = 1;  // the panel row of its first input
};

struct FormulaWindow {
    const char* form;
    const char* caption;
    int width, height;     // outer size in twips
    QStringList tabChain;  // from the opening focus round to it again
    bool escCloses;
    const char* closeButton;
    const char* chooserOption;
    bool chooserDoubleClick;

    PanelLabels panel;
    std::vector<std::pair<const char*, const char*>> headings;  // the panel's fixed labels and their captions
    std::vector<Target> targets;

    // While the prompts of `next` show, the panel is blank but for the formula text of `before`.
    Entry before;
    const char* beforeText;
    FormulaCase next;

    QByteArray savedEmpty;
    struct {
        Entry run;
        std::vector<std::pair<const char*, const char*>> onScreen;  // shown, whether saved or not
        QByteArray bytes;
    } saved;
    struct {
        Entry run;
        int copies;
        QStringList lines;  // of one copy
    } printed;
};

void PrintTo(const FormulaWindow& w, std::ostream* os) { *os << w.form; }

const std::vector<std::pair<const char*, const char*>> kShapeHeadings{{"Formula", "Formula:"},
                                                                       {"Label23", "Answer:"}};
const std::vector<std::pair<const char*, const char*>> kCompactHeadings{{"Label3", "Formula:"},
                                                                         {"Label1", "Answer:"}};

const std::vector<Target> kShapeTargets{{"Command1"}, {"Label10"}, {"Label2"}, {"Label3"}, {"Label4"},
                                        {"Label6"},   {"Label7"},  {"Label8"}, {"Label9"}};

const FormulaWindow kWindows[] = {
    {
        .form = "Area",
        .caption = "Area",
        .width = 5940,
        .height = 6615,
        .tabChain = {"Command1", "Command2", "Command1"},
        .escCloses = true,
        .closeButton = "Command2",
        .chooserOption = "Option5",
        .chooserDoubleClick = true,
        .panel = kFourRowPanel,
        .headings = kShapeHeadings,
        .targets = kShapeTargets,
        .before = {"Label6", {"3", "5", "2"}},
        .beforeText = ".5(b1+b2)h",
        .next = {"Label10", {"4"}, {{"Enter Side Value", "Square"}}, {{"Side", "4"}, {}, {}, {}}, "16", "S(squared)"},
        .savedEmpty = "    Formula:\r\n    \r\n    Answer:\r\n    \r\n",
        .saved = {{"Command1", {"2"}}, {}, "Radius  2  Formula:\r\n    PI*R(squared)\r\n    Answer:\r\n    12.566370614\r\n"},
        .printed = {{"Label6", {"3", "5", "2"}},
                    3,
                    {"Base#1  3  Formula:", "Base#2  5  .5(b1+b2)h", "Height  2  Answer:", "    8"}},
    },
    {
        .form = "Perimeter",
        .caption = "Perimeter",
        .width = 5835,
        .height = 6615,
        .tabChain = {"Command1", "Command2", "Command1"},
        .escCloses = true,
        .closeButton = "Command2",
        .chooserOption = "Option1",
        .chooserDoubleClick = true,
        .panel = kFourRowPanel,
        .headings = kShapeHeadings,
        .targets = kShapeTargets,
        .before = {"Label6", {"1", "2", "3", "4"}},
        .beforeText = "S1+S2+S3+S4",
        .next = {"Label2",
                 {"5", "6"},
                 {{"Enter Side Value", "Isosceles"}, {"Enter Base Value", "Isosceles"}},
                 {{"Side", "5"}, {"Base", "6"}, {}, {}},
                 "16",
                 "2S+BASE"},
        .savedEmpty = "    Formula:\r\n    \r\n    Answer:\r\n    \r\n",
        .saved = {{"Label6", {"1", "2", "3", "4"}},
                  {},
                  "Side#1  1  Formula:\r\nSide#2  2  S1+S2+S3+S4\r\nSide#3  3  Answer:\r\nSide#4  4  10\r\n"},
        .printed = {{"Command1", {"10"}},
                    2,
                    {"Diameter  10  Formula:", "    PI(3.14)D", "    Answer:", "    31.415926535"}},
    },
    {
        .form = "Volume",
        .caption = "Volume",
        .width = 3990,
        .height = 4245,
        .tabChain = {"Command7", "Command4", "Command5", "Command6", "Command1", "Command7"},
        .escCloses = false,
        .closeButton = "Command7",
        .chooserOption = "Option2",
        .chooserDoubleClick = true,
        .panel = kThreeRowPanel,
        .headings = kCompactHeadings,
        // The cube and the sphere show their input in row 2.
        .targets = {{"Command1"}, {"Command4", "0", 2}, {"Command5"}, {"Command6", "0", 2}},
        .before = {"Command5", {"2", "3", "4"}},
        .beforeText = "L*W*H",
        .next = {"Command6",
                 {"3"},
                 {{"Enter Radius Value", "Sphere"}},
                 {{}, {"Radius", "3"}, {}},
                 "113.097335526",
                 "4/3*PI* r(cubed)"},
        .savedEmpty = "    Formula:\r\n    \r\n    Answer:\r\n\r\n",
        .saved = {{"Command4", {"3"}}, {}, "    Formula:\r\nSide  3  Side (cubed)\r\n    Answer:\r\n27\r\n"},
        .printed = {{"Command1", {"2", "5"}},
                    3,
                    {"Radius  2  Formula:", "Height  5  PI*radius (squared) * Height", "    Answer:", "62.83185307"}},
    },
    {
        .form = "Price",
        .caption = "Price/Money",
        .width = 3990,
        .height = 4350,
        .tabChain = {"Command7", "Command2", "Command3", "Command4", "Command5", "Command6", "Command1", "Command7"},
        .escCloses = false,
        .closeButton = "Command7",
        .chooserOption = "Option4",
        .chooserDoubleClick = false,
        .panel = kThreeRowPanel,
        .headings = kCompactHeadings,
        .targets = {{"Command1"},
                    {"Command2"},
                    {"Command3", "Division by zero"},
                    {"Command4"},
                    {"Command5"},
                    {"Command6"}},
        .before = {"Command4", {"1000", "5", "2"}},
        .beforeText = "Principal * Interest Rate * Time",
        .next = {"Command6",
                 {"50", "10"},
                 {{"Enter Price Value", "Discount"}, {"Enter Discount Rate", "Discount"}},
                 {{"Price", "50"}, {"Discount Rate", "10"}, {}},
                 "5",
                 "Price * Discount Rate / 100"},
        .savedEmpty = "    Formula:\r\n    \r\n    Answer:\r\n\r\n",
        .saved = {{"Command4", {"1000", "5", "2"}},
                  {},
                  "Principal  1000  Formula:\r\n"
                  "Interest Rate  5  Principal * Interest Rate * Time\r\n"
                  "Time  2  Answer:\r\n"
                  "100\r\n"},
        .printed = {{"Command5", {"20", "8"}},
                    3,
                    {"Price  20  Formula:", "Tax Rate  8  Price * Tax Rate", "    Answer:", "1.6"}},
    },
    {
        .form = "Circl",
        .caption = "Circle Angles/Arcs",
        .width = 3990,
        .height = 4245,
        .tabChain = {"Command7", "Command5", "Command6", "Command1", "Command7"},
        .escCloses = true,
        .closeButton = "Command7",
        .chooserOption = "Option7",
        .chooserDoubleClick = true,
        .panel = kTwoRowPanel,
        .headings = kCompactHeadings,
        .targets = {{"Command1"}, {"Command5"}, {"Command6"}},
        .before = {"Command5", {"100", "40"}},
        .beforeText = ".5(First Arc + Second Arc)",
        .next = {"Command6", {"80"}, {{"Enter Arc Value", "Inscribed Angle"}}, {{"Arc", "80"}, {}}, "40", "1/2 Arc"},
        .savedEmpty = "    Formula:\r\n    \r\nAnswer:\r\n\r\n",
        .saved = {{"Command1", {"100", "40"}},
                  {},
                  "First Arc  100  Formula:\r\n"
                  "Second Arc  40  .5(First Arc - Second Arc)\r\n"
                  "Answer:\r\n"
                  "30\r\n"},
        .printed = {{"Command6", {"80"}}, 2, {"Arc  80  Formula:", "    1/2 Arc", "Answer:", "40"}},
    },
    {
        .form = "SciForm",
        .caption = "Scientific",
        .width = 4680,
        .height = 6240,
        .tabChain = {"Command12", "Command11", "Command10", "Command9", "Command8", "Command7", "Command6",
                     "Command5", "Command4", "Command3", "Command2", "Command1", "Command13", "Command12"},
        .escCloses = true,
        .closeButton = "Command13",
        .chooserOption = "Option8",
        .chooserDoubleClick = true,
        .panel = kFourRowPanel,
        .headings = kShapeHeadings,
        .targets = {{"Command1", "Division by zero"},
                    {"Command2", "Division by zero"},
                    {"Command3"},
                    {"Command4"},
                    {"Command5"},
                    {"Command6", "Division by zero"},
                    {"Command7", "Division by zero"},
                    {"Command8"},
                    {"Command9", "Division by zero"},
                    {"Command10"},
                    {"Command11"},
                    {"Command12"}},
        .before = {"Command5", {"2", "9.8", "10"}},
        .beforeText = "Mass * Gravity * Height",
        .next = {"Command1",
                 {"100", "20"},
                 {{"Enter Distance Value", "Velocity"}, {"Enter Time Value", "Velocity"}},
                 {{"Distance", "100"}, {"Time", "20"}, {}, {}},
                 "5",
                 "Distance/Time"},
        .savedEmpty = "    Formula:\r\n    \r\nAnswer:\r\n\r\n",
        // Rows 3 and 4 are not exported: the height of the potential energy stays on the screen.
        .saved = {{"Command5", {"2", "9.8", "10"}},
                  {{"Label14", "Height"}, {"Label18", "10"}},
                  "Mass  2  Formula:\r\n"
                  "Gravity  9.8  Mass * Gravity * Height\r\n"
                  "Answer:\r\n"
                  "196\r\n"},
        .printed = {{"Command12", {"2", "10", "4.18"}},
                    3,
                    {"Mass  2  Formula:",
                     "Change in Temperature  10  Mass * Change in Temperature * Specific Heat", "Answer:", "83.6"}},
    },
    {
        .form = "Sine",
        .caption = "Sine/Cosine/Tangent",
        .width = 3990,
        .height = 4245,
        .tabChain = {"Command7", "Command2", "Command3", "Command4", "Command5", "Command6", "Command1", "Command7"},
        .escCloses = false,
        .closeButton = "Command7",
        .chooserOption = "Option3",
        .chooserDoubleClick = true,
        .panel = kTwoRowPanel,
        .headings = kCompactHeadings,
        .targets = {{"Command1", "Division by zero"},
                    {"Command2", "Division by zero"},
                    {"Command3", "Division by zero"},
                    {"Command4", "Division by zero"},
                    {"Command5", "Division by zero"},
                    {"Command6", "Division by zero"}},
        .before = {"Command1", {"3", "5"}},
        .beforeText = "Opposite / Hypotenuse",
        .next = {"Command2",
                 {"4", "3"},
                 {{"Enter Opposite Side Value", "CoTangent"}, {"Enter Adjacent Side Value", "CoTangent"}},
                 {{"Adjacent", "3"}, {"Opposite", "4"}},
                 "0.75",
                 "Adjacent / Opposite"},
        .savedEmpty = "    Formula:\r\n    \r\nAnswer:\r\n\r\n",
        // A reciprocal: the second input in row 1.
        .saved = {{"Command4", {"2", "5"}},
                  {},
                  "Hypotenuse  5  Formula:\r\n"
                  "Opposite  2  Hypotenuse / Opposite\r\n"
                  "Answer:\r\n"
                  "2.5\r\n"},
        .printed = {{"Command1", {"3", "5"}},
                    2,
                    {"Opposite   3  Formula:", "Hypotenuse  5  Opposite / Hypotenuse", "Answer:", "0.6"}},
    },
};

class FormulaWindowTest : public UiTest, public ::testing::WithParamInterface<FormulaWindow> {
protected:
    ChildWindow* window() { return open(GetParam().form); }

    void enter(ChildWindow* w, const Entry& r) {
        script.inputs.assign(r.answers.begin(), r.answers.end());
        clickTarget(w, r.target);
    }

    // Every row's name and value label, the answer and the formula text, then the headings.
    static QStringList panelCaptions(ChildWindow* w, const FormulaWindow& p) {
        QStringList captions;
        for (auto [name, value] : p.panel.rows) captions << w->caption(name) << w->caption(value);
        captions << w->caption(p.panel.answer) << w->caption(p.panel.formulaText);
        for (auto [label, caption] : p.headings) captions << w->caption(label);
        return captions;
    }
    // The panel with nothing in it but this formula text.
    static QStringList blankPanel(const FormulaWindow& p, const QString& formulaText) {
        QStringList captions;
        for (size_t k = 0; k < p.panel.rows.size(); ++k) captions << "" << "";
        captions << "" << formulaText;
        for (auto [label, caption] : p.headings) captions << caption;
        return captions;
    }
};

TEST_P(FormulaWindowTest, OpensAtTheTopWithItsFocusTabOrderAndEsc) {
    const FormulaWindow& p = GetParam();
    checkOpening({p.form, p.caption, p.width, p.height, p.tabChain, p.escCloses});
}

TEST_P(FormulaWindowTest, OpensWithFileMenuAndEmptyPanel) {
    const FormulaWindow& p = GetParam();
    ChildWindow* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->action("mSaveAs"), nullptr);
    EXPECT_NE(w->action("mPrint"), nullptr);
    EXPECT_NE(w->action("mClose"), nullptr);
    EXPECT_EQ(panelCaptions(w, p), blankPanel(p, ""));
    // Shape names are click targets only: Tab passes them by.
    for (const Target& t : p.targets) {
        if (auto* label = qobject_cast<QLabel*>(w->control(t.control))) {
            EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << t.control;
        }
    }
}

TEST_P(FormulaWindowTest, ChooserOpensIt) {
    const FormulaWindow& p = GetParam();
    checkChooserOpens(p.chooserOption, p.chooserDoubleClick, p.form);
}

TEST_P(FormulaWindowTest, PromptsShowWithPreviousFormulaTextAndBlankPanel) {
    const FormulaWindow& p = GetParam();
    ChildWindow* w = window();
    enter(w, p.before);
    EXPECT_EQ(w->caption(p.panel.formulaText), p.beforeText);

    std::vector<QStringList> seen;
    script.whileInputShows = [&] { seen.push_back(panelCaptions(w, p)); };
    checkFormula(w, script, p.panel, p.next);
    ASSERT_EQ(seen.size(), p.next.prompts.size());
    for (size_t k = 0; k < seen.size(); ++k) EXPECT_EQ(seen[k], blankPanel(p, p.beforeText)) << "prompt " << k + 1;
}

// One after the other in the same window, so each formula blanks the rows of the one before.
TEST_P(FormulaWindowTest, EveryFormulaCancelledThroughoutShowsZeros) {
    const FormulaWindow& p = GetParam();
    ChildWindow* w = window();
    for (const Target& t : p.targets) {
        SCOPED_TRACE(t.control);
        script.asked.clear();
        script.inputs.clear();
        clickTarget(w, t.control);
        ASSERT_FALSE(script.asked.empty());
        for (size_t k = 0; k < p.panel.rows.size(); ++k) {
            const int row = int(k) + 1;
            const bool input = row >= t.firstRow && row < t.firstRow + int(script.asked.size());
            EXPECT_EQ(w->caption(p.panel.rows[k].second), input ? "0" : "") << "row " << row;
        }
        EXPECT_EQ(w->caption(p.panel.answer), t.cancelledAnswer);
    }
}

TEST_P(FormulaWindowTest, CloseButtonClosesAndReopeningStartsEmpty) {
    const FormulaWindow& p = GetParam();
    ChildWindow* w = window();
    checkFormula(w, script, p.panel, p.next);
    click(w->button(p.closeButton));
    EXPECT_EQ(find(p.form), nullptr);

    w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(panelCaptions(w, p), blankPanel(p, ""));
    ASSERT_NE(w->action("mClose"), nullptr);
    w->action("mClose")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(find(p.form), nullptr);
}

TEST_P(FormulaWindowTest, SaveAsWritesTheFourLinesBeforeAndAfterAFormula) {
    const FormulaWindow& p = GetParam();
    ChildWindow* w = window();
    EXPECT_EQ(saveAs(w, "empty.txt"), p.savedEmpty);
    ASSERT_EQ(script.saveFilters.size(), 1u);
    EXPECT_EQ(script.saveFilters.back(), "Text (*.*)|*.*|");

    enter(w, p.saved.run);
    for (auto [label, caption] : p.saved.onScreen) EXPECT_EQ(w->caption(label), caption) << label;
    EXPECT_EQ(saveAs(w, "formula.txt"), p.saved.bytes);
    EXPECT_EQ(script.saveFilters.back(), "Text (*.*)|*.*|");
}

TEST_P(FormulaWindowTest, LinePrintPutsEveryCopyIntoOneDocument) {
    const FormulaWindow& p = GetParam();
    ChildWindow* w = window();
    enter(w, p.printed.run);
    ASSERT_NE(w->action("mPrint"), nullptr);
    script.copies = {p.printed.copies};
    w->action("mPrint")->trigger();
    QStringList document;
    for (int i = 0; i < p.printed.copies; ++i) document << p.printed.lines;
    ASSERT_EQ(script.documents.size(), 1u);
    EXPECT_EQ(script.documents[0], document);
    EXPECT_TRUE(script.images.empty());

    // Cancelled in the print dialog, then with no answer at all: nothing more is printed.
    script.copies = {std::nullopt};
    w->action("mPrint")->trigger();
    w->action("mPrint")->trigger();
    EXPECT_EQ(script.documents.size(), 1u);
    EXPECT_EQ(script.printDialogs, 3);
    EXPECT_TRUE(script.messages.empty());
}

TEST_P(FormulaWindowTest, AFailedLinePrintSaysWhy) {
    ChildWindow* w = window();
    script.printerFails = true;
    script.copies = {2};
    w->action("mPrint")->trigger();
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].title, QString(GetParam().caption).trimmed());
    EXPECT_EQ(script.messages[0].text, "The results were not printed: The printer reported an error.");
    EXPECT_NE(find(GetParam().form), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaWindowTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<FormulaWindow>& info) { return std::string(info.param.form); });

}  // namespace
}  // namespace calcora::testing
