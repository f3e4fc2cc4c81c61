// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula handler shared by every formula window: clear, prompt, show the
// inputs, compute, show the formula text.
#pragma once

#include <vector>

#include "formulas/core/formula.h"
#include "shell/childwindow.h"

namespace calcora {

class Session;

// The records of a window's formulas, kept by the formulas' own file for the program's run.
using FormulaRecords = const std::vector<FormulaRecord>& (*)();

void runFormula(ChildWindow& form, const PanelDef& panel, const FormulaRecord& record);

// Registers a formula window under its form name: built from `form`, each record's target
// running its formula on `panel`.
void registerFormulaWindow(Session& session, FormDef form, PanelDef panel, FormulaRecords records);

}  // namespace calcora
