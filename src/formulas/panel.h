// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula handler shared by every formula window: clear, prompt, show the
// inputs, compute, show the formula text.
#pragma once

#include <string_view>
#include <vector>

#include "formulas/core/formula.h"
#include "shell/core/handles.h"
#include "shell/windows/childwindow.h"

namespace calcora {

class Session;

// The records of a window's formulas, kept by the formulas' own file for the program's run.
using FormulaRecords = const std::vector<FormulaRecord>& (*)();

// A control of a formula window (a button or a clickable label) and the formula it runs.
struct FormulaButton {
    std::string_view control;
    const FormulaRecord* record;
};

// The handle's control runs `formula` of the records.
template <AnyHandle Handle, class Formula>
FormulaButton runs(Handle control, FormulaRecords records, Formula formula) {
    return {control.name, &recordOf(records(), formula)};
}

void runFormula(ChildWindow& form, const PanelDef& panel, const FormulaRecord& record);

// Registers a formula window under its form name: built from `form`, each button running its
// formula on `panel`.
void registerFormulaWindow(Session& session, FormDef form, PanelDef panel, std::vector<FormulaButton> buttons);

}  // namespace calcora
