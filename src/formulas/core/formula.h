// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Formula records as data: the prompts of a formula, the row each input is
// shown in, its computation and its formula text; and the panel they fill.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace calcora {

using Inputs = std::vector<double>;  // in prompt order

struct FormulaInput {
    std::string_view prompt, title;  // the input box's prompt text and title
    std::string_view name;           // shown in the row's name label
    int row;                         // 1-based input row that shows it
};

// One formula. A window maps its buttons to the records; a set of records stands in the
// order of its formulas' enumeration.
struct FormulaRecord {
    std::vector<FormulaInput> inputs;
    double (*compute)(const Inputs&);  // evaluated exactly as written; divisions through divide()
    std::string_view formulaText;
};

// The labels a formula window's panel is made of.
struct PanelDef {
    std::vector<std::pair<std::string_view, std::string_view>> rows;  // name and value label of row 1, 2, ...
    std::vector<std::string_view> clearOrder;                         // labels blanked at the start of every formula
    std::string_view formulaTextLabel;
    std::string_view answerLabel;
};

// The record of `formula` in its set.
template <class Formula>
const FormulaRecord& recordOf(const std::vector<FormulaRecord>& records, Formula formula) {
    return records.at(static_cast<size_t>(formula));
}

// a ÷ b; a divisor of exactly 0 is reported by answerText as "Division by zero".
double divide(double a, double b);

// The answer label's caption: the formatted result, "Overflow" beyond the range of a
// double, or "Division by zero".
std::string answerText(const FormulaRecord& record, const Inputs& inputs);

}  // namespace calcora
