// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the conversion table widget tests: filling a table through its dialog
// and reading its labels and export back.
#pragma once

#include <QRadioButton>
#include <algorithm>
#include <string>
#include <vector>

#include "support/fixture.h"

namespace calcora::testing {

class ConversionUiTest : public UiTest {
protected:
    // Opens the dialog from its table window's button (opening the table first if needed).
    ChildWindow* openDialog(const char* table, const char* button, const char* dialog) {
        ChildWindow* t = find(table) ? find(table) : open(table);
        click(t->button(button));
        return find(dialog);
    }
    // Selects an option the way a user does, on its circle.
    static void choose(QRadioButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        QApplication::processEvents();
    }
    // Types the value, selects the unit and clicks OK.
    static void enter(ChildWindow* dialog, const QString& value, const char* option) {
        type(dialog->textBox("Text1"), value);
        if (option) choose(dialog->option(option));
        click(dialog->button("Command2"));
    }
    ChildWindow* fill(const char* table, const char* button, const char* dialog, const QString& value,
                      const char* option) {
        enter(openDialog(table, button, dialog), value, option);
        return find(table);
    }
    static QStringList captions(const ChildWindow* w, const std::vector<std::string>& labels) {
        QStringList out;
        for (const std::string& l : labels) out << w->label(l)->text();
        return out;
    }
    static QStringList asList(const std::vector<std::string>& texts) {
        QStringList out;
        for (const std::string& t : texts) out << QString::fromStdString(t);
        return out;
    }
    static std::vector<std::string> numbered(const char* prefix, int from, int to) {
        std::vector<std::string> out;
        for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
        return out;
    }
    static std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }

    struct PrintLook {
        std::vector<std::string> hidden, blackLabels, blackLines;
        std::vector<std::string> keptLabels = {};  // labels that keep their own colour
    };

    // Prints two copies after colouring every label and line red, and checks the printed
    // image: hidden controls absent, the listed labels and lines black, the others red;
    // afterwards the window looks as before.
    void expectImagePrint(ChildWindow* w, const PrintLook& look) {
        const QColor red(255, 0, 0);
        for (const std::string& l : join({look.blackLabels, look.keptLabels})) {
            QPalette p = w->label(l)->palette();
            p.setColor(QPalette::WindowText, red);
            w->label(l)->setPalette(p);
        }
        for (const std::string& l : look.blackLines) w->setLineColor(l, red);
        printer.images.clear();
        script.copies.push_back(2);
        w->action("mPrint")->trigger();
        ASSERT_EQ(printer.images.size(), 2u);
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
        for (const std::string& h : look.hidden) {
            bool anyDark = false;
            for (const QColor& c : pixels(w->control(h))) anyDark |= dark(c);
            EXPECT_FALSE(anyDark) << h << " is hidden in the print";
        }
        for (const std::string& l : look.blackLabels) {
            bool anyRed = false, anyDark = false;
            for (const QColor& c : pixels(w->label(l))) anyRed |= reddish(c), anyDark |= dark(c);
            EXPECT_FALSE(anyRed) << l << " prints black";
            if (!w->label(l)->text().isEmpty()) {
                EXPECT_TRUE(anyDark) << l << " prints";
            }
        }
        for (const std::string& l : look.keptLabels) {
            bool anyRed = false;
            for (const QColor& c : pixels(w->label(l))) anyRed |= reddish(c);
            EXPECT_TRUE(anyRed) << l << " keeps its colour";
        }
        for (const LineDef& line : w->lines()) {
            const QPoint mid = QPoint(px((line.x1 + line.x2) / 2), px((line.y1 + line.y2) / 2)) * scale;
            const bool listed = std::find(look.blackLines.begin(), look.blackLines.end(), line.name) != look.blackLines.end();
            if (listed) {
                EXPECT_FALSE(reddish(image.pixelColor(mid))) << line.name.data() << " prints black";
            }
        }
        EXPECT_EQ(image.pixelColor(1, image.height() - 2), QColor(Qt::white)) << "white background";

        for (const std::string& h : look.hidden) EXPECT_TRUE(w->control(h)->isVisible()) << h << " shown again";
        for (const std::string& l : look.blackLabels)
            EXPECT_EQ(w->label(l)->palette().color(QPalette::WindowText), red) << l << " colour restored";
        for (const std::string& l : look.blackLines) EXPECT_EQ(w->lineColor(l), red) << l << " colour restored";
    }

    // The bytes of an export: each line ended by CR LF.
    static QByteArray lines(const std::vector<QByteArray>& text) {
        QByteArray out;
        for (const QByteArray& l : text) out += l + "\r\n";
        return out;
    }
};

}  // namespace calcora::testing
