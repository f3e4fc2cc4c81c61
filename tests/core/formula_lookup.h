// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formula records checked by the control that runs them, for the formula windows' tests.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "formulas/core/formula.h"

namespace calcora::testing {

inline const FormulaRecord& recordFor(const std::vector<FormulaRecord>& records, std::string_view target) {
    for (const FormulaRecord& r : records)
        if (r.target == target) return r;
    throw std::out_of_range("no formula record for that control");
}

// The targets of the records, in the order they stand.
inline std::vector<std::string_view> targetsOf(const std::vector<FormulaRecord>& records) {
    std::vector<std::string_view> targets;
    for (const FormulaRecord& r : records) targets.push_back(r.target);
    return targets;
}

// One worked example: the inputs in prompt order, the exact double of the answer and,
// where one is given, the formula text of the record.
struct WorkedExample {
    std::string_view target;
    Inputs inputs;
    double answer;
    std::string_view formulaText = {};
};

// Each example computed from its record.
inline void expectWorkedExamples(const std::vector<FormulaRecord>& records,
                                 const std::vector<WorkedExample>& examples) {
    for (const WorkedExample& c : examples) {
        SCOPED_TRACE(c.target);
        const FormulaRecord& r = recordFor(records, c.target);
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
        SCOPED_TRACE(r.target);
        for (size_t k = 0; k < r.inputs.size(); ++k) EXPECT_EQ(r.inputs[k].row, static_cast<int>(k) + 1);
    }
}

}  // namespace calcora::testing
