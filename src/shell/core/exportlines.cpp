// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Export line text.
#include "shell/core/exportlines.h"

namespace calcora {
namespace {

// Drops lines whose conditions fail, then joins the items of each remaining line into one string.
std::string exportLineText(const ExportLine& line, const CaptionOf& caption) {
    std::string out;
    bool first = true;
    const char* pendingGap = "  ";
    std::string_view gap = pendingGap;
    for (const ExportItem& item : line) {
        if (item.kind == ExportItem::IfShown) continue;
        if (item.kind == ExportItem::Gap) {
            // Held until the next label or word: a second gap in a row replaces it, and one before
            // the first item or after the last writes nothing.
            gap = item.text;
            continue;
        }
        // An empty caption still counts as an item, so an empty label followed by the word "x"
        // gives "  x".
        if (!first) out += gap;
        gap = pendingGap;
        first = false;
        if (item.kind == ExportItem::Label) out += caption(item.text);
        else out += item.text;
    }
    return out;
}

bool written(const ExportLine& line, const CaptionOf& caption) {
    // Every condition in the line must hold; a line without one is kept.
    for (const ExportItem& item : line)
        if (item.kind == ExportItem::IfShown && caption(item.text).empty()) return false;
    return true;
}

}  // namespace

std::vector<std::string> exportText(const std::vector<ExportLine>& lines, const CaptionOf& caption) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const ExportLine& line : lines)
        if (written(line, caption)) out.push_back(exportLineText(line, caption));
    return out;
}

}  // namespace calcora
