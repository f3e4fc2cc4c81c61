// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Weight" table window: four English and eight metric units of weight.
#include "conversions/tables.h"

namespace calcora {
namespace {

// Position matters: the first four rows are the English section and the other eight the metric
// one, because both the table and the entry dialog split the list at 4. An English unit added here
// needs that count raised in both places.
constexpr UnitRow kRows[] = {
    {"Label7", "Long Ton:", "Label16", "Option1", "Long Ton"},
    {"Label6", "Short Ton:", "Label29", "Option9", "Short Ton"},
    {"Label4", "Pounds:", "Label28", "Option8", "Pound"},
    {"Label3", "Ounces:", "Label27", "Option7", "Ounce"},
    {"Label5", "Ton:", "Label25", "Option5", "Ton:"},
    {"Label13", "Kilogram:", "Label24", "Option4", "Kilogram"},
    {"Label12", "Hectogram:", "Label23", "Option3", "Hectogram"},
    {"Label11", "Dekagram:", "Label22", "Option2", "Dekagram"},
    {"Label10", "Gram:", "Label21", "Option13", "Gram"},
    {"Label9", "Decigram:", "Label20", "Option12", "Decigram"},
    {"Label14", "Centigram:", "Label19", "Option11", "Centigram"},
    {"Label1", "Miligram:", "Label18", "Option10", "Miligram"},
};

}  // namespace

// The entry dialog takes its options from these same rows, so a change to kRows reaches both
// windows. The array is static, so the span stays valid.
std::span<const UnitRow> weightRows() { return kRows; }

void registerWeight(Session& session) {
    using C = WeightControls;
    // The black labels are collected from the rows plus the two section headings, which are not
    // part of kRows and so have to be named separately.
    const TableWindowDef table{
        .name = std::string(C::form),
        .caption = "Weight",
        .width = 3765,
        .height = 4950,
        .parts = {{.title = {},
                   .enter = {C::enterValue, C::dialog, 120, 120},
                   .sections = englishAndMetric(kRows, 4, 3480, {720, 480, 1680}, {2040, 1920, 3960})}},
        .closeLeft = 1320,
        .closeTop = 4080,
        .blackLabels = sectionLabels(kRows, {kEnglishHeading, kMetricHeading}),
    };
    registerTableWindow(session, table);
}

}  // namespace calcora
