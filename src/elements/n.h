// The element card "n": a top-level window of its own that prints an element's lines.
#pragma once

#include <QStringList>

#include "shell/form.h"

namespace calcora {

class ElementCard : public Form {
    Q_OBJECT
public:
    ElementCard();

    // Prints each line at the print position, which then moves down one line.
    void printLines(const QStringList& lines);
    // Everything printed since the card was loaded, in order.
    const QStringList& printed() const { return printed_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void placeOuter();

    QStringList printed_;
    bool placed_ = false;
};

// The card while it is loaded (hidden or visible), else nullptr.
ElementCard* loadedCard();
// Loads the card if it is not loaded, hidden, at its place and size; returns it.
ElementCard* loadCard();
// Shows the card, loading it first if need be, and prints the lines of the element on it.
void showElementOnCard(int atomicNumber);

}  // namespace calcora
