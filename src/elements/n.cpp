// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The element card "n": white, black text printed line under line from its top-left
// corner; its Close starts a fresh card, its title bar unloads it.
#include "elements/n.h"

#include <QPainter>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "elements/core/elements.h"
#include "shell/session.h"

namespace calcora {
namespace {

constexpr int kLeft = 1095, kTop = 1485;  // on the screen, in twips

FormDef cardForm() {
    return {
        .name = "n",
        .caption = "Table of the Elements",
        .width = 4200,
        .height = 4425,
        .menus = Menus::None,
        .controls =
            {
                {Kind::Button, "Command1", "Close", 1320, 3360, 1575, 495},
            },
    };
}

// Close on the card: hide it and load a fresh one, hidden, in its place; the session deletes the
// old one once the click that got here has run.
void resetCard(Session& session) {
    if (QWidget* old = session.card()) old->hide();
    session.setCard(new ElementCard(session));
}

}  // namespace

ElementCard::ElementCard(Session& session) : Form(cardForm()) {
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);  // closed from its title bar: unloaded
    QPalette p = palette();
    // The card is a white surface on any desktop; on a dark one its Close takes the style's light
    // colours too, so that the button and its focus ring read on white as they do on a light desktop.
    if (p.color(QPalette::Window).lightness() < 128) {
        const QPalette light = style()->standardPalette();
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::ButtonText, QPalette::Light, QPalette::Midlight,
                                         QPalette::Mid, QPalette::Dark, QPalette::Shadow, QPalette::Highlight,
                                         QPalette::HighlightedText})
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                p.setColor(group, role, light.color(group, role));
    }
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    placeOuter();
    onClick("Command1", [&session] { resetCard(session); });
}

void ElementCard::placeOuter() {
    // The place and size are those of the whole window, frame and title bar included.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    move(px(kLeft), px(kTop));
    resize(px(def().width) - frame.left() - frame.right(), px(def().height) - frame.top() - frame.bottom());
    placed_ = !frame.isNull();
}

bool ElementCard::event(QEvent* event) {
    const bool handled = Form::event(event);
    // The window manager tells the frame's size only after the card is on the screen:
    // then the card takes its outer size once, before the user can resize it.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
    case QEvent::ActivationChange:
        if (!placed_ && isVisible() && windowHandle() && !windowHandle()->frameMargins().isNull()) placeOuter();
        break;
    default:
        break;
    }
    return handled;
}

int ElementCard::lineHeight() const { return QFontMetrics(font()).height(); }

void ElementCard::printLines(const QStringList& lines) {
    lastLines_ = lines;
    for (const QString& line : lines) {
        if (shows(position_)) printed_.push_back({position_, line});
        ++position_;
    }
    describe();
    update();
}

QStringList ElementCard::printed() const {
    QStringList out;
    for (const Printed& p : printed_) out << p.text;
    return out;
}

void ElementCard::describe() { setAccessibleDescription(lastPrinted().join('\n')); }

// A card made smaller loses the lines below its new edge, as a surface printed on would.
void ElementCard::keepWhatShows() {
    const auto gone = std::remove_if(printed_.begin(), printed_.end(), [this](const Printed& p) { return !shows(p.line); });
    if (gone == printed_.end()) return;
    printed_.erase(gone, printed_.end());
}

void ElementCard::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    keepWhatShows();
}

void ElementCard::paintEvent(QPaintEvent* event) {
    Form::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const int ascent = QFontMetrics(font()).ascent(), step = lineHeight();
    for (const Printed& p : printed_) painter.drawText(0, p.line * step + ascent, p.text);
}

ElementCard* loadedCard(const Session& session) { return qobject_cast<ElementCard*>(session.card()); }

ElementCard* loadCard(Session& session) {
    if (ElementCard* loaded = loadedCard(session)) return loaded;
    auto* card = new ElementCard(session);
    session.setCard(card);
    return card;
}

void showElementOnCard(Session& session, int atomicNumber) {
    ElementCard* c = loadCard(session);
    c->show();
    c->raise();
    c->activateWindow();
    QStringList lines;
    for (const std::string& line : cardLines(atomicNumber)) lines << QString::fromStdString(line);
    c->printLines(lines);
}

}  // namespace calcora
