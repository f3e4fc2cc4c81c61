// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How every window prints: not at all, its image (no buttons, black on white, the window on
// screen unchanged), or its lines (what Save As writes).
#include "image_print_checks.h"
#include "support/registry.h"

using namespace calcora;
using namespace calcora::testing;

namespace {

// How each registered window prints, and the labels of an image print that keep their colour.
struct Print {
    PrintStyle style = PrintStyle::None;
    std::vector<std::string> keptLabels = {};
};

const ByForm<Print> kPrints = {
    {"Main", {}},
    {"Conv1", {}},
    {"Formum", {}},
    {"Per", {}},
    {"Util", {PrintStyle::Image}},
    {"Linear", {PrintStyle::Image}},
    {"Linear1", {}},
    {"Weight", {PrintStyle::Image}},
    {"Weight1", {}},
    {"Temp", {}},
    {"Temp1", {}},
    {"different", {PrintStyle::Image}},
    {"different1", {}},
    {"different2", {}},
    // Quart's and Pint's unit labels are left out of the black, as they always were.
    {"Liquid", {PrintStyle::Image, {"Label57", "Label58"}}},
    {"Liquid1", {}},
    {"Tim", {PrintStyle::Image}},
    {"Tim1", {}},
    {"Area", {PrintStyle::Line}},
    {"Perimeter", {PrintStyle::Line}},
    {"Volume", {PrintStyle::Line}},
    {"Price", {PrintStyle::Line}},
    {"Circl", {PrintStyle::Line}},
    {"SciForm", {PrintStyle::Line}},
    {"Sine", {PrintStyle::Line}},
};

class PrintLookTest : public ImagePrintUiTest {};

// Every registered window prints as its entry says: a window that does not print has no
// Print; an image print, of a window whose every label shows a text, has no button in it and
// every label and line black; a line print is one document of the lines Save As writes.
TEST_F(PrintLookTest, EveryRegisteredWindowPrintsAsItsEntrySays) {
    for (const auto& [form, print] : registered(session, kPrints, "the table of prints")) {
        SCOPED_TRACE(form);
        ChildWindow* w = open(form);
        ASSERT_NE(w, nullptr);
        QAction* action = w->action("mPrint");
        EXPECT_EQ(action != nullptr, print->style != PrintStyle::None);
        printer.images.clear();
        printer.documents.clear();
        if (action && print->style == PrintStyle::Image) {
            for (const ControlDef& c : w->def().controls)
                if (c.kind == Kind::TextBox) type(w->textBox(c.name), "8");
            for (const ControlDef& c : w->def().controls)
                if (c.kind == Kind::Label && w->label(c.name)->isVisible() && w->caption(c.name).isEmpty())
                    w->setCaption(c.name, QString("8"));
            expectImagePrint(w, print->keptLabels);
        } else if (action && print->style == PrintStyle::Line) {
            const QImage before = w->grab().toImage();
            QStringList saved = QString::fromLatin1(saveAs(w)).split("\r\n");
            if (!saved.isEmpty() && saved.back().isEmpty()) saved.removeLast();  // after the last line's end
            script.copies.push_back(1);
            action->trigger();
            ASSERT_EQ(printer.documents.size(), 1u);
            EXPECT_EQ(printer.documents[0], saved);
            EXPECT_TRUE(printer.images.empty());
            EXPECT_EQ(w->grab().toImage(), before);
        }
        if (form != "Main") w->closeWindow();
        QApplication::processEvents();
    }
}

}  // namespace
