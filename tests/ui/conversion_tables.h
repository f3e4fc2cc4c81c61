// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the conversion table widget tests: filling a table through its dialog
// and reading its labels and export back.
#pragma once

#include <QRadioButton>
#include <algorithm>
#include <string>
#include <vector>

#include "image_print_checks.h"

namespace calcora::testing {

class ConversionUiTest : public ImagePrintUiTest {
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

    // The bytes of an export: each line ended by CR LF.
    static QByteArray lines(const std::vector<QByteArray>& text) {
        QByteArray out;
        for (const QByteArray& l : text) out += l + "\r\n";
        return out;
    }
};

}  // namespace calcora::testing
