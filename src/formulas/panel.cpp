// The formula panel pattern.
#include "formulas/panel.h"

#include "shell/core/numbers.h"
#include "shell/dialogs.h"

namespace calcora {

void runFormula(Form& form, const PanelDef& panel, const FormulaRecord& record) {
    for (std::string_view name : panel.clearOrder) form.setCaption(name, QString());

    Inputs values;
    for (const FormulaInput& input : record.inputs) {
        const QString answer = dialogs().inputBox(&form, toQString(input.prompt), toQString(input.title), QString());
        values.push_back(readNumber(answer.toStdString()));
    }

    const auto& rows = panel.rows;
    for (const FormulaInput& input : record.inputs) form.setCaption(rows.at(input.row - 1).first, input.name);
    for (size_t k = 0; k < record.inputs.size(); ++k)
        form.setCaption(rows.at(record.inputs[k].row - 1).second, formatNumber(values[k]));

    form.setCaption(panel.answerLabel, answerText(record, values));
    form.setCaption(panel.formulaTextLabel, record.formulaText);
}

void wireFormulas(Form& form, const PanelDef& panel, const std::vector<FormulaRecord>& records) {
    for (const FormulaRecord& record : records)
        form.onClick(record.target, [&form, &panel, &record] { runFormula(form, panel, record); });
}

}  // namespace calcora
