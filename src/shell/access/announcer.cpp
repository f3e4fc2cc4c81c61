// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The announcer: a screen reader presents an object of the notification role when it is
// shown, and says its name; a label's new text it would tell only if the label had the focus.
#include "shell/access/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "shell/forms/form.h"

namespace calcora {
namespace {

class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(Announcer* a) : QAccessibleWidget(a, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const Announcer*>(object())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* notificationFactory(const QString&, QObject* object) {
    if (auto* a = qobject_cast<Announcer*>(object)) return new NotificationAccessible(a);
    return nullptr;
}

// The role must be known before the announcer is first asked for its interface, which is
// then kept for its life: the factory comes before the widget.
QWidget* withNotificationRole(QWidget* parent) {
    static const bool installed = [] {
        QAccessible::installFactory(notificationFactory);
        return true;
    }();
    (void)installed;
    return parent;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(withNotificationRole(parent)) {
    setObjectName("Announcer");
    setFocusPolicy(Qt::NoFocus);
    hide();  // never drawn: it speaks only
    for (QTimer* t : {&pause_, &soon_, &focusWait_}) {
        t->setSingleShot(true);
        connect(t, &QTimer::timeout, this, &Announcer::tell);
    }
    pause_.setInterval(kPauseMs);
    soon_.setInterval(0);
    focusWait_.setInterval(kFocusWaitMs);  // no window took the focus: told all the same
}

void Announcer::stopWaiting() {
    pause_.stop();
    soon_.stop();
    focusWait_.stop();
    disconnect(focusLanded_);
}

void Announcer::wait(const QString& text, const QObject* source) {
    stopWaiting();
    waiting_ = text.isNull() ? QString("") : text;
    source_ = source;
    hasSource_ = source != nullptr;
    mayWaitForFocus_ = true;
}

void Announcer::announce(const QString& text) {
    wait(text, nullptr);
    soon_.start();
}

void Announcer::announceAfterPause(const QString& text, const QObject* source) {
    wait(text, source);
    pause_.start();
}

void Announcer::tellWaiting() {
    if (!isWaiting()) return;
    mayWaitForFocus_ = false;
    tell();
}

void Announcer::tell() {
    // Between two windows (an input box just closed, the window under it not active yet) the
    // focus is about to land, and what the screen reader says of it would cut the text short.
    const QWidget* active = QApplication::activeWindow();
    if (mayWaitForFocus_ && (!active || !active->isVisible())) {
        mayWaitForFocus_ = false;
        stopWaiting();
        focusLanded_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (!now) return;
            stopWaiting();
            soon_.start();  // after the focus has been told
        });
        focusWait_.start();
        return;
    }
    stopWaiting();
    const QString text = waiting_;
    const bool gone = hasSource_ && !source_;
    waiting_ = QString();
    source_.clear();
    hasSource_ = false;
    if (gone || text.isEmpty()) return;  // the window closed meanwhile, or nothing to tell
    text_ = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    if (send_) send_(&shown);
    else QAccessible::updateAccessibility(&shown);
}

namespace {

// The frame a child window lies in: the window of its sub-window's MDI area; nullptr in none.
QWidget* frameOf(const QWidget& window) {
    const auto* sub = qobject_cast<const QMdiSubWindow*>(window.parentWidget());
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    return area ? area->window() : nullptr;
}

}  // namespace

Announcer* frameAnnouncer(QWidget* frame) {
    if (auto* made = frame->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly)) return made;
    return new Announcer(frame);
}

void announce(const QWidget& from, const QString& text) {
    if (QWidget* frame = frameOf(from)) frameAnnouncer(frame)->announce(text);
}

void announceAfterPause(const QWidget& from, const QString& text) {
    if (QWidget* frame = frameOf(from)) frameAnnouncer(frame)->announceAfterPause(text, &from);
}

QString spokenValue(const Form& form, std::string_view valueLabel) {
    const QString value = form.caption(valueLabel).trimmed();
    if (value.isEmpty()) return {};
    for (const CaptionDef& c : form.def().captions)
        if (c.control == valueLabel) {
            const QString row = Form::captionDescription(form.caption(c.label));
            return row.isEmpty() ? value : row + ' ' + value;
        }
    return value;
}

QString spokenValues(const Form& form, std::span<const std::string_view> valueLabels) {
    QStringList said;
    for (std::string_view name : valueLabels)
        if (QString s = spokenValue(form, name); !s.isEmpty()) said << s;
    return said.join(", ");
}

std::vector<std::string_view> captionedValues(const Form& form) {
    std::vector<std::string_view> labels;
    for (const CaptionDef& c : form.def().captions)
        if (qobject_cast<QLabel*>(form.control(c.control))) labels.push_back(c.control);
    return labels;
}

}  // namespace calcora
