// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The forms' text box.
#pragma once

#include <QLineEdit>

#include "shell/forms/focusring.h"

namespace calcora {

class TextBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        paintOwnFocusRing(this);
    }
};

}  // namespace calcora
