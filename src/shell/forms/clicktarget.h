// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A label that acts as a button (a shape's name in the Area and Perimeter windows): a click
// runs its handler, and so do Space and Enter while it has the focus; the arrow keys go round
// the labels of its group; a screen reader meets a push button named by its caption, whose
// press action is the click.
#pragma once

#include <QLabel>
#include <QObject>
#include <functional>
#include <vector>

namespace calcora {

class ClickTarget : public QObject {
    Q_OBJECT
public:
    explicit ClickTarget(QLabel* label);           // owned by the label; gives it the focus policy
    static ClickTarget* of(const QObject* label);  // nullptr for any other widget

    QLabel* label() const { return label_; }
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    // The labels the arrow keys go round, this one among them, in their order.
    void setGroup(std::vector<QLabel*> group) { group_ = std::move(group); }
    void click() const;  // what a click on the label does

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(int by) const;

    QLabel* label_;
    std::function<void()> handler_;
    std::vector<QLabel*> group_;
    int pressedKey_ = 0;  // Space or Enter, down on the label and not yet released
};

}  // namespace calcora
