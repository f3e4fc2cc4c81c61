// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Linear Measure" table window: ten English and seven metric units of length.
#include "conversions/tables.h"

namespace calcora {
namespace {

// Describes the Linear Measure window and registers it with the session. One constant row table
// feeds the window's sections, the list of labels to turn black and, through linearRows, the
// value-entry dialog. Its order has to follow the units of linearMeasure, ten English rows before
// seven metric ones, since converted values come back by row position.
constexpr UnitRow kRows[] = {
    {"Label7", "League:", "Label16", "Option1", "League:"},
    {"Label6", "Knot:", "Label29", "Option9", "Knot:"},
    {"Label4", "Mile:", "Label28", "Option8", "Mile:"},
    {"Label3", "Furlong:", "Label27", "Option7", "Furlong:"},
    {"Label2", "Rod:", "Label26", "Option6", "Rod:"},
    {"Label5", "Fathom:", "Label25", "Option5", "Fathom:"},
    {"Label30", "Yard:", "Label36", "Option17", "Yard:"},
    {"Label17", "Foot:", "Label35", "Option16", "Foot:"},
    {"Label31", "Hand:", "Label34", "Option15", "Hand:"},
    {"Label32", "Inch:", "Label33", "Option14", "Inch:"},
    {"Label13", "KiloMeter:", "Label24", "Option4", "Kilometer:"},
    {"Label12", "HectoMeter:", "Label23", "Option3", "Hectometer:"},
    {"Label11", "DekaMeter:", "Label22", "Option2", "Dekameter:"},
    {"Label10", "Meter:", "Label21", "Option13", "Meter:"},
    {"Label9", "DeciMeter:", "Label20", "Option12", "Decimeter:"},
    {"Label14", "Centimeter:", "Label19", "Option11", "Centimeter:"},
    {"Label1", "Milimeter:", "Label18", "Option10", "Milimeter:"},
};

}  // namespace

// The rows have static storage, so the span stays valid for the whole run.
std::span<const UnitRow> linearRows() { return kRows; }

void registerLinearMeasure(Session& session) {
    using C = LinearControls;
    // The 10 passed to englishAndMetric is the number of English rows at the front of kRows and
    // must change with them. Label numbers in kRows need not ascend, because sectionLabels sorts
    // the names by number.
    const TableWindowDef table{
        .name = std::string(C::form),
        .caption = "Linear Measure",
        .width = 3765,
        .height = 6600,
        .parts = {{.title = {},
                   .enter = {C::enterValue, C::dialog, 120, 120},
                   .sections = englishAndMetric(kRows, 10, 3480, {720, 480, 3240}, {3720, 3600, 5520})}},
        .closeLeft = 1320,
        .closeTop = 5760,
        .blackLabels = sectionLabels(kRows, {kEnglishHeading, kMetricHeading}),
    };
    registerTableWindow(session, table);
}

}  // namespace calcora
