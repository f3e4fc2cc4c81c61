// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of how a tool window opens: its caption, outer size and place, the control
// with the focus and the Tab order from it, and whether Esc closes it.
#pragma once

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/forms/form.h"
#include "shell/windows/session.h"

namespace calcora::testing {

struct OpeningFacts {
    const char* form;
    const char* caption;
    int width, height;     // outer size in twips
    QStringList tabChain;  // from the opening focus, one Tab at a time
    bool escCloses;
};

// The focused control's name, then after each Tab, as many as the chain is long.
inline QStringList focusChain(qsizetype length) {
    QStringList order;
    for (qsizetype i = 0; i < length && QApplication::focusWidget(); ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    return order;
}

inline void checkOpening(Session& session, const OpeningFacts& facts) {
    SCOPED_TRACE(facts.form);
    // Another window stands lower first, so that the top edge is the window's own doing.
    if (ChildWindow* main = session.findWindow("Main")) main->subWindow()->move(60, 90);
    ChildWindow* w = session.openWindow(facts.form);
    QApplication::processEvents();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), facts.caption);
    EXPECT_EQ(w->subWindow()->size(), QSize(px(facts.width), px(facts.height)));
    EXPECT_EQ(w->subWindow()->y(), 0);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(w->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(focusChain(facts.tabChain.size()), facts.tabChain);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(w->isAncestorOf(QApplication::focusWidget()));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(session.findWindow(facts.form) == nullptr, facts.escCloses);
}

// The Formulas chooser opens the window by its option and closes itself.
inline void checkChooserOpens(Session& session, const char* option, bool doubleClick, const char* form) {
    SCOPED_TRACE(form);
    ChildWindow* chooser = session.openWindow("Formum");
    QApplication::processEvents();
    ASSERT_NE(chooser, nullptr);
    if (doubleClick) QTest::mouseDClick(chooser->option(option), Qt::LeftButton);
    else QTest::mouseClick(chooser->option(option), Qt::LeftButton);
    QApplication::processEvents();
    ChildWindow* w = session.findWindow(form);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), form);
    EXPECT_EQ(session.findWindow("Formum"), nullptr);
}

}  // namespace calcora::testing
