// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Time" value-entry dialog: a span of time and its unit fill the Time table.
#include "conversions/core/unittables.h"
#include "conversions/tables.h"

namespace calcora {

void registerTimeEntryDialog(Session& session) {
    // One section of options with neither heading nor frame.
    registerEntryDialog(session, "Tim1", "Time",
                        {.width = 2340,
                         .height = 4125,
                         .sections = {{{}, timeRows(), 600, {}, {}}},
                         .buttonsTop = 3240,
                         .cancelLeft = 1320,
                         .tabOrder = {"Text1", "Command1", "Option13", "Option12", "Option9", "Option8", "Option7",
                                      "Option5", "Option4", "Option3", "Option2", "Option1", "Command2"}},
                        {"Tim", timeSpan, timeRows()});
}

}  // namespace calcora
