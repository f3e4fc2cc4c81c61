// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: every control is named by its caption or text; value and
// answer labels are described by their row captions; a text box is named after its caption
// label; element buttons are described by the element's name; the element card is a dialog
// described by the element last chosen, whose text is every line it shows.
#include <QAccessible>
#include <QAccessibleInterface>

#include "elements/core/elements.h"
#include "elements/n.h"
#include "support/fixture.h"

using namespace calcora;
using namespace calcora::testing;

namespace {

QAccessibleInterface* accessible(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
QString nameOf(QObject* o) { return accessible(o)->text(QAccessible::Name); }
QString descriptionOf(QObject* o) { return accessible(o)->text(QAccessible::Description); }

class Accessibility : public UiTest {};

// A label, button or option is named by what it shows; a text box by the label that captions it.
TEST_F(Accessibility, EveryControlIsNamedByItsCaptionOrText) {
    const std::map<std::string, QString> boxNames{
        {"Util", "Number:"},         {"Linear1", "Enter Value:"},    {"Weight1", "Enter Value:"},
        {"Temp1", "Enter Value:"},   {"different1", "Enter Value:"}, {"different2", "Enter Value:"},
        {"Liquid1", "Enter Value:"}, {"Tim1", "Enter Value:"},
    };
    for (const std::string& form : session.registeredForms()) {
        ChildWindow* w = open(form);
        ASSERT_NE(w, nullptr) << form;
        for (const ControlDef& c : w->def().controls) {
            QWidget* control = w->control(c.name);
            if (c.kind == Kind::TextBox) {
                ASSERT_TRUE(boxNames.count(form))
                    << "the text box " << c.name << " of " << form << " has no entry in the table of box names";
                EXPECT_EQ(nameOf(control), boxNames.at(form)) << form << " " << c.name;
            } else {
                EXPECT_EQ(nameOf(control), w->caption(c.name).remove('&')) << form << " " << c.name;
            }
        }
    }
}

TEST_F(Accessibility, ResultLabelsAreNamedByTheirTextAndDescribedByTheirRowCaption) {
    ChildWindow* util = open("Util");
    type(util->textBox("Text1"), "255");
    const std::pair<const char*, const char*> rows[] = {
        {"Label11", "Sine, the number taken in radians"},
        {"Label13", "Cosine, the number taken in radians"},
        {"Label14", "Tangent, the number taken in radians"},
        {"Label12", "ArcTangent, an angle in radians"},
        {"Label17", "Hexadecimal"},
        {"Label18", "Absolute Value"},
        {"Label2", "Rounded Decimal"},
    };
    for (auto [label, description] : rows) {
        EXPECT_EQ(descriptionOf(util->label(label)), description) << label;
        EXPECT_EQ(nameOf(util->label(label)), util->caption(label)) << label;
    }
    EXPECT_EQ(nameOf(util->label("Label17")), "FF");

    const std::tuple<const char*, const char*, const char*> tables[] = {
        {"Linear", "Label28", "Mile"},           {"Linear", "Label18", "Milimeter"},
        {"Weight", "Label16", "Long Ton"},       {"different", "Label46", "Cubic Mile"},
        {"different", "Label28", "Square Mile"}, {"Liquid", "Label16", "Gallon"},
        {"Tim", "Label16", "Millenium"},         {"Temp", "Label5", "Farenheit"},
        {"Temp", "Label10", "Answer"},           {"Volume", "Label20", "Answer"},
        {"Sine", "Label20", "Answer"},           {"SciForm", "Label20", "Answer"},
    };
    for (auto [form, label, description] : tables)
        EXPECT_EQ(descriptionOf(open(form)->label(label)), description) << form << " " << label;
}

// The two halves of 2-D/3-D Measure are told apart by ear: the two "Enter Value...." buttons are
// named alike and described by the heading of their half.
TEST_F(Accessibility, TheEntryButtonsOf2D3DAreDescribedBySquareAndCubic) {
    ChildWindow* w = open("different");
    EXPECT_EQ(nameOf(w->button("Command3")), "Enter Value....");
    EXPECT_EQ(descriptionOf(w->button("Command3")), "Square");
    EXPECT_EQ(nameOf(w->button("Command2")), "Enter Value....");
    EXPECT_EQ(descriptionOf(w->button("Command2")), "Cubic");
    EXPECT_EQ(descriptionOf(open("Linear")->button("Command3")), "");  // a table of one measure says none
}

TEST_F(Accessibility, AFormulasValueLabelsAreDescribedByTheNamesItShows) {
    ChildWindow* area = open("Area");
    script.inputs = {"2"};
    click(area->button("Command1"));
    EXPECT_EQ(descriptionOf(area->label("Label16")), "Radius");
    EXPECT_EQ(nameOf(area->label("Label16")), "2");
    EXPECT_EQ(descriptionOf(area->label("Label20")), "Answer");
    EXPECT_EQ(nameOf(area->label("Label20")), "12.566370614");

    script.inputs = {"3", "5", "2"};
    click(area->label("Label6"));  // Trapezoid
    EXPECT_EQ(descriptionOf(area->label("Label16")), "Base#1");
    EXPECT_EQ(descriptionOf(area->label("Label19")), "Base#2");
    EXPECT_EQ(descriptionOf(area->label("Label18")), "Height");
    EXPECT_EQ(descriptionOf(area->label("Label17")), "");  // row 4 stays empty

    script.inputs = {"4"};
    click(area->label("Label10"));  // Square: the rows it does not fill are blank, and so are their descriptions
    EXPECT_EQ(descriptionOf(area->label("Label16")), "Side");
    EXPECT_EQ(descriptionOf(area->label("Label19")), "");
}

TEST_F(Accessibility, ElementButtonsAreNamedBySymbolAndDescribedByTheElementsName) {
    ChildWindow* per = open("Per");
    int buttons = 0;
    for (const ControlDef& c : per->def().controls) {
        if (c.kind != Kind::Button || c.name == "Command80") continue;
        const Element* e = elementBySymbol(c.caption);
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(nameOf(per->button(c.name)), toQString(e->symbol)) << c.name;
        EXPECT_EQ(descriptionOf(per->button(c.name)), toQString(e->name)) << c.name;
        ++buttons;
    }
    EXPECT_EQ(buttons, kElementCount);
    EXPECT_EQ(descriptionOf(per->findChild<QPushButton*>("Command13")), "Iron");  // Fe
}

// A screen reader tells a dialog's description each time the dialog is activated, as an
// element button activates the card; a label it would name only.
TEST_F(Accessibility, TheElementCardIsADialogTellingTheElementChosenWithATextOfItsPrintedLines) {
    ChildWindow* per = open("Per");
    click(per->button("Command13"));  // Fe
    ElementCard* card = loadedCard(session);
    ASSERT_NE(card, nullptr);
    QAccessibleInterface* iface = accessible(card);
    EXPECT_EQ(iface->role(), QAccessible::Dialog);
    EXPECT_EQ(iface->text(QAccessible::Name), "Table of the Elements");
    EXPECT_EQ(iface->text(QAccessible::Description), card->printed().join('\n'));
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    const QString lines = card->printed().join('\n');
    EXPECT_TRUE(lines.startsWith("Element Name: Iron\nSymbol: Fe\n")) << lines.toStdString();
    EXPECT_EQ(text->characterCount(), lines.size());
    EXPECT_EQ(text->text(0, text->characterCount()), lines);
    EXPECT_EQ(text->text(14, 18), "Iron");

    click(per->button("Command1"));  // H follows on the card
    EXPECT_EQ(text->text(0, text->characterCount()), card->printed().join('\n'));
    EXPECT_TRUE(text->text(0, text->characterCount()).contains("Element Name: Hydrogen"));
    // Told: H, and not Fe again; H in full, though its last lines fall below the card's edge,
    // and so each element chosen after it, whose lines the card no longer shows at all.
    const auto whole = [](int atomicNumber) {
        QStringList lines;
        for (const std::string& line : cardLines(atomicNumber)) lines << QString::fromStdString(line);
        return lines.join('\n');
    };
    EXPECT_EQ(iface->text(QAccessible::Description), whole(1));
    for (auto [button, atomicNumber] : {std::pair{"Command2", 3}, {"Command4", 11}, {"Command105", 66}}) {
        click(per->button(button));
        EXPECT_EQ(iface->text(QAccessible::Description), whole(atomicNumber)) << button;
    }
    EXPECT_FALSE(card->printed().join('\n').contains("Dysprosium"));
}

}  // namespace
