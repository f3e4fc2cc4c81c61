// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Volume" table window: six English liquid measures and seven metric litre units.
#include "conversions/tables.h"

namespace calcora {
namespace {

constexpr UnitRow kQuart{"Label57", "Quart:", "Label28", "Option8", "Quart"};
constexpr UnitRow kPint{"Label58", "Pint:", "Label27", "Option7", "Pint"};

constexpr UnitRow kRows[] = {
    {"Label7", "Gallon:", "Label16", "Option1", "Gallon"},
    {"Label6", "Half-Gallon:", "Label29", "Option9", "Half-Gallon"},
    kQuart,
    kPint,
    {"Label2", "Cup:", "Label26", "Option6", "Cup"},
    {"Label5", "Fluid Ounce:", "Label25", "Option5", "Fluid Ounce"},
    {"Label13", "KiloLiter:", "Label24", "Option4", "KiloLiter"},
    {"Label12", "HectoLiter:", "Label23", "Option3", "HectoLiter"},
    {"Label11", "DekaLiter:", "Label22", "Option2", "DekaLiter"},
    {"Label10", "Liter:", "Label21", "Option13", "Liter"},
    {"Label9", "DeciLiter:", "Label20", "Option12", "DeciLiter"},
    {"Label14", "CentiLiter:", "Label19", "Option11", "CentiLiter"},
    {"Label1", "Mililiter:", "Label18", "Option10", "Mililiter"},
};

}  // namespace

std::span<const UnitRow> liquidRows() { return kRows; }

void registerLiquidVolume(Session& session) {
    using C = LiquidControls;
    const TableWindowDef table{
        .name = std::string(C::form),
        .caption = "Volume",
        .width = 3645,
        .height = 5790,
        .parts = {{.title = {},
                   .enter = {C::enterValue, C::dialog, 120, 240},
                   .sections = englishAndMetric(kRows, 6, 3480, {840, 600, 2400}, {2760, 2640, 4560})}},
        .closeLeft = 1320,
        .closeTop = 4680,
        // Quart's and Pint's unit labels keep their colour while printing.
        .blackLabels = sectionLabels(kRows, {kEnglishHeading, kMetricHeading}, {kQuart.unitLabel, kPint.unitLabel}),
        // Quart's value stands off its column.
        .moved = {{kQuart.valueLabel, 1560}},
    };
    registerTableWindow(session, table);
}

}  // namespace calcora
