// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every modal interaction with the desktop goes through this interface: the
// input box, the file-save dialog, the print dialog and the message that
// tells of a failed command. The Qt implementation is the session's own;
// tests give theirs a scripted one. What is printed goes to the printing
// service (shell/output/printing).
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "shell/output/printing.h"

class QWidget;

namespace calcora {

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The typed text, or an empty text on Cancel.
    virtual QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
    // The chosen file name, or nothing on Cancel. filter is in "Text (*.*)|*.*|" form.
    virtual std::optional<QString> saveFileName(QWidget* parent, const QString& filter, const QString& lastName) = 0;
    // Where the job `jobName` goes (the printer or file chosen, its copies and page), or nothing
    // on Cancel. A printer, copies and the page's properties are offered, no range of pages:
    // every print is whole.
    virtual std::optional<PrintTarget> printDialog(QWidget* parent, const QString& jobName) = 0;
    // Tells the user what failed and why; returns when the user has closed the message.
    virtual void message(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The Qt implementation: Qt's own dialogs. The print dialog asks `printing` first whether the
// print service answers, and leaves the service out of its reach when it does not.
std::unique_ptr<Dialogs> makeQtDialogs(Printing& printing);

}  // namespace calcora
