// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shape layout and the four-row formula panel.
#include "formulas/shape.h"

#include <iterator>
#include <utility>

#include "formulas/panel.h"

namespace calcora {
namespace {

using P = FourRowPanelControls;
using S = ShapeControls;

// Name and value label of each input row.
struct PanelRow {
    // The name label comes first and the value second; fourRowPanel passes them on in this order,
    // and runFormula writes the input's name to the first and its number to the second.
    P::Label name, value;
};
// The position sets the row number: an input with row 1 lands in the first entry. The controls,
// the panel definition and the captions are all built by looping over this table, but
// fourRowPanelExport names its rows by hand and must be kept in step.
constexpr PanelRow kRows[] = {
    {P::row1Name, P::row1Value}, {P::row2Name, P::row2Value}, {P::row3Name, P::row3Value}, {P::row4Name, P::row4Value}};

}  // namespace

// Places the name and value labels on the left and the formula text and answer on the right,
// starting from one top position. With rowTop 3960 the rows stand at 3960, 4200, 4440 and 4680.
std::vector<ControlDef> fourRowPanelControls(const FourRowPanelLayout& p) {
    std::vector<ControlDef> c;
    int top = p.rowTop;
    for (const auto& [name, value] : kRows) {
        c.push_back(control(name, "", 240, top, p.nameWidth, 255, Flag::None, kSansSerif825));
        c.push_back(control(value, "", p.valueLeft, top, p.valueWidth, 255, Flag::Result, kSansSerif825));
        // Rows are 255 high but step by 240, so neighbours overlap by 15; the -15 in answerTop
        // repeats that overlap under the formula text.
        top += 240;
    }
    // "Answer:" stands under the formula text as each row under the one before it.
    const int formulaTextTop = p.rowTop + 240;
    // With rowTop 3960 and a formula text 615 high, this is 4200 + 615 - 15 = 4800, and the answer
    // value follows at 5040. A text height of 255 would put "Answer:" level with row 3 and the
    // value level with row 4.
    const int answerTop = formulaTextTop + p.formulaTextHeight - 15;
    c.push_back(control(P::formulaCaption, "Formula:", p.textLeft, p.rowTop, 735, 255, Flag::None, kSansSerif825));
    c.push_back(control(P::formulaText, "", p.textLeft, formulaTextTop, p.textWidth, p.formulaTextHeight,
                        p.formulaTextFlags, kSansSerif825));
    c.push_back(control(P::answerCaption, "Answer:", p.textLeft, answerTop, 735, 255, Flag::None, kSansSerif825));
    c.push_back(control(P::answer, "", p.textLeft, answerTop + 240, p.textWidth, 255, Flag::Result, kSansSerif825));
    return c;
}

const PanelDef& fourRowPanel() {
    // Built once and shared by the windows that use this panel. The clearing order is the names,
    // then the values, then the answer. The formula text isn't in it, so the text of the last
    // formula stays in view during the prompts, until runFormula replaces it.
    static const PanelDef panel = [] {
        PanelDef def{.formulaTextLabel = P::formulaText, .answerLabel = P::answer};
        for (const auto& [name, value] : kRows) def.rows.push_back({name, value});
        for (const auto& row : kRows) def.clearOrder.push_back(row.name);
        for (const auto& row : kRows) def.clearOrder.push_back(row.value);
        def.clearOrder.push_back(P::answer);
        return def;
    }();
    return panel;
}

// Pairs each value label with the label that names it, which covers the labels runFormula can
// announce on this panel: the four row values and the answer.
std::vector<CaptionDef> fourRowPanelCaptions() {
    std::vector<CaptionDef> captions;
    for (const auto& [name, value] : kRows) captions.push_back(captioned(value, name));
    captions.push_back(captioned(P::answer, P::answerCaption));
    return captions;
}

// Chooses between two arrangements of the same labels; the first two lines are common to both.
// With besideRows the answer shares lines with rows 3 and 4, which the shape windows need because
// a Trapezoid fills all four rows. Without it the answer gets lines of its own and row 4 isn't
// written.
std::vector<ExportLine> fourRowPanelExport(bool besideRows) {
    std::vector<ExportLine> lines{
        {exportLabel(P::row1Name), exportLabel(P::row1Value), exportLabel(P::formulaCaption)},
        {exportLabel(P::row2Name), exportLabel(P::row2Value), exportLabel(P::formulaText)},
    };
    if (besideRows) {
        lines.push_back({exportLabel(P::row3Name), exportLabel(P::row3Value), exportLabel(P::answerCaption)});
        lines.push_back({exportLabel(P::row4Name), exportLabel(P::row4Value), exportLabel(P::answer)});
    } else {
        // A third input is saved with the other two; a formula of two writes its four lines.
        lines.push_back({exportIfShown(P::row3Name), exportLabel(P::row3Name), exportLabel(P::row3Value)});
        lines.push_back({exportLabel(P::answerCaption)});
        lines.push_back({exportLabel(P::answer)});
    }
    return lines;
}

// Serves any set of records that follows ShapeFormula, so windows with the same diagram share this
// wiring and differ only in the function passed in. Eight of the controls are labels of the
// diagram; only the circle is a button.
std::vector<FormulaButton> shapeButtons(FormulaRecords records) {
    using enum ShapeFormula;
    return {runs(S::circle, records, Circle),
            runs(S::square, records, Square),
            runs(S::isosceles, records, Isosceles),
            runs(S::scalene, records, Scalene),
            runs(S::equilateral, records, Equilateral),
            runs(S::trapezoid, records, Trapezoid),
            runs(S::parallelogram, records, Parallelogram),
            runs(S::rhombus, records, Rhombus),
            runs(S::rectangle, records, Rectangle)};
}

// Builds a whole shape window from the positions in the layout; the label widths, the form height
// and the first two headings are fixed here and are the same for each such window.
void registerShapeWindow(Session& session, const ShapeLayout& s, FormulaRecords records) {
    auto label = [](S::Label name, const char* caption, Place at, int width, Flag flags) {
        return control(name, caption, at.left, at.top, width, 255, flags, kSansSerif825);
    };
    std::vector<ControlDef> controls{
        // Frame headings.
        label(S::quadrilateralsHeading, "Quadrilaterals", {720, 0}, 1215, Flag::None),
        label(S::trianglesHeading, "Triangles", {4440, 0}, 855, Flag::None),
        label(S::otherHeading, "Other", s.other, 495, Flag::None),
        label(S::answerHeading, "Answer", s.answer, 615, Flag::None),
        // The shape names: the click targets of the diagram.
        label(S::trapezoid, "   Trapezoid", s.trapezoid, 1455, Flag::Clickable),
        label(S::parallelogram, "  Parallelogram", s.parallelogram, 1455, Flag::Clickable),
        label(S::rectangle, "Rectangle", s.rectangle, 975, Flag::Clickable),
        label(S::rhombus, "  Rhombus", s.rhombus, 975, Flag::Clickable),
        label(S::square, " Square", s.square, 735, Flag::Clickable),
        label(S::scalene, "Scalene", s.scalene, 735, Flag::Clickable),
        label(S::isosceles, "Isosceles", s.isosceles, 855, Flag::Clickable),
        label(S::equilateral, "Equilateral", s.equilateral, 975, Flag::Clickable),
    };
    // Sets only the top row and takes the other measures from the layout's defaults. For
    // Perimeter, panelTop 5040 puts the fourth row at 5760, ending at 6015, within its Answer
    // frame that closes at 6120.
    const std::vector<ControlDef> panel = fourRowPanelControls({.rowTop = s.panelTop});
    controls.insert(controls.end(), panel.begin(), panel.end());
    controls.push_back(control(S::circle, "Circle", s.circle.left, s.circle.top, 975, 375, Flag::None, kSansSerif825));
    controls.push_back(
        control(S::close, "Close", s.close.left, s.close.top, 975, 375, Flag::CancelButton, kSansSerif825));
    FormDef form{
        .name = s.name,
        .caption = s.caption,
        .width = s.width,
        .height = 6615,
        .topEdge = true,
        .menus = Menus::FileAndWindow,
        .controls = controls,
        .lines = s.lines,
        .tabOrder = names(S::circle, S::close),
        .clickGroups = {names(S::trapezoid, S::parallelogram, S::rectangle, S::rhombus, S::square),
                        names(S::scalene, S::isosceles, S::equilateral)},
        .focus = S::circle.str(),
        .closeControl = S::close.str(),
        .print = PrintStyle::Line,
        .exportLines = fourRowPanelExport(true),
        .captions = fourRowPanelCaptions(),
    };
    // The form is moved since it isn't used again. The same records function feeds the buttons
    // here and those listed by perimeterButtons, so both point at the same records.
    registerFormulaWindow(session, std::move(form), fourRowPanel(), shapeButtons(records));
}

}  // namespace calcora
