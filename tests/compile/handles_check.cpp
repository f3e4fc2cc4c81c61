// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Code that must not compile: built once as written (HANDLES_CASE 0) and once with each
// fault, by the Handles tests. Every case is the same two statements but for the fault.
#include <QPushButton>

#include "conversions/tables.h"
#include "conversions/temp.h"
#include "shell/forms/formview.h"

#ifndef HANDLES_CASE
#error "HANDLES_CASE names the case"
#endif

namespace calcora {

void handlesCheck(Form& form) {
    const FormView<TempControls> temp(form);
#if HANDLES_CASE == 0
    temp.onClick(TempControls::enterValue, [] {});
    QLabel* answer = temp[TempControls::answer];
#elif HANDLES_CASE == 1
    temp.onClick(TempControls::enterValeu, [] {});  // misspelt
    QLabel* answer = temp[TempControls::answer];
#elif HANDLES_CASE == 2
    temp.onClick(LinearControls::enterValue, [] {});  // another form's button
    QLabel* answer = temp[TempControls::answer];
#elif HANDLES_CASE == 3
    temp.onClick(TempControls::enterValue, [] {});
    QPushButton* answer = temp[TempControls::answer];  // a label taken as a button
#elif HANDLES_CASE == 4
    temp.onClick(TempControls::enterValue, [] {});
    QLabel* answer = temp[linearRows().front().valueLabel];  // a table window's row label
#endif
    answer->setText({});
}

}  // namespace calcora
