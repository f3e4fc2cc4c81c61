// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Calcora's icon, drawn from its SVG at each of its sizes when it is first looked at.
#include "shell/forms/icon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

namespace calcora {
namespace {

// The SVG drawn at each size a title bar, a task list or a window switcher asks for, by Qt's SVG
// image reader: Qt SVG is loaded with it when the icon is first drawn, not at start-up.
const QIcon& drawnIcon() {
    static const QIcon icon = [] {
        QIcon out;
        for (int size : {16, 20, 24, 32, 48, 64, 128, 256}) {
            QImageReader svg(QStringLiteral(":/icons/org.calcora.Calcora.svg"), "svg");
            svg.setScaledSize(QSize(size, size));
            const QImage image = svg.read();
            if (image.isNull()) {
                qWarning("Calcora's icon could not be read from the resources: %s", qPrintable(svg.errorString()));
                return QIcon();
            }
            out.addPixmap(QPixmap::fromImage(image));
        }
        return out;
    }();
    return icon;
}

// The drawn icon, drawn only when a pixmap of it is first wanted: a window can carry it before
// that (the splash is painted before its icon is handed to the desktop). Every answer is the drawn
// icon's own at the scale of one, which is the scale of all its pixmaps.
class DrawnWhenWanted : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return drawnIcon().pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return drawnIcon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }  // asked before anything is drawn: the SVG is compiled in
    QString key() const override { return QStringLiteral("CalcoraDrawnWhenWanted"); }
    QIconEngine* clone() const override { return new DrawnWhenWanted; }
};

}  // namespace

QIcon calcoraIcon() {
    static const QIcon icon(new DrawnWhenWanted);
    return icon;
}

}  // namespace calcora
