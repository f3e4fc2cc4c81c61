// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The element card "n": white, black text printed line under line from its top-left
// corner; its Close starts a fresh card, its title bar unloads it.
#include "elements/n.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "elements/core/elements.h"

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

// The one owner of a frame's card, among the frame's children: the card is deleted once, when it
// is unloaded or else with the frame, which it outlives as a window but not as an object.
class CardHolder : public QObject {
public:
    explicit CardHolder(QObject* frame) : QObject(frame) { setObjectName(kName); }
    ~CardHolder() override { delete card.data(); }

    static CardHolder* of(QObject* frame) {
        return frame ? dynamic_cast<CardHolder*>(frame->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
                     : nullptr;
    }

    static constexpr const char* kName = "elementCardHolder";
    QPointer<ElementCard> card;  // cleared by Qt when the card is deleted
};

// Close on the card: hide it, unload it and load a fresh one, hidden.
void resetCard(QWidget* frame) {
    if (CardHolder* holder = CardHolder::of(frame); holder && holder->card) {
        ElementCard* old = holder->card.data();
        old->hide();
        holder->card.clear();
        old->deleteLater();  // the click that got here is still running in it
    }
    loadCard(frame);
}

}  // namespace

ElementCard::ElementCard(QWidget* frame) : Form(cardForm()) {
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
    onClick("Command1", [frame = QPointer<QWidget>(frame)] { resetCard(frame); });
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
    lastStart_ = position_;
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

QStringList ElementCard::lastPrinted() const {
    QStringList out;
    for (const Printed& p : printed_)
        if (p.line >= lastStart_) out << p.text;
    return out;
}

void ElementCard::describe() { setAccessibleDescription(lastPrinted().join('\n')); }

// A card made smaller loses the lines below its new edge, as a surface printed on would.
void ElementCard::keepWhatShows() {
    const auto gone = std::remove_if(printed_.begin(), printed_.end(), [this](const Printed& p) { return !shows(p.line); });
    if (gone == printed_.end()) return;
    printed_.erase(gone, printed_.end());
    describe();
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

ElementCard* loadedCard(QWidget* frame) {
    CardHolder* holder = CardHolder::of(frame);
    return holder ? holder->card.data() : nullptr;
}

ElementCard* loadCard(QWidget* frame) {
    if (ElementCard* loaded = loadedCard(frame)) return loaded;
    CardHolder* holder = CardHolder::of(frame);
    if (!holder) holder = new CardHolder(frame);
    holder->card = new ElementCard(frame);
    return holder->card;
}

void showElementOnCard(QWidget* frame, int atomicNumber) {
    ElementCard* c = loadCard(frame);
    c->show();
    c->raise();
    c->activateWindow();
    QStringList lines;
    for (const std::string& line : cardLines(atomicNumber)) lines << QString::fromStdString(line);
    c->printLines(lines);
}

}  // namespace calcora
