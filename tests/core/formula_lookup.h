// Finds a formula record by the control that runs it, for the formula windows' tests.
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

// One worked example: the inputs in prompt order and the exact double of the answer.
struct FormulaCase {
    std::string_view target;
    Inputs inputs;
    double answer;
};

inline void expectExact(const std::vector<FormulaRecord>& records, const FormulaCase& c) {
    SCOPED_TRACE(c.target);
    const FormulaRecord& r = recordFor(records, c.target);
    ASSERT_EQ(r.inputs.size(), c.inputs.size());
    EXPECT_EQ(r.compute(c.inputs), c.answer);
}

}  // namespace calcora::testing
