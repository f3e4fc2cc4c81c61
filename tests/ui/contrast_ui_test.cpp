// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast as a person sees it, measured from the pixels of every window rendered at 1x and 2x on
// the desktop's palette, a dark one and two of high contrast: text and the title bars' captions
// at least 4.5:1 against what they stand on, every control's boundary and state (a button's and a
// text box's border, an option's circle and dot, the title-bar glyphs) at least 3:1 against both
// its sides. The element card keeps its white surface and black text.
#include <QMdiSubWindow>
#include <QStyleOptionButton>
#include <QStyleOptionTitleBar>
#include <cstdio>
#include <map>

#include "elements/n.h"
#include "shell/core/contrast.h"
#include "shell/windows/titlebar.h"
#include "support/fixture.h"
#include "support/palettes.h"

namespace calcora::testing {
namespace {

Rgb rgb(QRgb c) { return {qRed(c), qGreen(c), qBlue(c)}; }
Rgb rgb(const QColor& c) { return {c.red(), c.green(), c.blue()}; }

QRect onDevice(const QRect& r, qreal scale) {
    return QRectF(QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale).toAlignedRect();
}

// The strongest contrast of a pixel in `box` (device pixels) against `ground`: a text's ink.
double inkContrast(const QImage& image, const QRect& box, Rgb ground) {
    double best = 1;
    const QRect in = box & image.rect();
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            best = std::max(best, contrastRatio(rgb(image.pixel(x, y)), ground));
    return best;
}

// Along a line of pixels crossing a boundary, the pixel standing out best from both sides:
// the least of its two contrasts, at the pixel where that is greatest.
double boundaryContrast(const QImage& image, QPoint from, QPoint to, Rgb outside, Rgb inside) {
    double best = 1;
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    for (int i = 0; i <= steps; ++i) {
        const QPoint p = from + (to - from) * i / std::max(1, steps);
        if (!image.rect().contains(p)) continue;
        const Rgb c = rgb(image.pixel(p));
        best = std::max(best, std::min(contrastRatio(c, outside), contrastRatio(c, inside)));
    }
    return best;
}

struct NamedPalette {
    const char* name;
    QPalette palette;
};

class Contrast : public UiTest {
protected:
    void TearDown() override {
        QApplication::setPalette(saved_);
        UiTest::TearDown();
        // The lowest figures met, for the record.
        for (const auto& [what, figure] : lowest_) std::printf("lowest %s: %.2f:1\n", what.c_str(), figure);
    }
    std::vector<NamedPalette> palettes() const {
        return {{"default", saved_},
                {"dark", darkPalette()},
                {"white on black", whiteOnBlackPalette()},
                {"black on white", blackOnWhitePalette()}};
    }
    static QImage rendered(QWidget* w, qreal scale) {
        QImage image(w->size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(w->palette().color(QPalette::Window));
        w->render(&image);
        image.setDevicePixelRatio(1);  // measured in device pixels from here
        return image;
    }
    void expectAtLeast(double figure, double wanted, const std::string& what, const std::string& where) {
        EXPECT_GE(figure, wanted) << what << " of " << where;
        double& low = lowest_.try_emplace(palette_ + ", " + what, figure).first->second;
        low = std::min(low, figure);
    }

    // A button's or text box's border on each side, its face or box colour inside it and what lies
    // round it outside, and its text against its face.
    void checkBox(const QImage& image, QWidget* control, qreal scale, Rgb window, const std::string& where) {
        const QRect r = onDevice(control->geometry(), scale);
        const int reach = static_cast<int>(4 * scale);
        // The face: the colour most of the inside has (a caption covers less of it).
        const Rgb face = [&] {
            std::map<QRgb, int> count;
            const QRect in = r.adjusted(reach / 2, reach / 2, -reach / 2, -reach / 2) & image.rect();
            for (int y = in.top(); y <= in.bottom(); ++y)
                for (int x = in.left(); x <= in.right(); ++x) ++count[image.pixel(x, y)];
            return rgb(std::ranges::max_element(count, {}, [](const auto& e) { return e.second; })->first);
        }();
        const struct {
            QPoint edge, out;
        } sides[] = {
            {{r.left(), r.center().y()}, {-1, 0}},
            {{r.right(), r.center().y()}, {1, 0}},
            {{r.center().x(), r.top()}, {0, -1}},
            {{r.center().x(), r.bottom()}, {0, 1}},
        };
        // What lies on each side of an edge: the commonest colour along a line beside the edge's
        // middle third, outside it (the window, or a neighbouring control's face) and inside it.
        const auto along = [&](QPoint middle, QPoint direction, int half) {
            std::map<QRgb, int> count;
            for (int i = -half; i <= half; ++i)
                if (const QPoint p = middle + direction * i; image.rect().contains(p)) ++count[image.pixel(p)];
            if (count.empty()) return window;
            return rgb(std::ranges::max_element(count, {}, [](const auto& e) { return e.second; })->first);
        };
        for (const auto& [edge, out] : sides) {
            // Half the reach inside: a caption may come near its sides.
            const QPoint outer = edge + out * reach, inner = edge - out * (reach / 2);
            if (!image.rect().contains(outer)) continue;  // the window's own edge: nothing round it
            const QPoint across(out.y() != 0, out.x() != 0);
            const int half = (out.x() ? r.height() : r.width()) / 6;
            const Rgb outside = along(edge + out * (reach / 2), across, half);
            // The face where the caption keeps clear of the edge; a shade of it may lie nearer the border.
            Rgb inside = along(inner, across, half);
            if (contrastRatio(inside, face) >= 1.5) inside = face;
            expectAtLeast(boundaryContrast(image, outer, inner, outside, inside), 3, "boundary", where);
        }
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(control)) text = b->text();
        if (!text.trimmed().isEmpty())
            expectAtLeast(inkContrast(image, r.adjusted(reach, reach / 2, -reach, -reach / 2), face), 4.5, "text",
                          where);
    }

