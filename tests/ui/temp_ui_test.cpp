// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Temperature/Energy window and its temperature entry window, driven by control names.
#include <QMdiArea>

#include "support/fixture.h"
#include "window_opening_checks.h"

namespace calcora::testing {
namespace {

// Drives two windows that work as a pair: Temp, whose conversion buttons put a sentence into
// Label10, and Temp1, an entry form whose OK writes three temperatures into Temp's labels and
// closes the form. A test opens Temp before it calls entry(), which reaches the form through a
// button of Temp. The conversion buttons read their value from script.inputs, while the form gets
// real key and mouse events. Typing in the form empties the three temperature labels, so tests set
// or compare those labels with that in mind.
class TemperatureEnergyTest : public UiTest {
protected:
    ChildWindow* temp() { return open("Temp"); }

    // "Enter Value....", then the entry window.
    ChildWindow* entry() {
        // The result of find() is used unchecked, so Temp must be open here.
        click(find("Temp")->button("Command8"));
        // click() has processed the events by now. An entry that was already open is found again,
        // not a second one.
        return find("Temp1");
    }

    // Fahrenheit, Celsius and Kelvin as the window shows them.
    static QStringList degrees(ChildWindow* t) {
        // The label numbers do not follow the scales: Label7 holds Celsius and Label6 Kelvin.
        // Expected lists must keep this order.
        return {t->caption("Label5"), t->caption("Label7"), t->caption("Label6")};
    }
};

TEST_F(TemperatureEnergyTest, PairButtonsAskOnceAndAnswerInOneSentence) {
    struct Case {
        const char* button;
        std::optional<QString> typed;
        const char* prompt;
        const char* title;
        const char* sentence;
    };
    // Typed text counts by its leading number: "2.5 J" is 2.5, and 2.5 * 0.238846 = 0.597115. Text
    // without one, like a Cancel, counts as 0. 1E400 is beyond the range of a double, and both
    // sides of the sentence then read Overflow.
    const Case cases[] = {
        {"Command1", "1", "Enter Psi Value: ", "Psi<>Pa", "1 Psi = 6894.757293 Pa."},
        {"Command1", std::nullopt, "Enter Psi Value: ", "Psi<>Pa", "0 Psi = 0 Pa."},
        {"Command26", "6894.757293", "Enter Pa Value: ", "Pa<>Psi", "6894.757293 Pa = 1 Psi."},
        {"Command4", "1", "Enter HP Value: ", "HP<>Kilowatt", "1 HP = 0.745699871 Kilowatts."},
        {"Command21", "1", "Enter Kilowatt Value: ", "Kilowatt<>HP", "1 Kilowatts = 1.34102209064215 HP."},
        {"Command5", "1000", "Enter BTU Value: ", "BTU<>KWH", "1000 BTU = 0.293071 KWH."},
        {"Command22", "1", "Enter KWH Value: ", "KWH<>BTU", "1 KWH = 3412.14245012301 BTU."},
        {"Command7", "2.5 J", "Enter Joule Value: ", "Joule<>Calorie", "2.5 Joules = 0.597115 Calories."},
        {"Command25", "abc", "Enter Calorie Value: ", "Calorie<>Joule", "0 Calories = 0 Joules."},
        {"Command1", "1E400", "Enter Psi Value: ", "Psi<>Pa", "Overflow Psi = Overflow Pa."},
    };
    ChildWindow* t = temp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Without this the count below would include the questions of earlier cases.
        script.asked.clear();
        script.inputs = {c.typed};
        click(t->button(c.button));
        // Stops the test before asked[0] is read from an empty vector.
        ASSERT_EQ(script.asked.size(), 1u);
        EXPECT_EQ(script.asked[0].prompt, c.prompt);
        EXPECT_EQ(script.asked[0].title, c.title);
        EXPECT_EQ(script.asked[0].defaultText, "");
        EXPECT_EQ(t->caption("Label10"), c.sentence);
    }
    // The conversions share the window with the temperatures but leave their labels alone.
    EXPECT_EQ(degrees(t), QStringList({"", "", ""}));
}

TEST_F(TemperatureEnergyTest, EntryOpensEmptyWithNoScaleAndTheFocusInTheTextBox) {
    temp();
    ChildWindow* e = entry();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), "Temperature");
    EXPECT_EQ(e->subWindow()->size(), QSize(px(2250), px(2205)));
    EXPECT_EQ(e->textBox("Text1")->text(), "");
    for (const char* option : {"Option1", "Option2", "Option3"}) EXPECT_FALSE(e->option(option)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), e->textBox("Text1"));
    EXPECT_EQ(frame->area()->activeSubWindow(), e->subWindow());
    // Tab enters the group of scales once, at its first option; the arrow keys move inside it.
    EXPECT_EQ(focusChain(5), QStringList({"Text1", "Option1", "Command1", "Command2", "Text1"}));
}

