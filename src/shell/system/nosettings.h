// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Calcora remembers nothing from one run to the next. What Qt itself would keep in the user's
// configuration folder (the file dialog's history and last folder, in QtProject.conf) goes to
// a folder of this run instead, removed when the program ends; so does the runtime folder Qt
// would otherwise make in the temporary folder when the session names none.
#pragma once

namespace calcora {

// Call once, before anything reads or writes settings.
void keepSettingsForThisRunOnly();

// Removes that folder now, for a program that ends without returning from main (by a signal).
void removeSettingsOfThisRun();

}  // namespace calcora
