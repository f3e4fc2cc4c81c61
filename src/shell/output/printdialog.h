// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's print dialog and the printer it sets, in a module of their own (calcora-print.so, linked with
// Qt Print Support) that the Qt dialogs load on the first print, not at start-up.
#pragma once

#include <QString>
#include <optional>

#include "shell/output/printing.h"

class QWidget;

namespace calcora {

class PrintChooser {
public:
    virtual ~PrintChooser() = default;
    // Shows the print dialog for the job `jobName` on the printer kept since the first print;
    // where the job goes, or nothing on Cancel. Every print is whole: no range of pages is offered.
    virtual std::optional<PrintTarget> choose(QWidget* parent, const QString& jobName) = 0;
};

}  // namespace calcora

// The module's one entry point, looked up by this name.
extern "C" calcora::PrintChooser* calcora_make_print_chooser();
