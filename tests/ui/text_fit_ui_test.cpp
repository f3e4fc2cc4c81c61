// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a window can show is drawn whole at the font its control draws with: the
// captions, the names, values, answers and formula texts of every formula, the pair
// conversions' sentences, every unit of every table, and the longest number forms in
// every result label.
#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "conversions/temp.h"
#include "elements/core/elements.h"
#include "elements/n.h"
#include "formulas/register.h"
#include "start/splash.h"
#include "support/fixture.h"
#include "support/registry.h"

namespace calcora::testing {
namespace {

// The widest texts the number formatting gives, and the answers that are words.
const QStringList kLongTexts{
    "-1.23456789012345E+100",
    "-1.23456789012345E-100",
    "-0.000123456789012345",
    "-123456789012345",
    "Overflow",
    "OverFlow",
    "Division by zero",
};
// Inputs typed into the windows: small ones and those giving the longest forms.
const QStringList kInputs{"1", "7", "-1.23456789012345E+100", "-1.23456789012345E-100", "-0.000123456789012345"};

const ControlDef* defOf(const Form& form, const QString& name) {
    for (const ControlDef& c : form.def().controls)
        if (toQString(c.name) == name) return &c;
    return nullptr;
}

// The rectangle a control draws its text in and how it draws it there, as Qt's label
// and the style's button and option drawing do.
struct TextRoom {
    QRect box;
    int flags;
};

TextRoom roomOf(const Form& form, QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const int m = l->margin();
        return {l->contentsRect().adjusted(m, m, -m, -m),
                static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0)};
    }
    QStyleOptionButton option;
    option.initFrom(w);
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        if (b->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
        const ControlDef* c = defOf(form, w->objectName());
        const bool wraps = c && has(c->flags, Flag::WordWrap);
        return {w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w),
                Qt::AlignCenter | Qt::TextShowMnemonic | (wraps ? Qt::TextWordWrap : 0)};
    }
    return {w->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, w),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic};
}

QString textOf(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    return {};
}

// Every label, button and option of the form whose text does not fit its room.
QStringList cutTexts(const Form& form) {
    QStringList cut;
    for (const ControlDef& c : form.def().controls) {
        if (c.kind == Kind::TextBox) continue;
        QWidget* w = form.control(c.name);
        const QString text = textOf(w);
        const TextRoom room = roomOf(form, w);
        const QRect needed = QFontMetrics(w->font()).boundingRect(room.box, room.flags, text);
        if (needed.width() > room.box.width() || needed.height() > room.box.height())
            cut << QString("%1.%2 \"%3\" needs %4x%5, has %6x%7")
                       .arg(form.objectName(), w->objectName(), text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.box.width())
                       .arg(room.box.height());
    }
    return cut;
}

void expectWhole(const Form* form, const QString& after) {
    ASSERT_NE(form, nullptr) << after.toStdString();
    const QStringList cut = cutTexts(*form);
    EXPECT_TRUE(cut.isEmpty()) << "after " << after.toStdString() << ":\n  " << cut.join("\n  ").toStdString();
}

// A button that asks for inputs: a formula's target or a pair conversion.
struct Asking {
    std::string_view target;
    size_t inputs;
};

std::vector<Asking> asking(const std::vector<FormulaButton>& buttons) {
    std::vector<Asking> out;
    for (const FormulaButton& b : buttons) out.push_back({b.control, b.record->inputs.size()});
    return out;
}

std::vector<Asking> pairAsking() {
    std::vector<Asking> out;
    for (const PairButton& p : pairButtons()) out.push_back({p.button, 1});
    return out;
}

// Every window with what fills its labels: buttons answered with each input, a text box each
// input is typed into, or, for a value-entry dialog, the table it fills.
struct WindowTexts {
    std::vector<Asking> buttons;
    const char* typedInto = nullptr;
    const char* fills = nullptr;
};

ByForm<WindowTexts> everyWindow() {
    return {
        {"Main", {}},
        {"Conv1", {}},
        {"Formum", {}},
        {"Per", {}},
        {"Util", {.typedInto = "Text1"}},
        {"Linear", {}},
        {"Linear1", {.fills = "Linear"}},
        {"different", {}},
        {"different1", {.fills = "different"}},
        {"different2", {.fills = "different"}},
        {"Liquid", {}},
        {"Liquid1", {.fills = "Liquid"}},
        {"Weight", {}},
        {"Weight1", {.fills = "Weight"}},
        {"Tim", {}},
        {"Tim1", {.fills = "Tim"}},
        {"Temp", {pairAsking()}},
        {"Temp1", {}},
        {"Area", {asking(areaButtons())}},
        {"Perimeter", {asking(perimeterButtons())}},
        {"Volume", {asking(volumeButtons())}},
        {"Price", {asking(priceButtons())}},
        {"Circl", {asking(circleButtons())}},
        {"Sine", {asking(sineButtons())}},
        {"SciForm", {asking(scientificButtons())}},
    };
}

class TextFit : public UiTest {
protected:
    // Every registered window with what fills its labels.
    auto windows() const { return registered(session, texts_, "the table of window texts"); }

private:
    const ByForm<WindowTexts> texts_ = everyWindow();
};

TEST_F(TextFit, EveryCaptionIsWholeInEveryWindow) {
    for (const auto& [form, t] : windows()) expectWhole(open(form), "opening " + toQString(form));
    expectWhole(loadCard(session), "loading the element card");
}

