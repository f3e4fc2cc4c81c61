// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula handler shared by every formula window: clear, prompt, show the
// inputs, compute, show the formula text.
#pragma once

#include <vector>

#include "formulas/core/formula.h"
#include "shell/form.h"

namespace calcora {

void runFormula(Form& form, const PanelDef& panel, const FormulaRecord& record);

// Hooks every record's handler to a click on its target.
void wireFormulas(Form& form, const PanelDef& panel, const std::vector<FormulaRecord>& records);

// Registers a formula window under its form name: built from `form`, each record's target
// running its formula on `panel`.
void registerFormulaWindow(FormDef form, PanelDef panel, const std::vector<FormulaRecord>& records);

}  // namespace calcora
