// The Price/Money window driven by control names with scripted input boxes.
#include "formula_panel_checks.h"
#include "support/fixture.h"
#include "window_opening_checks.h"

namespace calcora::testing {
namespace {

const PanelLabels kPanel{
    {{"Label12", "Label16"}, {"Label15", "Label19"}, {"Label14", "Label18"}},
    "Label22",
    "Label20",
};

class PriceTest : public UiTest {
protected:
    ChildWindow* price() { return open("Price"); }
};

const FormulaCase kPriceCases[] = {
    {"Command4",
     {"1000", "5", "2"},
     {{"Enter Principal Value", "Interest"},
      {"Enter Interest Rate (percent)", "Interest"},
      {"Enter Time Value (% of year)", "Interest"}},
     {{"Principal", "1000"}, {"Interest Rate", "5"}, {"Time", "2"}},
     "100",
     "Principal * Interest Rate * Time"},
    // After the interest: row 3 is blanked.
    {"Command1",
     {"2000", "5"},
     {{"Enter Amount Sold", "Commission"}, {"Enter Commission Rate (percent)", "Commission"}},
     {{"Amount Sold", "2000"}, {"Commission Rate", "5"}, {}},
     "100",
     "Amount Sold * Commission Rate / 100"},
    {"Command2",
     {"80", "25"},
     {{"Enter Price Value", "Markup"}, {"Enter Markup Rate (percent)", "Markup"}},
     {{"Price", "80"}, {"Markup", "25"}, {}},
     "20",
     "Price * Markup Rate / 100"},
    {"Command3",
     {"4", "10"},
     {{"Enter Amount Value", "Unit Pricing"}, {"Enter Price", "Unit Pricing"}},
     {{"Amount", "4"}, {"Price", "10"}, {}},
     "2.5",
     "Price / Amount"},
    {"Command5",
     {"20", "8"},
     {{"Enter Price Value", "Tax"}, {"Enter Tax Rate (percent)", "Tax"}},
     {{"Price", "20"}, {"Tax Rate", "8"}, {}},
     "1.6",
     "Price * Tax Rate"},
    {"Command6",
     {"50", "10"},
     {{"Enter Price Value", "Discount"}, {"Enter Discount Rate", "Discount"}},
     {{"Price", "50"}, {"Discount Rate", "10"}, {}},
     "5",
     "Price * Discount Rate / 100"},
    // An amount of 0, typed or from Cancel, is reported instead of computed.
    {"Command3",
     {"0", "10"},
     {{"Enter Amount Value", "Unit Pricing"}, {"Enter Price", "Unit Pricing"}},
     {{"Amount", "0"}, {"Price", "10"}, {}},
     "Division by zero",
     "Price / Amount"},
    {"Command3",
     {std::nullopt, std::nullopt},
     {{"Enter Amount Value", "Unit Pricing"}, {"Enter Price", "Unit Pricing"}},
     {{"Amount", "0"}, {"Price", "0"}, {}},
     "Division by zero",
     "Price / Amount"},
    // Cancel at every prompt still asks every prompt and computes with 0.
    {"Command4",
     {std::nullopt, std::nullopt, std::nullopt},
     {{"Enter Principal Value", "Interest"},
      {"Enter Interest Rate (percent)", "Interest"},
      {"Enter Time Value (% of year)", "Interest"}},
     {{"Principal", "0"}, {"Interest Rate", "0"}, {"Time", "0"}},
     "0",
     "Principal * Interest Rate * Time"},
    {"Command1",
     {"2.50 sold", "1,5"},
     {{"Enter Amount Sold", "Commission"}, {"Enter Commission Rate (percent)", "Commission"}},
     {{"Amount Sold", "2.5"}, {"Commission Rate", "1"}, {}},
     "0.025",
     "Amount Sold * Commission Rate / 100"},
    {"Command5",
     {"1E200", "1E200"},
     {{"Enter Price Value", "Tax"}, {"Enter Tax Rate (percent)", "Tax"}},
     {{"Price", "1E+200"}, {"Tax Rate", "1E+200"}, {}},
     "Overflow",
     "Price * Tax Rate"},
};

// Each case runs after the previous one in the same window, so stale rows must be blanked.
TEST_F(PriceTest, EveryButtonPromptsInOrderAndFillsThePanel) {
    ChildWindow* w = price();
    for (const FormulaCase& c : kPriceCases) checkFormula(w, script, kPanel, c);
    EXPECT_EQ(find("Price"), w);
}

TEST_F(PriceTest, PromptsShowWithPreviousFormulaTextAndBlankPanel) {
    ChildWindow* w = price();
    script.inputs = {"1000", "5", "2"};
    clickTarget(w, "Command4");

    std::vector<QStringList> seen;
    script.whileInputShows = [&] {
        QStringList panel;
        for (auto [name, value] : kPanel.rows) panel << w->caption(name) << w->caption(value);
        panel << w->caption("Label20") << w->caption("Label22") << w->caption("Label3") << w->caption("Label1");
        seen.push_back(panel);
    };
    script.inputs = {"50", "10"};
    clickTarget(w, "Command6");
    ASSERT_EQ(seen.size(), 2u);
    for (const QStringList& panel : seen)
        EXPECT_EQ(panel, QStringList({"", "", "", "", "", "", "", "Principal * Interest Rate * Time", "Formula:",
                                      "Answer:"}));
}

TEST_F(PriceTest, SaveAsWritesTheFourLinesBeforeAndAfterAFormula) {
    ChildWindow* w = price();
    EXPECT_EQ(saveAs(w, "empty.txt"), QByteArray("    Formula:\r\n    \r\n    Answer:\r\n\r\n"));
    EXPECT_EQ(script.saveFilters.back(), "Text (*.*)|*.*|");

    script.inputs = {"1000", "5", "2"};
    clickTarget(w, "Command4");
    EXPECT_EQ(saveAs(w, "interest.txt"), QByteArray("Principal  1000  Formula:\r\n"
                                                    "Interest Rate  5  Principal * Interest Rate * Time\r\n"
                                                    "Time  2  Answer:\r\n"
                                                    "100\r\n"));
}

TEST_F(PriceTest, LinePrintPutsEveryCopyIntoOneDocument) {
    ChildWindow* w = price();
    script.inputs = {"20", "8"};
    clickTarget(w, "Command5");
    const QStringList lines{"Price  20  Formula:", "Tax Rate  8  Price * Tax Rate", "    Answer:", "1.6"};

    script.copies = {3};
    w->print();
    ASSERT_EQ(script.documents.size(), 1u);
    EXPECT_EQ(script.documents[0], lines + lines + lines);

    script.copies = {std::nullopt};
    w->print();
    EXPECT_EQ(script.documents.size(), 1u);
    EXPECT_TRUE(script.images.empty());
}

TEST_F(PriceTest, OpensAtTheTopWithFocusOnCloseAndIgnoresEsc) {
    checkOpening({"Price", "Price/Money", 3990, 4350,
                  {"Command7", "Command2", "Command3", "Command4", "Command5", "Command6", "Command1"}, false});
}

TEST_F(PriceTest, ASingleClickInTheChooserOpensIt) { checkChooserOpens("Option4", false, "Price"); }

TEST_F(PriceTest, CloseButtonClosesAndReopeningStartsEmpty) {
    ChildWindow* w = price();
    script.inputs = {"50", "10"};
    clickTarget(w, "Command6");
    click(w->button("Command7"));
    EXPECT_EQ(find("Price"), nullptr);
    w = price();
    for (const char* label : {"Label12", "Label16", "Label22", "Label20"}) EXPECT_EQ(w->caption(label), "") << label;
}

}  // namespace
}  // namespace calcora::testing
