// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The MDI frame.
#include "shell/windows/frame.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <string_view>
#include <utility>

#include "shell/forms/focusring.h"
#include "shell/forms/icon.h"
#include "shell/windows/childwindow.h"
#include "shell/windows/keystrokes.h"
#include "shell/windows/mdikeys.h"
#include "shell/windows/resultcommands.h"
#include "shell/windows/session.h"
#include "shell/windows/titlebar.h"

namespace calcora {
namespace {

// QMdiArea raises a window whenever its state changes to normal, also when it only loses
// the activation, and activating the window that is already active raises nothing: either
// can leave a window in front of the active one (a window deactivated after the new one
// was raised, the cascade of Arrange Icons). Whenever a child window moves in the
// stacking order, the active one, unless minimised, is put back in front of all others.
class ActiveInFront : public QObject {
public:
    explicit ActiveInFront(QMdiArea* area) : QObject(area), area_(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ZOrderChange) keepInFront();
        return QObject::eventFilter(watched, event);
    }

private:
    void keepInFront() const {
        QMdiSubWindow* active = area_->activeSubWindow();
        if (!active || active->isMinimized() || active->isHidden()) return;
        const QList<QMdiSubWindow*> stack = area_->subWindowList(QMdiArea::StackingOrder);
        if (stack.back() != active) active->raise();
    }

    QMdiArea* area_;
};

// Ctrl and the mouse wheel zoom, a step for each notch, over the frame's windows and over the
// card: the zoom's keys are on the keyboard, this is their way on the mouse.
class ZoomWheel : public QObject {
public:
    ZoomWheel(MainFrame* frame, Session& session) : QObject(frame), frame_(frame), session_(session) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!(wheel->modifiers() & Qt::ControlModifier) || !widget) return false;
        QWidget* window = widget->window();
        if (window != frame_ && window != session_.card()) return false;
        turned_ += wheel->angleDelta().y();
        for (; turned_ >= kNotch; turned_ -= kNotch) session_.zoomIn();
        for (; turned_ <= -kNotch; turned_ += kNotch) session_.zoomOut();
        return true;
    }

private:
    static constexpr int kNotch = 120;  // eighths of a degree: one notch of a wheel
    MainFrame* frame_;
    Session& session_;
    int turned_ = 0;  // the part of a notch a fine wheel has turned so far
};

// How far each cascaded window stands below and right of the one before: a title bar.
constexpr int kCascadeStep = kTitleBarHeight + kFrameWidth;

}  // namespace

MainFrame::MainFrame(Session& session)
    : frameStyle_(childFrameStyle(kFrameWidth)),
      borderlessStyle_(childFrameStyle(0)),
      session_(session),
      area_(new QMdiArea(this)),
      inFront_(new ActiveInFront(area_)) {
    session_.attach(this);
    connect(&session_, &Session::windowOpened, this, &MainFrame::adopt);
    connect(&session_, &Session::zoomChanged, this, &MainFrame::zoomWindows);
    setObjectName("MainDI");
    setWindowTitle("Calcora-Release 1");
    setWindowIcon(calcoraIcon());
    new KeyStrokes(this);
    area_->setObjectName("area");
    // A window larger than the frame, or partly outside it, can be scrolled into view.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Closing a window activates the one that was active before it, as a dialog returns to its table.
    area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(area_);
    menuBar()->setNativeMenuBar(false);
    styleMdiControls(menuBar(), frameStyle_.get());
    new MdiKeys(this, area_);
    new ZoomWheel(this, session_);
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) { showMenusOf(sub); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now) scrollIntoView(now);
    });
    session_.openWindow("Main");
}

MainFrame::~MainFrame() {
    // Child windows go first, while the frame they refer to and its styles still stand.
    for (QMdiSubWindow* sub : area_->subWindowList()) delete sub;
    session_.detach(this);
}

void MainFrame::closeEvent(QCloseEvent* event) {
    event->accept();
    session_.exitProgram();
}

void MainFrame::adopt(ChildWindow* child) {
    const FormDef& def = child->def();
    if (child->fileMenu()) new ResultCommands(*child);
    if (QMenu* window = child->windowMenu()) {
        connect(child->action("mArrange"), &QAction::triggered, this, &MainFrame::arrange);
        connect(child->action("mZoomIn"), &QAction::triggered, &session_, &Session::zoomIn);
        connect(child->action("mZoomOut"), &QAction::triggered, &session_, &Session::zoomOut);
        connect(child->action("mZoomReset"), &QAction::triggered, &session_, &Session::zoomReset);
        // Below them: the open child windows, the active one checked.
        connect(window, &QMenu::aboutToShow, this, [this, window] { listWindows(window); });
    }
    Qt::WindowFlags flags = Qt::SubWindow;
    if (def.noControlBox) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    else if (def.fixedBorder)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    QMdiSubWindow* sub = area_->addSubWindow(child, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->installEventFilter(inFront_);
    sub->setStyle(def.noControlBox ? borderlessStyle_.get() : frameStyle_.get());
    sub->setObjectName(child->objectName() + "Frame");
    sub->setWindowTitle(child->windowTitle());
    sub->setWindowIcon(child->windowIcon());
    // The sub-window is no stop of Tab: Tab past a window's last control would land on its frame,
    // which hands the focus on to a control at once, and a screen reader says only the frame.
    sub->setFocusPolicy(Qt::ClickFocus);
    // Ctrl+F4 closes only the windows whose File menu offers Close.
    if (QMenu* system = sub->systemMenu())
        for (QAction* a : system->actions()) a->setShortcuts({});

    // Placement: the frame's cascading default position, then the top edge and the outer size.
    const int step = child->pixels(kCascadeStep * kTwipsPerPixel);
    const QSize outer(child->pixels(def.width), child->pixels(def.height));
    QPoint at(nextSlot_ * step, nextSlot_ * step);
    if (at.x() + outer.width() > area_->width() || at.y() + outer.height() > area_->height()) {
        nextSlot_ = 0;
        at = {0, 0};
    }
    ++nextSlot_;
    if (def.topEdge) at.setY(0);
    sub->move(at);
    sub->resize(outer);
    if (def.fixedBorder) sub->setFixedSize(outer);
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this, sub] { keepWhole(sub); });

    child->runLoadStep();
    if (def.openMaximized) sub->showMaximized();
    else sub->show();
    area_->setActiveSubWindow(sub);
    child->focusOpening();
}

