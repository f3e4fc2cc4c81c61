// The "Weight" table window: four English and eight metric units of weight.
#include "conversions/tables.h"
#include "shell/core/exportlines.h"
#include "shell/windows.h"

namespace calcora {
namespace {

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
constexpr std::span<const UnitRow> kEnglish{kRows, 4}, kMetric{kRows + 4, 8};

const FormDef kWeight{
    .name = "Weight",
    .caption = "Weight",
    .width = 3765,
    .height = 4950,
    .topEdge = true,
    .menus = Menus::FileAndWindow,
    .controls = join<ControlDef>({
        {{Kind::Button, "Command3", "Enter Value....", 120, 120, 1215, 255},
         {Kind::Label, "Label8", "English:", 360, 360, 735, 255}},
        unitRows(kEnglish, 720),
        {{Kind::Label, "Label15", "Metric:", 360, 1800, 615, 255}},
        unitRows(kMetric, 2040),
        {{Kind::Button, "Command1", "Close", 1320, 4080, 975, 375}},
    }),
    .lines = join<LineDef>({
        frameLines({0, 480, 3480, 1680, 240, 1080}, FrameTrace::LeftFirst, {"Line1", "Line2", "Line3", "Line4", "Line5"}),
        frameLines({0, 1920, 3480, 3960, 240, 1080}, FrameTrace::LeftFirst, {"Line6", "Line7", "Line8", "Line9", "Line10"}),
    }),
    .closeControl = "Command1",
    .print = PrintStyle::Image,
    .printSet = {.hidden = {"Command1", "Command3"},
                 .blackLabels = join<std::string_view>({{"Label1"}, numbered("Label", 3, 16), numbered("Label", 18, 25),
                                                        numbered("Label", 27, 29)}),
                 .blackLines = numbered("Line", 1, 10)},
    .exportLines = join<ExportLine>({{heading("English")}, rowLines(kEnglish), {heading("Metric")}, rowLines(kMetric)}),
    .captions = rowCaptions(kRows),
};

}  // namespace

std::span<const UnitRow> weightRows() { return kRows; }

void registerWeight() {
    registerWindow("Weight", [] { return makeTableWindow(kWeight, {{"Command3", "Weight1"}}); });
}

}  // namespace calcora
