// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Everything by keyboard alone: the shape names as buttons, Enter on a button, the MDI keys
// (Ctrl+F6, Alt+-, F10) and the periodic table walked by position.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "elements/n.h"
#include "support/fixture.h"

namespace calcora::testing {
namespace {

QWidget* focused() { return QApplication::focusWidget(); }

class Keyboard : public UiTest {
protected:
    // A key pressed and released where the focus is, as the keyboard sends it.
    static void press(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        ASSERT_NE(focused(), nullptr);
        key(focused(), k, m);
    }
    QString activeWindow() const {
        QMdiSubWindow* sub = frame->area()->activeSubWindow();
        return sub ? sub->widget()->objectName() : QString("(none)");
    }
};

QString focusedName() { return focused() ? focused()->objectName() : QString("(none)"); }

constexpr const char* kShapeWindows[] = {"Area", "Perimeter"};
// The shape names of both windows, by frame, in the order Tab and the arrows take them.
const QStringList kQuadrilaterals{"Label6", "Label7", "Label9", "Label8", "Label10"};
const QStringList kTriangles{"Label3", "Label2", "Label4"};

TEST_F(Keyboard, ArrowsGoRoundTheShapeNamesOfTheirFrame) {
    for (const char* form : kShapeWindows) {
        SCOPED_TRACE(form);
        ChildWindow* w = open(form);
        for (const QStringList& frameNames : {kQuadrilaterals, kTriangles}) {
            w->control(frameNames.front().toStdString())->setFocus();
            QStringList down{focusedName()}, up{focusedName()};
            for (qsizetype i = 0; i < frameNames.size(); ++i) {
                press(i % 2 ? Qt::Key_Right : Qt::Key_Down);
                down << focusedName();
            }
            for (qsizetype i = 0; i < frameNames.size(); ++i) {
                press(i % 2 ? Qt::Key_Left : Qt::Key_Up);
                up << focusedName();
            }
            QStringList round = frameNames;
            round << frameNames.front();
            EXPECT_EQ(down, round);
            std::reverse(round.begin(), round.end());
            EXPECT_EQ(up, round);
        }
        w->closeWindow();
    }
}

// Space, Return and the keypad's Enter on a shape name ask and answer what a click asks and
// answers, for every shape of both windows; a key held down runs the formula once.
TEST_F(Keyboard, SpaceOrEnterOnAShapeNameRunsItsFormulaAsAClickDoes) {
    const std::pair<const char*, Qt::Key> keys[] = {
        {"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}};
    for (const char* form : kShapeWindows) {
        ChildWindow* w = open(form);
        for (const QString& shape : kQuadrilaterals + kTriangles) {
            QLabel* label = w->label(shape.toStdString());
            script.inputs = {"3", "5", "2"};
            script.asked.clear();
            click(label);
            const std::vector<AskedInput> clickAsked = script.asked;
            const QStringList clickLines = w->results()->exportLines();
            ASSERT_FALSE(clickAsked.empty()) << shape.toStdString();
            for (auto [name, k] : keys) {
                SCOPED_TRACE(std::string(form) + " " + shape.toStdString() + " " + name);
                w->button("Command1")->click();  // Circle: another result in between
                script.inputs = {"3", "5", "2"};
                script.asked.clear();
                label->setFocus(Qt::TabFocusReason);
                const Qt::KeyboardModifiers m = k == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
                QTest::keyPress(label, k, m);
                QTest::keyPress(label, k, m, -1);  // held: the key repeats
                QKeyEvent repeat(QEvent::KeyPress, k, m, QString(), true);
                QApplication::sendEvent(label, &repeat);
                EXPECT_TRUE(script.asked.empty()) << "asked before the key came up";
                QTest::keyRelease(label, k, m);
                QApplication::processEvents();
                ASSERT_EQ(script.asked.size(), clickAsked.size());
                for (size_t i = 0; i < clickAsked.size(); ++i) {
                    EXPECT_EQ(script.asked[i].prompt, clickAsked[i].prompt);
                    EXPECT_EQ(script.asked[i].title, clickAsked[i].title);
                }
                EXPECT_EQ(w->results()->exportLines(), clickLines);
                EXPECT_EQ(focused(), label) << "the focus stays on the shape name";
            }
        }
        w->closeWindow();
    }
}

TEST_F(Keyboard, ShapeNamesArePushButtonsNamedByTheirCaptions) {
    ChildWindow* w = open("Area");
    for (const QString& shape : kQuadrilaterals + kTriangles) {
        QLabel* label = w->label(shape.toStdString());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Button) << shape.toStdString();
        EXPECT_EQ(iface->text(QAccessible::Name), label->text());
        EXPECT_TRUE(iface->state().focusable);
        label->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(iface->state().focused);
    }
    // Pressing it through the screen reader runs the formula: the trapezoid's three prompts.
    QAccessibleActionInterface* action = QAccessible::queryAccessibleInterface(w->label("Label6"))->actionInterface();
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    script.inputs = {"3", "5", "2"};
    action->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(script.asked.size(), 3u);
    EXPECT_EQ(script.asked[0].prompt, "Enter Base#1 Value");
    EXPECT_EQ(w->caption("Label20"), "8");
}

// Enter presses the focused button as Space does: with the key's release.
TEST_F(Keyboard, EnterPressesTheFocusedButton) {
    const struct {
        const char* form;
        const char* button;
        Qt::Key key;
        std::function<bool()> done;
    } cases[] = {
        {"Main", "Command2", Qt::Key_Return, [this] { return find("Formum") != nullptr; }},
        {"Main", "Command1", Qt::Key_Enter, [this] { return find("Conv1") != nullptr; }},
        {"Linear", "Command3", Qt::Key_Return, [this] { return find("Linear1") != nullptr; }},
        {"Conv1", "Command1", Qt::Key_Return, [this] { return find("Conv1") == nullptr; }},
        {"Area", "Command1", Qt::Key_Enter, [this] { return script.asked.size() == 1; }},
        {"Per", "Command13", Qt::Key_Return,
         [this] {
             return loadedCard(session) && loadedCard(session)->isVisible() &&
                    loadedCard(session)->printed().value(0).contains("Iron");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.button);
        script.asked.clear();
        ChildWindow* w = open(c.form);
        QWidget* button = w->button(c.button);
        button->setFocus(Qt::TabFocusReason);
        const Qt::KeyboardModifiers m = c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyPress(button, c.key, m);
        QApplication::processEvents();
        EXPECT_FALSE(c.done()) << "pressed before the key came up";
        QTest::keyRelease(button, c.key, m);
        QApplication::processEvents();
        EXPECT_TRUE(c.done());
    }
}

// A value entry has no default button: Enter in its box does nothing; on a focused OK it converts.
TEST_F(Keyboard, EnterInAValueEntryPressesOnlyTheFocusedButton) {
    ChildWindow* table = open("Linear");
    ChildWindow* entry = open("Linear1");
    ASSERT_EQ(focused(), entry->textBox("Text1"));
    type(entry->textBox("Text1"), "1");
    entry->option("Option8")->setChecked(true);  // Mile
    entry->textBox("Text1")->setFocus();
    press(Qt::Key_Return);
    EXPECT_NE(session.findWindow("Linear1"), nullptr);
    EXPECT_EQ(table->caption("Label28"), "");
    entry->button("Command2")->setFocus(Qt::TabFocusReason);  // OK
    press(Qt::Key_Return);
    EXPECT_EQ(session.findWindow("Linear1"), nullptr);
    EXPECT_EQ(table->caption("Label28"), "1");
    EXPECT_EQ(table->caption("Label27"), "8");  // Furlong
}

// Tab and Shift+Tab go round a window's own controls and land on nothing else: not on its
// sub-window's frame as they wrap round, which a screen reader would name in the control's place.
TEST_F(Keyboard, TabGoesRoundTheControlsOfEveryWindowOnly) {
    for (const std::string& form : session.registeredForms()) {
        SCOPED_TRACE(form);
        ChildWindow* w = open(form);
        ASSERT_NE(w, nullptr);
        int stops = 0;
        for (QWidget* c : w->findChildren<QWidget*>())
            if (c->isVisibleTo(w) && (c->focusPolicy() & Qt::TabFocus)) ++stops;
        QStringList astray;
        const auto watch = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
            if (now && !w->isAncestorOf(now)) astray << now->objectName();
        });
        for (Qt::KeyboardModifiers m : {Qt::NoModifier, Qt::ShiftModifier})
            for (int i = 0; i <= stops; ++i) press(m == Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, m);
        QObject::disconnect(watch);
        EXPECT_EQ(astray, QStringList());
        EXPECT_TRUE(w->isAncestorOf(focused()));
        if (form != "Main") w->closeWindow();
        QApplication::processEvents();
    }
}

// The active windows one after another as `forward` and `back` (Ctrl+Tab or Ctrl+F6) lead:
// tapped twice, held for three presses, and backwards held for two.
QStringList walk(Qt::Key forward, Qt::Key back, const std::function<QString()>& active) {
    QStringList seen;
    auto stroke = [&](Qt::Key k, Qt::KeyboardModifiers m, int times) {
        QTest::keyPress(focused(), Qt::Key_Control, Qt::ControlModifier);
        for (int i = 0; i < times; ++i) QTest::keyClick(focused(), k, m);
        QTest::keyRelease(focused(), Qt::Key_Control, Qt::NoModifier);
        QApplication::processEvents();
        seen << active();
    };
    stroke(forward, Qt::ControlModifier, 1);
    stroke(forward, Qt::ControlModifier, 1);
    stroke(forward, Qt::ControlModifier, 3);
    stroke(back, Qt::ControlModifier | Qt::ShiftModifier, 2);
    return seen;
}

TEST_F(Keyboard, CtrlF6GoesRoundTheWindowsAsCtrlTabDoes) {
    auto openFour = [this] {
        for (const char* form : {"Linear", "Area", "Util"}) open(form);
    };
    auto active = [this] { return activeWindow(); };
    openFour();
    const QStringList byTab = walk(Qt::Key_Tab, Qt::Key_Backtab, active);
    for (const char* form : {"Linear", "Area", "Util"}) find(form)->closeWindow();
    QApplication::processEvents();
    find("Main")->subWindow()->widget()->setFocus();
    frame->area()->setActiveSubWindow(find("Main")->subWindow());
    // The same windows opened again in the same order stand in the same order of activation.
    openFour();
    const QStringList byF6 = walk(Qt::Key_F6, Qt::Key_F6, active);
    EXPECT_EQ(byF6, byTab);
    // Tapped, each goes back to the window active before.
    EXPECT_EQ(byTab.mid(0, 2), QStringList({"Area", "Util"}));
}

// Closing a tool, whichever way, gives the focus back to the window active before it, on the
// control that had it there: the main menu's button that opened it, never Exit on the way.
TEST_F(Keyboard, ClosingAToolGivesTheFocusBackWhereItWas) {
    const auto systemClose = [this] {
        for (QAction* a : frame->area()->activeSubWindow()->systemMenu()->actions())
            if (a->text().remove('&') == "Close") a->trigger();
    };
    const struct {
        const char* what;
        const char* from;  // the main menu's button, or a table's "Enter Value...."
        const char* form;
        std::function<void()> close;
    } cases[] = {
        {"the periodic table's Close", "Command4", "Per", [] { press(Qt::Key_Space); }},
        {"the periodic table by Alt+-, Close", "Command4", "Per", systemClose},
        {"the converter by Ctrl+F4", "Command1", "Util", [] { press(Qt::Key_F4, Qt::ControlModifier); }},
        {"Area by Esc", "Command2", "Area", [] { press(Qt::Key_Escape); }},
        {"a value entry by Esc", "Command3", "Linear1", [] { press(Qt::Key_Escape); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChildWindow* opener = std::string_view(c.form) == "Linear1" ? open("Linear") : find("Main");
        QWidget* button = opener->button(c.from);
        button->setFocus(Qt::TabFocusReason);
        if (std::string_view(c.from) == "Command3") press(Qt::Key_Space);
        else session.openWindow(c.form);  // as the button, or its chooser, opens it
        QApplication::processEvents();
        ChildWindow* tool = find(c.form);
        ASSERT_NE(tool, nullptr);
        if (std::string_view(c.form) == "Per") tool->button("Command80")->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(tool->isAncestorOf(focused()));
        QStringList landed;
        const auto watch = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
            if (now) landed << now->objectName();
        });
        c.close();
        QApplication::processEvents();
        QObject::disconnect(watch);
        EXPECT_EQ(find(c.form), nullptr);
        EXPECT_EQ(focused(), button);
        EXPECT_FALSE(landed.contains("Command5")) << landed.join(" ").toStdString();
        if (opener != find("Main")) opener->closeWindow();
        QApplication::processEvents();
    }
}

TEST_F(Keyboard, AltMinusOpensTheActiveWindowsOwnMenu) {
    ChildWindow* w = open("Linear");
    QMdiSubWindow* sub = w->subWindow();
    press(Qt::Key_Minus, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, sub->systemMenu());
    QStringList items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) items << a->text().remove('&');
    for (const char* item : {"Restore", "Move", "Size", "Minimize", "Maximize", "Close"})
        EXPECT_TRUE(items.contains(item)) << item << " in " << items.join(", ").toStdString();