    // An option's circle against the window round it and the box colour in it, its dot when it is
    // selected, and its caption.
    void checkOption(const QImage& image, QRadioButton* option, qreal scale, const std::string& where) {
        QStyleOptionButton o;
        o.initFrom(option);
        o.rect = option->rect();
        const QRect indicator =
            option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, option).translated(option->pos());
        const QRect contents =
            option->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, option).translated(option->pos());
        const QPalette& p = option->palette();
        const Rgb window = rgb(p.color(QPalette::Window)), base = rgb(p.color(QPalette::Base));
        const QRect box = onDevice(indicator, scale);
        expectAtLeast(boundaryContrast(image, {box.left() - 1, box.center().y()}, box.center(), window, base), 3,
                      "option circle", where);
        if (option->isChecked())
            expectAtLeast(contrastRatio(rgb(image.pixel(box.center())), base), 3, "option dot", where);
        if (!option->text().trimmed().isEmpty())
            expectAtLeast(inkContrast(image, onDevice(contents, scale), window), 4.5, "text", where);
    }

    // Every control of a form.
    void checkForm(Form* form, const std::string& name) {
        const Rgb window = rgb(form->palette().color(QPalette::Window));
        // One option selected, to be measured too.
        QRadioButton* selected = nullptr;
        for (const ControlDef& c : form->def().controls)
            if (c.kind == Kind::Option && !selected) (selected = form->option(c.name))->setChecked(true);
        for (qreal scale : {1.0, 2.0}) {
            // A number typed in every text box, against the box colour.
            for (const ControlDef& c : form->def().controls)
                if (c.kind == Kind::TextBox) form->textBox(c.name)->setText("8");
            const QImage typed = rendered(form, scale);
            for (const ControlDef& c : form->def().controls)
                if (c.kind == Kind::TextBox) {
                    QLineEdit* box = form->textBox(c.name);
                    box->clear();
                    expectAtLeast(inkContrast(typed, onDevice(box->geometry().adjusted(3, 3, -3, -3), scale),
                                              rgb(box->palette().color(QPalette::Base))),
                                  4.5, "text", name + " " + std::string(c.name));
                }
            const QImage image = rendered(form, scale);
            for (const ControlDef& c : form->def().controls) {
                QWidget* control = form->control(c.name);
                if (!control->isVisibleTo(form)) continue;
                const std::string where = name + " " + std::string(c.name) + (scale == 1 ? " 1x" : " 2x");
                switch (c.kind) {
                case Kind::Label: {
                    auto* label = static_cast<QLabel*>(control);
                    if (label->text().trimmed().isEmpty()) break;
                    // Where the text is drawn: drawn lines keep clear of it.
                    const QRect ink = QFontMetrics(label->font())
                                          .boundingRect(
                                              label->contentsRect(),
                                              int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                                              label->text())
                                          .translated(label->pos()) &
                                      label->geometry();
                    expectAtLeast(inkContrast(image, onDevice(ink, scale), window), 4.5, "text", where);
                    break;
                }
                case Kind::Button:
                case Kind::TextBox: checkBox(image, control, scale, window, where); break;
                case Kind::Option: checkOption(image, static_cast<QRadioButton*>(control), scale, where); break;
                }
            }
        }
        if (selected) selected->setAutoExclusive(false), selected->setChecked(false), selected->setAutoExclusive(true);
    }

