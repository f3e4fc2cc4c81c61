// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The focus ring as a user sees it: rendered with and without the focus, at 1x and 2x, on a
// light and a dark palette, its pixels must stand out 3:1 from how they look unfocused and from
// the pixels round them (a drawn line may cross it), on every side of the control, also on the
// control that has the focus when its window opens.
#include <QImage>
#include <cstdlib>

#include "elements/n.h"
#include "shell/core/contrast.h"
#include "shell/forms/focusring.h"
#include "support/fixture.h"

namespace calcora::testing {
namespace {

// A palette from its colours: window, text, base (text boxes), button, highlight.
QPalette paletteOf(QColor window, QColor text, QColor base, QColor button, QColor highlight) {
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, highlight);
    return p;
}

struct NamedPalette {
    const char* name;
    QPalette palette;
};

std::vector<NamedPalette> palettes() {
    return {
        {"the desktop's light one", QApplication::palette()},
        {"a dark one", paletteOf(QColor(49, 54, 59), QColor(239, 240, 241), QColor(35, 38, 41), QColor(49, 54, 59),
                                 QColor(61, 174, 233))},
    };
}

Rgb rgb(QRgb c) { return {qRed(c), qGreen(c), qBlue(c)}; }

class FocusRing : public UiTest {
protected:
    void TearDown() override {
        QApplication::setPalette(saved_);
        UiTest::TearDown();
    }

    // The window round `control` (the ring and a margin beyond it) as drawn at `scale`.
    static QImage shot(QWidget* control, qreal scale) {
        QWidget* window = control->parentWidget();
        const QRect area = focusRingAround(control->geometry()).adjusted(-2, -2, 2, 2) & window->rect();
        QImage image(area.size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(window->palette().color(QPalette::Window));
        window->render(&image, QPoint(), QRegion(area));
        return image;
    }

    // Checks the ring of `control`, which has the focus, at both scales.
    static void checkRing(QWidget* control) {
        QApplication::processEvents();
        ASSERT_TRUE(control->hasFocus()) << control->objectName().toStdString();
        for (qreal scale : {1.0, 2.0}) {
            SCOPED_TRACE(scale == 1 ? "1x" : "2x");
            control->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            const QImage on = shot(control, scale);
            control->clearFocus();
            QApplication::processEvents();
            const QImage off = shot(control, scale);
            checkPixels(on, off, control, scale);
            control->setFocus(Qt::OtherFocusReason);
        }
    }

    // The ring must have 3:1 against how its pixels look unfocused, be at least two pixels thick
    // on each side of the control, and have 3:1 against the unchanged pixels beside it.
    static void checkPixels(const QImage& on, const QImage& off, QWidget* control, qreal scale) {
        ASSERT_EQ(on.size(), off.size());
        const auto* form = qobject_cast<Form*>(control->parentWidget());
        ASSERT_NE(form, nullptr);
        const QColor lines = form->windowLineColor().isValid() ? form->windowLineColor()
                                                               : form->palette().color(QPalette::WindowText);
        const int w = on.width(), h = on.height();
        // A pixel of a drawn line: its colour, or on a slanting line's antialiased edge a blend of
        // it with the window's colour.
        const QColor ground = form->palette().color(QPalette::Window);
        auto onLine = [&](QRgb c) {
            const int channels[3][3] = {{qRed(c), ground.red(), lines.red()},
                                        {qGreen(c), ground.green(), lines.green()},
                                        {qBlue(c), ground.blue(), lines.blue()}};
            double share = -1;
            for (const auto& [pixel, from, to] : channels) {
                if (from == to) {
                    if (std::abs(pixel - from) > 2) return false;
                    continue;
                }
                const double t = double(pixel - from) / (to - from);
                if (t < 0.05 || t > 1.02) return false;
                if (share >= 0 && std::abs(t - share) > 0.05) return false;
                share = t;
            }
            return share >= 0;
        };
        // The ring: the pixels that took its colour. (Once the keyboard was used the style adds a
        // mark of its own, in a weaker blue: that is no part of it.)
        const QRgb ringColor = focusRingColor(control->palette()).rgb();
        std::vector<bool> strong(static_cast<size_t>(w * h));
        auto at = [w](int x, int y) { return static_cast<size_t>(y * w + x); };
        int faint = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (on.pixel(x, y) != ringColor || off.pixel(x, y) == ringColor) continue;
                strong[at(x, y)] = true;
                if (onLine(off.pixel(x, y))) continue;  // over a drawn line
                if (contrastRatio(rgb(on.pixel(x, y)), rgb(off.pixel(x, y))) < 3) ++faint;
            }
        EXPECT_EQ(faint, 0) << "ring pixels under 3:1 against their unfocused look";

        // Across the control's middle, from each edge of the picture to the middle: a run of
        // indicator pixels at least two pixels thick.
        const int thick = static_cast<int>(kFocusRingWidth * scale);
        auto runFrom = [&](int x, int y, int dx, int dy) {
            int longest = 0, run = 0;
            for (int i = 0; i < (dx ? w : h) / 2; ++i, x += dx, y += dy) {
                run = strong[at(x, y)] ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            return longest;
        };
        const int midX = w / 2, midY = h / 2;
        EXPECT_GE(runFrom(0, midY, 1, 0), thick) << "left side";
        EXPECT_GE(runFrom(w - 1, midY, -1, 0), thick) << "right side";
        EXPECT_GE(runFrom(midX, 0, 0, 1), thick) << "top";
        EXPECT_GE(runFrom(midX, h - 1, 0, -1), thick) << "bottom";

        // Whether a pixel lies outside the control, on what surrounds it.
        const QRect area = focusRingAround(control->geometry()).adjusted(-2, -2, 2, 2) & form->rect();
        auto outside = [&](int x, int y) {
            return !control->geometry().contains(area.topLeft() +
                                                 QPointF((x + 0.5) / scale, (y + 0.5) / scale).toPoint());
        };
        int weak = 0, besides = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!strong[at(x, y)]) continue;
                const std::pair<int, int> near[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (auto [nx, ny] : near) {
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || strong[at(nx, ny)]) continue;
                    if (on.pixel(nx, ny) != off.pixel(nx, ny)) continue;  // the style's own mark
                    // A drawn line crossing the ring, or outside the control a border of the line
                    // colour's shade that its edge meets (a neighbouring element button's: they overlap).
                    if (QColor(on.pixel(nx, ny)) == lines || (outside(nx, ny) && onLine(on.pixel(nx, ny)))) continue;
                    ++besides;
                    if (contrastRatio(rgb(on.pixel(x, y)), rgb(on.pixel(nx, ny))) < 3) ++weak;
                }
            }
        // Where a glyph's soft edge or the rounded corner of the style's border touches the ring,
        // a few pixels beside it are half tones: nearly all must have 3:1.
        EXPECT_GT(besides, 0);
        EXPECT_LE(weak * 20, besides) << weak << " of " << besides << " pixels beside the ring of "
                                      << control->objectName().toStdString() << " under 3:1";
    }

