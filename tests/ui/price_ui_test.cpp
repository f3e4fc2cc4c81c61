// The Price/Money window driven by control names with scripted input boxes.
#include "formula_panel_checks.h"
#include "support/fixture.h"

namespace calcora::testing {
namespace {

using PriceTest = UiTest;

// The rates are percentages: the interest is 1000 * 5 * 2 / 100 = 100 and the tax 20 * 8 / 100 =
// 1.6. Unit pricing divides the second input by the first, 10 / 4 = 2.5, so its inputs cannot be
// swapped, and 0 / 0 is reported just as 10 / 0 is. Text is read up to the first character that
// does not continue the number: "2.50 sold" gives 2.5 and "1,5" gives 1, hence 2.5 * 1 / 100 =
// 0.025.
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
    // The window is opened once, ahead of the loop, because the commission case proves that row 3
    // is cleared only if the interest case has just filled it.
    ChildWindow* w = open("Price");
    // This panel has three rows, so the cases list three and not the four of the Perimeter window.
    // The last case multiplies 1E200 by itself, which no double can hold; "Overflow" then takes
    // the place of the answer while the rows and the formula text are filled as usual.
    for (const FormulaCase& c : kPriceCases) checkFormula(w, script, kThreeRowPanel, c);
    // After every formula, the error results included, the window first opened must still be the
    // one found by this name.
    EXPECT_EQ(find("Price"), w);
}

}  // namespace
}  // namespace calcora::testing
