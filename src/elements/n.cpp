// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The element card "n": white, black text printed line under line from its top-left
// corner; its Close starts a fresh card, its title bar unloads it (the session deletes it).
#include "elements/n.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "elements/core/elements.h"
#include "shell/forms/formview.h"
#include "shell/windows/session.h"

namespace calcora {
namespace {

using C = CardControls;
constexpr int kLeft = 1095, kTop = 1485;  // on the screen, in twips

FormDef cardForm() {
    return {
        .name = std::string(C::form),
        .caption = "Table of the Elements",
        .width = 4200,
        .height = 4425,
        .menus = Menus::None,
        .controls =
            {
                control(C::close, "Close", 1320, 3360, 1575, 495),
            },
    };
}

// Close on the card: load a fresh one, hidden, in its place; the session unloads the old one,
// which it deletes once the click that got here has run.
void resetCard(Session& session) { session.setCard(new ElementCard(session)); }

}  // namespace

ElementCard::ElementCard(Session& session) : Form(cardForm()), session_(session) {
    setWindowFlag(Qt::Window);
    QPalette p = palette();
    // The card is a white surface on any desktop; on a dark one its Close takes the style's light
    // colours too, so that the button and its focus ring read on white as they do on a light desktop.
    if (p.color(QPalette::Window).lightness() < 128) {
        const QPalette light = style()->standardPalette();
        for (QPalette::ColorRole role :
             {QPalette::Button, QPalette::ButtonText, QPalette::Light, QPalette::Midlight, QPalette::Mid,
              QPalette::Dark, QPalette::Shadow, QPalette::Highlight, QPalette::HighlightedText})
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                p.setColor(group, role, light.color(group, role));
    }
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    across_ = new QScrollBar(Qt::Horizontal, this);
    down_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {across_, down_}) {
        bar->setObjectName(bar == across_ ? "hScroll" : "vScroll");
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, [this] { layOutScrolling(); });
    }
    const FormView<C> view(*this);
    view[C::close]->installEventFilter(this);
    Form::setZoom(session.zoom());
    placeOuter();
    view.onClick(C::close, [&session] { resetCard(session); });
    // The zoom's keys work on the card too; it has no menu to show them.
    const std::pair<QKeySequence, void (Session::*)()> zoomKeys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), &Session::zoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), &Session::zoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), &Session::zoomOut},
        {QKeySequence(Qt::CTRL | Qt::Key_0), &Session::zoomReset}};
    for (const auto& [keys, change] : zoomKeys)
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [&session, change = change] { (session.*change)(); });
}

void ElementCard::setZoom(int percent) {
    const int from = zoom();
    if (percent == from) return;
    zooming_ = true;
    Form::setZoom(percent);
    if (!placed_) {
        placeOuter();
    } else {
        // The outer size is rescaled; the window manager's frame round it stays as it is.
        const QRect outer = frameGeometry(), client = geometry();
        const QMargins frame(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                             outer.bottom() - client.bottom());
        // Where the screen made the card smaller than its place, it counts from that place.
        const QRect place = rezoomed(this, outer == shownAt_ ? intended_ : outer, from, percent);
        placeWithinScreen(place, frame);
    }
    zooming_ = false;
    keepWhatShows();
    update();
}

void ElementCard::placeOuter() {
    // The place and size are those of the whole window, frame and title bar included.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    placeWithinScreen(QRect(pixels(kLeft), pixels(kTop), pixels(def().width), pixels(def().height)), frame);
    placed_ = !frame.isNull();
}

// The card stays within the screen's available area: moved in where it would stand out, and
// where it is larger, as large as the area and scrolled.
void ElementCard::placeWithinScreen(const QRect& outer, const QMargins& frame) {
    QRect shown = outer;
    const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
    if (on) {
        const QRect area = on->availableGeometry();
        shown.setSize(shown.size().boundedTo(area.size()));
        if (shown.right() > area.right()) shown.moveRight(area.right());
        if (shown.bottom() > area.bottom()) shown.moveBottom(area.bottom());
        if (shown.left() < area.left()) shown.moveLeft(area.left());
        if (shown.top() < area.top()) shown.moveTop(area.top());
    }
    intended_ = outer;
    shownAt_ = shown;
    placing_ = true;
    surface_ = outer.size().shrunkBy(frame);
    move(shown.topLeft());
    resize(shown.size().shrunkBy(frame));
    placing_ = false;
    layOutScrolling();
}

