// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Volume window "Volume": the formula buttons in a frame at the top, the
// three-row formula panel below, Close at the bottom.
#include "formulas/compact.h"
#include "formulas/core/volume.h"
#include "formulas/register.h"

namespace calcora {
namespace {

struct VolumeControls : Controls<VolumeControls> {
    static constexpr std::string_view form = "Volume";
    static constexpr Button cylinder{"Command1"}, cube{"Command4"}, prism{"Command5"}, sphere{"Command6"};
};
using V = VolumeControls;

CompactWindowDef volumeWindow() {
    using enum VolumeFormula;
    return {
        .name = std::string(V::form),
        .caption = "Volume",
        .height = 4245,
        .columns = {.width = 1335, .rightLeft = 2160},
        .fill = Fill::Rows,
        .buttons =
            {
                compactButton(V::cylinder, "Cylinder", Cylinder),
                compactButton(V::cube, "Cube", Cube),
                compactButton(V::prism, "Rectangular Prism", RectangularPrism),
                compactButton(V::sphere, "Sphere", Sphere),
            },
        .tabOrder = names(CompactControls::close, V::cube, V::prism, V::sphere, V::cylinder),
        .records = volumeFormulas,
    };
}

}  // namespace

std::vector<FormulaButton> volumeButtons() { return compactFormulaButtons(volumeWindow()); }

void registerVolume(Session& session) { registerCompactWindow(session, volumeWindow()); }

}  // namespace calcora
