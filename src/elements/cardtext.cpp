// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The element card's accessible interface: a dialog named by its caption and described by the
// lines of the element last chosen, which a screen reader tells each time the card is activated
// (a label's text it would not), with a text interface whose text is every printed line the
// card shows, one line per line.
#include "elements/cardtext.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "elements/n.h"

namespace calcora {
namespace {

class CardText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CardText(ElementCard* card) : QAccessibleWidget(card, QAccessible::Dialog) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTextInterface: read-only text without a selection or a caret.
    QString text(int start, int end) const override { return lines().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(lines().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QString lines() const { return static_cast<const ElementCard*>(object())->printed().join('\n'); }
};

QAccessibleInterface* cardFactory(const QString&, QObject* object) {
    if (auto* card = qobject_cast<ElementCard*>(object)) return new CardText(card);
    return nullptr;
}

}  // namespace

void installCardAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(cardFactory);
}

}  // namespace calcora
