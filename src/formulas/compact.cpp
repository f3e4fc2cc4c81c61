// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The compact formula windows.
#include "formulas/compact.h"

#include "formulas/core/outlines.h"
#include "formulas/panel.h"

namespace calcora {
namespace {

// Name and value label of each input row.
constexpr std::pair<const char*, const char*> kRows[] = {
    {"Label12", "Label16"}, {"Label15", "Label19"}, {"Label14", "Label18"}};
// Tops of the input rows in twips, read with the same index as kRows, so both arrays must keep the
// same length. A layout with two rows leaves the third entry unused, and one with more than three
// would read past the end.
constexpr int kRowTop[] = {1920, 2400, 2880};

// The window's own formula buttons, then the frame headings, the panel and Close.
std::vector<ControlDef> compactControls(const CompactLayout& layout, std::vector<ControlDef> buttons) {
    std::vector<ControlDef> c{{Kind::Label, "Formula", "Formulas", 720, 0, 855, 255}};
    c.insert(c.end(), buttons.begin(), buttons.end());
    c.push_back({Kind::Label, "Label4", "Answer", 720, 1680, 615, 255});
    // Name labels and the formula text have room for two lines.
    for (int r = 0; r < layout.rows; ++r) {
        // Only the third row's name label has a variable width. It starts at 240 and the value
        // label at 1080, so a width above 840 would run under the value.
        const int nameWidth = r == 2 ? layout.row3NameWidth : 735;
        c.push_back({Kind::Label, kRows[r].first, "", 240, kRowTop[r], nameWidth, 375, Flag::WordWrap});
        c.push_back({Kind::Label, kRows[r].second, "", 1080, kRowTop[r], 975, 255, Flag::Result});
    }
    c.push_back({Kind::Label, "Label3", "Formula:", 2160, 1920, 735, 255});
    c.push_back({Kind::Label, "Label22", "", 2160, 2160, 1455, 375, Flag::WordWrap});
    c.push_back({Kind::Label, "Label1", "Answer:", 2160, 2520, 735, 255});
    c.push_back({Kind::Label, "Label20", "", 2160, 2880, 1455, 255, Flag::Result});
    c.push_back({Kind::Button, "Command7", "Close", 1320, 3480, 1215, 375, layout.closeFlags});
    return c;
}

std::vector<LineDef> compactLines(const CompactLayout& layout) {
    // Close starts at 3480, so answerBottom has to stay above that for the frame not to cross the
    // button.
    return Outlines()
        .frame(120, 120, 3720, 1560, 600, 1560)                // Formulas: Line1 to Line5
        .frame(120, 1800, 3720, layout.answerBottom, 600, 1440);  // Answer: Line6 to Line10
}

// Row 1 and "Formula:", row 2 and the formula text, row 3 (if any) and "Answer:", the answer.
std::vector<ExportLine> compactExport(const CompactLayout& layout) {
    std::vector<ExportLine> lines{
        {exportLabel("Label12"), exportLabel("Label16"), exportLabel("Label3")},
        {exportLabel("Label15"), exportLabel("Label19"), exportLabel("Label22")},
    };
    // Both layouts end up with four lines: without a third row, "Answer:" stands alone on its
    // line, and the answer itself follows last.
    if (layout.rows == 3) lines.push_back({exportLabel("Label14"), exportLabel("Label18"), exportLabel("Label1")});
    else lines.push_back({exportLabel("Label1")});
    lines.push_back({exportLabel("Label20")});
    return lines;
}

// Each row's value label captioned by its name label, the answer by "Answer:".
std::vector<CaptionDef> compactCaptions(const CompactLayout& layout) {
    std::vector<CaptionDef> captions;
    // The pair is turned round here: kRows holds name then value, while a caption entry takes the
    // value label first.
    for (int r = 0; r < layout.rows; ++r) captions.push_back({kRows[r].second, kRows[r].first});
    captions.push_back({"Label20", "Label1"});
    return captions;
}

PanelDef compactPanel(const CompactLayout& layout) {
    PanelDef panel{.formulaTextLabel = "Label22", .answerLabel = "Label20"};
    for (int r = 0; r < layout.rows; ++r) panel.rows.push_back(kRows[r]);
    // Separate loops put all the names ahead of all the values. Two rows give Label12, Label15,
    // Label16, Label19 and then the answer, Label20.
    for (int r = 0; r < layout.rows; ++r) panel.clearOrder.push_back(kRows[r].first);
    for (int r = 0; r < layout.rows; ++r) panel.clearOrder.push_back(kRows[r].second);
    panel.clearOrder.push_back("Label20");
    return panel;
}

}  // namespace

std::vector<ControlDef> sixButtons(int width, const std::array<std::string_view, 6>& captions) {
    constexpr const char* kNames[] = {"Command1", "Command6", "Command5", "Command4", "Command3", "Command2"};
    std::vector<ControlDef> buttons;
    for (size_t k = 0; k < captions.size(); ++k) {
        // The first three captions fill the left column and the rest the right one. For k = 4 this
        // gives left 1800 and top 360 + 360 * 1 = 720, which is Command3. The columns are 1440
        // twips apart, so a greater width would make them overlap.
        const int left = k < 3 ? 360 : 1800, top = 360 + 360 * static_cast<int>(k % 3);
        buttons.push_back({Kind::Button, kNames[k], std::string(captions[k]), left, top, width, 375});
    }
    return buttons;
}

std::vector<std::string> sixButtonsTabOrder() {
    return {"Command7", "Command2", "Command3", "Command4", "Command5", "Command6", "Command1"};
}

// Turns the short definition into a full form by handing one layout to the builders of the
// controls, frame lines, export, captions and panel. They must all see the same row count, since
// the export, captions and panel refer by name to labels that compactControls creates. Command7 is
// the fixed name of Close, used for both the focus and closing, so a window's own buttons must not
// take it.
void registerCompactWindow(Session& session, const CompactWindowDef& def, FormulaRecords records) {
    const CompactLayout& layout = def.layout;
    registerFormulaWindow(session, 
        {
            .name = def.name,
            .caption = def.caption,
            .width = 3990,
            .height = def.height,
            .topEdge = true,
            .menus = Menus::FileAndWindow,
            .controls = compactControls(layout, def.buttons),
            .lines = compactLines(layout),
            .tabOrder = def.tabOrder,
            .focus = "Command7",
            .closeControl = "Command7",
            .print = PrintStyle::Line,
            .exportLines = compactExport(layout),
            .captions = compactCaptions(layout),
        },
        compactPanel(layout), records);
}

}  // namespace calcora
