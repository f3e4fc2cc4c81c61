// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluation of formula records.
#include "formulas/core/formula.h"

#include "shell/core/numbers.h"

namespace calcora {
namespace {
struct DivisionByZero {};
}  // namespace

double divide(double a, double b) {
    if (b == 0) throw DivisionByZero{};
    return a / b;
}

std::string answerText(const FormulaRecord& record, const Inputs& inputs) {
    try {
        return formatNumber(record.compute(inputs));
    } catch (const DivisionByZero&) {
        return "Division by zero";
    }
}

}  // namespace calcora
