// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog control.
#include "shell/commondialog.h"

#include <QWidget>

#include "shell/dialogs.h"

namespace calcora {

// Hands save and print requests to dialogs() along with the owner widget, and remembers the last
// file name accepted.
CommonDialog::CommonDialog(const QString& filter, QWidget* owner) : QObject(owner), owner_(owner), filter_(filter) {
    setObjectName("CMDialog1");
}

std::optional<QString> CommonDialog::showSave() {
    auto name = dialogs().saveFileName(owner_, filter_, fileName_);
    // No name or an empty one leaves fileName_ alone, so the next call still passes the last
    // accepted name.
    if (!name || name->isEmpty()) return std::nullopt;
    fileName_ = *name;
    return name;
}

std::optional<int> CommonDialog::showPrinter(const QString& jobName) { return dialogs().printDialog(owner_, jobName); }

}  // namespace calcora
