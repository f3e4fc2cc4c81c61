// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the two number rules that run on every keystroke and every table row.
#include <benchmark/benchmark.h>

#include "shell/core/numbers.h"

namespace {

void ReadNumber(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(calcora::readNumber(" -1609.34400558472E+3 km"));
}
BENCHMARK(ReadNumber);

void FormatNumber(benchmark::State& state) {
    double x = 0.2898550724637681;
    for (auto _ : state) benchmark::DoNotOptimize(calcora::formatNumber(x));
}
BENCHMARK(FormatNumber);

}  // namespace
