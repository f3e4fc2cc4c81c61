// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The unit chains of the conversion tables: byte 0 chooses the table and the source row, the
// rest is the typed value. Every row's caption is well formed, short and free of nan and inf,
// and a chain maps -v to -f(v) in every row.
#include "conversions/core/unittables.h"
#include "properties.h"

using namespace calcora;
using namespace calcora::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Input in = splitInput(data, size);
    const std::span<const UnitTable* const> tables = unitTables();
    const UnitTable& table = *tables[in.choice % tables.size()];
    const int source = static_cast<int>(in.choice / tables.size()) % table.rows();
    const double v = readNumber(in.texts.empty() ? std::string() : in.texts.front());

    const std::vector<double> rows = convert(table, source, v);
    const std::vector<double> negated = convert(table, source, -v);
    require(static_cast<int>(rows.size()) == table.rows(), "a table of a wrong number of rows");
    require(negated.size() == rows.size(), "a negated value gives another number of rows");
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string shown = formatNumber(rows[i]);
        requireFormatted(rows[i], shown);
        const bool bothNan = std::isnan(rows[i]) && std::isnan(negated[i]);
        require(bothNan || negated[i] == -rows[i], "a chain does not map -v to -f(v)", shown);
    }
    return 0;
}
