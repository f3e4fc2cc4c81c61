// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How every registered window opens: its caption and outer size, at the top edge, below it or
// maximised, the control with the focus, Tab keeping the focus inside it, and whether Esc closes it.
#include <QMdiSubWindow>
#include <algorithm>

#include "support/fixture.h"
#include "support/registry.h"

using namespace calcora;
using namespace calcora::testing;

namespace {

// Where a window opens: moved to the frame's top edge, left below it where the frame placed it,
// or maximised.
enum class Place { TopEdge, Below, Maximised };

struct Opening {
    const char* caption;
    int width, height;  // outer size in twips
    Place place;
    const char* focus;  // the control with the focus on opening
    bool escCloses;
};

constexpr Place T = Place::TopEdge, B = Place::Below, M = Place::Maximised;

const ByForm<Opening> kOpenings = {
    {"Main", {"Main", 1700, 1265, B, "Command2", false}},  // open already, left where it stands
    {"Conv1", {"Conversions", 2205, 2595, B, "Option1", false}},
    {"Formum", {"Formulas", 2385, 2670, B, "Option2", false}},
    {"Per", {"Table of the Elements", 9720, 7320, M, "Command1", false}},
    {"Util", {"Numeric Converter", 4530, 3615, T, "Text1", false}},
    {"Linear", {"Linear Measure", 3765, 6600, T, "Command3", false}},
    {"Linear1", {"Linear", 2340, 6495, T, "Text1", true}},
    {"Weight", {"Weight", 3765, 4950, T, "Command3", false}},
    {"Weight1", {"Weight", 2340, 5025, T, "Text1", true}},
    {"Temp", {"Temperature/Energy", 3420, 5790, T, "Command8", false}},
    {"Temp1", {"Temperature", 2250, 2205, B, "Text1", false}},
    {"different", {"2-D/3-D Measure", 7980, 6600, T, "Command3", false}},
    {"different1", {"2D/3D-Square", 2340, 6495, T, "Text1", true}},
    {"different2", {"2D/3D-Cubic", 2340, 6495, T, "Text1", true}},
    {"Liquid", {"Volume", 3645, 5790, T, "Command3", false}},
    {"Liquid1", {"Volume", 1890, 6900, T, "Text1", true}},
    {"Tim", {" Time", 3765, 3945, T, "Command3", false}},
    {"Tim1", {"Time", 2340, 4125, T, "Text1", true}},
    {"Area", {"Area", 5940, 6615, T, "Command1", true}},
    {"Perimeter", {"Perimeter", 5835, 6615, T, "Command1", true}},
    {"Volume", {"Volume", 3990, 4245, T, "Command7", false}},
    {"Price", {"Price/Money", 3990, 4350, T, "Command7", false}},
    {"Circl", {"Circle Angles/Arcs", 3990, 4245, T, "Command7", true}},
    {"SciForm", {"Scientific", 4680, 6240, T, "Command12", true}},
    {"Sine", {"Sine/Cosine/Tangent", 3990, 4245, T, "Command7", false}},
};

using WindowOpening = UiTest;

TEST_F(WindowOpening, EveryRegisteredWindowOpensAsItsEntrySays) {
    for (const auto& [form, opening] : registered(session, kOpenings, "the table of openings")) {
        SCOPED_TRACE(form);
        // The main menu window stands lower first, so that a top edge is the window's own doing.
        find("Main")->subWindow()->move(60, 90);
        ChildWindow* w = open(form);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), opening->caption);
        EXPECT_EQ(w->subWindow()->isMaximized(), opening->place == Place::Maximised);
        if (opening->place != Place::Maximised) {
            EXPECT_EQ(w->subWindow()->size(), QSize(px(opening->width), px(opening->height)));
        }
        if (opening->place == Place::Below) {
            EXPECT_GT(w->subWindow()->y(), 0);
        } else {
            EXPECT_EQ(w->subWindow()->y(), 0);
        }
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), opening->focus);
        EXPECT_TRUE(w->isAncestorOf(QApplication::focusWidget()));
        // Round every control and further: the focus never leaves the window.
        const qsizetype stops = w->findChildren<QWidget*>().size() + 1;
        for (qsizetype i = 0; i < stops; ++i) {
            key(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            ASSERT_TRUE(w->isAncestorOf(QApplication::focusWidget()))
                << "Tab left it from " << QApplication::focusWidget()->objectName().toStdString();
        }
        key(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(find(form) == nullptr, opening->escCloses);
        if (ChildWindow* open = find(form); open && form != "Main") open->closeWindow();
        QApplication::processEvents();
    }
}

// A window with a tab order of its own names every control that takes the focus in it, each once,
// and nothing else: a button or option left out would be reached wherever Qt happened to make it.
TEST_F(WindowOpening, EveryTabOrderHoldsEachFocusableControlOnce) {
    for (const std::string& form : session.registeredForms()) {
        SCOPED_TRACE(form);
        ChildWindow* w = open(form);
        ASSERT_NE(w, nullptr);
        const FormDef& def = w->def();
        if (def.tabOrder.empty()) continue;
        for (const std::string& name : def.tabOrder)
            EXPECT_TRUE(std::ranges::any_of(def.controls, [&](const ControlDef& c) { return c.name == name; }))
                << name << " is in the tab order but not a control";
        for (const ControlDef& c : def.controls) {
            if (c.kind == Kind::Label) continue;
            EXPECT_EQ(std::ranges::count(def.tabOrder, c.name), 1) << c.name << ": times it stands in the tab order";
        }
        if (form != "Main") w->closeWindow();
        QApplication::processEvents();
    }
}

}  // namespace