    QPalette saved_ = QApplication::palette();
};

// A button, an option, a text box, a shape name, an element button between its neighbours and
// the element card's Close, each given the focus as a user gives it.
TEST_F(FocusRing, EveryKindOfControlShowsItsRing) {
    const std::pair<const char*, const char*> controls[] = {
        {"Formum", "Command1"}, {"Conv1", "Option4"},   {"Linear1", "Text1"},    {"Linear1", "Option8"},
        {"Area", "Label6"},     {"Area", "Label4"},     {"Perimeter", "Label9"}, {"Per", "Command13"},
        {"Util", "Text1"},      {"Linear", "Command3"},
    };
    for (const auto& [name, palette] : palettes()) {
        SCOPED_TRACE(name);
        QApplication::setPalette(palette);
        for (auto [form, control] : controls) {
            SCOPED_TRACE(std::string(form) + " " + control);
            ChildWindow* w = open(form);
            QWidget* c = w->control(control);
            c->setFocus(Qt::TabFocusReason);
            checkRing(c);
            // Once the keyboard was used the style marks the focus too; the ring still stands out.
            w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            checkRing(c);
            w->window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
            if (std::string(form) != "Main") w->closeWindow();
        }
        // The element card's Close, on the card's white surface.
        open("Per")->button("Command1")->click();
        ElementCard* card = loadedCard(session);
        ASSERT_NE(card, nullptr);
        SCOPED_TRACE("n Command1");
        QWidget* close = card->control("Command1");
        card->activateWindow();
        close->setFocus(Qt::TabFocusReason);
        checkRing(close);
        card->close();
    }
}

// The control with the focus when a window opens shows it at once, before any key.
TEST_F(FocusRing, TheFocusAWindowOpensWithShowsAtOnce) {
    for (const auto& [name, palette] : palettes()) {
        SCOPED_TRACE(name);
        QApplication::setPalette(palette);
        QWidget* formulas = find("Main")->control("Command2");
        ASSERT_EQ(QApplication::focusWidget(), formulas);
        checkRing(formulas);
        for (const char* form : {"Area", "Linear1"}) {
            ChildWindow* w = open(form);
            checkRing(QApplication::focusWidget());
            w->closeWindow();
        }
    }
}

}  // namespace
}  // namespace calcora::testing
