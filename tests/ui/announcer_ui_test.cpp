// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Results a screen reader tells without the focus moving: each action that changes results
// shows the frame's notification object once, named by the new values and their row captions.
#include <QAccessible>
#include <QAccessibleInterface>

#include "conversion_tables.h"
#include "elements/n.h"
#include "shell/access/announcer.h"

using namespace calcora;
using namespace calcora::testing;

namespace {

class Speech : public ConversionUiTest {
protected:
    // Listens where the screen reader would: what the notification object is named each time
    // it is shown, as the screen reader reads it when the event comes.
    void SetUp() override {
        ConversionUiTest::SetUp();
        ASSERT_NE(frameAnnouncer(frame), nullptr);
        frameAnnouncer(frame)->setEventSink([this](QAccessibleEvent* event) {
            if (event->type() != QAccessible::ObjectShow || event->object() != frameAnnouncer(frame)) {
                told.push_back("(another event)");
                return;
            }
            QAccessibleInterface* a = event->accessibleInterface();
            told.push_back(a && a->role() == QAccessible::Notification ? a->text(QAccessible::Name)
                                                                       : QString("(not a notification)"));
        });
    }
    // Opens the window and runs a formula (or a pair conversion) with these answers.
    void formula(const char* form, const char* target, std::deque<std::optional<QString>> answers) {
        ChildWindow* w = open(form);
        script.inputs = std::move(answers);
        click(w->control(target));
    }
    // The end of a pause in typing, without waiting for it.
    void pause() {
        ASSERT_NE(frameAnnouncer(frame), nullptr);
        frameAnnouncer(frame)->tellWaiting();
    }

    std::vector<QString> told;
};

TEST_F(Speech, TheAnnouncerIsAnInvisibleNotificationOfTheFrameNamedByWhatItTold) {
    Announcer* a = frameAnnouncer(frame);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parent(), frame);
    EXPECT_EQ(frameAnnouncer(frame), a);  // one for the frame
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(a->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(a);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Notification);
    a->announce("Side 3, Answer 27");
    EXPECT_TRUE(told.empty());  // not while the event that changed the results is handled
    QApplication::processEvents();
    EXPECT_EQ(told, std::vector<QString>{"Side 3, Answer 27"});
    EXPECT_EQ(iface->text(QAccessible::Name), "Side 3, Answer 27");
    a->announce("");
    QApplication::processEvents();
    EXPECT_EQ(told.size(), 1u);  // nothing to tell, nothing shown
}

// Each action, and what it tells: the values it wrote, each after its row caption, the
// entered unit or the inputs first; rows left empty are not told.
TEST_F(Speech, EachActionTellsItsNewResultsOnce) {
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* said;
    };
    const Case cases[] = {
        {"Mile in Linear Measure", [this] { fill("Linear", "Command3", "Linear1", "1", "Option8"); },
         "Mile 1, League 0.289855072463768, Knot 0.869565217391304, Furlong 8, Rod 320, Fathom 880, Yard 1760, "
         "Foot 5280, Hand 15840, Inch 63360, KiloMeter 1.60934400558472, HectoMeter 16.0934400558472, "
         "DekaMeter 160.934400558472, Meter 1609.34400558472, DeciMeter 16093.4400558472, "
         "Centimeter 160934.400558472, Milimeter 1609344.00558472"},
        {"Inch in Linear Measure: the entered row comes first wherever it stands",
         [this] { fill("Linear", "Command3", "Linear1", "12", "Option14"); },
         "Inch 12, League 5.48967940272288E-05, Knot 0.000164690382081686, Mile 0.000189393939393939, "
         "Furlong 0.00151515151515151, Rod 0.0606060606060606, Fathom 0.166666666666667, Yard 0.333333333333333, "
         "Foot 1, Hand 3, KiloMeter 0.000304800001057712, HectoMeter 0.00304800001057712, "
         "DekaMeter 0.0304800001057712, Meter 0.304800001057712, DeciMeter 3.04800001057712, "
         "Centimeter 30.4800001057712, Milimeter 304.800001057712"},
        {"Circle in Area", [this] { formula("Area", "Command1", {"2"}); }, "Radius 2, Answer 12.566370614"},
        {"Trapezoid in Area",
         [this] {
             formula("Area", "Label6", {"3", "5", "2"});
         },
         "Base#1 3, Base#2 5, Height 2, Answer 8"},
        {"Cube in Volume, its input in row 2", [this] { formula("Volume", "Command4", {"3"}); }, "Side 3, Answer 27"},
        {"Sine by a zero hypotenuse",
         [this] {
             formula("Sine", "Command1", {"1", "0"});
         },
         "Opposite 1, Hypotenuse 0, Answer Division by zero"},
        {"Celsius in the temperature entry",
         [this] {
             ChildWindow* entry = openDialog("Temp", "Command8", "Temp1");
             type(entry->textBox("Text1"), "100");
             choose(entry->option("Option3"));
             click(entry->button("Command1"));
         },
         "Celcius 100, Farenheit 212, Kelvin 373"},
        {"Psi<>Pa", [this] { formula("Temp", "Command1", {"1"}); }, "Answer 1 Psi = 6894.757293 Pa."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        c.act();
        QApplication::processEvents();
        EXPECT_EQ(told, std::vector<QString>{c.said});
    }
}

