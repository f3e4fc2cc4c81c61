// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Numeric Converter driven through its controls, and its image print.
#include "support/fixture.h"

using namespace calcora;
using namespace calcora::testing;

namespace {

// Types numbers into the converter window and reads its seven results back from their labels.
// SetUp opens a window for each test, which the tests reach through w. The print tests queue a
// copy count or a Cancel in script, look at what arrived in printer, and check that the window has
// its usual look again. An empty copies queue counts as Cancel, so a test that wants a print must
// queue its count first.
class NumericConverterTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        w = open("Util");
    }
    // Clears first, because the box still holds the text of the row before and typing would add to
    // it.
    void enter(const QString& text) {
        w->textBox("Text1")->clear();
        type(w->textBox("Text1"), text);
    }
    QString at(const char* label) const { return w->label(label)->text(); }
    ChildWindow* w = nullptr;
};

// A null result means that its exact figure is not pinned down: the test then only asks that the
// label is not empty.
struct Row {
    const char* typed;
    const char *sine, *cosine, *tangent, *arcTangent, *hex, *absolute, *rounded;
};

// Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and the hexadecimal result
// rounds the same way. Negative numbers appear in 32-bit two's complement: -40000 is 2^32 - 40000
// = FFFF63C0. Leading digits count and the rest is dropped, so 12abc is 12 and abc is 0. Limits
// differ by result: 32001 overflows the rounded one yet still gives 7D01. 1E400 is too large for a
// double, but its arctangent is still half of pi, with the sign of the input.
TEST_F(NumericConverterTest, EveryKeystrokeShowsAllSevenResults) {
    const Row rows[] = {
        {"255", nullptr, nullptr, nullptr, nullptr, "FF", "255", "255"},
        {"2.5", nullptr, nullptr, nullptr, nullptr, "2", "2.5", "2"},
        {"3.5", nullptr, nullptr, nullptr, nullptr, "4", "3.5", "4"},
        {"-1", nullptr, nullptr, nullptr, nullptr, "FFFFFFFF", "1", "-1"},
        {"32001", nullptr, nullptr, nullptr, nullptr, "7D01", "32001", "OverFlow"},
        {"1000000000", "Overflow", "Overflow", "Overflow", "1.5707963257949", "Overflow", "1000000000", "OverFlow"},
        {"-40000", nullptr, nullptr, nullptr, nullptr, "FFFF63C0", "40000", "OverFlow"},
        {"12abc", nullptr, nullptr, nullptr, nullptr, "C", "12", "12"},
        {"abc", "0", "1", "0", "0", "0", "0", "0"},
        {"1E400", "Overflow", "Overflow", "Overflow", "1.5707963267949", "Overflow", "Overflow", "OverFlow"},
        {"-1E400", "Overflow", "Overflow", "Overflow", "-1.5707963267949", "Overflow", "Overflow", "OverFlow"},
        {"&HFF", nullptr, nullptr, nullptr, nullptr, "FF", "255", "255"},
    };
    for (const Row& r : rows) {
        enter(r.typed);
        const std::pair<const char*, const char*> expected[] = {
            {"Label11", r.sine}, {"Label13", r.cosine},   {"Label14", r.tangent}, {"Label12", r.arcTangent},
            {"Label17", r.hex},  {"Label18", r.absolute}, {"Label2", r.rounded},
        };
        for (auto [label, want] : expected) {
            if (want) EXPECT_EQ(at(label), want) << r.typed << " " << label;
            else EXPECT_FALSE(at(label).isEmpty()) << r.typed << " " << label;
        }
        // No input may write to this label, overflowing ones included.
        EXPECT_EQ(at("Label16"), "");
    }
}

// The angles are radians: the four trigonometric results say so where a user looks for more,
// in their tooltips and descriptions, while their captions stay as they are.
TEST_F(NumericConverterTest, TheAngleResultsSayTheyAreRadians) {
    const struct {
        const char* value;
        const char* caption;
        const char* captionText;
        const char* note;
    } angles[] = {
        {"Label11", "Label3", "Sine:", "the number taken in radians"},
        {"Label13", "Label5", "Cosine:", "the number taken in radians"},
        {"Label14", "Label6", "Tangent:", "the number taken in radians"},
        {"Label12", "Label8", "ArcTangent:", "an angle in radians"},
    };
    // Without a result the tooltip is the note alone; with one it is the result followed by the
    // note in brackets.
    for (const auto& a : angles) EXPECT_EQ(w->label(a.value)->toolTip(), a.note) << a.value;  // nothing typed
    type(w->textBox("Text1"), "30");
    for (const auto& a : angles) {
        EXPECT_EQ(w->caption(a.caption), a.captionText);
        EXPECT_EQ(w->label(a.value)->toolTip(), w->caption(a.value) + " (" + a.note + ")") << a.value;
    }
    // Sine of 30 radians; taken as degrees it would be 0.5.
    EXPECT_EQ(w->label("Label11")->toolTip(), "-0.988031624092862 (the number taken in radians)");
    EXPECT_EQ(w->label("Label17")->toolTip(), "1E");  // the other results show their text alone
}

