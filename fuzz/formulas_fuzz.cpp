// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Formula evaluation: byte 0 chooses a formula record of any formula window, the texts after
// it (split at '|') answer its prompts, a missing answer being a cancelled box. The answer is
// "Division by zero" only when an input, the only divisor a formula takes that is not a
// constant, is zero; otherwise it is the formatted value of the computation.
#include "formulas/core/area.h"
#include "formulas/core/circle.h"
#include "formulas/core/perimete.h"
#include "formulas/core/price.h"
#include "formulas/core/sciform.h"
#include "formulas/core/sin.h"
#include "formulas/core/volume.h"
#include "properties.h"

using namespace calcora;
using namespace calcora::fuzz;

namespace {

const std::vector<const FormulaRecord*>& allRecords() {
    static const std::vector<const FormulaRecord*> all = [] {
        std::vector<const FormulaRecord*> out;
        for (const auto* set : {&areaFormulas(), &circleFormulas(), &perimeterFormulas(), &priceFormulas(),
                                &scientificFormulas(), &sineFormulas(), &volumeFormulas()})
            for (const FormulaRecord& r : *set) out.push_back(&r);
        return out;
    }();
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Input in = splitInput(data, size);
    const FormulaRecord& record = *allRecords()[in.choice % allRecords().size()];
    Inputs inputs;
    bool anyZero = false;
    for (size_t i = 0; i < record.inputs.size(); ++i) {
        inputs.push_back(readNumber(i < in.texts.size() ? in.texts[i] : std::string()));
        anyZero = anyZero || inputs.back() == 0;
    }
    const std::string answer = answerText(record, inputs);
    if (answer == "Division by zero") {
        require(anyZero, "Division by zero without a zero divisor", record.formulaText);
        return 0;
    }
    requireFormatted(record.compute(inputs), answer);
    return 0;
}
