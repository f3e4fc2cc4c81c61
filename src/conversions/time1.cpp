// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Time" value-entry dialog: a span of time and its unit fill the Time table.
#include "conversions/core/unittables.h"
#include "conversions/tables.h"

namespace calcora {

namespace {

// The value, Cancel, the options from Minute round to Millenium, then OK.
std::vector<std::string> tabOrder() {
    using D = EntryDialogControls;
    using enum TimeUnit;
    std::vector<std::string> order = names(D::value, D::cancel);
    for (TimeUnit unit : {Minute, Second, Century, Decade, Year, Month, Week, Day, Hour, Millenium})
        order.push_back(timeRow(unit).option.str());
    order.push_back(D::ok.str());
    return order;
}

}  // namespace

void registerTimeEntryDialog(Session& session) {
    // One section of options with neither heading nor frame.
    registerEntryDialog(session, TimeControls::dialog, "Time",
                        {.width = 2340,
                         .height = 4125,
                         .sections = {{{}, timeRows(), 600, {}, {}}},
                         .buttonsTop = 3240,
                         .cancelLeft = 1320,
                         .tabOrder = tabOrder()},
                        {TimeControls::form, timeSpan, timeRows()});
}

}  // namespace calcora
