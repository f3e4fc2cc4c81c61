// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula records checked by the formula they compute, for the formula windows' tests.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "formulas/core/formula.h"

namespace calcora::testing {

template <class Formula>
const FormulaRecord& recordFor(const std::vector<FormulaRecord>& records, Formula formula) {
    return recordOf(records, formula);
}

// Each formula's record asks for every input under the formula's own title, and the set
// has no record beyond them.
template <class Formula>
void expectTitles(const std::vector<FormulaRecord>& records,
                  const std::vector<std::pair<Formula, std::string_view>>& titles) {
    ASSERT_EQ(records.size(), titles.size());
    for (const auto& [formula, title] : titles) {
        SCOPED_TRACE(title);
        for (const FormulaInput& input : recordFor(records, formula).inputs) EXPECT_EQ(input.title, title);
    }
}

// One worked example: the inputs in prompt order, the exact double of the answer and,
// where one is given, the formula text of the record.
template <class Formula>
struct WorkedExample {
    Formula formula;
    Inputs inputs;
    double answer;
    std::string_view formulaText = {};
};

// Each example computed from its record, and every record of the set with an example: a
// formula added without one fails here.
template <class Formula>
void expectWorkedExamples(const std::vector<FormulaRecord>& records,
                          const std::vector<WorkedExample<Formula>>& examples) {
    std::vector<bool> tried(records.size());
    for (const WorkedExample<Formula>& c : examples)
        if (static_cast<size_t>(c.formula) < tried.size()) tried[static_cast<size_t>(c.formula)] = true;
    for (size_t k = 0; k < records.size(); ++k)
        EXPECT_TRUE(tried[k]) << "the formula " << records[k].formulaText << " has no worked example";
    for (const WorkedExample<Formula>& c : examples) {
        SCOPED_TRACE(static_cast<int>(c.formula));
        const FormulaRecord& r = recordFor(records, c.formula);
        ASSERT_EQ(r.inputs.size(), c.inputs.size());
        EXPECT_EQ(r.compute(c.inputs), c.answer);
        if (!c.formulaText.empty()) {
            EXPECT_EQ(r.formulaText, c.formulaText);
        }
    }
}

// Each record's inputs shown in rows 1, 2, ... in prompt order.
inline void expectInputsInRowOrder(const std::vector<FormulaRecord>& records) {
    for (const FormulaRecord& r : records) {
        SCOPED_TRACE(r.formulaText);
        for (size_t k = 0; k < r.inputs.size(); ++k) EXPECT_EQ(r.inputs[k].row, static_cast<int>(k) + 1);
    }
}

}  // namespace calcora::testing
