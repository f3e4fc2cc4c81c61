// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real printing: documents are made in PDF here and sent to the print service, or written to
// the file chosen, by Calcora itself, so that every failure is known and told.
#include "shell/output/printing.h"

#include <QBuffer>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>
#include <algorithm>
#include <functional>

#include "shell/output/printservice.h"
#include "shell/output/resultfile.h"

namespace calcora {
namespace {

// Runs `work` in a thread of its own while this thread goes on painting the windows; input waits
// until it is done. Whatever `work` does must end by itself (the print service calls have limits).
template <typename Work>
auto awayFromTheWindows(Work work) {
    std::optional<decltype(work())> result;
    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create([&] { result.emplace(work()); }));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    thread->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
    QGuiApplication::restoreOverrideCursor();
    return std::move(*result);
}

class PdfPrinting : public Printing {
public:
    explicit PdfPrinting(PrintLimits limits) : limits_(limits) {}

    bool serviceAnswers() override {
        const PrintServer server = currentPrintServer();
        return awayFromTheWindows([server, ms = limits_.answerMs] { return printServiceAnswers(server, ms); });
    }

    Failure printImage(const PrintTarget& target, const QImage& image, const QSizeF& inches) override {
        const bool toFile = !target.file.isEmpty();
        const int copies = std::max(target.copies, 1);
        const int pages = toFile ? copies : 1;
        const QByteArray pdf = document(target, [&](QPainter& painter, QPdfWriter& writer) {
            const double dpi = writer.resolution();
            for (int page = 0; page < pages; ++page) {
                if (page > 0) writer.newPage();
                painter.drawImage(QRectF(0, 0, inches.width() * dpi, inches.height() * dpi), image);
            }
        });
        return deliver(target, pdf, toFile ? 1 : copies);
    }

    Failure printLines(const PrintTarget& target, const QStringList& lines) override {
        const QByteArray pdf = document(target, [&](QPainter& painter, QPdfWriter& writer) {
            const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
            const int step = painter.fontMetrics().lineSpacing();
            int y = painter.fontMetrics().ascent();
            for (const QString& line : lines) {
                if (y > page.height()) {
                    writer.newPage();
                    y = painter.fontMetrics().ascent();
                }
                painter.drawText(0, y, line);
                y += step;
            }
        });
        return deliver(target, pdf, 1);
    }

private:
    // The document in PDF as the target's page says (size, margins, resolution), named as the job.
    static QByteArray document(const PrintTarget& target, const std::function<void(QPainter&, QPdfWriter&)>& draw) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setTitle(target.jobName);
            writer.setCreator(target.creator);
            writer.setResolution(target.resolution);
            writer.setPageLayout(target.layout);
            QPainter painter;
            if (!painter.begin(&writer)) return {};
            draw(painter, writer);
            if (!painter.end()) return {};
        }
        return buffer.data();
    }

    // To the file chosen in the dialog, written whole or not at all, or to the printer as `jobs` jobs.
    Failure deliver(const PrintTarget& target, const QByteArray& pdf, int jobs) {
        if (pdf.isEmpty()) return QString("The document could not be made");
        if (const QString& file = target.file; !file.isEmpty()) {
            const auto failure = writeResultFile(file, pdf);
            if (!failure) return std::nullopt;
            QString why =
                QString("\"%1\" could not be written: %2").arg(QDir::toNativeSeparators(file), failure->reason);
            if (failure->fileThere)
                why += failure->fileKept ? "; the file there was left as it was"
                                         : "; the file there could not be put back as it was";
            return why;
        }
        if (target.printer.isEmpty()) return QString("There is no printer");
        PrintJob job;
        job.printer = target.printer.section('/', 0, 0).toLocal8Bit();  // the queue, not its instance
        job.title = target.jobName.toUtf8();
        job.options = target.options;
        job.pdf = pdf;
        job.jobs = jobs;
        const PrintServer server = currentPrintServer();
        return awayFromTheWindows([&] { return sendPrintJobs(server, job, limits_.silenceMs, limits_.watchMs); });
    }

    PrintLimits limits_;
};

}  // namespace

std::unique_ptr<Printing> makePrinting(PrintLimits limits) { return std::make_unique<PdfPrinting>(limits); }

}  // namespace calcora
