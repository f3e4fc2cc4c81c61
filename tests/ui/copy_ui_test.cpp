// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Copying results: Ctrl+C copies a result window's lines as Save As writes them, and a right
// click on a value or answer label offers "Copy" (that value) and "Copy All" (the lines).
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include "support/fixture.h"
#include "support/registry.h"

using namespace calcora;
using namespace calcora::testing;

namespace {

// Whether each registered window copies: a result window copies its lines and its values; any
// other copies nothing and offers no menu on its labels.
const ByForm<bool> kCopies = {
    {"Main", false},    {"Conv1", false},    {"Formum", false},     {"Per", false},        {"Util", true},
    {"Linear", true},   {"Linear1", false},  {"Weight", true},      {"Weight1", false},    {"Temp", false},
    {"Temp1", false},   {"different", true}, {"different1", false}, {"different2", false}, {"Liquid", true},
    {"Liquid1", false}, {"Tim", true},       {"Tim1", false},       {"Area", true},        {"Perimeter", true},
    {"Volume", true},   {"Price", true},     {"Circl", true},       {"SciForm", true},     {"Sine", true},
};

QString clipboard() { return QGuiApplication::clipboard()->text(); }

// What Save As wrote, with a line feed where the file has carriage return and line feed.
QString asClipboardText(const QByteArray& saved) { return QString::fromLatin1(saved).replace("\r\n", "\n"); }

// The value and answer labels of a window, as its table marks them.
std::vector<std::string_view> resultLabels(const ChildWindow* w) {
    std::vector<std::string_view> out;
    for (const ControlDef& c : w->def().controls)
        if (c.kind == Kind::Label && has(c.flags, Flag::Result) && w->label(c.name)->isVisible()) out.push_back(c.name);
    return out;
}

// Right-clicks the middle of a label as the desktop does, at the control that lies on top
// there (an empty label may overlap a value), and returns the menu that pops up, or nullptr.
QMenu* rightClick(QWidget* label) {
    QWidget* window = label->window();
    const QPoint at = label->mapTo(window, label->rect().center());
    QWidget* hit = window->childAt(at);
    if (!hit) hit = window;
    const QPoint local = hit->mapFrom(window, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, hit->mapToGlobal(local));
    QApplication::sendEvent(hit, &event);
    QApplication::processEvents();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList texts(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions()) out << a->text();
    return out;
}

QAction* item(const QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

class CopyTest : public UiTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        w = open(GetParam());
        ASSERT_NE(w, nullptr);
        // Every result shows a text of its own, so that a line copied from the wrong label shows.
        for (std::string_view name : resultLabels(w)) w->setCaption(name, "v" + toQString(name));
        QGuiApplication::clipboard()->setText("before");
    }
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        UiTest::TearDown();
    }
    ChildWindow* w = nullptr;
};

TEST_P(CopyTest, CtrlCCopiesTheLinesSaveAsWrites) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_TRUE(w->isAncestorOf(focus));
    key(focus, Qt::Key_C, Qt::ControlModifier);
    const QString copied = clipboard();
    EXPECT_EQ(copied, asClipboardText(saveAs(w)));
    EXPECT_TRUE(copied.contains("v" + toQString(resultLabels(w).front()))) << copied.toStdString();
}

TEST_P(CopyTest, RightClickOnAValueOffersCopyAndCopyAll) {
    const QString lines = asClipboardText(saveAs(w));
    for (std::string_view name : resultLabels(w)) {
        QMenu* menu = rightClick(w->label(name));
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_EQ(texts(menu), QStringList({"Copy", "Copy All"})) << name;
        item(menu, "Copy")->trigger();
        menu->close();
        EXPECT_EQ(clipboard(), "v" + toQString(name));

        menu = rightClick(w->label(name));
        ASSERT_NE(menu, nullptr) << name;
        item(menu, "Copy All")->trigger();
        menu->close();
        EXPECT_EQ(clipboard(), lines) << name;
    }
}

TEST_P(CopyTest, AnEmptyValueHasNothingToCopyAlone) {
    const std::string_view name = resultLabels(w).front();
    w->setCaption(name, QString());
    QMenu* menu = rightClick(w->label(name));
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(item(menu, "Copy")->isEnabled());
    EXPECT_TRUE(item(menu, "Copy All")->isEnabled());
}

TEST_P(CopyTest, OtherLabelsOfferNoMenuAndTheMenusStayFileAndWindow) {
    for (const ControlDef& c : w->def().controls) {
        if (c.kind != Kind::Label || has(c.flags, Flag::Result)) continue;
        // A point that also lies on a value is that value's.
        const QPoint middle = w->label(c.name)->geometry().center();
        bool onAValue = false;
        for (std::string_view v : resultLabels(w)) onAValue |= w->label(v)->geometry().contains(middle);
        if (!onAValue) {
            EXPECT_EQ(rightClick(w->label(c.name)), nullptr) << c.name;
        }
    }
    QStringList menus;
    for (const QMenu* m : w->menus()) menus << m->objectName();
    EXPECT_EQ(menus, QStringList({"mFile", "mWindow"}));
}

INSTANTIATE_TEST_SUITE_P(ResultWindows, CopyTest,
                         ::testing::ValuesIn(formsWhere(kCopies, [](bool copies) { return copies; })),
                         [](const auto& info) { return info.param; });

class Copy : public UiTest {};

TEST_F(Copy, CtrlCInTheConvertersTextBoxCopiesTheResultsOrTheSelection) {
    ChildWindow* util = open("Util");
    QLineEdit* box = util->textBox("Text1");
    type(box, "255");
    key(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(clipboard().contains("Hexadecimal:  FF\n")) << clipboard().toStdString();
    EXPECT_TRUE(clipboard().endsWith("Rounded Decimal:  255\n")) << clipboard().toStdString();
    EXPECT_EQ(box->text(), "255");

    box->setSelection(1, 2);
    key(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "55");
    EXPECT_EQ(box->selectedText(), "55");
}

TEST_F(Copy, CtrlCAfterAFormulaCopiesItsPanel) {
    ChildWindow* area = open("Area");
    script.inputs = {"2"};
    click(area->button("Command1"));
    key(area->button("Command1"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "Radius  2  Formula:\n    PI*R(squared)\n    Answer:\n    12.566370614\n");
}

// Every registered window copies as its entry says: a result window has values to copy (each
// tried by CopyTest), any other leaves the clipboard as it was and offers no menu on a label.
TEST_F(Copy, EveryRegisteredWindowCopiesAsItsEntrySays) {
    for (const auto& [form, copies] : registered(session, kCopies, "the table of copying windows")) {
        SCOPED_TRACE(form);
        ChildWindow* w = open(form);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->results() != nullptr, *copies);
        if (*copies) {
            EXPECT_FALSE(resultLabels(w).empty()) << "a result window shows values";
        } else {
            QGuiApplication::clipboard()->setText("kept");
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            key(focus, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(clipboard(), "kept");
            for (const ControlDef& c : w->def().controls)
                if (c.kind == Kind::Label && w->label(c.name)->isVisible()) {
                    EXPECT_EQ(rightClick(w->label(c.name)), nullptr) << c.name;
                    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
                }
        }
        if (form != "Main") w->closeWindow();
        QApplication::processEvents();
    }
}

}  // namespace
