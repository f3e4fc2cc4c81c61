// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Walking unit chains, and the rows of a conversion table from one source unit.
#include "conversions/core/unitchain.h"

#include <cstddef>

namespace calcora {
namespace {

double apply(double v, const Op& op) { return op.kind == Op::Times ? v * op.by : v / op.by; }
double applyInverse(double v, const Op& op) { return op.kind == Op::Times ? v / op.by : v * op.by; }

const std::vector<Op>& upOps(const Step& s, std::vector<Op>& scratch) {
    if (!s.up.empty()) return s.up;
    scratch = {over(s.factor)};
    return scratch;
}

const std::vector<Op>& passageOps(const Step& s, std::vector<Op>& scratch) {
    return s.passage.empty() ? upOps(s, scratch) : s.passage;
}

// The steps between two units, in the order a walk up takes them: step i joins unit i
// to unit i + 1, so a walk up from `from` to `to` crosses steps to .. from - 1.
template <class Visit>
void stepsUp(int from, int to, Order order, Visit visit) {
    if (order == Order::NearestFirst)
        for (int i = from - 1; i >= to; --i) visit(i);
    else
        for (int i = to; i < from; ++i) visit(i);
}

// A value given in `from` expressed in `to`: walking down multiplies by the step factors
// in chain order; walking up applies each step's up operations in the given order.
double walkChain(const Chain& chain, double v, int from, int to, Order up) {
    for (int i = from; i < to; ++i) v = v * chain.steps[i].factor;
    std::vector<Op> scratch;
    stepsUp(from, to, up, [&](int i) {
        for (const Op& op : upOps(chain.steps[i], scratch)) v = apply(v, op);
    });
    return v;
}

// The same value carried by the steps' passage operations instead (going down: their
// inverses, in chain order), as a metric source travels to its anchor.
double carryByPassage(const Chain& chain, double v, int from, int to, Order up) {
    std::vector<Op> scratch;
    for (int i = from; i < to; ++i)
        for (const Op& op : passageOps(chain.steps[i], scratch)) v = applyInverse(v, op);
    stepsUp(from, to, up, [&](int i) {
        for (const Op& op : passageOps(chain.steps[i], scratch)) v = apply(v, op);
    });
    return v;
}

}  // namespace

std::vector<double> convert(const UnitTable& t, int source, double v) {
    const int nEnglish = t.english.units();
    std::vector<double> rows(static_cast<std::size_t>(t.rows()));
    const auto englishRows = [&](int from, double value) {
        for (int r = 0; r < nEnglish; ++r) rows[r] = walkChain(t.english, value, from, r, t.englishUp);
    };
    const auto metricRows = [&](int from, double value) {
        for (int r = 0; r < t.metric.units(); ++r) rows[nEnglish + r] = walkChain(t.metric, value, from, r, t.metricUp);
    };

    if (source < 0 || source >= t.rows()) return rows;

    if (source < nEnglish) {
        englishRows(source, v);
        if (t.metric.steps.empty()) return rows;
        const double link = t.hubLink[source];
        const double hub = t.linkFirst ? walkChain(t.english, v * link, source, t.englishAnchor, Order::FarthestFirst)
                                       : walkChain(t.english, v, source, t.englishAnchor, Order::FarthestFirst) * link;
        metricRows(t.metricAnchor, hub);
        return rows;
    }

    const int m = source - nEnglish;
    switch (t.metricSource) {
    case MetricSource::AsEnglishAnchor: {
        const double english = carryByPassage(t.metric, v, m, t.metricAnchor, Order::NearestFirst) / t.metricLink[m];
        return convert(t, t.englishAnchor, english);
    }
    case MetricSource::BackToSource: {
        const double english = carryByPassage(t.metric, v, m, t.metricAnchor, Order::NearestFirst) / t.metricLink[m];
        englishRows(t.englishAnchor, english);
        const double hub = carryByPassage(t.metric, english, t.metricAnchor, m, Order::NearestFirst) *
                           t.hubLink[t.englishAnchor];
        metricRows(m, hub);
        return rows;
    }
    case MetricSource::ThroughTop: {
        const double top = carryByPassage(t.metric, v, m, 0, Order::NearestFirst);
        const double hub = top / t.metricLink[m];
        englishRows(t.englishAnchor, walkChain(t.metric, hub, 0, t.metricAnchor, t.metricUp));
        metricRows(0, top);
        return rows;
    }
    }
    return rows;
}

}  // namespace calcora
