// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing as a service of its own: the print dialog (one of the modal dialogs) chooses where a
// print goes, and this service makes the document and delivers it, to the print service (CUPS)
// or to a file. The real one is the session's own; tests give theirs a scripted one, or the real
// one with time limits of their own.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace calcora {

// Where a print goes and how its page is, as the print dialog chose.
struct PrintTarget {
    int copies = 1;
    QString printer;  // the queue ("PDF", or "PDF/instance"); empty when printing to a file
    QString file;     // Print to File: the file; empty for a printer
    QString jobName;  // the job's name in the queue, and the document's title
    QString creator;
    QPageLayout layout;  // size, orientation and margins of the page
    int resolution = 1200;
    std::vector<std::pair<QByteArray, QByteArray>> options;  // what the printer's settings ask of a job
};

// How long the print service may take: to answer whether it is there (before the print dialog),
// to stay silent while a job is sent, and how long a job taken is watched for its printer
// stopping or giving it up.
struct PrintLimits {
    int answerMs = 3000;
    int silenceMs = 5000;
    int watchMs = 3000;
};

class Printing {
public:
    // Nothing when it worked (the printer took the job and did not stop, or the file was
    // written whole), else why it failed.
    using Failure = std::optional<QString>;
    virtual ~Printing() = default;

    // Whether the print service answers now. The print dialog lists the printers without a
    // time limit, so it is asked first.
    virtual bool serviceAnswers() = 0;
    // The target's copies of one image at its physical size: one print job each on a printer, one
    // page each of one document when printing to a file (a job of its own would replace the file).
    virtual Failure printImage(const PrintTarget& target, const QImage& image, const QSizeF& sizeInInches) = 0;
    // One print document of lines of text in the printer's default font, whatever the target's
    // copies (a line print's copies are lines of its document).
    virtual Failure printLines(const PrintTarget& target, const QStringList& lines) = 0;
};

// The real printing: documents in PDF, delivered by Calcora itself so that every failure is known
// and told; the print service's library is loaded on the first print.
std::unique_ptr<Printing> makePrinting(PrintLimits limits = {});

}  // namespace calcora
