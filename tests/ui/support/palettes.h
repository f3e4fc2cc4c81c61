// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The palettes the windows are measured and pictured on besides the desktop's own: a dark one and
// two of high contrast, white on black and black on white (the colours of the desktops' high
// contrast themes).
#pragma once

#include <QColor>
#include <QPalette>

namespace calcora::testing {

// A palette from its window, text, box, highlight and highlighted text colours; the shades of
// buttons (light, mid, dark, shadow) follow the window colour as Qt derives them.
inline QPalette paletteFrom(QColor window, QColor text, QColor base, QColor highlight, QColor highlightedText) {
    QPalette p(window, window);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, base);
        p.setColor(group, QPalette::Highlight, highlight);
        p.setColor(group, QPalette::HighlightedText, highlightedText);
        p.setColor(group, QPalette::ToolTipBase, base);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::BrightText, text);
    }
    return p;
}

inline QPalette darkPalette() {
    return paletteFrom(QColor(49, 54, 59), QColor(239, 240, 241), QColor(35, 38, 41), QColor(61, 174, 233), Qt::white);
}
inline QPalette whiteOnBlackPalette() {
    return paletteFrom(Qt::black, Qt::white, Qt::black, QColor(0x1a, 0xeb, 0xff), Qt::black);
}
inline QPalette blackOnWhitePalette() {
    return paletteFrom(Qt::white, Qt::black, Qt::white, QColor(0x37, 0x00, 0x6e), Qt::white);
}

}  // namespace calcora::testing
