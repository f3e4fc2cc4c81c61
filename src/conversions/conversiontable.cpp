// The conversion table window and its value-entry dialog, shared by every table tool.
#include "conversions/conversiontable.h"

#include "shell/core/numbers.h"
#include "shell/windows.h"

namespace calcora {

std::vector<ControlDef> unitRows(std::span<const UnitRow> rows, int top, int unitLeft, int valueLeft) {
    std::vector<ControlDef> out;
    for (const UnitRow& r : rows) {
        out.push_back({Kind::Label, r.unitLabel, r.caption, unitLeft, top, 1215, kRowHeight});
        out.push_back({Kind::Label, r.valueLabel, "", valueLeft, top, 1935, kRowHeight, Result});
        top += kRowPitch;
    }
    return out;
}

std::vector<ControlDef> optionRows(std::span<const UnitRow> rows, int top, int left) {
    std::vector<ControlDef> out;
    for (const UnitRow& r : rows) {
        out.push_back({Kind::Option, r.option, r.optionCaption, left, top, 1335, kRowHeight});
        top += kRowPitch;
    }
    return out;
}

std::vector<ExportLine> rowLines(std::span<const UnitRow> rows) {
    std::vector<ExportLine> out;
    for (const UnitRow& r : rows) out.push_back({L(r.unitLabel), L(r.valueLabel)});
    return out;
}

std::vector<CaptionDef> rowCaptions(std::span<const UnitRow> rows) {
    std::vector<CaptionDef> out;
    for (const UnitRow& r : rows) out.push_back({r.valueLabel, r.unitLabel});
    return out;
}

void fillTable(const Form& dialog, const EntryTarget& target) {
    const double value = readNumber(dialog.text("Text1")->text().toStdString());
    int source = -1;
    for (size_t i = 0; i < target.rows.size() && source < 0; ++i)
        if (dialog.option(target.rows[i].option)->isChecked()) source = static_cast<int>(i);
    if (source < 0) return;

    const std::vector<double> rows = convert(target.table(), source, value);
    ChildWindow* table = partnerWindow(target.tableForm);  // a closed table opens again, empty, first
    if (!table) return;
    for (size_t i = 0; i < target.rows.size() && i < rows.size(); ++i)
        table->setCaption(target.rows[i].valueLabel, formatNumber(rows[i]));
}

ChildWindow* makeTableWindow(const FormDef& def,
                             std::initializer_list<std::pair<std::string_view, std::string_view>> entryButtons) {
    auto* w = new ChildWindow(def);
    for (auto [button, dialog] : entryButtons)
        // An open dialog keeps its text and selection; it only comes to the front.
        w->onClick(button, [dialog] { openWindow(dialog); });
    return w;
}

ChildWindow* makeEntryDialog(const FormDef& def, const EntryTarget& target) {
    auto* w = new ChildWindow(def);
    w->onClick("Command2", [w, target] {
        fillTable(*w, target);
        w->close();
    });
    return w;
}

}  // namespace calcora
