// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The forms' label.
#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "shell/forms/fitting.h"

namespace calcora {

// A label; a result label also shows its whole text as its tooltip, followed by its note in
// parentheses where it has one (the note alone while the label is empty). A line drawn smaller
// keeps the baseline of the table's font, so that it stands on one line with its row.
class FittingLabel : public Fitting<QLabel> {
public:
    FittingLabel(const QString& text, bool result, QWidget* parent) : Fitting(text, parent), result_(result) {}

    void setNote(const QString& note) {
        note_ = note;
        showToolTip(text());
    }

protected:
    QSize textBox() const override { return size(); }
    int textFlags() const override { return static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0); }
    void textFitted(const QString& text, const QFont& tableFont, const QFont& font) override {
        showToolTip(text);
        const int drop = QFontMetrics(tableFont).ascent() - QFontMetrics(font).ascent();
        setContentsMargins(0, !wordWrap() && (alignment() & Qt::AlignTop) ? std::max(0, drop) : 0, 0, 0);
    }

private:
    void showToolTip(const QString& text) {
        if (!result_) return;
        if (note_.isEmpty()) setToolTip(text);
        else setToolTip(text.isEmpty() ? note_ : text + " (" + note_ + ")");
    }

    bool result_;
    QString note_;
};

}  // namespace calcora
