// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The forms' command button.
#pragma once

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "shell/forms/fitting.h"
#include "shell/forms/focusring.h"

namespace calcora {

// Return and the keypad's Enter, without other modifiers.
inline bool isEnterKey(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & ~Qt::KeypadModifier);
}

// A command button; a wrapping one breaks its caption onto further lines where it is wider than the button.
// Enter presses it as Space does: down with the key, clicked on its release. No button is a
// default button, so Enter elsewhere in a window presses none.
class FittingButton : public Fitting<QPushButton> {
public:
    FittingButton(const QString& text, bool wrap, QWidget* parent) : Fitting(text, parent), wrap_(wrap) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!isEnterKey(event)) return Fitting::keyPressEvent(event);
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", event->isAutoRepeat());
        Fitting::keyPressEvent(&space);
        event->setAccepted(space.isAccepted());
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (!isEnterKey(event)) return Fitting::keyReleaseEvent(event);
        QKeyEvent space(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ", event->isAutoRepeat());
        Fitting::keyReleaseEvent(&space);
        event->setAccepted(space.isAccepted());
    }
    QSize textBox() const override {
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).size();
    }
    int textFlags() const override { return Qt::AlignCenter | Qt::TextShowMnemonic | (wrap_ ? Qt::TextWordWrap : 0); }
    void textFitted(const QString&, const QFont&, const QFont&) override {}
    // The ring lies over the border: a button overlapping its neighbours (the periodic table's)
    // comes in front of them while it has the focus, so that they cover none of it, and goes
    // back to its place among them after.
    void focusInEvent(QFocusEvent* event) override {
        const QObjectList& siblings = parentWidget()->children();
        const qsizetype at = siblings.indexOf(this);
        above_ = nullptr;
        for (qsizetype i = at + 1; i < siblings.size() && !above_; ++i) above_ = qobject_cast<QWidget*>(siblings[i]);
        raise();
        Fitting::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        if (above_) stackUnder(above_);
        Fitting::focusOutEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        if (!wrap_) {
            Fitting::paintEvent(event);
            return paintOwnFocusRing(this);
        }
        fit();
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        painter.drawItemText(contents, textFlags(), palette(), isEnabled(), text(), QPalette::ButtonText);
        painter.end();
        paintOwnFocusRing(this);
    }

private:
    bool wrap_;
    QPointer<QWidget> above_;  // the control in front of it before it took the focus
};

}  // namespace calcora
