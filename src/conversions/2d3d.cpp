// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "2-D/3-D Measure" table window: square units on the left, cubic units on the
// right, each half filled by its own dialog. The square half has Linear Measure's rows.
#include "conversions/tables.h"

namespace calcora {
namespace {

// Describes one window that shows seventeen units twice, and registers it with the session. The
// rows below feed the window's labels, the labels blackened in print, the paired export lines and,
// through cubicRows, the dialog that fills the cubic half. Row order therefore matters: places 0
// to 9 are English, 10 to 16 metric, matching the square rows index by index. registerTwoDThreeD
// joins both halves into one definition and hands it to registerTableWindow.
constexpr UnitRow kCubic[] = {
    {"Label66", "League:", "Label57", "Option1", "League:"},
    {"Label67", "Knot:", "Label45", "Option9", "Knot:"},
    {"Label68", "Mile:", "Label46", "Option8", "Mile:"},
    {"Label69", "Furlong:", "Label47", "Option7", "Furlong:"},
    {"Label70", "Rod:", "Label48", "Option6", "Rod:"},
    {"Label72", "Fathom:", "Label49", "Option5", "Fathom:"},
    {"Label43", "Yard:", "Label37", "Option17", "Yard:"},
    {"Label44", "Foot:", "Label38", "Option16", "Foot:"},
    {"Label42", "Hand:", "Label39", "Option15", "Hand:"},
    {"Label41", "Inch:", "Label40", "Option14", "Inch:"},
    {"Label60", "KiloMeter:", "Label50", "Option4", "Kilometer:"},
    {"Label61", "HectoMeter:", "Label51", "Option3", "Hectometer:"},
    {"Label62", "DekaMeter:", "Label52", "Option2", "Dekameter:"},
    {"Label63", "Meter:", "Label53", "Option13", "Meter:"},
    {"Label64", "DeciMeter:", "Label54", "Option12", "Decimeter:"},
    {"Label59", "Centimeter:", "Label55", "Option11", "Centimeter:"},
    {"Label71", "Milimeter:", "Label56", "Option10", "Milimeter:"},
};
// The cubic half needs heading labels of its own, because kEnglishHeading and kMetricHeading
// already stand on the same window over the square half.
constexpr SectionHeading kCubicEnglishHeading{"Label65", "English:", 735, "English"};
constexpr SectionHeading kCubicMetricHeading{"Label58", "Metric:", 615, "Metric"};

// Every label turns black in print: both parts' rows, headings and titles.
std::vector<std::string> blackLabels() {
    using C = TwoDThreeDControls;
    // Copied into a vector because linearRows gives a read-only view, and the cubic rows have to
    // be appended to it.
    std::vector<UnitRow> rows(linearRows().begin(), linearRows().end());
    rows.insert(rows.end(), std::begin(kCubic), std::end(kCubic));
    std::vector<std::string> out = sectionLabels(
        rows, {kEnglishHeading, kMetricHeading, kCubicEnglishHeading, kCubicMetricHeading});
    // The part titles belong to no row or section heading, so they are added by hand, before the
    // sort that orders the whole list.
    out.push_back(C::squareTitle.str());
    out.push_back(C::cubicTitle.str());
    sortByNumber(out);
    return out;
}

// Export lines of both halves side by side, five blanks between the halves.
std::vector<ExportLine> sideBySide(int first, int count) {
    // Square row i shares a line with cubic row i, so both lists must hold the same units in the
    // same order. Reordering one alone would pair, say, Rod with Fathom.
    const std::span<const UnitRow> square = linearRows();
    std::vector<ExportLine> out;
    // The range first to first + count - 1 must stay within both lists: (0, 10) covers League to
    // Inch, (10, 7) covers Kilometer to Milimeter and ends at index 16, the last row.
    for (int i = first; i < first + count; ++i)
        out.push_back({exportLabel(square[i].unitLabel), exportLabel(square[i].valueLabel), exportGap("     "),
                       exportLabel(kCubic[i].unitLabel), exportLabel(kCubic[i].valueLabel)});
    return out;
}

}  // namespace

// The dialog gets the very rows the window is built from, so the value labels it writes are those
// on the form. The array is static, so the view stays valid in handlers that run much later.
std::span<const UnitRow> cubicRows() { return kCubic; }

void registerTwoDThreeD(Session& session) {
    using C = TwoDThreeDControls;
    const std::span<const UnitRow> square = linearRows(), cubic = kCubic;
    // The cubic frames are the square ones moved 3840 to the right: 0 becomes 3840, 3480 becomes
    // 7320, 240 becomes 4080 and 1080 becomes 4920. Move all four together. Vertically, ten rows
    // from 960 put the last at 960 + 9 * 240 = 3120, ending at 3375 inside the frame bottom of
    // 3480. The export lines are given here because the default would list one half after the
    // other instead of side by side.
    const TableWindowDef table{
        .name = std::string(C::form),
        .caption = "2-D/3-D Measure",
        .width = 7980,
        .height = 6600,
        .parts =
            {
                // The square boxes have no left edge: they start at the window's left border.
                {.title = control(C::squareTitle, "Square:", 120, 0, 1215, 255),
                 .enter = {C::enterValue, C::squareDialog, 120, 360},
                 .sections = {{kEnglishHeading,
                               square.first(10),
                               960,
                               {0, 720, 3480, 3480, 240, 1080},
                               {"", "Line2", "Line3", "Line4", "Line5"}},
                              {kMetricHeading,
                               square.subspan(10),
                               3960,
                               {0, 3840, 3480, 5760, 240, 1080},
                               {"", "Line7", "Line8", "Line9", "Line10"}}},
                 .measure = "Square"},
                {.title = control(C::cubicTitle, "Cubic:", 3960, 0, 1215, 255),
                 .enter = {C::enterCubic, C::cubicDialog, 3960, 360},
                 .sections = {{kCubicEnglishHeading,
                               cubic.first(10),
                               960,
                               {3840, 720, 7320, 3480, 4080, 4920},
                               {"Line11", "Line12", "Line13", "Line14", "Line15"}},
                              {kCubicMetricHeading,
                               cubic.subspan(10),
                               3960,
                               {3840, 3840, 7320, 5760, 4080, 4920},
                               {"Line16", "Line17", "Line18", "Line19", "Line20"}}},
                 .measure = "Cubic"},
            },
        .closeLeft = 3240,
        .closeTop = 5880,
        .blackLabels = blackLabels(),
        .exportLines = join<ExportLine>(
            {{exportHeading("English")}, sideBySide(0, 10), {exportHeading("Metric")}, sideBySide(10, 7)}),
    };
    registerTableWindow(session, table);
}

}  // namespace calcora
