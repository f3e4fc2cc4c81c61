// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The forms' option button.
#pragma once

#include <QRadioButton>
#include <QStyleOptionButton>

#include "shell/forms/fitting.h"
#include "shell/forms/focusring.h"
#include "shell/forms/form.h"
#include "shell/forms/optionstyle.h"

namespace calcora {

// An option button that answers a click anywhere in its rectangle, not only on its text.
class OptionButton : public Fitting<QRadioButton> {
public:
    OptionButton(const QString& text, QWidget* parent) : Fitting(text, parent) {
        setStyle(OptionStyle::forApplicationStyle());
    }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    QSize textBox() const override {
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).size();
    }
    int textFlags() const override { return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic; }
    void textFitted(const QString&, const QFont&, const QFont&) override {}
    // The ring goes round the caption, beside the round indicator, and along the option's edges:
    // the caption's descenders reach down nearly to its bottom.
    void paintEvent(QPaintEvent* event) override {
        Fitting::paintEvent(event);
        QStyleOptionButton option;
        initStyleOption(&option);
        QRect ring = rect();
        ring.setLeft(style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this).right() +
                     px(30, zoomOf(this)));
        paintOwnFocusRing(this, ring);
    }
};

}  // namespace calcora
