// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text fitting the form's controls share: each draws its whole text.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include "shell/forms/textfit.h"

namespace calcora {

// A control that draws its whole text: with the font its table gives it where the text
// fits its box, otherwise with the narrower or smaller font fitFont chooses. The font is
// chosen again whenever the text or the box changes; the text itself never changes.
class TextFitting {
public:
    virtual ~TextFitting() = default;
    virtual void setTableFont(const QFont& font) = 0;
    virtual void fit() = 0;
};

template <class Base>
class Fitting : public Base, public TextFitting {
public:
    using Base::Base;

    void setTableFont(const QFont& font) override {
        tableFont_ = font;
        fitted_ = false;
        fit();
    }
    void fit() override {
        const QString text = this->text();
        const QSize box = textBox();
        if (fitted_ && text == fittedText_ && box == fittedBox_) return;
        fitted_ = true;
        fittedText_ = text;
        fittedBox_ = box;
        const QFont font = fitFont(tableFont_, text, box, textFlags());
        if (font != this->font()) this->setFont(font);
        textFitted(text, tableFont_, font);
    }

protected:
    virtual QSize textBox() const = 0;  // the room the style gives the text
    virtual int textFlags() const = 0;  // how the text is drawn in it
    virtual void textFitted(const QString& text, const QFont& tableFont, const QFont& font) = 0;

    void resizeEvent(QResizeEvent* event) override {
        Base::resizeEvent(event);
        fit();
    }
    void paintEvent(QPaintEvent* event) override {
        fit();  // also a text set directly on the widget
        Base::paintEvent(event);
    }

private:
    QFont tableFont_;
    bool fitted_ = false;
    QString fittedText_;
    QSize fittedBox_;
};

}  // namespace calcora
