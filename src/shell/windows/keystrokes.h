// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A key acts in the window it was pressed in. Held down, a key repeats; where a press
// opens or closes a window, the rest of the key (its repeats and its release) would
// reach the next window and act there too: a held Space opening a chooser, then the
// chooser's option, then pressing the new tool's Close. The desktop marks repeats, but
// not always: the first repeated release can come before its press and pass for the
// real one. A repeated press has the time stamp of the release before it.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <map>

namespace calcora {

class KeyStrokes : public QObject {
public:
    explicit KeyStrokes(QObject* parent);  // watches the whole application while it exists
    ~KeyStrokes() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Stroke {
        QPointer<QObject> window;  // where the key went down
        quint64 lastRelease = 0;   // time stamp of its last release
    };
    std::map<int, Stroke> strokes_;
    // The event last decided on and the widget it was at, so that its passing up from a
    // widget to its parent keeps the decision.
    const QEvent* decided_ = nullptr;
    QEvent::Type decidedType_ = QEvent::None;
    QPointer<QObject> decidedAt_;
    bool swallowed_ = false;
};

}  // namespace calcora
