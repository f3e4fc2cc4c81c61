// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula panel pattern.
#include "formulas/panel.h"

#include <memory>
#include <utility>

#include "shell/access/announcer.h"
#include "shell/core/numbers.h"
#include "shell/output/dialogs.h"
#include "shell/windows/session.h"

namespace calcora {

// Turns a click in a formula window into prompts, an answer and refreshed labels.
// registerFormulaWindow gives the session a factory, and each window the factory builds gets click
// handlers that call runFormula with the shared panel labels and one record. The handlers copy the
// record's pointer only, so the record must live as long as the window.
void runFormula(ChildWindow& form, const PanelDef& panel, const FormulaRecord& record) {
    for (std::string_view name : panel.clearOrder) form.setCaption(name, QString());

    Inputs values;
    // Values are stored in prompt order, which is the order the record's lambda indexes them.
    for (const FormulaInput& input : record.inputs) {
        const QString answer = form.session().dialogs().inputBox(&form, toQString(input.prompt), toQString(input.title),
                                                                 QString());
        values.push_back(readNumber(answer.toStdString()));
    }

    // Input rows count from 1, so row 2 reads rows.at(1); a row outside the panel makes at()
    // throw.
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
    announce(form, spokenValues(form, said));
}

void registerFormulaWindow(Session& session, FormDef form, PanelDef panel, std::vector<FormulaButton> buttons) {
    // Shared ownership keeps the labels alive after this call returns, for the factory and for the
    // handlers of each window it makes.
    auto labels = std::make_shared<const PanelDef>(std::move(panel));
    auto make = [labels, buttons = std::move(buttons)](Session& session, std::shared_ptr<const FormDef> table) {
        auto* w = new ChildWindow(session, std::move(table));
        for (const FormulaButton& b : buttons)
            w->onClick(b.control, [w, labels, record = b.record] { runFormula(*w, *labels, *record); });
        return w;
    };
    session.registerWindow(std::move(form), std::move(make));
}

}  // namespace calcora