TEST_F(NumericConverterTest, StartsEmptyWithTheFocusInTheTextBox) {
    EXPECT_EQ(QApplication::focusWidget(), w->textBox("Text1"));
    for (const char* l : {"Label11", "Label13", "Label14", "Label12", "Label17", "Label18", "Label2", "Label19"})
        EXPECT_EQ(at(l), "") << l;
    EXPECT_FALSE(w->label("Label19")->isVisible());
}

// An emptied box is not the same as an untouched one: its results are those of zero, cosine 1
// included, where a new window shows blanks.
TEST_F(NumericConverterTest, DeletingTheTextComputesForZero) {
    type(w->textBox("Text1"), "7");
    key(w->textBox("Text1"), Qt::Key_Backspace);
    const char* zero[][2] = {{"Label11", "0"}, {"Label13", "1"}, {"Label14", "0"}, {"Label12", "0"},
                             {"Label17", "0"}, {"Label18", "0"}, {"Label2", "0"}};
    for (auto& [label, want] : zero) EXPECT_EQ(at(label), want) << label;
}

// Reads the label right after each character, so a result lagging one key behind would break the
// list.
TEST_F(NumericConverterTest, RecomputesOncePerKeystroke) {
    QStringList seen;
    for (QChar c : QString("1000")) {
        type(w->textBox("Text1"), c);
        seen << at("Label18");
    }
    EXPECT_EQ(seen, QStringList({"1", "10", "100", "1000"}));
}

TEST_F(NumericConverterTest, ImagePrintPrintsEveryCopyAndRestoresTheLook) {
    type(w->textBox("Text1"), "255");
    const QPalette before = w->palette();
    script.copies.push_back(3);
    w->action("mPrint")->trigger();
    ASSERT_EQ(printer.images.size(), 3u);
    const QImage& image = printer.images[0].image;
    EXPECT_EQ(image.size() / image.devicePixelRatio(), w->size());
    // 15 / 1440 is 1/96, so the print is sized at 96 pixels to the inch: a window 480 pixels wide
    // prints 5 inches wide.
    EXPECT_DOUBLE_EQ(printer.images[0].inches.width(), w->width() * 15 / 1440.0);
    // The print look: white background, no Close button, the typed number as plain text.
    EXPECT_EQ(image.pixelColor(2, image.height() - 3), QColor(Qt::white));
    // The button is back on screen by now, but its geometry still tells which part of the image to
    // search for dark pixels.
    const QRect closeArea(w->button("Command2")->geometry());
    bool anyDark = false;
    for (int y = closeArea.top(); y < closeArea.bottom(); ++y)
        for (int x = closeArea.left(); x < closeArea.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 128) anyDark = true;
    EXPECT_FALSE(anyDark) << "the Close button is hidden in the print";

    // From here on the window itself is checked: what the print look hid is shown again, and
    // Label19 is hidden and empty.
    EXPECT_TRUE(w->button("Command2")->isVisible());
    EXPECT_TRUE(w->textBox("Text1")->isVisible());
    EXPECT_FALSE(w->label("Label19")->isVisible());
    EXPECT_EQ(at("Label19"), "");
    EXPECT_EQ(w->palette().color(QPalette::Window), before.color(QPalette::Window));
    EXPECT_EQ(w->textBox("Text1")->text(), "255");
}

// The scripted printer returns its error before it keeps an image, and the two copies asked for
// lead to one message, not two.
TEST_F(NumericConverterTest, AFailingPrinterStillRestoresTheLook) {
    printer.fails = true;
    script.copies.push_back(2);
    const QColor background = w->palette().color(QPalette::Window);
    w->results()->print();
    EXPECT_TRUE(w->button("Command2")->isVisible());
    EXPECT_TRUE(w->textBox("Text1")->isVisible());
    EXPECT_EQ(w->palette().color(QPalette::Window), background);
    EXPECT_NE(find("Util"), nullptr);
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].title, "Numeric Converter");
    EXPECT_EQ(script.messages[0].text, "The window was not printed: The printer reported an error.");
}

// The dialog count shows that the print got as far as asking, so the missing images come from the
// Cancel.
TEST_F(NumericConverterTest, CancelledPrintPrintsNothing) {
    script.copies.push_back(std::nullopt);
    w->results()->print();
    EXPECT_EQ(script.printDialogs, 1);
    EXPECT_TRUE(printer.images.empty());
}

TEST_F(NumericConverterTest, CloseButtonClosesTheWindow) {
    click(w->button("Command2"));
    EXPECT_EQ(find("Util"), nullptr);
    // Opening the form again must give an empty text box.
    ChildWindow* again = open("Util");
    EXPECT_EQ(again->textBox("Text1")->text(), "");
}

}  // namespace
