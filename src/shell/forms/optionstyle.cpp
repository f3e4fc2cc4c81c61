// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The forms' controls' style over the desktop's own.
#include "shell/forms/optionstyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <algorithm>
#include <type_traits>

#include "shell/core/contrast.h"

namespace calcora {

// Wraps the desktop's style so that sizes, option indicators and control borders follow the zoom
// of the form a widget is on. Layout goes through pixelMetric, which subElementRect also uses to
// set a caption beside its indicator. Painting goes through drawPrimitive, which draws radio
// indicators itself and hands other primitives to the base style, with drawBoundary adding a
// border on top. At a zoom, those two paint an unzoomed copy of the option into an image, and
// inside_ keeps nested primitives from being zoomed again.
QStyle* OptionStyle::forApplicationStyle() {
    const QString name = QApplication::style()->name(), key = "optionStyle:" + name;
    // The application's children act as the cache, so the object name set below must be this same
    // key; a style called "fusion" is kept as "optionStyle:fusion".
    if (auto* made = qApp->findChild<QStyle*>(key, Qt::FindDirectChildrenOnly)) return made;
    auto* style = new OptionStyle(QStyleFactory::create(name));
    style->setObjectName(key);
    style->setParent(qApp);
    return style;
}

int OptionStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    int size = QProxyStyle::pixelMetric(metric, option, widget);
    const double zoom = scaleOf(widget);
    if (zoom != 1) size = static_cast<int>(std::lround(size * zoom));
    // The cap comes after scaling and scales too: a 22-pixel indicator becomes 14 at 100 per cent,
    // and at 150 per cent 33 becomes 21.
    if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight)
        return std::min(size, indicatorRoom(zoom));
    return size;
}

QRect OptionStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    QRect rect = QProxyStyle::subElementRect(element, option, widget);
    const int room = indicatorRoom(scaleOf(widget));
    // An oversized indicator keeps its left edge but is centred in the option's own rectangle: 14
    // pixels in a height of 20 start 3 below the top.
    if (element == SE_RadioButtonIndicator && (rect.height() > room || rect.width() > room)) {
        const int side = std::min({room, rect.width(), rect.height()});
        return {rect.left(), option->rect.top() + (option->rect.height() - side) / 2, side, side};
    }
    if (element == SE_RadioButtonContents) {
        const QRect indicator = subElementRect(SE_RadioButtonIndicator, option, widget);
        // Moves the caption left only, widening it, since its right edge stays. QRect::right() is
        // the last pixel inside, hence the 1: an indicator 14 wide at 0 ends at 13, and the
        // spacing counts from 14.
        rect.setLeft(
            std::min(rect.left(), indicator.right() + 1 + pixelMetric(PM_RadioButtonLabelSpacing, option, widget)));
    }
    return rect;
}

void OptionStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    if (element == PE_IndicatorRadioButton) return drawIndicator(option, painter, widget);
    // While inside_ is set the option is already at its unzoomed size, so a primitive drawn by
    // another one must not be scaled a second time.
    const double zoom = inside_ ? 1 : scaleOf(widget);
    const QRect own = option->rect;
    const auto drawn = [&](const QStyleOption* o, QPainter* p) {
        QProxyStyle::drawPrimitive(element, o, p, widget);
        drawBoundary(element, o, p);
    };
    if (zoom == 1) return drawn(option, painter);
    OptionCopy copy = copied(option);
    QStyleOption* atOwnSize = std::visit(
        [](auto& o) -> QStyleOption* {
            if constexpr (std::is_same_v<std::decay_t<decltype(o)>, std::monostate>) return nullptr;
            else return &o;
        },
        copy);
    // An option of a kind that cannot be copied whole is drawn straight onto the target.
    if (!atOwnSize) return drawn(option, painter);
    // A width of 90 at 150 per cent gives 60; the minimum of 1 keeps the image from being empty
    // when a thin rectangle rounds to 0.
    const QSize size(std::max(1, static_cast<int>(std::lround(own.width() / zoom))),
                     std::max(1, static_cast<int>(std::lround(own.height() / zoom))));
    atOwnSize->rect = QRect(QPoint(0, 0), size);
    const qreal device = std::max<qreal>(1, painter->deviceTransform().m11());
    // With 60 by 20, zoom 1.5 and a device scale of 2, the image has 180 by 60 pixels, yet its
    // painter still works in 60 by 20 units.
    QImage image((QSizeF(size) * device * zoom).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(device * zoom);
    // A new QImage holds uninitialised pixels, which would show wherever the style paints nothing.
    image.fill(Qt::transparent);
    QPainter onImage(&image);
    ++inside_;
    drawn(atOwnSize, &onImage);
    --inside_;
    onImage.end();
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(QRectF(QPointF(own.topLeft()), QSizeF(size) * zoom), image);
    painter->restore();
}

