// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Base of the widget tests: a session of their own with every window registered, a fresh frame
// with the main menu window, scripted dialogs and printing, and helpers that find windows and controls by name.
#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "allwindows.h"
#include "shell/windows/frame.h"
#include "shell/windows/resultcommands.h"
#include "shell/windows/session.h"
#include "support/scripted_dialogs.h"

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("|").toStdString() << ']'; }

namespace calcora::testing {

// A session with every window registered, for tests that start the program as `main` does.
class RegisteredSession : public Session {
public:
    RegisteredSession() { registerAllWindows(*this); }
};

class UiTest : public ::testing::Test {
protected:
    // The session asks the scripted dialogs and prints on the scripted printer, or asks Qt's own
    // dialogs and prints for real, with these time limits for the print service.
    enum class DialogsUsed { Scripted, Qt };
    explicit UiTest(DialogsUsed used = DialogsUsed::Scripted, PrintLimits limits = {})
        : realPrinting(used == DialogsUsed::Qt ? makePrinting(limits) : nullptr),
          session(used == DialogsUsed::Scripted ? &script : nullptr,
                  used == DialogsUsed::Scripted ? static_cast<Printing*>(&printer) : realPrinting.get()) {}

    void SetUp() override {
        registerAllWindows(session);
        frame = new MainFrame(session);
        frame->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        delete frame;
        QApplication::processEvents();
    }

    // Opens a window by form name, as a chooser would.
    ChildWindow* open(std::string_view form) {
        ChildWindow* w = session.openWindow(form);
        QApplication::processEvents();
        return w;
    }
    ChildWindow* find(std::string_view form) const { return session.findWindow(form); }

    static void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        QApplication::processEvents();
    }
    static void doubleClick(QWidget* w) {
        QTest::mouseDClick(w, Qt::LeftButton);
        QApplication::processEvents();
    }
    static void type(QWidget* w, const QString& text) {
        QTest::keyClicks(w, text);
        QApplication::processEvents();
    }
    static void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(w, k, m);
        QApplication::processEvents();
    }

    // Writes a file with these contents, as one the user had before; false if it could not.
    static bool writeFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    // Save As into a fresh file of the temporary folder; returns the bytes written.
    QByteArray saveAs(ChildWindow* w, const QString& fileName = "out.txt") {
        const QString path = dir.filePath(fileName);
        script.saveNames.push_back(path);
        w->results()->saveAs();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }

    ScriptedDialogs script;
    ScriptedPrinting printer;
    std::unique_ptr<Printing> realPrinting;
    Session session;
    MainFrame* frame = nullptr;
    QTemporaryDir dir;
};

}  // namespace calcora::testing
