// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The MDI frame.
#include "shell/windows/frame.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTitleBar>
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/windows/childwindow.h"
#include "shell/core/contrast.h"
#include "shell/core/titleglyphs.h"
#include "shell/forms/focusring.h"
#include "shell/forms/icon.h"
#include "shell/windows/keystrokes.h"
#include "shell/windows/mdikeys.h"
#include "shell/windows/resultcommands.h"
#include "shell/forms/textfit.h"
#include "shell/windows/session.h"

namespace calcora {
namespace {

constexpr int kTitleBarHeight = 19;
constexpr int kBarTop = 112;  // the bar's top edge is this much lighter (per cent) than its colour
constexpr double kCaptionContrast = 4.5;
constexpr int kFrameWidth = 2;

// The buttons a title bar shows, left to right as the styles lay them out, with their glyphs:
// Minimize (Restore once minimised), Maximize (Restore once maximised), Close.
std::vector<std::pair<QStyle::SubControl, TitleGlyph>> shownTitleButtons(const QStyleOptionTitleBar& bar) {
    const Qt::WindowFlags flags = bar.titleBarFlags;
    const bool minimised = bar.titleBarState & Qt::WindowMinimized;
    const bool maximised = bar.titleBarState & Qt::WindowMaximized;
    std::vector<std::pair<QStyle::SubControl, TitleGlyph>> shown;
    if ((flags & Qt::WindowMinimizeButtonHint) && !minimised)
        shown.push_back({QStyle::SC_TitleBarMinButton, TitleGlyph::Minimize});
    if (((flags & Qt::WindowMinimizeButtonHint) && minimised) || ((flags & Qt::WindowMaximizeButtonHint) && maximised))
        shown.push_back({QStyle::SC_TitleBarNormalButton, TitleGlyph::Restore});
    if ((flags & Qt::WindowMaximizeButtonHint) && !maximised)
        shown.push_back({QStyle::SC_TitleBarMaxButton, TitleGlyph::Maximize});
    if (flags & Qt::WindowSystemMenuHint) shown.push_back({QStyle::SC_TitleBarCloseButton, TitleGlyph::Close});
    std::erase_if(shown, [&](const auto& b) { return !(bar.subControls & b.first); });
    return shown;
}

// A title-bar button: its glyph in the caption's colour, on a shade of it while the
// pointer is over it (emphasis 45) or it is pressed (90). The glyph is placed on the
// device's pixels wherever the painter only scales and moves.
void drawTitleButton(QPainter* painter, const QRect& rect, TitleGlyph glyph, const TitleColors& colors,
                     int emphasis) {
    painter->save();
    if (emphasis > 0) {
        QColor shade = colors.text;
        shade.setAlpha(emphasis);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::NoPen);
        painter->setBrush(shade);
        painter->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    }
    const QTransform toDevice = painter->deviceTransform();
    const bool grid = toDevice.type() <= QTransform::TxScale && toDevice.m11() == toDevice.m22() && toDevice.m11() > 0;
    const double scale = grid ? toDevice.m11() : 1;
    const QTransform toLogical = grid ? toDevice.inverted() : QTransform();
    const QRect onDevice = grid ? toDevice.mapRect(QRectF(rect)).toAlignedRect() : rect;
    const GlyphShape shape =
        titleGlyph(glyph, {onDevice.left(), onDevice.top(), onDevice.width(), onDevice.height()}, scale);
    const auto logical = [&](const DeviceRect& r) {
        return toLogical.mapRect(QRectF(r.left, r.top, r.width, r.height));
    };
    painter->setRenderHint(QPainter::Antialiasing, false);
    for (const DeviceRect& r : shape.fills) painter->fillRect(logical(r), colors.text);
    if (!shape.strokes.empty()) {
        painter->setClipRect(logical(shape.box), Qt::IntersectClip);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(colors.text, shape.strokeWidth / scale, Qt::SolidLine, Qt::SquareCap));
        for (const GlyphShape::Stroke& s : shape.strokes)
            painter->drawLine(toLogical.map(QPointF(s.x1, s.y1)), toLogical.map(QPointF(s.x2, s.y2)));
    }
    painter->restore();
}

