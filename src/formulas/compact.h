// The compact layout of the Volume, Price/Money, Circle Angles/Arcs and
// Sine/Cosine/Tangent windows: the formula buttons in a "Formulas" frame at the
// top, the formula panel in an "Answer" frame below, Close at the bottom.
#pragma once

#include <vector>

#include "formulas/core/formula.h"
#include "shell/core/formtable.h"

namespace calcora {

struct CompactLayout {
    int rows;                        // input rows of the panel: 2 or 3
    int answerBottom = 3240;         // bottom edge of the "Answer" frame
    int row3NameWidth = 735;         // width of row 3's name label
    unsigned closeFlags = NoFlags;   // CancelButton where Esc closes the window
};

// The window's own formula buttons, then the frame headings, the panel and Close.
std::vector<ControlDef> compactControls(const CompactLayout& layout, std::vector<ControlDef> buttons);
std::vector<LineDef> compactLines(const CompactLayout& layout);
// Row 1 and "Formula:", row 2 and the formula text, row 3 (if any) and "Answer:", the answer.
std::vector<ExportLine> compactExport(const CompactLayout& layout);
PanelDef compactPanel(const CompactLayout& layout);
// Each row's value label captioned by its name label, the answer by "Answer:".
std::vector<CaptionDef> compactCaptions(const CompactLayout& layout);

}  // namespace calcora
