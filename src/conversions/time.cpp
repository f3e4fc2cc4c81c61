// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The " Time" table window: ten units of time in one chain, Millenium to Second.
#include "conversions/tables.h"

namespace calcora {
namespace {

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

void registerTime(Session& session) {
    // One section with neither heading nor frame.
    registerTableWindow(session, {
        .name = "Tim",
        .caption = " Time",
        .width = 3765,
        .height = 3945,
        .parts = {{.title = {},
                   .enter = {"Command3", "Tim1", 120, 120, kSansSerif825},
                   .sections = {{{}, kRows, 720, {}, {}}}}},
        .closeLeft = 1320,
        .closeTop = 3120,
        .blackLabels = join<std::string>({numbered("Label", 3, 7), numbered("Label", 9, 13), {"Label16"},
                                               numbered("Label", 20, 25), numbered("Label", 27, 29)}),
    });
}

}  // namespace calcora
