// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The compact formula windows.
#include "formulas/compact.h"

#include <algorithm>

#include "formulas/core/outlines.h"
#include "formulas/panel.h"

namespace calcora {
namespace {

using C = CompactControls;

// Name and value label of each input row.
struct PanelRow {
    C::Label name, value;
};
constexpr PanelRow kRows[] = {{C::row1Name, C::row1Value}, {C::row2Name, C::row2Value}, {C::row3Name, C::row3Value}};
// Tops of the input rows in twips, read with the same index as kRows, so both arrays must keep the
// same length. A layout with two rows leaves the third entry unused, and one with more than three
// would read past the end.
constexpr int kRowTop[] = {1920, 2400, 2880};

// The "Formulas" frame's bottom edge with two or three button rows, where the controls under it
// stand as the table gives them.
constexpr int kFrameBottom = 1560;

// The input rows the panel shows: as many as the formulas fill, at most three.
int panelRows(const std::vector<FormulaRecord>& records) {
    int rows = 1;
    for (const FormulaRecord& r : records)
        for (const FormulaInput& input : r.inputs) rows = std::max(rows, input.row);
    return std::min(rows, 3);
}

int buttonRows(const CompactWindowDef& def) { return static_cast<int>((def.buttons.size() + 1) / 2); }

// The window's own formula buttons, placed in their columns.
std::vector<ControlDef> buttonControls(const CompactWindowDef& def) {
    const size_t n = def.buttons.size();
    const CompactButtonRows rows = compactButtonRows(buttonRows(def));
    const CompactColumns& c = def.columns;
    std::vector<ControlDef> out;
    for (size_t k = 0; k < n; ++k) {
        const size_t half = (n + 1) / 2;
        const bool rowByRow = def.fill == Fill::Rows;
        const int row = static_cast<int>(rowByRow ? k / 2 : k % half);
        const bool right = rowByRow ? k % 2 == 1 : k >= half;
        const bool alone = rowByRow && k + 1 == n && n % 2 == 1;
        // A button alone in its row stands where the window puts it, else with the columns' width
        // in the middle between them.
        const int aloneWidth = c.aloneWidth ? c.aloneWidth : c.width;
        const int aloneLeft = c.aloneWidth ? c.aloneLeft : (360 + c.rightLeft) / 2;
        const int left = alone ? aloneLeft : right ? c.rightLeft : 360;
        const int width = alone ? aloneWidth : c.width;
        out.push_back({Kind::Button, std::string(def.buttons[k].name), std::string(def.buttons[k].caption), left,
                       rows.top + rows.pitch * row, width, rows.height, rows.flags});
    }
    return out;
}

// The frame headings, the buttons, the panel and Close; `shift` moves all under the
// "Formulas" frame.
std::vector<ControlDef> compactControls(const CompactWindowDef& def, int rows, int shift) {
    const CompactLayout& layout = def.layout;
    std::vector<ControlDef> c{control(C::formulasHeading, "Formulas", 720, 0, 855, 255)};
    const std::vector<ControlDef> buttons = buttonControls(def);
    c.insert(c.end(), buttons.begin(), buttons.end());
    c.push_back(control(C::answerHeading, "Answer", 720, 1680 + shift, 615, 255));
    // Name labels and the formula text have room for two lines.
    for (int r = 0; r < rows; ++r) {
        const int nameWidth = r == 2 ? layout.row3NameWidth : 735;
        const int top = kRowTop[r] + shift;
        c.push_back(control(kRows[r].name, "", 240, top, nameWidth, 375, Flag::WordWrap));
        c.push_back(control(kRows[r].value, "", 1080, top, 975, 255, Flag::Result));
    }
    c.push_back(control(C::formulaCaption, "Formula:", 2160, 1920 + shift, 735, 255));
    c.push_back(control(C::formulaText, "", 2160, 2160 + shift, 1455, 375, Flag::WordWrap));
    c.push_back(control(C::answerCaption, "Answer:", 2160, 2520 + shift, 735, 255));
    c.push_back(control(C::answer, "", 2160, 2880 + shift, 1455, 255, Flag::Result));
    c.push_back(control(C::close, "Close", 1320, 3480 + shift, 1215, 375, layout.closeFlags));
    return c;
}

std::vector<LineDef> compactLines(const CompactWindowDef& def, int frameBottom, int shift) {
    return Outlines()
        .frame(120, 120, 3720, frameBottom, 600, 1560)                                // Formulas: Line1 to Line5
        .frame(120, 1800 + shift, 3720, def.layout.answerBottom + shift, 600, 1440);  // Answer: Line6 to Line10
}

// Row 1 and "Formula:", row 2 and the formula text, row 3 (if any) and "Answer:", the answer.
std::vector<ExportLine> compactExport(int rows) {
    std::vector<ExportLine> lines{
        {exportLabel(C::row1Name), exportLabel(C::row1Value), exportLabel(C::formulaCaption)},
        {exportLabel(C::row2Name), exportLabel(C::row2Value), exportLabel(C::formulaText)},
    };
    if (rows == 3)
        lines.push_back({exportLabel(C::row3Name), exportLabel(C::row3Value), exportLabel(C::answerCaption)});
    else lines.push_back({exportLabel(C::answerCaption)});
    lines.push_back({exportLabel(C::answer)});
    return lines;
}

// Each row's value label captioned by its name label, the answer by "Answer:".
std::vector<CaptionDef> compactCaptions(int rows) {
    std::vector<CaptionDef> captions;
    for (int r = 0; r < rows; ++r) captions.push_back(captioned(kRows[r].value, kRows[r].name));
    captions.push_back(captioned(C::answer, C::answerCaption));
    return captions;
}

PanelDef compactPanel(int rows) {
    PanelDef panel{.formulaTextLabel = C::formulaText, .answerLabel = C::answer};
    for (int r = 0; r < rows; ++r) panel.rows.push_back({kRows[r].name, kRows[r].value});
    for (int r = 0; r < rows; ++r) panel.clearOrder.push_back(kRows[r].name);
    for (int r = 0; r < rows; ++r) panel.clearOrder.push_back(kRows[r].value);
    panel.clearOrder.push_back(C::answer);
    return panel;
}

}  // namespace

CompactButtonRows compactButtonRows(int rows) {
    const CompactButtonRows r = rows <= 2 ? CompactButtonRows{240, 720, 495, Flag::WordWrap, 0}
                                          : CompactButtonRows{360, 360, 375, Flag::None, 0};
    const int lastBottom = r.top + r.pitch * (std::max(rows, 1) - 1) + r.height;
    return {r.top, r.pitch, r.height, r.flags, lastBottom + 105};
}

FormDef compactForm(const CompactWindowDef& def) {
    const int rows = panelRows(def.records());
    const int frameBottom = compactButtonRows(buttonRows(def)).frameBottom;
    const int shift = frameBottom - kFrameBottom;
    return {
        .name = def.name,
        .caption = def.caption,
        .width = 3990,
        .height = def.height + shift,
        .topEdge = true,
        .menus = Menus::FileAndWindow,
        .controls = compactControls(def, rows, shift),
        .lines = compactLines(def, frameBottom, shift),
        .tabOrder = def.tabOrder,
        .focus = C::close.str(),
        .closeControl = C::close.str(),
        .print = PrintStyle::Line,
        .exportLines = compactExport(rows),
        .captions = compactCaptions(rows),
    };
}

std::vector<FormulaButton> compactFormulaButtons(const CompactWindowDef& def) {
    std::vector<FormulaButton> out;
    for (const CompactButton& b : def.buttons) out.push_back({b.name, &def.records().at(b.formula)});
    return out;
}

void registerCompactWindow(Session& session, const CompactWindowDef& def) {
    registerFormulaWindow(session, compactForm(def), compactPanel(panelRows(def.records())),
                          compactFormulaButtons(def));
}

}  // namespace calcora
