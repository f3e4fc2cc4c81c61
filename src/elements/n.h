// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The element card "n": a top-level window of its own that prints an element's lines.
#pragma once

#include <QScrollBar>
#include <QStringList>
#include <vector>

#include "shell/core/handles.h"
#include "shell/forms/form.h"

namespace calcora {

class Session;

// The card's one control, its Close.
struct CardControls : Controls<CardControls> {
    static constexpr std::string_view form = "n";
    static constexpr Button close{"Command1"};
};

class ElementCard : public Form {
    Q_OBJECT
public:
    // The card of the session (a window of its own, which the session owns once given it, and
    // unloads when its title bar closes it).
    explicit ElementCard(Session& session);

    // Prints each line at the print position, which then moves down one line. The card keeps
    // only the lines that can be seen: one printed below its bottom edge is gone at once.
    void printLines(const QStringList& lines);
    // The printed lines the card shows, from its top.
    QStringList printed() const;
    // The lines the last printing printed, all of them: the element just chosen, also where its
    // lines fall below the card's edge. Also the card's accessible description, which a screen
    // reader tells when the card is activated.
    QStringList lastPrinted() const { return lastLines_; }
    // Lines printed since the card was loaded: where the print position stands.
    int printPosition() const { return position_; }

    // At a zoom, the card's place and outer size are rescaled with its text, and it keeps its lines.
    void setZoom(int percent) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Printed {
        int line;  // lines from the top
        QString text;
    };
    void placeOuter();
    void placeWithinScreen(const QRect& outer, const QMargins& frame);
    void layOutScrolling();
    QPoint offset() const;
    int lineHeight() const;
    bool shows(int line) const { return line * lineHeight() < surface_.height(); }
    void keepWhatShows();
    void describe();

    Session& session_;
    std::vector<Printed> printed_;
    int position_ = 0;
    QStringList lastLines_;  // the last printing's lines
    bool placed_ = false;
    bool zooming_ = false;
    // The card's surface: its client area, or where the screen's available area leaves the card
    // smaller than its size, the size it would have, scrolled by the bars.
    QSize surface_;
    QScrollBar* across_;
    QScrollBar* down_;
    bool placing_ = false;
    QRect intended_, shownAt_;  // the outer place at the zoom, and where it was shown within the screen
};

// The session's card while it is loaded (hidden or visible), else nullptr.
ElementCard* loadedCard(const Session& session);
// Loads the session's card if it is not loaded, hidden, at its place and size; returns it.
// The session owns the card and is the one to delete it (Session::unloadCard).
ElementCard* loadCard(Session& session);
// Shows the session's card, loading it first if need be, and prints the lines of the element on it.
void showElementOnCard(Session& session, int atomicNumber);

}  // namespace calcora
