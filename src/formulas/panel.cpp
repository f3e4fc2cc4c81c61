// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula panel pattern.
#include "formulas/panel.h"

#include <memory>
#include <utility>

#include "shell/announcer.h"
#include "shell/core/numbers.h"
#include "shell/dialogs.h"
#include "shell/windows.h"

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

    // Told: each input by its name, then the answer.
    std::vector<std::string_view> said;
    for (const FormulaInput& input : record.inputs) said.push_back(rows.at(input.row - 1).second);
    said.push_back(panel.answerLabel);
    announce(spokenValues(form, said));
}

void wireFormulas(Form& form, const PanelDef& panel, const std::vector<FormulaRecord>& records) {
    for (const FormulaRecord& record : records)
        form.onClick(record.target, [&form, &panel, &record] { runFormula(form, panel, record); });
}

void registerFormulaWindow(FormDef form, PanelDef panel, const std::vector<FormulaRecord>& records) {
    // The table and the panel live as long as the registry that builds windows from them.
    auto def = std::make_shared<const FormDef>(std::move(form));
    auto labels = std::make_shared<const PanelDef>(std::move(panel));
    registerWindow(def->name, [def, labels, &records] {
        auto* w = new ChildWindow(*def);
        wireFormulas(*w, *labels, records);
        return w;
    });
}

}  // namespace calcora