    // Move, by its underlined letter, then the arrow keys move the window; Enter ends the move.
    key(menu, Qt::Key_M);
    const QPoint before = sub->pos();
    key(sub, Qt::Key_Right);
    key(sub, Qt::Key_Down);
    key(sub, Qt::Key_Return);
    EXPECT_GT(sub->x(), before.x());
    EXPECT_GT(sub->y(), before.y());

    // Minimize through the same menu.
    press(Qt::Key_Minus, Qt::AltModifier);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    key(menu, Qt::Key_N);
    EXPECT_TRUE(sub->isMinimized());
}

TEST_F(Keyboard, TheMainMenuWindowHasNoMenuOfItsOwn) {
    ASSERT_EQ(activeWindow(), "Main");
    press(Qt::Key_Minus, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// F10 opens the menu bar's first menu; the arrow keys go along the bar; the first Esc closes
// the menu and leaves its title marked, the second gives the focus back to where it was.
TEST_F(Keyboard, F10OpensTheMenuBarAndEscLeavesItWhereTheFocusWas) {
    ChildWindow* w = open("Linear");
    QWidget* before = focused();
    press(Qt::Key_F10);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "mFile");
    key(menu, Qt::Key_Right);  // along the bar to the Window menu
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "mWindow");
    key(menu, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_NE(frame->menuBar()->activeAction(), nullptr);
    EXPECT_EQ(frame->menuBar()->activeAction()->menu()->objectName(), "mWindow");
    press(Qt::Key_Escape);
    EXPECT_EQ(focused(), before);
    EXPECT_TRUE(w->isAncestorOf(focused()));
}

// A menu's own key pressed while the menu bar is already in use (Alt+W, Esc, Alt+F) still
// leaves the focus to come back, by Esc, to the control that had it before the bar.
TEST_F(Keyboard, EscOutOfTheMenuBarGivesTheFocusBackAfterMenuKeys) {
    ChildWindow* w = open("Linear");
    QWidget* before = focused();
    const auto menuKey = [](Qt::Key k) {
        QTest::keyClick(focused(), k, Qt::AltModifier);
        QApplication::processEvents();
    };
    const auto esc = [] {
        QWidget* at = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : focused();
        ASSERT_NE(at, nullptr);
        key(at, Qt::Key_Escape);
    };
    menuKey(Qt::Key_W);
    ASSERT_NE(qobject_cast<QMenu*>(QApplication::activePopupWidget()), nullptr);
    esc();
    menuKey(Qt::Key_F);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "mFile");
    esc();
    esc();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(frame->menuBar()->activeAction(), nullptr);
    EXPECT_EQ(focused(), before);
    EXPECT_TRUE(w->isAncestorOf(focused()));
}

// The arrow keys, Home and End in the periodic table, from element to element by symbol.
TEST_F(Keyboard, ArrowsWalkThePeriodicTableByPosition) {
    ChildWindow* per = open("Per");
    std::map<QString, QWidget*> bySymbol;
    for (const ControlDef& c : per->def().controls) bySymbol[toQString(c.caption)] = per->control(c.name);
    const struct {
        const char* from;
        Qt::Key key;
        const char* to;
    } cases[] = {
        {"H", Qt::Key_Right, "He"},  // along the period over the empty cells
        {"He", Qt::Key_Left, "H"},
        {"He", Qt::Key_Right, "He"},  // a period's end stops
        {"H", Qt::Key_Left, "H"},
        {"Be", Qt::Key_Right, "B"},
        {"Ba", Qt::Key_Right, "Hf"},  // over the place of the lanthanides
        {"Hf", Qt::Key_Left, "Ba"},
        {"H", Qt::Key_Down, "Li"},  // down the group
        {"Fe", Qt::Key_Down, "Ru"},
        {"Ru", Qt::Key_Up, "Fe"},
        {"Fe", Qt::Key_Up, "Al"},  // nothing above in the group: the nearest of period 3
        {"Sc", Qt::Key_Up, "Mg"},
        {"B", Qt::Key_Up, "He"},
        {"Be", Qt::Key_Up, "H"},
        {"H", Qt::Key_Up, "H"},       // the top stops
        {"Y", Qt::Key_Down, "Ba"},    // Ba and Hf as near: the left one
        {"Une", Qt::Key_Down, "Sm"},  // into the lanthanides, over the empty row
        {"Unq", Qt::Key_Down, "La"},
        {"Fr", Qt::Key_Down, "La"},  // nothing below in the group: the nearest of the row below
        {"Rn", Qt::Key_Down, "Lu"},
        {"La", Qt::Key_Down, "Ac"},
        {"Ac", Qt::Key_Down, "Ac"},  // the bottom stops
        {"Ac", Qt::Key_Up, "La"},
        {"La", Qt::Key_Up, "Unq"},  // out of the lanthanides
        {"Eu", Qt::Key_Up, "Pt"},
        {"Lu", Qt::Key_Up, "Rn"},
        {"Fe", Qt::Key_Home, "K"},  // the period's first and last element
        {"Fe", Qt::Key_End, "Kr"},
        {"H", Qt::Key_End, "He"},
        {"Ce", Qt::Key_Home, "La"},
        {"Unq", Qt::Key_End, "Une"},
        {"Ra", Qt::Key_Home, "Fr"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(bySymbol.count(c.from) && bySymbol.count(c.to)) << c.from << " " << c.to;
        bySymbol[c.from]->setFocus(Qt::TabFocusReason);
        press(c.key);
        EXPECT_EQ(focused(), bySymbol[c.to])
            << c.from << " " << QKeySequence(c.key).toString().toStdString() << ": " << c.to << " expected, "
            << (focused() ? static_cast<QPushButton*>(focused())->text().toStdString() : "nothing");
    }
    // Space shows the card of the element with the focus, as Enter does.
    bySymbol["Ag"]->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    ASSERT_NE(loadedCard(session), nullptr);
    EXPECT_TRUE(loadedCard(session)->printed().value(0).contains("Silver"));
}

}  // namespace
}  // namespace calcora::testing
