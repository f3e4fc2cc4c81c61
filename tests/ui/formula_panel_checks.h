// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks shared by the widget tests of the formula windows: one formula driven
// through scripted input boxes and the panel read back.
#pragma once

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "shell/windows/childwindow.h"
#include "support/scripted_dialogs.h"

namespace calcora::testing {

struct Prompt {
    const char* text;
    const char* title;
};

// A formula as the user meets it: the answers typed, the prompts expected, and the
// panel's name and value labels per row afterwards ("" for a blank label).
struct FormulaRun {
    const char* target;
    std::vector<std::optional<QString>> answers;  // nullopt: Cancel
    std::vector<Prompt> prompts;
    std::vector<std::pair<QString, QString>> rows;  // every row of the panel, from row 1
    QString answer;
    QString formulaText;
};

struct PanelLabels {
    std::vector<std::pair<std::string_view, std::string_view>> rows;
    std::string_view formulaText, answer;
};

// The panels of the formula windows, by their number of input rows.
inline const PanelLabels kFourRowPanel{
    {{"Label12", "Label16"}, {"Label15", "Label19"}, {"Label14", "Label18"}, {"Label13", "Label17"}},
    "Label22",
    "Label20",
};
inline const PanelLabels kThreeRowPanel{
    {{"Label12", "Label16"}, {"Label15", "Label19"}, {"Label14", "Label18"}},
    "Label22",
    "Label20",
};
inline const PanelLabels kTwoRowPanel{{{"Label12", "Label16"}, {"Label15", "Label19"}}, "Label22", "Label20"};

inline void clickTarget(ChildWindow* w, std::string_view target) {
    QTest::mouseClick(w->control(target), Qt::LeftButton);
    QApplication::processEvents();
}

inline void checkFormula(ChildWindow* w, ScriptedDialogs& script, const PanelLabels& panel, const FormulaRun& c) {
    SCOPED_TRACE(c.target);
    script.asked.clear();
    script.inputs.assign(c.answers.begin(), c.answers.end());
    clickTarget(w, c.target);

    ASSERT_EQ(script.asked.size(), c.prompts.size());
    for (size_t k = 0; k < c.prompts.size(); ++k) {
        EXPECT_EQ(script.asked[k].prompt, c.prompts[k].text) << "prompt " << k + 1;
        EXPECT_EQ(script.asked[k].title, c.prompts[k].title) << "prompt " << k + 1;
        EXPECT_EQ(script.asked[k].defaultText, "") << "prompt " << k + 1;
    }
    ASSERT_EQ(c.rows.size(), panel.rows.size());
    for (size_t k = 0; k < panel.rows.size(); ++k) {
        EXPECT_EQ(w->caption(panel.rows[k].first), c.rows[k].first) << "row " << k + 1 << " name";
        EXPECT_EQ(w->caption(panel.rows[k].second), c.rows[k].second) << "row " << k + 1 << " value";
    }
    EXPECT_EQ(w->caption(panel.answer), c.answer);
    EXPECT_EQ(w->caption(panel.formulaText), c.formulaText);
}

}  // namespace calcora::testing
