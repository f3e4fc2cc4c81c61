// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The " Time" table window: ten units of time in one chain, Millenium to Second.
#include "conversions/tables.h"

namespace calcora {
namespace {

// In the order of TimeUnit.
constexpr UnitRow kRows[] = {
    {"Label7", "Millenium:", "Label16", "Option1", "Millenium"},
    {"Label6", "Century:", "Label29", "Option9", "Century"},
    {"Label4", "Decade:", "Label28", "Option8", "Decade"},
    {"Label3", "Year:", "Label27", "Option7", "Year"},
    {"Label5", "Month:", "Label25", "Option5", "Month"},
    {"Label13", "Week:", "Label24", "Option4", "Week"},
    {"Label12", "Day:", "Label23", "Option3", "Day"},
    {"Label11", "Hour:", "Label22", "Option2", "Hour"},
    {"Label10", "Minute:", "Label21", "Option13", "Minute"},
    {"Label9", "Second:", "Label20", "Option12", "Second"},
};

}  // namespace

std::span<const UnitRow> timeRows() { return kRows; }
const UnitRow& timeRow(TimeUnit unit) { return kRows[static_cast<size_t>(unit)]; }

void registerTime(Session& session) {
    // One section with neither heading nor frame.
    using C = TimeControls;
    const TableWindowDef table{
        .name = std::string(C::form),
        .caption = " Time",
        .width = 3765,
        .height = 3945,
        .parts = {{.title = {},
                   .enter = {C::enterValue, C::dialog, 120, 120, &kSansSerif825},
                   .sections = {{{}, kRows, 720, {}, {}}}}},
        .closeLeft = 1320,
        .closeTop = 3120,
        .blackLabels = sectionLabels(kRows),
    };
    registerTableWindow(session, table);
}

}  // namespace calcora
