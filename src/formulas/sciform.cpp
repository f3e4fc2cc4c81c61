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

// The Scientific window's own controls, beside its four-row panel.
struct SciFormControls : Controls<SciFormControls> {
    // Also the name the window is registered under, as scientificForm copies it into the form's
    // name.
    static constexpr std::string_view form = "SciForm";
    static constexpr Label formulasHeading{"Label1"}, answerHeading{"Label11"};
    // The numbers in the names follow ScientificFormula, not the screen: Command1 is Velocity, the
    // first value, and Command12 is HeatEnergy, the last. Command13 closes the window and runs no
    // formula.
    static constexpr Button velocity{"Command1"}, acceleration{"Command2"}, kineticEnergy{"Command4"};
    static constexpr Button potentialEnergy{"Command5"}, gradient{"Command8"}, rateOfChange{"Command9"};
    static constexpr Button force{"Command3"}, heatEnergy{"Command12"}, latentHeatLiquidGas{"Command11"};
    static constexpr Button latentHeatSolidLiquid{"Command10"}, ellipseEccentricity{"Command7"};
    static constexpr Button percentDeviation{"Command6"}, close{"Command13"};
};
using C = SciFormControls;

// Lays the window out as two frames, the buttons above and the four-row panel below. The buttons
// of the left column stand in pairs, 360 apart within a pair and 480 between pairs: 240 and 600,
// then 1080 and 1440. The lowest ends at 3120 + 375 = 3495, inside the frame that closes at 3600.
// In the panel the answer value is the lowest label, ending at 5295, inside the frame that closes
// at 5400. Moving rowTop or raising formulaTextHeight therefore means checking the second frame as
// well.
FormDef scientificForm() {
    // A formula button: two lines of the buttons' sans.
    auto formula = [](C::Button b, const char* caption, int left, int top, int width) {
        // The height of 375 goes with WordWrap: it leaves room for the second line that a long
        // caption such as "Latent Heat (Solid+Liquid)" may take.
        return control(b, caption, left, top, width, 375, Flag::WordWrap, kSansSerif825);
    };
    // The tab order begins with the control that also takes the focus, so the two should change
    // together. The export is asked for without the side-by-side rows, because the formulas here
    // have two or three inputs and never fill row 4.
    return {
        .name = std::string(C::form),
        .caption = "Scientific",
        .width = 4680,
        .height = 6240,
        .topEdge = true,
        .menus = Menus::FileAndWindow,
        .controls = join<ControlDef>({
            {
                control(C::formulasHeading, "Formulas", 600, 0, 855, 255, Flag::None, kSansSerif825),
                formula(C::velocity, "Velocity", 240, 240, 1215),
                formula(C::acceleration, "Acceleration", 240, 600, 1215),
                formula(C::kineticEnergy, "Kinetic Energy", 240, 1080, 1215),
                formula(C::potentialEnergy, "Potential Energy", 240, 1440, 1215),
                formula(C::gradient, "Gradient", 240, 1920, 1215),
                formula(C::rateOfChange, "Rate of Change", 240, 2280, 1215),
                formula(C::force, "Force", 240, 2760, 1215),
                formula(C::heatEnergy, "Heat Energy", 240, 3120, 1215),
                formula(C::latentHeatLiquidGas, "Latent Heat (Liquid+Gas)", 1800, 240, 1935),
                formula(C::latentHeatSolidLiquid, "Latent Heat (Solid+Liquid)", 1800, 600, 1935),
                formula(C::ellipseEccentricity, "Ellipse Eccentricity", 1800, 1080, 1935),
                formula(C::percentDeviation, "Percent Deviation", 1800, 1440, 1935),
                control(C::close, "Close", 2160, 2760, 1335, 495, Flag::CancelButton, kSansSerif825),
                control(C::answerHeading, "Answer", 720, 3720, 615, 255, Flag::None, kSansSerif825),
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
        .tabOrder = names(C::heatEnergy, C::latentHeatLiquidGas, C::latentHeatSolidLiquid, C::rateOfChange, C::gradient,
                          C::ellipseEccentricity, C::percentDeviation, C::potentialEnergy, C::kineticEnergy, C::force,
                          C::acceleration, C::velocity, C::close),
        .focus = C::heatEnergy.str(),
        .closeControl = C::close.str(),
        .print = PrintStyle::Line,
        .exportLines = fourRowPanelExport(false),
        .captions = fourRowPanelCaptions(),
    };
}

}  // namespace

// Ties each button to its formula by handle and enum value, so the order of this list doesn't
// matter. A new formula needs an enum value, a record at the same position, a control in
// scientificForm and an entry here; without the entry the button would appear but run nothing.
std::vector<FormulaButton> scientificButtons() {
    using enum ScientificFormula;
    // A function pointer, not the records themselves: runs() calls it for each button and takes
    // the address of one record in the static vector.
    const FormulaRecords r = scientificFormulas;
    return {runs(C::velocity, r, Velocity),
            runs(C::acceleration, r, Acceleration),
            runs(C::force, r, Force),
            runs(C::kineticEnergy, r, KineticEnergy),
            runs(C::potentialEnergy, r, PotentialEnergy),
            runs(C::percentDeviation, r, PercentDeviation),
            runs(C::ellipseEccentricity, r, EllipseEccentricity),
            runs(C::gradient, r, Gradient),
            runs(C::rateOfChange, r, RateOfChange),
            runs(C::latentHeatSolidLiquid, r, LatentHeatSolidLiquid),
            runs(C::latentHeatLiquidGas, r, LatentHeatLiquidGas),
            runs(C::heatEnergy, r, HeatEnergy)};
}

void registerScientific(Session& session) {
    // fourRowPanel returns a shared constant, and the by-value parameter takes a copy of it, so
    // this window's panel can't alter that of another.
    registerFormulaWindow(session, scientificForm(), fourRowPanel(), scientificButtons());
}

}  // namespace calcora