// The child windows' frames: a slim title bar and border, so that the fixed outer sizes
// leave their controls the room they were laid out in. A window without a control box
// (the main menu window) has no border beside and below its client area: its buttons
// are as wide as the window itself. The caption is drawn whole (see titleCaption).
class ChildFrameStyle : public QProxyStyle {
public:
    explicit ChildFrameStyle(int frameWidth) : frameWidth_(frameWidth) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        // At a zoom, the window's bar and border as much larger as its form.
        const int zoom = zoomOf(widget);
        switch (metric) {
        case PM_TitleBarHeight: return px(kTitleBarHeight * kTwipsPerPixel, zoom);
        case PM_MdiSubWindowFrameWidth: return px(frameWidth_ * kTwipsPerPixel, zoom);
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_MdiControls) return drawMdiControls(option, painter, widget);
        const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
        if (control != CC_TitleBar || !bar) return QProxyStyle::drawComplexControl(control, option, painter, widget);
        // The whole bar is drawn here, in the palette's colours, so that its caption and
        // buttons read alike under every style and on light and dark palettes.
        const TitleColors colors = titleColors(bar->palette, bar->state & State_Active);
        painter->save();
        drawTitleBarBackground(painter, bar->rect, colors);
        drawTitleBarIcon(painter, *bar, widget);
        drawTitleBarButtons(painter, *bar, widget, colors);
        drawTitleBarCaption(painter, *bar, widget, colors);
        painter->restore();
    }

private:
    // The buttons of a maximised window at the end of the menu bar: the style's own button
    // panels, with the title bar's glyphs in the buttons' text colour.
    void drawMdiControls(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const {
        const std::pair<SubControl, TitleGlyph> buttons[] = {
            {SC_MdiMinButton, TitleGlyph::Minimize}, {SC_MdiNormalButton, TitleGlyph::Restore},
            {SC_MdiCloseButton, TitleGlyph::Close}};
        for (const auto& [control, glyph] : buttons) {
            if (!(option->subControls & control)) continue;
            QStyleOptionButton panel;
            panel.QStyleOption::operator=(*option);
            panel.rect = subControlRect(CC_MdiControls, option, control, widget);
            if (panel.rect.isEmpty()) continue;
            panel.state &= ~(State_Sunken | State_MouseOver);
            if (option->activeSubControls & control) panel.state |= option->state & (State_Sunken | State_MouseOver);
            panel.state |= (panel.state & State_Sunken) ? State_None : State_Raised;
            drawPrimitive(PE_PanelButtonCommand, &panel, painter, widget);
            const QColor text = option->palette.color(QPalette::ButtonText);
            drawTitleButton(painter, panel.rect.adjusted(1, 1, -1, -1), glyph, {text, text, {}}, 0);
        }
    }

    static void drawTitleBarBackground(QPainter* painter, const QRect& rect, const TitleColors& colors) {
        QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
        shade.setColorAt(0, colors.bar.lighter(kBarTop));
        shade.setColorAt(1, colors.bar);
        painter->fillRect(rect, shade);
    }

    void drawTitleBarIcon(QPainter* painter, const QStyleOptionTitleBar& bar, const QWidget* widget) const {
        if (!(bar.subControls & SC_TitleBarSysMenu) || !(bar.titleBarFlags & Qt::WindowSystemMenuHint)) return;
        const QRect room = subControlRect(CC_TitleBar, &bar, SC_TitleBarSysMenu, widget);
        const int side = std::min({room.width(), room.height(), pixelMetric(PM_SmallIconSize, &bar, widget)});
        bar.icon.paint(painter, QRect(QPoint(0, 0), QSize(side, side)).translated(room.center() - QPoint(side / 2, side / 2)));
    }

    void drawTitleBarButtons(QPainter* painter, const QStyleOptionTitleBar& bar, const QWidget* widget,
                             const TitleColors& colors) const {
        for (const auto& [control, glyph] : shownTitleButtons(bar)) {
            const QRect rect = subControlRect(CC_TitleBar, &bar, control, widget);
            if (rect.isEmpty()) continue;
            const bool under = bar.activeSubControls & control;
            const int emphasis = under && (bar.state & State_Sunken) ? 90 : under && (bar.state & State_MouseOver) ? 45 : 0;
            drawTitleButton(painter, rect, glyph, colors, emphasis);
        }
    }

    static void drawTitleBarCaption(QPainter* painter, const QStyleOptionTitleBar& bar, const QWidget* widget,
                                    const TitleColors& colors) {
        if (!(bar.subControls & SC_TitleBarLabel) || !(bar.titleBarFlags & Qt::WindowTitleHint)) return;
        const TitleCaption caption = titleCaption(bar, widget);
        painter->setFont(caption.font);
        if (colors.shadow.isValid()) {
            painter->setPen(colors.shadow);
            painter->drawText(caption.rect.translated(1, 1), Qt::AlignCenter, caption.text);
        }
        painter->setPen(colors.text);
        painter->drawText(caption.rect, Qt::AlignCenter, caption.text);
    }

    int frameWidth_;
};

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

