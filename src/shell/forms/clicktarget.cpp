// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Labels that act as buttons, for the mouse, the keyboard and screen readers.
#include "shell/forms/clicktarget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "shell/forms/focusring.h"
#include "shell/forms/formzoom.h"

namespace calcora {
namespace {

// A push button to assistive technology, named by the label's text; its press action clicks.
class ClickTargetAccessible : public QAccessibleWidget {
public:
    // A click on the label and the press action offered here end in the same ClickTarget::click().
    explicit ClickTargetAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        auto* label = static_cast<QLabel*>(widget());
        if (t == QAccessible::Name) return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList(pressAction()) << QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override {
        if (action != pressAction()) return QAccessibleWidget::doAction(action);
        if (const ClickTarget* target = ClickTarget::of(widget())) target->click();
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction()) return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

// Returns nullptr for anything but a label with a ClickTarget, which leaves the object to Qt's
// other factories. The target must therefore be attached before the label's interface is first
// asked for.
QAccessibleInterface* clickTargetAccessible(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    return label && ClickTarget::of(label) ? new ClickTargetAccessible(label) : nullptr;
}

bool isClickKey(const QKeyEvent* key) {
    // The keypad's Enter arrives with KeypadModifier, so that one is let through; Ctrl+Return or
    // Shift+Space is no click.
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    return key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// The ring round the label is drawn by its window.
void updateRing(QLabel* label) {
    if (QWidget* window = label->parentWidget()) window->update(focusRingAround(label->geometry(), zoomOf(label)));
}

}  // namespace

ClickTarget::ClickTarget(QLabel* label) : QObject(label), label_(label) {
    // A static local runs its initialiser once, so the factory is installed with the first target
    // and not again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(clickTargetAccessible);
        return true;
    }();
    (void)installed;
    label->setFocusPolicy(Qt::StrongFocus);
    label->installEventFilter(this);
}

ClickTarget* ClickTarget::of(const QObject* label) {
    return label ? label->findChild<ClickTarget*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ClickTarget::click() const {
    auto handler = handler_;  // the handler may close the window, and this label with it
    if (handler) handler();
}

// Adding n before the remainder keeps the index from going negative: in a group of three, a step
// of -1 from index 0 gives (0 - 1 + 3) % 3 = 2, the last label.
void ClickTarget::step(int by) const {
    const auto at = std::ranges::find(group_, label_);
    // Also the way out for a label without a group, before the remainder would divide by zero.
    if (at == group_.end()) return;
    const auto n = static_cast<std::ptrdiff_t>(group_.size());
    QLabel* next = group_[static_cast<size_t>(((at - group_.begin()) + by + n) % n)];
    next->setFocus(by < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

bool ClickTarget::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A press dragged off the label and released outside it is no click.
        if (mouse->button() != Qt::LeftButton || !label_->rect().contains(mouse->position().toPoint())) return false;
        click();
        return true;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isClickKey(key)) {
            // Repeats of a held key are swallowed but do not arm the click, so a key already down
            // when the focus arrives does nothing on its release.
            if (!key->isAutoRepeat()) pressedKey_ = key->key();
            return true;
        }
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: step(-1); return true;
        case Qt::Key_Down:
        case Qt::Key_Right: step(+1); return true;
        default: return false;
        }
    }
    case QEvent::KeyRelease: {
        // As a button does with Space: the click comes with the release of the key pressed here.
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isClickKey(key)) return false;
        if (!key->isAutoRepeat() && key->key() == pressedKey_) {
            // Cleared before the click, since the handler may destroy the label and this object
            // with it.
            pressedKey_ = 0;
            click();
        }
        return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A press is forgotten when the focus moves: Space down here, focus away and back, then
        // Space up does not click.
        pressedKey_ = 0;
        updateRing(label_);
        return false;
    default: return false;
    }
}

}  // namespace calcora
