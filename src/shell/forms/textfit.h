// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

// The font to draw `text` with in `box`: `font` itself where the text fits; otherwise the
// fitting font of the same family that keeps the most of size × √stretch, with a stretch
// from 100 down to kNarrowest per cent and a size from the font's own down to kSmallestPoints:
// narrower first, since narrowing by a tenth costs about half as much as a tenth smaller, and
// a wrapped text is rather made a little smaller than squeezed onto fewer lines. A text that fits
// nowhere gets the smallest, narrowest font.
inline constexpr int kNarrowest = QFont::UltraCondensed;  // 50 %
inline constexpr double kSmallestPoints = 4;              // sizes go down a quarter point at a time
QFont fitFont(const QFont& font, const QString& text, const QSize& box, int flags);

}  // namespace calcora
