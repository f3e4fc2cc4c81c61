// The forms' font and the fitting of a caption into its box: a text that is
// wider or taller than its control is drawn narrower, then smaller, but whole.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace calcora {

// Liberation Sans, the family every form draws with, loaded from the program's own
// resources on first use so that the forms look alike on every desktop.
QString formFamily();

// Whether `text`, drawn with `flags` (alignment, Qt::TextWordWrap, ...), fits a box of `box` pixels.
bool textFits(const QFont& font, const QString& text, const QSize& box, int flags);

// The font to draw `text` with in `box`: `font` itself where the text fits; otherwise the
// largest size, from the font's own down, at which a stretch between 100 and kNarrowest per
// cent makes it fit, the widest such stretch. A text that fits nowhere gets the smallest,
// narrowest font.
inline constexpr int kNarrowest = QFont::ExtraCondensed;  // 62 %
inline constexpr double kSmallestPoints = 4;  // sizes go down a quarter point at a time
QFont fitFont(const QFont& font, const QString& text, const QSize& box, int flags);

}  // namespace calcora
