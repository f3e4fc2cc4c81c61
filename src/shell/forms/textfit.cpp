// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form font and text fitting.
#include "shell/forms/textfit.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRect>
#include <QStringList>
#include <QtGlobal>
#include <cmath>

namespace calcora {

QString formFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) qWarning("The form font Liberation Sans could not be loaded from the resources");
        return families.isEmpty() ? QStringLiteral("Liberation Sans") : families.front();
    }();
    return family;
}

namespace {

// Whether `text`, drawn with `flags` (alignment, Qt::TextWordWrap, ...), fits a box of `box` pixels.
bool textFits(const QFont& font, const QString& text, const QSize& box, int flags) {
    const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), box), flags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

// The widest stretch from 100 down to kNarrowest at which the text fits, or 0 if none does.
int widestFitting(QFont& f, const QString& text, const QSize& box, int flags) {
    f.setStretch(QFont::Unstretched);
    if (textFits(f, text, box, flags)) return QFont::Unstretched;
    f.setStretch(kNarrowest);
    if (!textFits(f, text, box, flags)) return 0;
    int fits = kNarrowest, tooWide = QFont::Unstretched;  // `fits` always fits, `tooWide` never does
    while (tooWide - fits > 1) {
        const int mid = (fits + tooWide) / 2;
        f.setStretch(mid);
        (textFits(f, text, box, flags) ? fits : tooWide) = mid;
    }
    return fits;
}

}  // namespace

QFont fitFont(const QFont& font, const QString& text, const QSize& box, int flags) {
    if (text.isEmpty() || font.pointSizeF() <= 0 || textFits(font, text, box, flags)) return font;
    QFont f = font, best = font;
    best.setPointSizeF(kSmallestPoints);
    best.setStretch(kNarrowest);
    double bestScore = 0;
    // Sizes in steps of a quarter point, until no smaller size can do better even unstretched.
    for (long quarters = std::lround(font.pointSizeF() * 4); quarters >= std::lround(kSmallestPoints * 4); --quarters) {
        const double points = quarters / 4.0;
        if (points <= bestScore) break;
        f.setPointSizeF(points);
        const int stretch = widestFitting(f, text, box, flags);
        const double score = points * std::sqrt(stretch / 100.0);
        if (stretch > 0 && score > bestScore) {
            bestScore = score;
            best = f;
            best.setStretch(stretch);
        }
    }
    return best;
}

}  // namespace calcora
