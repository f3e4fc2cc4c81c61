// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every modal interaction with the desktop goes through this interface: the
// input box, the file-save dialog, the print dialog, the printer and the
// message that tells of a failed command. The Qt
// implementation is the session's own; tests give theirs a scripted one.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

namespace calcora {

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The typed text, or an empty text on Cancel.
    virtual QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
    // The chosen file name, or nothing on Cancel. filter is in "Text (*.*)|*.*|" form.
    virtual std::optional<QString> saveFileName(QWidget* parent, const QString& filter,
                                                const QString& lastName) = 0;
    // The number of copies, or nothing on Cancel; the printer chosen is the one printed on, and
    // what is printed next is the job `jobName`. A printer, copies and the page's properties are
    // offered, no range of pages: every print is whole.
    virtual std::optional<int> printDialog(QWidget* parent, const QString& jobName) = 0;
    // Printing: nothing when it worked (the printer took the job and did not stop, or the file
    // was written whole), else why it failed.
    using PrintFailure = std::optional<QString>;
    // `copies` copies of one image at its physical size: one print job each on a printer, one
    // page each of one document when printing to a file (a job of its own would replace the file).
    virtual PrintFailure printImage(const QImage& image, const QSizeF& sizeInInches, int copies) = 0;
    // One print document of lines of text in the printer's default font.
    virtual PrintFailure printLines(const QStringList& lines) = 0;
    // Tells the user what failed and why; returns when the user has closed the message.
    virtual void message(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The Qt implementation: Qt's own dialogs, and the printer they choose.
std::unique_ptr<Dialogs> makeQtDialogs();

}  // namespace calcora
