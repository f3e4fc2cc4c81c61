// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Scientific window "SciForm": twelve physics formulas on a panel of four rows,
// each input saved and printed with the formula text and the answer.
#include "formulas/core/outlines.h"
#include "formulas/core/sciform.h"
#include "formulas/panel.h"
#include "formulas/register.h"
#include "formulas/shape.h"

namespace calcora {
namespace {

FormDef scientificForm() {
    return {
        .name = "SciForm",
        .caption = "Scientific",
        .width = 4680,
        .height = 6240,
        .topEdge = true,
        .menus = Menus::FileAndWindow,
        .controls = join<ControlDef>({
            {
                {Kind::Label, "Label1", "Formulas", 600, 0, 855, 255, Flag::None, kSansSerif825},
                {Kind::Button, "Command1", "Velocity", 240, 240, 1215, 375, Flag::WordWrap, kSansSerif825},
                {Kind::Button, "Command2", "Acceleration", 240, 600, 1215, 375, Flag::WordWrap, kSansSerif825},
                {Kind::Button, "Command4", "Kinetic Energy", 240, 1080, 1215, 375, Flag::WordWrap, kSansSerif825},
                {Kind::Button, "Command5", "Potential Energy", 240, 1440, 1215, 375, Flag::WordWrap, kSansSerif825},
                {Kind::Button, "Command8", "Gradient", 240, 1920, 1215, 375, Flag::WordWrap, kSansSerif825},
                {Kind::Button, "Command9", "Rate of Change", 240, 2280, 1215, 375, Flag::WordWrap, kSansSerif825},
                {Kind::Button, "Command3", "Force", 240, 2760, 1215, 375, Flag::WordWrap, kSansSerif825},
                {Kind::Button, "Command12", "Heat Energy", 240, 3120, 1215, 375, Flag::WordWrap, kSansSerif825},
                {Kind::Button, "Command11", "Latent Heat (Liquid+Gas)", 1800, 240, 1935, 375, Flag::WordWrap, kSansSerif825},
                {Kind::Button, "Command10", "Latent Heat (Solid+Liquid)", 1800, 600, 1935, 375, Flag::WordWrap,
                 kSansSerif825},
                {Kind::Button, "Command7", "Ellipse Eccentricity", 1800, 1080, 1935, 375, Flag::WordWrap, kSansSerif825},
                {Kind::Button, "Command6", "Percent Deviation", 1800, 1440, 1935, 375, Flag::WordWrap, kSansSerif825},
                {Kind::Button, "Command13", "Close", 2160, 2760, 1335, 495, Flag::CancelButton, kSansSerif825},
                {Kind::Label, "Label11", "Answer", 720, 3720, 615, 255, Flag::None, kSansSerif825},
            },
            fourRowPanelControls({
                .rowTop = 3960,
                .nameWidth = 1455,
                .valueLeft = 1800,
                .valueWidth = 855,
                .textLeft = 2640,
                .textWidth = 1575,
                .formulaTextHeight = 615,
                .formulaTextFlags = Flag::WordWrap,
            }),
        }),
        // The "Formulas" and "Answer" frames, their top edges broken for the headings.
        .lines = Outlines()
                     .frame(120, 120, 4320, 3600, 600, 1440)    // Formulas: Line1 to Line5
                     .frame(120, 3840, 4320, 5400, 600, 1440),  // Answer: Line6 to Line10
        .tabOrder = {"Command12", "Command11", "Command10", "Command9", "Command8", "Command7", "Command6", "Command5",
                     "Command4", "Command3", "Command2", "Command1", "Command13"},
        .focus = "Command12",
        .closeControl = "Command13",
        .print = PrintStyle::Line,
        .exportLines = fourRowPanelExport(false),
        .captions = fourRowPanelCaptions(),
    };
}

}  // namespace

void registerScientific(Session& session) { registerFormulaWindow(session, scientificForm(), fourRowPanel(), scientificFormulas); }

}  // namespace calcora
