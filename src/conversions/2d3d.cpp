// The "2-D/3-D Measure" table window: square units on the left, cubic units on the
// right, each half filled by its own dialog.
#include "conversions/tables.h"
#include "shell/core/exportlines.h"
#include "shell/windows.h"

namespace calcora {
namespace {

constexpr UnitRow kSquare[] = {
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

// Export lines of both halves side by side, five blanks between the halves.
std::vector<ExportLine> sideBySide(int first, int count) {
    std::vector<ExportLine> out;
    for (int i = first; i < first + count; ++i)
        out.push_back({L(kSquare[i].unitLabel), L(kSquare[i].valueLabel), G("     "), L(kCubic[i].unitLabel),
                       L(kCubic[i].valueLabel)});
    return out;
}

constexpr std::span<const UnitRow> kSquareEnglish{kSquare, 10}, kSquareMetric{kSquare + 10, 7};
constexpr std::span<const UnitRow> kCubicEnglish{kCubic, 10}, kCubicMetric{kCubic + 10, 7};

const FormDef kDifferent{
    .name = "different",
    .caption = "2-D/3-D Measure",
    .width = 7980,
    .height = 6600,
    .topEdge = true,
    .menus = Menus::FileAndWindow,
    .controls = join<ControlDef>({
        // Square half.
        {{Kind::Label, "Label73", "Square:", 120, 0, 1215, 255},
         {Kind::Button, "Command3", "Enter Value....", 120, 360, 1215, 255},
         {Kind::Label, "Label8", "English:", 360, 600, 735, 255}},
        unitRows(kSquareEnglish, 960),
        {{Kind::Label, "Label15", "Metric:", 360, 3720, 615, 255}},
        unitRows(kSquareMetric, 3960),
        // Cubic half.
        {{Kind::Label, "Label74", "Cubic:", 3960, 0, 1215, 255},
         {Kind::Button, "Command2", "Enter Value....", 3960, 360, 1215, 255},
         {Kind::Label, "Label65", "English:", 4200, 600, 735, 255}},
        unitRows(kCubicEnglish, 960, 3960, 5280),
        {{Kind::Label, "Label58", "Metric:", 4200, 3720, 615, 255}},
        unitRows(kCubicMetric, 3960, 3960, 5280),
        {{Kind::Button, "Command1", "Close", 3240, 5880, 975, 375}},
    }),
    .lines = join<LineDef>({
        // The square boxes have no left edge: they start at the window's left border.
        frameLines({0, 720, 3480, 3480, 240, 1080}, FrameTrace::LeftFirst, {"", "Line2", "Line3", "Line4", "Line5"}),
        frameLines({0, 3840, 3480, 5760, 240, 1080}, FrameTrace::LeftFirst, {"", "Line7", "Line8", "Line9", "Line10"}),
        frameLines({3840, 720, 7320, 3480, 4080, 4920}, FrameTrace::LeftFirst, {"Line11", "Line12", "Line13", "Line14", "Line15"}),
        frameLines({3840, 3840, 7320, 5760, 4080, 4920}, FrameTrace::LeftFirst, {"Line16", "Line17", "Line18", "Line19", "Line20"}),
    }),
    .closeControl = "Command1",
    .print = PrintStyle::Image,
    .printSet = {.hidden = {"Command1", "Command2", "Command3"},
                 .blackLabels = numbered("Label", 1, 74),
                 .blackLines = join<std::string_view>({numbered("Line", 2, 5), numbered("Line", 7, 20)})},
    .exportLines = join<ExportLine>({{heading("English")}, sideBySide(0, 10), {heading("Metric")}, sideBySide(10, 7)}),
    .captions = join<CaptionDef>({rowCaptions(kSquare), rowCaptions(kCubic)}),
};

}  // namespace

std::span<const UnitRow> squareRows() { return kSquare; }
std::span<const UnitRow> cubicRows() { return kCubic; }

void registerDifferent() {
    registerWindow("different", [] {
        return makeTableWindow(kDifferent, {{"Command3", "different1"}, {"Command2", "different2"}});
    });
}

}  // namespace calcora
