// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog control.
#include "shell/windows/commondialog.h"

#include "shell/output/dialogs.h"
#include "shell/windows/childwindow.h"
#include "shell/windows/session.h"

namespace calcora {

// The owner is also the Qt parent, so the window deletes this object with itself; it must not be
// null.
CommonDialog::CommonDialog(const QString& filter, ChildWindow* owner) : QObject(owner), owner_(owner), filter_(filter) {
    setObjectName("CMDialog1");
}

// An empty name counts as Cancel, and either leaves fileName_ alone, so the next call still passes
// the last accepted name.
std::optional<QString> CommonDialog::showSave() {
    auto name = owner_->session().dialogs().saveFileName(owner_, filter_, fileName_);
    if (!name || name->isEmpty()) return std::nullopt;
    fileName_ = *name;
    return name;
}

// Keeps nothing between calls, unlike showSave.
std::optional<PrintTarget> CommonDialog::showPrinter(const QString& jobName) {
    return owner_->session().dialogs().printDialog(owner_, jobName);
}

}  // namespace calcora
