// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Results told to a screen reader where they change, without the focus moving: one
// invisible object of the notification role in the frame, whose name is the last text told.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace calcora {

class Form;

class Announcer : public QWidget {
    Q_OBJECT
public:
    // How long typing must pause before what it changed is told.
    static constexpr int kPauseMs = 600;
    // How long a text waits at most for a window of the program to take the focus.
    static constexpr int kFocusWaitMs = 1000;

    explicit Announcer(QWidget* parent);

    // Tells the text once the events in hand are handled and a window of the program has the
    // focus, so that what the screen reader says of the window taking the focus on the same
    // action (the table after its dialog's OK, the window after an input box) comes first and
    // does not cut the results short.
    void announce(const QString& text);
    // Tells the text once no other text has come for kPauseMs: each call starts the pause
    // again, so a fast typist hears the values of the last keystroke only. Nothing is told
    // if `source` is gone by then.
    void announceAfterPause(const QString& text, const QObject* source);

    QString text() const { return text_; }                 // the last text told
    bool isWaiting() const { return !waiting_.isNull(); }  // a text is still to be told
    // Tells the waiting text now (tests, which never wait for a pause).
    void tellWaiting();

    // Where the accessibility events go: to the screen reader's bridge, or where a test listens.
    using EventSink = std::function<void(QAccessibleEvent*)>;
    void setEventSink(EventSink sink) { send_ = std::move(sink); }

private:
    void wait(const QString& text, const QObject* source);
    void tell();
    void stopWaiting();

    QString text_, waiting_;
    QPointer<const QObject> source_;
    bool hasSource_ = false;
    bool mayWaitForFocus_ = false;
    QTimer pause_, soon_, focusWait_;
    EventSink send_;
    QMetaObject::Connection focusLanded_;
};

// The frame's announcer: its child, made on first use.
Announcer* frameAnnouncer(QWidget* frame);
// Through the announcer of the window's frame, if it lies in one; after a pause, the text is
// told only if the window is still open.
void announce(const QWidget& from, const QString& text);
void announceAfterPause(const QWidget& from, const QString& text);

// What a value label tells: its row caption and its text ("Mile 1"); empty while it shows nothing.
QString spokenValue(const Form& form, std::string_view valueLabel);
// The labels' spoken values that are not empty, in the order given, each apart.
QString spokenValues(const Form& form, std::span<const std::string_view> valueLabels);
// The value and answer labels the form's table gives a row caption, in the table's order.
std::vector<std::string_view> captionedValues(const Form& form);

}  // namespace calcora
