// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog control "CMDialog1" of a result window: the file-save dialog of
// Save As and the print dialog of Print, keeping the last chosen file name while
// its window is open.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "shell/output/printing.h"

namespace calcora {

class ChildWindow;

class CommonDialog : public QObject {
    Q_OBJECT
public:
    CommonDialog(const QString& filter, ChildWindow* owner);

    QString fileName() const { return fileName_; }
    QString filter() const { return filter_; }

    // The file chosen (remembered for the next time), or nothing on Cancel.
    std::optional<QString> showSave();
    // Where the job `jobName` goes (printer or file, copies, page), or nothing on Cancel.
    std::optional<PrintTarget> showPrinter(const QString& jobName);

private:
    ChildWindow* owner_;
    QString filter_;
    QString fileName_;
};

}  // namespace calcora