QPoint ElementCard::offset() const {
    return {across_->isVisible() ? across_->value() : 0, down_->isVisible() ? down_->value() : 0};
}

// The bars where the surface is larger than the card, and Close where the surface has it.
void ElementCard::layOutScrolling() {
    const QSize client = size();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool across = surface_.width() > client.width(), down = surface_.height() > client.height();
    down = down || (across && surface_.height() > client.height() - extent);  // a bar takes room of the other way
    across = across || (down && surface_.width() > client.width() - extent);
    const QSize view(client.width() - (down ? extent : 0), client.height() - (across ? extent : 0));
    across_->setGeometry(0, view.height(), view.width(), extent);
    down_->setGeometry(view.width(), 0, extent, view.height());
    across_->setRange(0, std::max(0, surface_.width() - view.width()));
    down_->setRange(0, std::max(0, surface_.height() - view.height()));
    across_->setPageStep(view.width());
    down_->setPageStep(view.height());
    across_->setSingleStep(lineHeight());
    down_->setSingleStep(lineHeight());
    across_->setVisible(across);
    down_->setVisible(down);
    const ControlDef& close = def().controls.front();
    FormView<C>(*this)[C::close]->move(QPoint(pixels(close.left), pixels(close.top)) - offset());
    update();
}

void ElementCard::wheelEvent(QWheelEvent* event) {
    if (down_->isVisible()) QApplication::sendEvent(down_, event);
    else Form::wheelEvent(event);
}

// Close taking the focus from the keyboard out of view scrolls the card to it (not when the card
// comes to the front with a new element: then its lines are what the user looks for).
bool ElementCard::eventFilter(QObject* watched, QEvent* event) {
    const auto keyboard = [](const QEvent* e) {
        const Qt::FocusReason why = static_cast<const QFocusEvent*>(e)->reason();
        return why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::ShortcutFocusReason;
    };
    if (event->type() == QEvent::FocusIn && watched == FormView<C>(*this)[C::close] && keyboard(event)) {
        const ControlDef& close = def().controls.front();
        const QRect at(pixels(close.left), pixels(close.top), pixels(close.width), pixels(close.height));
        const int ring = 3 * zoom() / 100;
        const QSize view(down_->isVisible() ? down_->x() : width(), across_->isVisible() ? across_->y() : height());
        // As far as its far edge needs, never so far that its near edge goes out.
        const auto to = [](int value, int nearEdge, int farEdge, int room) {
            return std::min(std::max(value, farEdge - room + 1), nearEdge);
        };
        if (across_->isVisible())
            across_->setValue(to(across_->value(), at.left() - ring, at.right() + ring, view.width()));
        if (down_->isVisible()) down_->setValue(to(down_->value(), at.top() - ring, at.bottom() + ring, view.height()));
    }
    return Form::eventFilter(watched, event);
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
    case QEvent::Close:
        // Closed from its title bar: unloaded.
        if (event->isAccepted() && session_.card() == this) session_.unloadCard();
        break;
    default: break;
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
    if (zooming_) return;  // the lines and the card grow or shrink together
    const auto gone = std::remove_if(printed_.begin(), printed_.end(),
                                     [this](const Printed& p) { return !shows(p.line); });
    if (gone == printed_.end()) return;
    printed_.erase(gone, printed_.end());
}

void ElementCard::resizeEvent(QResizeEvent* event) {
    // A card the user resizes is a surface of that size, as a card that fits the screen is.
    if (!placing_) surface_ = size();
    Form::resizeEvent(event);
    if (!placing_) layOutScrolling();
    keepWhatShows();
}

void ElementCard::paintEvent(QPaintEvent* event) {
    Form::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.translate(-offset());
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