QColor OptionStyle::boundaryOf(const QPalette& palette, const QColor& inside) {
    const auto rgb = [](const QColor& c) { return Rgb{c.red(), c.green(), c.blue()}; };
    const Rgb line = boundaryColour(rgb(palette.color(QPalette::Dark)), rgb(palette.color(QPalette::WindowText)),
                                    {rgb(palette.color(QPalette::Window)), rgb(inside), rgb(inside.lighter(150))});
    return {line.red, line.green, line.blue};
}

void OptionStyle::drawBoundary(PrimitiveElement element, const QStyleOption* option, QPainter* painter) {
    QColor inside;
    if (element == PE_PanelButtonCommand) {
        inside = option->palette.color(QPalette::Button);
    } else if (element == PE_FrameLineEdit || element == PE_PanelLineEdit) {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        // A panel without a frame width belongs to a frameless text box, which gets no border.
        if (element == PE_PanelLineEdit && (!frame || frame->lineWidth <= 0)) return;
        inside = option->palette.color(QPalette::Base);
    } else {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(boundaryOf(option->palette, inside), 1));
    // The half-pixel inset puts the pen's centre mid-pixel, so a straight edge fills one row of
    // pixels instead of blurring over two, and stays within the rectangle.
    painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter->restore();
}

void OptionStyle::drawIndicator(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const double zoom = scaleOf(widget);
    const QRect own = option->rect;
    const qreal side = std::min({own.width(), own.height(), indicatorRoom(zoom)});
    const QRectF box(QRectF(own).center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    const qreal pen = zoom;
    // Inset by half the pen so that the outline's outer edge meets the box: side 14 with pen 1
    // gives a circle 13 across.
    const QRectF circle = box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    const QPalette& palette = option->palette;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(palette.color(QPalette::Base));
    painter->setPen(QPen(boundaryOf(palette, palette.color(QPalette::Base)), pen));
    painter->drawEllipse(circle);
    if (option->state & State_On) {
        // A radius, not a width: a circle 13 across gets a dot of radius about 2.95.
        const qreal dot = circle.width() / 2 / 2.2;
        painter->setPen(Qt::NoPen);
        painter->setBrush(palette.color(QPalette::Text));
        painter->drawEllipse(circle.center(), dot, dot);
    }
    painter->restore();
}

OptionStyle::OptionCopy OptionStyle::copied(const QStyleOption* option) {
    if (const auto* o = qstyleoption_cast<const QStyleOptionButton*>(option)) return *o;
    if (const auto* o = qstyleoption_cast<const QStyleOptionFrame*>(option)) return *o;
    if (const auto* o = qstyleoption_cast<const QStyleOptionFocusRect*>(option)) return *o;
    // Only a plain option may be copied as the base type; copying a derived one that way would
    // slice off its extra fields.
    if (option->type == QStyleOption::SO_Default) return *option;
    return std::monostate();
}

}  // namespace calcora
