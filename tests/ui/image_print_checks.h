// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What an image print shows of a window, read from the printed image: no buttons, every label
// and line in black on white, and the window on screen as it was before.
#pragma once

#include <QLabel>
#include <algorithm>
#include <string>
#include <vector>

#include "support/fixture.h"

namespace calcora::testing {

class ImagePrintUiTest : public UiTest {
protected:
    // Prints two copies after colouring every label and line red, and checks the printed image:
    // no button in it, every label (but those named to keep their own colour) and every line
    // black, the labels with a text showing it, on white; afterwards the window shows on screen
    // exactly as before, every control and colour put back.
    void expectImagePrint(ChildWindow* w, const std::vector<std::string>& keptLabels = {}) {
        const auto kept = [&](std::string_view name) {
            return std::find(keptLabels.begin(), keptLabels.end(), name) != keptLabels.end();
        };
        const QColor red(255, 0, 0);
        std::vector<std::string_view> buttons, labels;
        for (const ControlDef& c : w->def().controls) {
            if (c.kind == Kind::Button) buttons.push_back(c.name);
            if (c.kind != Kind::Label) continue;
            labels.push_back(c.name);
            QPalette p = w->label(c.name)->palette();
            p.setColor(QPalette::WindowText, red);
            w->label(c.name)->setPalette(p);
        }
        for (const LineDef& l : w->lines()) w->setLineColor(l.name, red);
        QApplication::processEvents();
        const QImage before = w->grab().toImage();

        printer.images.clear();
        script.copies.push_back(2);
        w->action("mPrint")->trigger();
        ASSERT_EQ(printer.images.size(), 2u);
        EXPECT_TRUE(printer.documents.empty());
        const QImage& image = printer.images[0].image;
        const qreal scale = image.devicePixelRatio();
        auto pixels = [&](QWidget* c) {
            const QRect r(c->geometry().topLeft() * scale, c->geometry().size() * scale);
            std::vector<QColor> out;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) out.push_back(image.pixelColor(x, y));
            return out;
        };
        auto reddish = [](const QColor& c) { return c.red() - c.green() > 80; };
        auto dark = [](const QColor& c) { return c.lightness() < 160; };
        for (std::string_view b : buttons) {
            bool anyDark = false;
            for (const QColor& c : pixels(w->control(b))) anyDark |= dark(c);
            EXPECT_FALSE(anyDark) << b << " is hidden in the print";
        }
        for (std::string_view l : labels) {
            bool anyRed = false, anyDark = false;
            for (const QColor& c : pixels(w->label(l))) anyRed |= reddish(c), anyDark |= dark(c);
            if (kept(l)) {
                EXPECT_TRUE(anyRed) << l << " keeps its colour";
                continue;
            }
            EXPECT_FALSE(anyRed) << l << " prints black";
            if (!w->label(l)->text().isEmpty()) {
                EXPECT_TRUE(anyDark) << l << " prints";
            }
        }
        for (const LineDef& line : w->lines()) {
            const QPoint mid = QPoint(px((line.x1 + line.x2) / 2), px((line.y1 + line.y2) / 2)) * scale;
            EXPECT_FALSE(reddish(image.pixelColor(mid))) << line.name << " prints black";
        }
        EXPECT_EQ(image.pixelColor(1, image.height() - 2), QColor(Qt::white)) << "white background";

        QApplication::processEvents();
        EXPECT_EQ(w->grab().toImage(), before) << "the window shows as before the print";
        for (std::string_view b : buttons) EXPECT_TRUE(w->control(b)->isVisible()) << b << " shown again";
        for (std::string_view l : labels)
            EXPECT_EQ(w->label(l)->palette().color(QPalette::WindowText), red) << l << " colour restored";
        for (const LineDef& l : w->lines()) EXPECT_EQ(w->lineColor(l.name), red) << l.name << " colour restored";
    }
};

}  // namespace calcora::testing
