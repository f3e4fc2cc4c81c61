// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The session: the registry of child windows by form name with its at-most-one-copy rule and
// the bringing forward of a window opened again, the dialogs, the printing, Exit and the element card.
#include "shell/windows/session.h"

#include <QApplication>
#include <QMdiArea>
#include <algorithm>

#include "shell/core/zoom.h"
#include "shell/output/dialogs.h"

namespace calcora {
namespace {

// Keeps one registration per form name and a guarded pointer to the window last made for it.
// openWindow and partnerWindow look for a live window first and fall back to create, which needs a
// registered form and an attached frame; only openWindow raises a window it finds. The element
// card is held apart from the windows, so a zoom change or the frame's going is passed to it
// directly.
void bringToFront(ChildWindow* w) {
    QMdiSubWindow* sub = w->subWindow();
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area) return;
    if (sub->isMinimized()) sub->showNormal();
    area->setActiveSubWindow(sub);
}

}  // namespace

Session::Session(Dialogs* dialogs, Printing* printing) : givenDialogs_(dialogs), givenPrinting_(printing) {}

Session::~Session() { unloadCardNow(); }

void Session::registerWindow(std::string formName, TableMaker table, WindowFactory factory) {
    // A name registered again replaces its entry, dropping any table already made, but keeps its
    // first place in order_.
    auto [it, added] = forms_.insert_or_assign(formName, Registered{std::move(table), std::move(factory), {}});
    if (added) order_.push_back(std::move(formName));
}

void Session::registerWindow(FormDef table, WindowFactory factory) {
    auto made = std::make_shared<const FormDef>(std::move(table));
    std::string name = made->name;
    registerWindow(name, nullptr, std::move(factory));
    // Filled in at once, so create never calls the empty maker passed above.
    forms_.find(name)->second.table = std::move(made);
}

ChildWindow* Session::create(std::string_view formName) {
    auto f = forms_.find(formName);
    if (f == forms_.end() || !frame_) return nullptr;
    Registered& r = f->second;
    if (!r.table) {
        r.table = std::make_shared<const FormDef>(r.makeTable());
        if (r.table->name != formName)
            qFatal("Form %s made a table named %s", std::string(formName).c_str(), r.table->name.c_str());
    }
    ChildWindow* w = r.factory(*this, r.table);
    w->setZoom(zoom_);
    // Zoom and entry are set before the signal, so a slot that looks the form up by name finds
    // this window, already scaled.
    open_[std::string(formName)] = w;
    emit windowOpened(w);
    return w;
}

ChildWindow* Session::findWindow(std::string_view formName) const {
    auto it = open_.find(formName);
    if (it == open_.end()) return nullptr;
    ChildWindow* w = it->second.data();
    // A window still closing counts as gone: opening its form then makes a new one, whose entry
    // replaces the old.
    if (!w || w->isClosing()) return nullptr;
    return w;
}

ChildWindow* Session::openWindow(std::string_view formName) {
    if (ChildWindow* w = findWindow(formName)) {
        bringToFront(w);
        return w;
    }
    return create(formName);
}

ChildWindow* Session::partnerWindow(std::string_view formName) {
    if (ChildWindow* w = findWindow(formName)) return w;
    return create(formName);
}

void Session::attach(MainFrame* frame) { frame_ = frame; }

void Session::detach(MainFrame* frame) {
    // A frame that is no longer the attached one must not detach its successor.
    if (frame_ != frame) return;
    frame_ = nullptr;
    unloadCardNow();
}

Dialogs& Session::dialogs() {
    if (givenDialogs_) return *givenDialogs_;
    if (!qtDialogs_) qtDialogs_ = makeQtDialogs(printing());
    return *qtDialogs_;
}

Printing& Session::printing() {
    if (givenPrinting_) return *givenPrinting_;
    if (!ownPrinting_) ownPrinting_ = makePrinting();
    return *ownPrinting_;
}

void Session::exitProgram() {
    if (exitHandler_) exitHandler_();
    else QApplication::exit(0);
}

void Session::setZoom(int percent) {
    if (std::ranges::find(kZoomSteps, percent) == kZoomSteps.end() || percent == zoom_) return;
    zoom_ = percent;
    emit zoomChanged(percent);
    if (auto* card = qobject_cast<Form*>(card_.get())) card->setZoom(percent);
}

void Session::zoomIn() { setZoom(calcora::zoomIn(zoom_)); }
void Session::zoomOut() { setZoom(calcora::zoomOut(zoom_)); }
void Session::zoomReset() { setZoom(kZoomSteps.front()); }

void Session::setCard(QWidget* card) {
    // Setting the same card again would otherwise schedule it for deletion while card_ still held
    // it.
    if (card == card_.get()) return;
    unloadCard();
    card_.reset(card);
}

void Session::unloadCard() {
    if (!card_) return;
    card_->hide();
    card_.reset();  // deleted later, by its deleter
}

// No event of the card's own runs when the frame or the session goes: the card is deleted now.
void Session::unloadCardNow() {
    // Taken first because unloadCard empties card_; the pointer stays valid after it, as
    // deleteLater only posts the deletion, which is then delivered for this widget alone.
    QWidget* card = card_.get();
    unloadCard();
    if (card) QCoreApplication::sendPostedEvents(card, QEvent::DeferredDelete);
}

}  // namespace calcora