// A maximised child window shows its buttons at the end of the frame's menu bar, in a
// widget of the sub-window's own making: it is given the child frames' style, so that
// its buttons show the same glyphs as the title bars.
class MdiControlsStyle : public QObject {
public:
    MdiControlsStyle(QMenuBar* bar, QStyle* style) : QObject(bar), style_(style) { bar->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished)
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
                child && std::string_view(child->metaObject()->className()) == "QMdi::ControllerWidget" &&
                child->style() != style_)
                child->setStyle(style_);
        return QObject::eventFilter(watched, event);
    }

private:
    QStyle* style_;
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
    QFont font = titleFont();
    if (const int zoom = zoomOf(widget); zoom != 100) font.setPointSizeF(font.pointSizeF() * zoom / 100.0);
    caption.font = fitFont(font, caption.text, caption.rect.size(), Qt::AlignCenter);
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

TitleColors titleColors(const QPalette& palette, bool active) {
    TitleColors colors;
    if (active) {
        colors.bar = palette.color(QPalette::Active, QPalette::Highlight);
        colors.text = palette.color(QPalette::Active, QPalette::HighlightedText);
    } else {
        // A little of the text colour in the window colour: darker on a light palette, lighter on
        // a dark one. The caption keeps the full text colour (some palettes fade an inactive one).
        const QColor window = palette.color(QPalette::Active, QPalette::Window);
        colors.text = palette.color(QPalette::Active, QPalette::WindowText);
        colors.bar = QColor::fromRgbF(window.redF() * 0.85f + colors.text.redF() * 0.15f,
                                      window.greenF() * 0.85f + colors.text.greenF() * 0.15f,
                                      window.blueF() * 0.85f + colors.text.blueF() * 0.15f);
    }
    // The caption keeps 4.5:1 with its bar, also with the bar's lighter top: the bar is darkened
    // under a light caption (or lightened under a dark one) as far as that needs.
    const auto rgb = [](const QColor& c) { return Rgb{c.red(), c.green(), c.blue()}; };
    const QColor own = colors.bar;
    for (double wanted = kCaptionContrast; wanted <= 21; wanted += 0.5) {
        const Rgb bar = captionBar(rgb(own), rgb(colors.text), wanted);
        colors.bar = QColor(bar.red, bar.green, bar.blue);
        if (contrastRatio(rgb(colors.text), rgb(colors.bar.lighter(kBarTop))) >= kCaptionContrast &&
            contrastRatio(rgb(colors.text), bar) >= kCaptionContrast)
            break;
    }
    // A light caption on a darker bar stands on a shadow darker than the bar; a dark caption needs none.
    if (colors.text.lightness() > colors.bar.lightness()) colors.shadow = colors.bar.darker(170);
    return colors;
}

QFont titleFont() {
    QFont font(formFamily());
    font.setPointSizeF(9);
    font.setBold(true);
    return font;
}

MainFrame::MainFrame(Session& session)
    : frameStyle_(std::make_unique<ChildFrameStyle>(kFrameWidth)),
      borderlessStyle_(std::make_unique<ChildFrameStyle>(0)),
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
    new MdiControlsStyle(menuBar(), frameStyle_.get());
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
        const auto zoomItem = [this, child](const char* name, void (Session::*change)()) {
            connect(child->action(name), &QAction::triggered, this, [this, change] { (session_.*change)(); });
        };
        zoomItem("mZoomIn", &Session::zoomIn);
        zoomItem("mZoomOut", &Session::zoomOut);
        zoomItem("mZoomReset", &Session::zoomReset);
        // Below them: the open child windows, the active one checked.
        connect(window, &QMenu::aboutToShow, this, [this, window] { listWindows(window); });
    }
    Qt::WindowFlags flags = Qt::SubWindow;
    if (def.noControlBox) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    else if (def.fixedBorder)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint;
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
    const QRect wanted = QRect(control->mapTo(viewport, QPoint(0, 0)), control->size()).adjusted(-ring, -ring, ring, ring);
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