// The square and the cubic half of 2-D/3-D Measure each tell their own rows, after their measure.
TEST_F(Speech, AHalfOfATableTellsItsOwnRows) {
    ChildWindow* t = fill("different", "Command3", "different1", "1", "Option8");
    ASSERT_EQ(told.size(), 1u);
    const QString square = told.back();
    fill("different", "Command2", "different2", "1", "Option8");
    ASSERT_EQ(told.size(), 2u);
    const QString cubic = told.back();
    EXPECT_NE(square, cubic);
    EXPECT_TRUE(square.startsWith("Square measure: Mile 1, League ")) << square.toStdString();
    EXPECT_TRUE(cubic.startsWith("Cubic measure: Mile 1, League ")) << cubic.toStdString();
    EXPECT_EQ(square.count(", ") + 1, 17);
    EXPECT_EQ(cubic.count(", ") + 1, 17);
    EXPECT_TRUE(square.contains("Inch " + t->caption("Label33")));
    EXPECT_TRUE(cubic.contains("Inch " + t->caption("Label40")));
}

TEST_F(Speech, TypingIsToldOnceItPausesWithTheValuesOfTheLastKeystroke) {
    ChildWindow* util = open("Util");
    type(util->textBox("Text1"), "255");
    EXPECT_TRUE(told.empty());  // not while typing goes on
    EXPECT_TRUE(frameAnnouncer(frame)->isWaiting());
    pause();
    EXPECT_EQ(told,
              std::vector<QString>{"Sine -0.506391634924491, Cosine -0.862303607831082, Tangent 0.58725445460932, "
                                   "ArcTangent 1.56687477827014, Hexadecimal FF, Absolute Value 255, "
                                   "Rounded Decimal 255"});
    pause();
    EXPECT_EQ(told.size(), 1u);  // told once

    key(util->textBox("Text1"), Qt::Key_Backspace);
    key(util->textBox("Text1"), Qt::Key_Backspace);
    pause();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told.back(),
              "Sine 0.909297426825682, Cosine -0.416146836547142, Tangent -2.18503986326152, "
              "ArcTangent 1.10714871779409, Hexadecimal 2, Absolute Value 2, Rounded Decimal 2");
}

TEST_F(Speech, TypingThenClosingTheWindowTellsNothing) {
    ChildWindow* util = open("Util");
    type(util->textBox("Text1"), "7");
    ASSERT_TRUE(frameAnnouncer(frame)->isWaiting());
    click(util->button("Command2"));  // Close
    ASSERT_EQ(find("Util"), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pause();
    EXPECT_TRUE(told.empty());
}

// What the file and print commands did is told, as nothing on screen shows it; a failure is a
// message of its own and is not told as done, and a cancelled command tells nothing.
TEST_F(Speech, SaveAsPrintAndCopyTellWhatTheyDid) {
    ChildWindow* area = open("Area");
    ChildWindow* util = open("Util");
    const auto heard = [this](const std::function<void()>& act) {
        told.clear();
        act();
        QApplication::processEvents();
        return told;
    };
    using Told = std::vector<QString>;
    EXPECT_EQ(heard([&] { saveAs(util, "area.txt"); }), Told{"Saved area.txt"});
    EXPECT_EQ(heard([&] { saveAs(util, "no folder/area.txt"); }), Told{});
    EXPECT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(heard([&] { util->results()->saveAs(); }), Told{});  // cancelled
    script.copies = {1, 3};
    EXPECT_EQ(heard([&] { area->results()->print(); }), Told{"Printed"});
    EXPECT_EQ(heard([&] { util->results()->print(); }), Told{"Printed 3 copies"});
    printer.fails = true;
    script.copies = {1};
    EXPECT_EQ(heard([&] { util->results()->print(); }), Told{});
    EXPECT_EQ(script.messages.size(), 2u);
    EXPECT_EQ(heard([&] { key(util->textBox("Text1"), Qt::Key_C, Qt::ControlModifier); }), Told{"Copied the results"});
}

// The element card stays on screen when the periodic table closes, outside the frame that takes
// the focus back: that is told; a card hidden by its Close is not.
TEST_F(Speech, ClosingThePeriodicTableTellsOfTheCardLeftOpen) {
    ChildWindow* per = open("Per");
    click(per->button("Command1"));  // H
    told.clear();
    click(per->button("Command80"));  // the table's Close
    QApplication::processEvents();
    EXPECT_EQ(told, std::vector<QString>{"The element card stays open"});
    per = open("Per");  // which hides the card again
    click(per->button("Command1"));
    click(loadedCard(session)->button("Command1"));  // the card's Close
    told.clear();
    click(per->button("Command80"));
    QApplication::processEvents();
    EXPECT_TRUE(told.empty());
}

// An input box that closes leaves no window of the program active until the one under it
// takes the focus back; told before that, the results would be cut short by the window.
TEST_F(Speech, ResultsWaitForTheFocusToLandInAWindow) {
    ChildWindow* volume = open("Volume");
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    script.inputs = {"3"};
    volume->button("Command4")->click();
    QApplication::processEvents();
    EXPECT_TRUE(told.empty());
    QApplication::setActiveWindow(frame);
    QApplication::processEvents();
    EXPECT_EQ(told, std::vector<QString>{"Side 3, Answer 27"});
}

}  // namespace
