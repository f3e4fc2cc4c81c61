// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The MDI frame.
#include "shell/frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include "shell/childwindow.h"
#include "shell/icon.h"
#include "shell/keystrokes.h"
#include "shell/mdikeys.h"
#include "shell/textfit.h"
#include "shell/windows.h"

namespace calcora {
namespace {
MainFrame* current = nullptr;
std::function<void()> exitHandler;

constexpr int kTitleBarHeight = 19;
constexpr int kFrameWidth = 2;

// The child windows' frames: a slim title bar and border, so that the fixed outer sizes
// leave their controls the room they were laid out in. A window without a control box
// (the main menu window) has no border beside and below its client area: its buttons
// are as wide as the window itself. The caption is drawn whole (see titleCaption).
class ChildFrameStyle : public QProxyStyle {
public:
    explicit ChildFrameStyle(int frameWidth) : frameWidth_(frameWidth) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_TitleBarHeight: return kTitleBarHeight;
        case PM_MdiSubWindowFrameWidth: return frameWidth_;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
        if (control != CC_TitleBar || !bar) return QProxyStyle::drawComplexControl(control, option, painter, widget);
        // The bar, its icon and buttons as the base style draws them, but without its cut caption.
        QStyleOptionTitleBar bare(*bar);
        bare.text.clear();
        QProxyStyle::drawComplexControl(control, &bare, painter, widget);
        if (!(bar->subControls & SC_TitleBarLabel) || !(bar->titleBarFlags & Qt::WindowTitleHint)) return;

        const TitleCaption caption = titleCaption(*bar, widget);
        const bool active = bar->titleBarState & State_Active;
        painter->save();
        painter->setFont(caption.font);
        // A shadow, and on the active window's bar the caption in white over it.
        painter->setPen(active ? bar->palette.text().color().lighter(120) : bar->palette.text().color());
        painter->drawText(caption.rect.translated(1, 1), Qt::AlignCenter, caption.text);
        if (active) {
            painter->setPen(Qt::white);
            painter->drawText(caption.rect, Qt::AlignCenter, caption.text);
        }
        painter->restore();
    }

private:
    int frameWidth_;
};

QStyle* childFrameStyle() {
    static QStyle* style = new ChildFrameStyle(kFrameWidth);
    return style;
}

QStyle* borderlessFrameStyle() {
    static QStyle* style = new ChildFrameStyle(0);
    return style;
}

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

// How far each cascaded window stands below and right of the one before: a title bar.
constexpr int kCascadeStep = kTitleBarHeight + kFrameWidth;

}  // namespace

TitleCaption titleCaption(const QStyleOptionTitleBar& bar, const QWidget* widget) {
    TitleCaption caption;
    // The whole caption, not the cut one the sub-window hands its style.
    caption.text = widget ? widget->windowTitle() : bar.text;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    caption.rect = style->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, widget)
                       .adjusted(kCaptionMargin, 0, -kCaptionMargin, 0);
    caption.font = fitFont(titleFont(), caption.text, caption.rect.size(), Qt::AlignCenter);
    return caption;
}

TitleCaption titleCaption(const QMdiSubWindow* sub) {
    QStyleOptionTitleBar bar;
    bar.initFrom(sub);
    bar.subControls = QStyle::SC_All;
    bar.titleBarFlags = sub->windowFlags();
    bar.titleBarState = sub->windowState();
    bar.text = sub->windowTitle();
    bar.icon = sub->windowIcon();
    bar.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sub));
    return titleCaption(bar, sub);
}

QFont titleFont() {
    QFont font(formFamily());
    font.setPointSizeF(9);
    font.setBold(true);
    return font;
}

MainFrame::MainFrame() : area_(new QMdiArea(this)), inFront_(new ActiveInFront(area_)) {
    current = this;
    setObjectName("MainDI");
    setWindowTitle("Calcora-Release 1");
    setWindowIcon(calcoraIcon());
    new KeyStrokes(this);
    area_->setObjectName("area");
    // Closing a window activates the one that was active before it, as a dialog returns to its table.
    area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(area_);
    menuBar()->setNativeMenuBar(false);
    new MdiKeys(this, area_);
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) { showMenusOf(sub); });
    openWindow("Main");
}

MainFrame::~MainFrame() {
    // Child windows go first, while the frame they refer to still stands.
    for (QMdiSubWindow* sub : area_->subWindowList()) delete sub;
    if (current == this) current = nullptr;
}

MainFrame* MainFrame::instance() { return current; }

void MainFrame::setExitHandler(std::function<void()> handler) { exitHandler = std::move(handler); }

void MainFrame::exitProgram() {
    if (exitHandler) exitHandler();
    else QApplication::exit(0);
}

void MainFrame::closeEvent(QCloseEvent* event) {
    event->accept();
    exitProgram();
}

QMdiSubWindow* MainFrame::adopt(ChildWindow* child) {
    const FormDef& def = child->def();
    Qt::WindowFlags flags = Qt::SubWindow;
    if (def.noControlBox) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    else if (def.fixedBorder)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint;
    QMdiSubWindow* sub = area_->addSubWindow(child, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->installEventFilter(inFront_);
    sub->setStyle(def.noControlBox ? borderlessFrameStyle() : childFrameStyle());
    sub->setObjectName(child->objectName() + "Frame");
    sub->setWindowTitle(child->windowTitle());
    sub->setWindowIcon(child->windowIcon());
    // Ctrl+F4 closes only the windows whose File menu offers Close.
    if (QMenu* system = sub->systemMenu())
        for (QAction* a : system->actions()) a->setShortcuts({});

    // Placement: the frame's cascading default position, then the top edge and the outer size.
    const int step = kCascadeStep;
    const QSize outer(px(def.width), px(def.height));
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

    if (child->onLoad) child->onLoad();
    if (def.openMaximized) sub->showMaximized();
    else sub->show();
    area_->setActiveSubWindow(sub);
    child->focusOpening();
    return sub;
}

void MainFrame::arrange() {
    QMdiSubWindow* active = area_->activeSubWindow();
    const int step = kCascadeStep;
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
    const QList<QAction*> items = menu->actions();
    for (qsizetype i = 1; i < items.size(); ++i) {
        menu->removeAction(items[i]);
        if (items[i]->parent() == menu) delete items[i];
    }
    const QList<QMdiSubWindow*> subs = area_->subWindowList(QMdiArea::CreationOrder);
    if (subs.isEmpty()) return;
    menu->addSeparator();
    int number = 0;
    for (QMdiSubWindow* sub : subs) {
        QAction* a = menu->addAction(QString("&%1 %2").arg(++number).arg(sub->windowTitle()));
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
    if (child->onActivate) child->onActivate();
}

}  // namespace calcora
