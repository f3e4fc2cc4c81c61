// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shape layout of the Area and Perimeter windows: frames of quadrilaterals and
// triangles whose shape names run the formulas, an "Other" frame with the "Circle"
// button and Close, and the four-row formula panel in an "Answer" frame; and that
// four-row panel, which the Scientific window shows at its own place.
#pragma once

#include <vector>

#include "formulas/core/formula.h"
#include "formulas/core/shapeformula.h"
#include "formulas/panel.h"
#include "shell/core/formtable.h"
#include "shell/core/handles.h"

namespace calcora {

class Session;

// The four-row panel's labels, on every window that shows it.
struct FourRowPanelControls : Controls<FourRowPanelControls> {
    static constexpr Label row1Name{"Label12"}, row1Value{"Label16"};
    static constexpr Label row2Name{"Label15"}, row2Value{"Label19"};
    static constexpr Label row3Name{"Label14"}, row3Value{"Label18"};
    static constexpr Label row4Name{"Label13"}, row4Value{"Label17"};
    static constexpr Label formulaCaption{"Formula"}, formulaText{"Label22"};
    static constexpr Label answerCaption{"Label23"}, answer{"Label20"};
};

// The controls of the shape windows beside their panel.
struct ShapeControls : Controls<ShapeControls> {
    static constexpr Label quadrilateralsHeading{"Label1"}, trianglesHeading{"Label5"};
    static constexpr Label otherHeading{"Label21"}, answerHeading{"Label11"};
    // The shape names: the click targets of the diagram.
    static constexpr Label trapezoid{"Label6"}, parallelogram{"Label7"}, rectangle{"Label9"}, rhombus{"Label8"};
    static constexpr Label square{"Label10"}, scalene{"Label3"}, isosceles{"Label2"}, equilateral{"Label4"};
    static constexpr Button circle{"Command1"}, close{"Command2"};
};

// Where the four-row panel stands: row r's name and value label at rowTop + 240 x (r - 1),
// "Formula:" beside row 1, the formula text below it, "Answer:" and the answer under that.
struct FourRowPanelLayout {
    int rowTop;
    int nameWidth = 735;
    int valueLeft = 1080, valueWidth = 975;
    int textLeft = 2160, textWidth = 1455;  // "Formula:", the formula text, "Answer:" and the answer
    int formulaTextHeight = 255;
    Flag formulaTextFlags = Flag::None;
};

// Row 1 to 4's name and value labels, "Formula:", the formula text, "Answer:", the answer.
std::vector<ControlDef> fourRowPanelControls(const FourRowPanelLayout& layout);
// The labels the panel is made of.
const PanelDef& fourRowPanel();
// Each value label captioned by its name label, the answer by "Answer:".
std::vector<CaptionDef> fourRowPanelCaptions();
// The panel's export: row 1 and "Formula:", row 2 and the formula text, then rows 3 and 4
// beside "Answer:" and the answer; or, where the result column stands apart (`besideRows` false),
// row 3 on a line of its own while it shows an input, then "Answer:" and the answer on lines
// of their own.
std::vector<ExportLine> fourRowPanelExport(bool besideRows);

// A control's top left corner, in twips.
struct Place {
    int left, top;
};

// What differs between the shape windows: size, places and drawn lines.
struct ShapeLayout {
    std::string name, caption;
    int width;
    Place other, answer;  // the "Other" and "Answer" frame headings
    Place trapezoid, parallelogram, rectangle, rhombus, square, scalene, isosceles, equilateral;
    int panelTop;         // row 1 of the formula panel
    Place circle, close;  // the "Circle" and "Close" buttons
    std::vector<LineDef> lines;
};

// The shape names and "Circle", each running its shape's formula of the records.
std::vector<FormulaButton> shapeButtons(FormulaRecords records);

// Registers the shape window under its form name, its shape names and "Circle" running the records.
void registerShapeWindow(Session& session, const ShapeLayout& layout, FormulaRecords records);

}  // namespace calcora
