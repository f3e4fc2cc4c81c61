// The MDI frame.
#include "shell/frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>

#include "shell/childwindow.h"
#include "shell/windows.h"

namespace calcora {
namespace {
MainFrame* current = nullptr;
std::function<void()> exitHandler;

// The child windows' frames: a slim title bar and border, so that the fixed outer
// sizes leave their controls the room they were laid out in.
class ChildFrameStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_TitleBarHeight: return 19;
        case PM_MdiSubWindowFrameWidth: return 2;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

QStyle* childFrameStyle() {
    static QStyle* style = new ChildFrameStyle;
    return style;
}

// How far each cascaded window stands below and right of the one before: a title bar.
int cascadeStep(const QWidget* w) {
    return w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w) +
           w->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, w);
}
}  // namespace

MainFrame::MainFrame() : area_(new QMdiArea(this)) {
    current = this;
    setObjectName("MainDI");
    setWindowTitle("Calcora-Release 1");
    area_->setObjectName("area");
    // Closing a window activates the one that was active before it, as a dialog returns to its table.
    area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(area_);
    menuBar()->setNativeMenuBar(false);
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
    sub->setStyle(childFrameStyle());
    sub->setObjectName(child->objectName() + "Frame");
    sub->setWindowTitle(child->windowTitle());
    // Ctrl+F4 closes only the windows whose File menu offers Close.
    if (QMenu* system = sub->systemMenu())
        for (QAction* a : system->actions()) a->setShortcuts({});

    // Placement: the frame's cascading default position, then the top edge and the outer size.
    const int step = cascadeStep(sub);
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
    if (child->openMaximized) sub->showMaximized();
    else sub->show();
    area_->setActiveSubWindow(sub);
    child->focusOpening();
    return sub;
}

void MainFrame::arrange() {
    QMdiSubWindow* active = area_->activeSubWindow();
    const int step = area_->subWindowList().isEmpty() ? 0 : cascadeStep(area_->subWindowList().front());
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