TEST_F(TemperatureEnergyTest, OkWritesTheThreeScalesAndClosesTheEntry) {
    struct Case {
        const char* typed;
        const char* option;
        QStringList shown;  // Fahrenheit, Celsius, Kelvin
    };
    // Option1 is Fahrenheit, Option3 Celsius and Option2 Kelvin. 212 Fahrenheit gives (212 - 32) *
    // 5 / 9 = 100 Celsius, and Kelvin is Celsius plus 273, with no fraction. So 0 Kelvin is -273
    // Celsius and -273 * 9 / 5 + 32 = -459.4 Fahrenheit.
    const Case cases[] = {
        {"212", "Option1", {"212", "100", "373"}},
        {"100", "Option3", {"212", "100", "373"}},
        {"373", "Option2", {"212", "100", "373"}},
        {"0", "Option2", {"-459.4", "-273", "0"}},
        {"2.5abc", "Option3", {"36.5", "2.5", "275.5"}},
        {"abc", "Option1", {"0", "-17.7777777777778", "255.222222222222"}},
        // The Fahrenheit value is (v + 1) - 1: a tiny entry vanishes in the sum.
        {"1E-20", "Option1", {"0", "-17.7777777777778", "255.222222222222"}},
        {"1E-20", "Option3", {"32", "1E-20", "273"}},
    };
    ChildWindow* t = temp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ChildWindow* e = entry();
        ASSERT_NE(e, nullptr);
        // Typing empties the labels of the case before, so the first three cases, which expect the
        // same values, cannot pass on old ones.
        type(e->textBox("Text1"), c.typed);
        click(e->option(c.option));
        click(e->button("Command1"));
        EXPECT_EQ(find("Temp1"), nullptr);
        EXPECT_EQ(find("Temp"), t);
        EXPECT_EQ(frame->area()->activeSubWindow(), t->subWindow()) << "OK returns to the window it wrote";
        EXPECT_EQ(degrees(t), c.shown);
    }
}

TEST_F(TemperatureEnergyTest, OkWithoutAScaleClosesAndLeavesTheLabels) {
    ChildWindow* t = temp();
    ChildWindow* e = entry();
    type(e->textBox("Text1"), "212");
    click(e->option("Option1"));
    click(e->button("Command1"));

    // A new entry starts with no scale; the Option1 chosen in the closed one does not carry over.
    e = entry();
    type(e->textBox("Text1"), "5");
    // Must come after the typing, which would empty it. OK would overwrite it if it wrote
    // anything.
    t->setCaption("Label5", QString("keep"));  // as if shown before the typing
    click(e->button("Command1"));
    EXPECT_EQ(find("Temp1"), nullptr);
    EXPECT_EQ(degrees(t), QStringList({"keep", "", ""}));
}

TEST_F(TemperatureEnergyTest, CancelClosesTheEntryAndChangesNothing) {
    ChildWindow* t = temp();
    ChildWindow* e = entry();
    type(e->textBox("Text1"), "100");
    click(e->option("Option3"));
    // Fills the labels, so that a Cancel that wrote or emptied them would show.
    click(e->button("Command1"));

    e = entry();
    // Nothing is typed in this entry, because typing alone would already empty the labels.
    click(e->option("Option2"));
    click(e->button("Command2"));
    EXPECT_EQ(find("Temp1"), nullptr);
    EXPECT_EQ(frame->area()->activeSubWindow(), t->subWindow());
    EXPECT_EQ(degrees(t), QStringList({"212", "100", "373"}));
}

TEST_F(TemperatureEnergyTest, EveryChangeOfTheEntryTextEmptiesTheThreeLabels) {
    ChildWindow* t = temp();
    ChildWindow* e = entry();
    type(e->textBox("Text1"), "212");
    click(e->option("Option1"));
    click(e->button("Command1"));
    // The labels must be full first, or finding them empty later would prove nothing.
    ASSERT_EQ(degrees(t), QStringList({"212", "100", "373"}));

    e = entry();
    type(e->textBox("Text1"), "3");
    EXPECT_EQ(degrees(t), QStringList({"", "", ""}));
    // Filled by hand, so that the deletion of the "3" is seen to empty them again.
    for (const char* l : {"Label5", "Label7", "Label6"}) t->setCaption(l, QString("x"));
    key(e->textBox("Text1"), Qt::Key_Backspace);
    EXPECT_EQ(degrees(t), QStringList({"", "", ""}));
    // The answer sentence of the pair conversions is not touched.
    script.inputs = {"1"};
    // The entry is still open: it does not block the buttons of Temp.
    click(t->button("Command1"));
    type(e->textBox("Text1"), "4");
    EXPECT_EQ(t->caption("Label10"), "1 Psi = 6894.757293 Pa.");
}

TEST_F(TemperatureEnergyTest, EntryTextTakesAtMostFifteenCharacters) {
    temp();
    ChildWindow* e = entry();
    // Twenty keys are sent; the first fifteen stay and the rest are dropped.
    type(e->textBox("Text1"), "12345678901234567890");
    EXPECT_EQ(e->textBox("Text1")->text(), "123456789012345");
}

