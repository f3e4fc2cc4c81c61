// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The child windows' title bars and borders.
#include "shell/windows/titlebar.h"

#include <QApplication>
#include <QChildEvent>
#include <QLinearGradient>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTitleBar>
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/core/contrast.h"
#include "shell/core/formtable.h"
#include "shell/core/titleglyphs.h"
#include "shell/forms/form.h"
#include "shell/forms/textfit.h"

namespace calcora {
namespace {

constexpr int kBarTop = 112;  // the bar's top edge is this much lighter (per cent) than its colour
constexpr double kCaptionContrast = 4.5;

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
void drawTitleButton(QPainter* painter, const QRect& rect, TitleGlyph glyph, const TitleColors& colors, int emphasis) {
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
    const GlyphShape shape = titleGlyph(glyph, {onDevice.left(), onDevice.top(), onDevice.width(), onDevice.height()},
                                        scale);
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
        const std::pair<SubControl, TitleGlyph> buttons[] = {{SC_MdiMinButton, TitleGlyph::Minimize},
                                                             {SC_MdiNormalButton, TitleGlyph::Restore},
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
        bar.icon.paint(painter,
                       QRect(QPoint(0, 0), QSize(side, side)).translated(room.center() - QPoint(side / 2, side / 2)));
    }

    void drawTitleBarButtons(QPainter* painter, const QStyleOptionTitleBar& bar, const QWidget* widget,
                             const TitleColors& colors) const {
        for (const auto& [control, glyph] : shownTitleButtons(bar)) {
            const QRect rect = subControlRect(CC_TitleBar, &bar, control, widget);
            if (rect.isEmpty()) continue;
            const bool under = bar.activeSubControls & control;
            const int emphasis = under && (bar.state & State_Sunken)      ? 90
                                 : under && (bar.state & State_MouseOver) ? 45
                                                                          : 0;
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

std::unique_ptr<QStyle> childFrameStyle(int frameWidth) { return std::make_unique<ChildFrameStyle>(frameWidth); }

void styleMdiControls(QMenuBar* bar, QStyle* style) { new MdiControlsStyle(bar, style); }

}  // namespace calcora