TEST_F(TextFit, EveryFormulaAndConversionShowsItsTextsWhole) {
    for (const auto& [name, t] : windows()) {
        const QString form = toQString(name);
        ChildWindow* w = open(name);
        for (const QString& input : kInputs) {
            for (const Asking& b : t->buttons) {
                script.inputs.assign(b.inputs, input);
                click(w->control(b.target));
                expectWhole(w, QString("%1.%2 with %3").arg(form, toQString(b.target), input));
            }
            if (t->typedInto) {
                w->textBox(t->typedInto)->clear();
                type(w->textBox(t->typedInto), input);
                expectWhole(w, QString("%1 typed into %2.%3").arg(input, form, t->typedInto));
            }
        }
    }
}

TEST_F(TextFit, EveryUnitOfEveryTableShowsItsValuesWhole) {
    for (const auto& [form, t] : windows()) {
        if (!t->fills) continue;
        const char* dialogName = form.c_str();
        const char* table = t->fills;
        const int options = static_cast<int>(open(dialogName)->findChildren<QRadioButton*>().size());
        ASSERT_GT(options, 0) << dialogName;
        for (int k = 0; k < options; ++k)
            for (const QString& input : kInputs) {
                ChildWindow* dialog = open(dialogName);
                QRadioButton* option = dialog->findChildren<QRadioButton*>().at(k);
                dialog->textBox("Text1")->setText(input);
                option->setChecked(true);
                click(dialog->button("Command2"));
                expectWhole(find(table), QString("%1 %2 %3").arg(dialogName, option->text(), input));
            }
    }
}

TEST_F(TextFit, TheLongestNumbersAreWholeInEveryResultLabelAndItsTooltip) {
    int resultLabels = 0;
    for (const auto& [name, t] : windows()) {
        const QString form = toQString(name);
        ChildWindow* w = open(name);
        for (const ControlDef& c : w->def().controls) {
            if (!has(c.flags, Flag::Result)) continue;
            ++resultLabels;
            for (const QString& text : kLongTexts) {
                w->setCaption(c.name, text);
                expectWhole(w, QString("%1 in %2.%3").arg(text, form, toQString(c.name)));
                // The whole text, followed by the label's note where it has one.
                const QString tip = w->label(c.name)->toolTip();
                EXPECT_TRUE(tip == text || tip.startsWith(text + " ("))
                    << name << '.' << c.name << ": " << tip.toStdString();
                EXPECT_EQ(w->label(c.name)->text(), text) << name << '.' << c.name;
            }
        }
    }
    EXPECT_GT(resultLabels, 0);
}

// The card prints its lines with its own font from its left edge, one under the other,
// above its Close button.
TEST_F(TextFit, EveryElementCardLineIsWholeAboveTheCardsButton) {
    ElementCard* card = loadCard(session);
    const QFontMetrics metrics(card->font());
    for (int number = 1; number <= 109; ++number) {
        const std::vector<std::string> lines = cardLines(number);
        for (const std::string& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(line)), card->width())
                << "element " << number << ": " << line;
        EXPECT_LE(metrics.height() * static_cast<int>(lines.size()), card->button("Command1")->y())
            << "element " << number;
    }
}

TEST(TextFitStartUp, TheSplashTextsAreWhole) {
    RegisteredSession session;
    MainFrame* frame = startUp(session, 0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Form1" && w->isVisible()) return expectWhole(qobject_cast<Form*>(w), "the splash");
        ADD_FAILURE() << "no splash";
    });
    delete frame;
    QApplication::processEvents();
}

// The forms bring their own font: a desktop with a larger, wider default sans changes nothing.
TEST_F(TextFit, FormsDrawWithLiberationSansWhateverTheDesktopFont) {
    const QFont desktop = QApplication::font();
    QApplication::setFont(QFont("DejaVu Sans", 11));
    ChildWindow* w = open("Linear");
    QApplication::setFont(desktop);
    for (const char* name : {"Label7", "Command3", "Label16"}) {
        const QFontInfo info(w->control(name)->font());
        EXPECT_EQ(info.family(), "Liberation Sans") << name;
        EXPECT_DOUBLE_EQ(info.pointSizeF(), 8.25) << name;
    }
    expectWhole(w, "opening Linear under a wide desktop font");
}

// A text too wide for its box is drawn narrower first, then smaller; the text itself,
// and so what a screen reader says, stays the same.
TEST_F(TextFit, ATooWideTextIsDrawnNarrowerThenSmallerAndReadsTheSame) {
    ChildWindow* w = open("Sine");
    QLabel* value = w->label("Label16");
    const QFont tableFont = value->font();
    w->setCaption("Label16", QString("-1.2345"));
    EXPECT_EQ(value->font(), tableFont);
    w->setCaption("Label16", QString("-1.234567890"));
    EXPECT_EQ(value->font().pointSizeF(), tableFont.pointSizeF());
    EXPECT_LT(value->font().stretch(), 100);
    w->setCaption("Label16", QString("-1.23456789012345E+100"));
    EXPECT_LT(value->font().pointSizeF(), tableFont.pointSizeF());
    EXPECT_EQ(value->text(), "-1.23456789012345E+100");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(value);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "-1.23456789012345E+100");
    w->setCaption("Label16", QString());
    EXPECT_EQ(value->font(), tableFont);
}

}  // namespace
}  // namespace calcora::testing
