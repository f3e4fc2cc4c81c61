// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shape layout and the four-row formula panel.
#include "formulas/shape.h"

#include <iterator>
#include <utility>

#include "formulas/panel.h"

namespace calcora {
namespace {

// Name and value label of each input row.
constexpr std::pair<const char*, const char*> kRows[] = {
    {"Label12", "Label16"}, {"Label15", "Label19"}, {"Label14", "Label18"}, {"Label13", "Label17"}};

}  // namespace

std::vector<ControlDef> fourRowPanelControls(const FourRowPanelLayout& p) {
    std::vector<ControlDef> c;
    int top = p.rowTop;
    for (const auto& [name, value] : kRows) {
        c.push_back({Kind::Label, name, "", 240, top, p.nameWidth, 255, Flag::None, kSansSerif825});
        c.push_back({Kind::Label, value, "", p.valueLeft, top, p.valueWidth, 255, Flag::Result, kSansSerif825});
        top += 240;
    }
    // "Answer:" stands under the formula text as each row under the one before it.
    const int formulaTextTop = p.rowTop + 240;
    const int answerTop = formulaTextTop + p.formulaTextHeight - 15;
    c.push_back({Kind::Label, "Formula", "Formula:", p.textLeft, p.rowTop, 735, 255, Flag::None, kSansSerif825});
    c.push_back({Kind::Label, "Label22", "", p.textLeft, formulaTextTop, p.textWidth, p.formulaTextHeight,
                 p.formulaTextFlags, kSansSerif825});
    c.push_back({Kind::Label, "Label23", "Answer:", p.textLeft, answerTop, 735, 255, Flag::None, kSansSerif825});
    c.push_back({Kind::Label, "Label20", "", p.textLeft, answerTop + 240, p.textWidth, 255, Flag::Result, kSansSerif825});
    return c;
}

const PanelDef& fourRowPanel() {
    static const PanelDef panel{
        .rows = {std::begin(kRows), std::end(kRows)},
        .clearOrder = {"Label12", "Label15", "Label14", "Label13", "Label16", "Label19", "Label18", "Label17",
                       "Label20"},
        .formulaTextLabel = "Label22",
        .answerLabel = "Label20",
    };
    return panel;
}

std::vector<CaptionDef> fourRowPanelCaptions() {
    std::vector<CaptionDef> captions;
    for (const auto& [name, value] : kRows) captions.push_back({value, name});
    captions.push_back({"Label20", "Label23"});
    return captions;
}

std::vector<ExportLine> fourRowPanelExport(bool besideRows) {
    std::vector<ExportLine> lines{
        {exportLabel("Label12"), exportLabel("Label16"), exportLabel("Formula")},
        {exportLabel("Label15"), exportLabel("Label19"), exportLabel("Label22")},
    };
    if (besideRows) {
        lines.push_back({exportLabel("Label14"), exportLabel("Label18"), exportLabel("Label23")});
        lines.push_back({exportLabel("Label13"), exportLabel("Label17"), exportLabel("Label20")});
    } else {
        // A third input is saved with the other two; a formula of two writes its four lines.
        lines.push_back({exportIfShown("Label14"), exportLabel("Label14"), exportLabel("Label18")});
        lines.push_back({exportLabel("Label23")});
        lines.push_back({exportLabel("Label20")});
    }
    return lines;
}

void registerShapeWindow(Session& session, const ShapeLayout& s, FormulaRecords records) {
    auto label = [](const char* name, const char* caption, Place at, int width, Flag flags) {
        return ControlDef{Kind::Label, name, caption, at.left, at.top, width, 255, flags, kSansSerif825};
    };
    std::vector<ControlDef> controls{
        // Frame headings.
        label("Label1", "Quadrilaterals", {720, 0}, 1215, Flag::None),
        label("Label5", "Triangles", {4440, 0}, 855, Flag::None),
        label("Label21", "Other", s.other, 495, Flag::None),
        label("Label11", "Answer", s.answer, 615, Flag::None),
        // The shape names: the click targets of the diagram.
        label("Label6", "   Trapezoid", s.trapezoid, 1455, Flag::Clickable),
        label("Label7", "  Parallelogram", s.parallelogram, 1455, Flag::Clickable),
        label("Label9", "Rectangle", s.rectangle, 975, Flag::Clickable),
        label("Label8", "  Rhombus", s.rhombus, 975, Flag::Clickable),
        label("Label10", " Square", s.square, 735, Flag::Clickable),
        label("Label3", "Scalene", s.scalene, 735, Flag::Clickable),
        label("Label2", "Isosceles", s.isosceles, 855, Flag::Clickable),
        label("Label4", "Equilateral", s.equilateral, 975, Flag::Clickable),
    };
    const std::vector<ControlDef> panel = fourRowPanelControls({.rowTop = s.panelTop});
    controls.insert(controls.end(), panel.begin(), panel.end());
    controls.push_back({Kind::Button, "Command1", "Circle", s.circle.left, s.circle.top, 975, 375, Flag::None,
                        kSansSerif825});
    controls.push_back({Kind::Button, "Command2", "Close", s.close.left, s.close.top, 975, 375, Flag::CancelButton,
                        kSansSerif825});
    FormDef form{
        .name = s.name,
        .caption = s.caption,
        .width = s.width,
        .height = 6615,
        .topEdge = true,
        .menus = Menus::FileAndWindow,
        .controls = controls,
        .lines = s.lines,
        .tabOrder = {"Command1", "Command2"},
        .clickGroups = {{"Label6", "Label7", "Label9", "Label8", "Label10"}, {"Label3", "Label2", "Label4"}},
        .focus = "Command1",
        .closeControl = "Command2",
        .print = PrintStyle::Line,
        .exportLines = fourRowPanelExport(true),
        .captions = fourRowPanelCaptions(),
    };
    registerFormulaWindow(session, std::move(form), fourRowPanel(), records);
}

}  // namespace calcora