    // A title bar, active and not: its caption 4.5:1, its buttons' glyphs 3:1, against the bar.
    void checkTitleBar(QMdiSubWindow* sub, const std::string& where) {
        for (qreal scale : {1.0, 2.0}) {
            const QImage image = rendered(sub, scale);
            const QRect caption = onDevice(titleCaption(sub).rect, scale);
            const std::string at = where + (scale == 1 ? " 1x" : " 2x");
            double text = 1, glyphs = 1;
            for (int y = caption.top(); y <= caption.bottom(); ++y) {
                const Rgb bar = rgb(image.pixel(caption.left(), y));  // the margin left of the caption
                text = std::max(text, inkContrast(image, QRect(caption.left(), y, caption.width(), 1), bar));
                glyphs = std::max(glyphs, inkContrast(image, QRect(caption.right() + 1, y, image.width(), 1), bar));
            }
            expectAtLeast(text, 4.5, "caption", at);
            if (sub->windowFlags() & Qt::WindowSystemMenuHint) expectAtLeast(glyphs, 3, "title-bar glyph", at);
        }
    }

    QPalette saved_ = QApplication::palette();
    std::string palette_;
    std::map<std::string, double> lowest_;
};

TEST_F(Contrast, EveryControlOfEveryWindowOnEveryPalette) {
    for (const auto& [name, palette] : palettes()) {
        SCOPED_TRACE(name);
        palette_ = name;
        QApplication::setPalette(palette);
        QApplication::processEvents();
        for (const std::string& form : session.registeredForms()) {
            ChildWindow* w = open(form);
            ASSERT_NE(w, nullptr) << form;
            if (w->subWindow()->isMaximized()) w->subWindow()->showNormal();  // the periodic table
            QApplication::processEvents();
            checkForm(w, form);
            checkTitleBar(w->subWindow(), form + " active");
            if (form != "Main") {
                frame->area()->setActiveSubWindow(find("Main")->subWindow());
                QApplication::processEvents();
                checkTitleBar(w->subWindow(), form + " inactive");
                w->closeWindow();
            }
            QApplication::processEvents();
        }
    }
}

TEST_F(Contrast, TheCardIsWhiteWithBlackTextAndItsCloseStandsOut) {
    for (const auto& [name, palette] : palettes()) {
        SCOPED_TRACE(name);
        palette_ = name;
        QApplication::setPalette(palette);
        open("Per");
        click(find("Per")->button("Command1"));
        ElementCard* card = loadedCard(session);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_EQ(card->palette().color(QPalette::WindowText), QColor(Qt::black));
        for (qreal scale : {1.0, 2.0}) {
            const QImage image = rendered(card, scale);
            const QRect firstLine(0, 0, card->width(), QFontMetrics(card->font()).height());
            expectAtLeast(inkContrast(image, onDevice(firstLine, scale), {255, 255, 255}), 4.5, "text", "card");
            checkBox(image, card->button("Command1"), scale, {255, 255, 255}, "card Close");
        }
        card->close();
        find("Per")->closeWindow();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace calcora::testing
