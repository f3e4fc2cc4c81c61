// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What an image print changes on a window while its image is printed (the form's print set:
// hidden controls, black labels and lines, text boxes shown as labels), on white.
#pragma once

#include <QColor>
#include <QPalette>
#include <QPointer>
#include <tuple>
#include <vector>

#include "shell/forms/form.h"

namespace calcora {

// Puts the print look on a window and takes it off again, whatever happens in between.
class PrintLook {
public:
    PrintLook(Form& form, const PrintSet& set);
    ~PrintLook();
    PrintLook(const PrintLook&) = delete;
    PrintLook& operator=(const PrintLook&) = delete;

private:
    Form& form_;
    QPointer<QWidget> focus_;
    QPalette background_;
    bool autoFill_;
    std::vector<QWidget*> hidden_;
    std::vector<std::pair<QLabel*, QPalette>> labels_;
    std::vector<std::tuple<QLabel*, QString, bool>> asLabels_;  // label, its text, whether it showed
    std::vector<std::pair<std::string, QColor>> lines_;
    QColor windowLines_;
};

}  // namespace calcora
