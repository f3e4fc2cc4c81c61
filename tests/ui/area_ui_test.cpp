// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Area window's diagram: its shape names and what a click beside them does.
#include "formula_panel_checks.h"
#include "support/fixture.h"

namespace calcora::testing {
namespace {

using AreaDiagram = UiTest;

TEST_F(AreaDiagram, ShapeNamesKeepTheirLeadingBlanks) {
    ChildWindow* w = open("Area");
    EXPECT_EQ(w->caption("Label6"), "   Trapezoid");
    EXPECT_EQ(w->caption("Label7"), "  Parallelogram");
    EXPECT_EQ(w->caption("Label10"), " Square");
}

TEST_F(AreaDiagram, OutlinesAndHeadingsIgnoreClicks) {
    ChildWindow* w = open("Area");
    // On the trapezoid's top edge, outside every label.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(px(1800), px(360)));
    clickTarget(w, "Label1");
    clickTarget(w, "Label22");
    EXPECT_TRUE(script.asked.empty());
}

}  // namespace
}  // namespace calcora::testing