TEST_F(TemperatureEnergyTest, EnterAndEscPressNothingInTheEntry) {
    ChildWindow* t = temp();
    ChildWindow* e = entry();
    type(e->textBox("Text1"), "212");
    // With a value and a scale in place, a key that pressed OK would fill the labels and close the
    // entry.
    click(e->option("Option1"));
    key(e->option("Option1"), Qt::Key_Return);
    key(e->option("Option1"), Qt::Key_Escape);
    // Key_Enter is the keypad's key, Key_Return the main one; both are tried.
    key(e->textBox("Text1"), Qt::Key_Enter);
    key(e->textBox("Text1"), Qt::Key_Escape);
    EXPECT_EQ(find("Temp1"), e);
    EXPECT_EQ(degrees(t), QStringList({"", "", ""}));
    // Esc in the Temperature/Energy window does not close it either.
    key(t->button("Command8"), Qt::Key_Escape);
    EXPECT_EQ(find("Temp"), t);
}

TEST_F(TemperatureEnergyTest, EnterValueAgainBringsBackTheSameEntryUnchanged) {
    ChildWindow* t = temp();
    ChildWindow* e = entry();
    type(e->textBox("Text1"), "37");
    click(e->option("Option3"));
    e->subWindow()->showMinimized();
    // The entry is now both minimized and inactive, so the next press has to restore it and bring
    // it forward.
    frame->area()->setActiveSubWindow(t->subWindow());
    QApplication::processEvents();

    EXPECT_EQ(entry(), e);
    EXPECT_FALSE(e->subWindow()->isMinimized());
    EXPECT_EQ(frame->area()->activeSubWindow(), e->subWindow());
    EXPECT_EQ(e->textBox("Text1")->text(), "37");
    EXPECT_TRUE(e->option("Option3")->isChecked());
}

// The Temperature/Energy window closed while the entry stayed open opens again, empty, for OK.
TEST_F(TemperatureEnergyTest, OkReopensAClosedTemperatureWindowBeforeWriting) {
    ChildWindow* t = temp();
    script.inputs = {"1"};
    // Puts a sentence into Label10, so that its absence later tells a new window from the old one.
    click(t->button("Command1"));
    ChildWindow* e = entry();
    // Command2 closes Temp. From here on t must not be used; the reopened window is looked up by
    // name.
    click(t->button("Command2"));
    ASSERT_EQ(find("Temp"), nullptr);

    type(e->textBox("Text1"), "100");  // nothing to empty: no window opens for it
    EXPECT_EQ(find("Temp"), nullptr);
    click(e->option("Option3"));
    click(e->button("Command1"));
    ChildWindow* reopened = find("Temp");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(degrees(reopened), QStringList({"212", "100", "373"}));
    EXPECT_EQ(reopened->caption("Label10"), "");
    EXPECT_EQ(reopened->subWindow()->y(), 0);
    EXPECT_EQ(reopened->subWindow()->size(), QSize(px(3420), px(5790)));
    EXPECT_EQ(find("Temp1"), nullptr);
}

TEST_F(TemperatureEnergyTest, OkWithoutAScaleDoesNotReopenAClosedTemperatureWindow) {
    ChildWindow* t = temp();
    ChildWindow* e = entry();
    click(t->button("Command2"));
    // With no scale chosen there is nothing to write, so OK closes the entry without needing Temp.
    click(e->button("Command1"));
    EXPECT_EQ(find("Temp"), nullptr);
    EXPECT_EQ(find("Temp1"), nullptr);
}

TEST_F(TemperatureEnergyTest, OpensAtTheTopWithItsSizeFromTheConversionsChooser) {
    // Moves the main menu off the top edge, so that a window placed relative to it would not land
    // at y = 0.
    find("Main")->subWindow()->move(60, 90);
    ChildWindow* chooser = open("Conv1");
    // A double click on the option opens the window and closes the chooser.
    doubleClick(chooser->option("Option4"));
    ChildWindow* t = find("Temp");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(find("Conv1"), nullptr);
    EXPECT_EQ(t->windowTitle(), "Temperature/Energy");
    EXPECT_EQ(t->subWindow()->y(), 0);
    EXPECT_EQ(t->subWindow()->size(), QSize(px(3420), px(5790)));
    EXPECT_EQ(QApplication::focusWidget(), t->button("Command8"));
    // The name labels in the order of degrees(): Label4 stands for Celsius and Label3 for Kelvin.
    EXPECT_EQ(QStringList({t->caption("Label2"), t->caption("Label4"), t->caption("Label3")}),
              QStringList({"Farenheit:", "Celcius:", "Kelvin:"}));
    // No File menu: only the Window menu.
    EXPECT_EQ(t->action("mSaveAs"), nullptr);
    EXPECT_NE(t->action("mArrange"), nullptr);
}

}  // namespace
}  // namespace calcora::testing