void MainFrame::zoomWindows(int percent) {
    QMdiSubWindow* active = area_->activeSubWindow();
    QPointer<QWidget> focus = QApplication::focusWidget();  // a maximised window shown again moves it
    for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::CreationOrder)) {
        auto* child = qobject_cast<ChildWindow*>(sub->widget());
        if (!child || child->zoom() == percent) continue;
        const int from = child->zoom();
        child->setZoom(percent);
        // The bar and border follow the zoom: the sub-window lays itself out again.
        QEvent styleChange(QEvent::StyleChange);
        QApplication::sendEvent(sub, &styleChange);
        const bool maximised = sub->isMaximized(), minimised = sub->isMinimized();
        if (minimised) continue;  // an icon keeps its place and size
        if (maximised) sub->showNormal();
        const QRect place = rezoomed(sub, sub->geometry(), from, percent);
        if (child->def().fixedBorder) sub->setFixedSize(place.size());
        sub->setGeometry(place);
        if (maximised) sub->showMaximized();
    }
    if (active) area_->setActiveSubWindow(active);
    if (focus) focus->setFocus(Qt::OtherFocusReason);
}

// A maximised window keeps at least its own size at the zoom, so that where the frame is smaller
// it scrolls rather than cutting the window's controls off.
void MainFrame::keepWhole(QMdiSubWindow* sub) {
    auto* child = qobject_cast<ChildWindow*>(sub->widget());
    if (!child || child->def().fixedBorder) return;
    if (sub->isMaximized()) sub->setMinimumSize(child->pixels(child->def().width), child->pixels(child->def().height));
    else sub->setMinimumSize(0, 0);
}

void MainFrame::scrollIntoView(QWidget* control) {
    QWidget* viewport = area_->viewport();
    if (!viewport->isAncestorOf(control)) return;
    // The control with its focus ring round it.
    const int ring = 1 + focusRingWidth(zoomOf(control));
    const QRect wanted =
        QRect(control->mapTo(viewport, QPoint(0, 0)), control->size()).adjusted(-ring, -ring, ring, ring);
    const auto by = [](int from, int to, int low, int high) {
        if (to > high) return std::min(to - high, from - low);
        if (from < low) return from - low;
        return 0;
    };
    const QRect view = viewport->rect();
    // Right or down as far as the far edge needs, never so far that the near edge goes out.
    const int dx = by(wanted.left(), wanted.right(), view.left(), view.right());
    const int dy = by(wanted.top(), wanted.bottom(), view.top(), view.bottom());
    if (dx) area_->horizontalScrollBar()->setValue(area_->horizontalScrollBar()->value() + dx);
    if (dy) area_->verticalScrollBar()->setValue(area_->verticalScrollBar()->value() + dy);
}

void MainFrame::arrange() {
    QMdiSubWindow* active = area_->activeSubWindow();
    const int step = px(kCascadeStep * kTwipsPerPixel, session_.zoom());
    int slot = 0;
    for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::CreationOrder)) {
        if (sub->isMinimized() || !sub->isVisible()) continue;
        if (sub->isMaximized()) sub->showNormal();
        sub->move(slot * step, slot * step);
        sub->raise();
        ++slot;
    }
    if (active) area_->setActiveSubWindow(active);
}

void MainFrame::listWindows(QMenu* menu) {
    for (QAction* a : menu->actions()) {
        if (!a->property("listed").toBool()) continue;
        menu->removeAction(a);
        if (a->parent() == menu) delete a;
    }
    const QList<QMdiSubWindow*> subs = area_->subWindowList(QMdiArea::CreationOrder);
    if (subs.isEmpty()) return;
    menu->addSeparator()->setProperty("listed", true);
    int number = 0;
    for (QMdiSubWindow* sub : subs) {
        QAction* a = menu->addAction(QString("&%1 %2").arg(++number).arg(sub->windowTitle()));
        a->setProperty("listed", true);
        a->setCheckable(true);
        a->setChecked(sub == area_->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, sub] { area_->setActiveSubWindow(sub); });
    }
}

void MainFrame::showMenusOf(QMdiSubWindow* sub) {
    auto* child = sub ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr;
    if (!child) return;  // between windows the bar keeps the last menus until another window is active
    menuBar()->clear();
    for (QMenu* m : child->menus()) menuBar()->addMenu(m);
    child->handleActivation();
}

}  // namespace calcora
