// The form font and text fitting.
#include "shell/textfit.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRect>
#include <QStringList>
#include <QtGlobal>
#include <cmath>

namespace calcora {

// The static local is filled on the first call and its name is returned by later ones. Qt's font
// database needs the application object, so that first call must come after it exists.
QString formFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
        // A failed load gives the id -1 and with it an empty list; the fixed name is then returned
        // and Qt matches it against the installed fonts.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) qWarning("The form font Liberation Sans could not be loaded from the resources");
        return families.isEmpty() ? QStringLiteral("Liberation Sans") : families.front();
    }();
    return family;
}

bool textFits(const QFont& font, const QString& text, const QSize& box, int flags) {
    const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), box), flags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

QFont fitFont(const QFont& font, const QString& text, const QSize& box, int flags) {
    // A font sized in pixels reports -1 points and is returned as it is, since the search below
    // counts in points.
    if (text.isEmpty() || font.pointSizeF() <= 0 || textFits(font, text, box, flags)) return font;
    QFont f = font;
    // Sizes in steps of a quarter point.
    for (long quarters = std::lround(font.pointSizeF() * 4); quarters >= std::lround(kSmallestPoints * 4); --quarters) {
        f.setPointSizeF(quarters / 4.0);
        // The round before left the font at kNarrowest, so full width is set again before the
        // smaller size is tried.
        f.setStretch(QFont::Unstretched);
        if (textFits(f, text, box, flags)) return f;
        f.setStretch(kNarrowest);
        if (!textFits(f, text, box, flags)) continue;
        // The widest stretch that fits: `fits` always fits, `tooWide` never does.
        int fits = kNarrowest, tooWide = QFont::Unstretched;
        // From 62 and 100 the first try is 81; if that fits, the next is 90, until the two bounds
        // are neighbours.
        while (tooWide - fits > 1) {
            const int mid = (fits + tooWide) / 2;
            f.setStretch(mid);
            (textFits(f, text, box, flags) ? fits : tooWide) = mid;
        }
        // The last stretch tried may have been one that was too wide.
        f.setStretch(fits);
        return f;
    }
    f.setPointSizeF(kSmallestPoints);
    f.setStretch(kNarrowest);
    return f;
}

}  // namespace calcora
