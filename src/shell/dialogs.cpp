// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt implementation of the modal dialogs, the printer and the failure message. Documents
// are made in PDF here and sent to the print service, or written to the file chosen, by Calcora
// itself, so that every failure is known and told.
#include "shell/dialogs.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QThread>
#include <algorithm>
#include <functional>
#include <memory>

#include "shell/printservice.h"
#include "shell/resultfile.h"

namespace calcora {
namespace {

// "Text (*.*)|*.*|" (description|pattern|...) as Qt filters "description (patterns)". The
// dialog shows the description alone; the patterns keep their meaning of the filter string,
// where *.* is every file, also one without a dot in its name, which Qt's *.* would leave out.
QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) continue;
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& p : patterns)
            if (p.trimmed() == "*.*") p = "*";
        if (patterns.isEmpty()) patterns << "*";
        out << parts[i] + " (" + patterns.join(' ') + ")";
    }
    return out.join(";;");
}

// How long the print service may stay silent: when asked whether it answers, and while a job is
// sent; and how long a job taken is watched for its printer stopping or giving it up.
constexpr int kAnswerMs = 3000, kSilenceMs = 5000, kWatchMs = 3000;
// Every side of the paper keeps at least this much free, whatever the printer could print on.
constexpr double kLeastMarginMm = 15;
// The CUPS options the print dialog's properties set on the printer (Qt's own key for them).
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

void keepLeastMargins(QPrinter& printer) {
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
    const QMarginsF least(std::max(m.left(), kLeastMarginMm), std::max(m.top(), kLeastMarginMm),
                          std::max(m.right(), kLeastMarginMm), std::max(m.bottom(), kLeastMarginMm));
    if (least != m) printer.setPageMargins(least, QPageLayout::Millimeter);
}

// What the printer's settings ask of a job, as Qt itself would send them to CUPS.
std::vector<std::pair<QByteArray, QByteArray>> jobOptions(QPrinter& printer) {
    std::vector<std::pair<QByteArray, QByteArray>> options;
    const QPageLayout layout = printer.pageLayout();
    options.emplace_back("media", layout.pageSize().key().toLocal8Bit());
    const bool portrait = layout.orientation() == QPageLayout::Portrait;
    switch (printer.duplex()) {
    case QPrinter::DuplexNone: options.emplace_back("sides", "one-sided"); break;
    case QPrinter::DuplexAuto:
        options.emplace_back("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide: options.emplace_back("sides", "two-sided-long-edge"); break;
    case QPrinter::DuplexShortSide: options.emplace_back("sides", "two-sided-short-edge"); break;
    }
    if (!portrait) options.emplace_back("landscape", "");
    if (printer.colorMode() == QPrinter::GrayScale) options.emplace_back("print-color-mode", "monochrome");
    const QStringList chosen = printer.printEngine()->property(kCupsOptions).toStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
        options.emplace_back(chosen[i].toLocal8Bit(), chosen[i + 1].toLocal8Bit());
    return options;
}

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

// The print dialog of a print that is always whole: Qt's dialog shows its page range (and page
// set) whenever CUPS could select pages, whatever the dialog's options say, so they are hidden
// each time it shows.
class WholePrintDialog : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;
    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        if (!visible) return;
        for (const char* name : {"gbPrintRange", "pageSetCombo", "pageSetLabel"})
            if (auto* w = findChild<QWidget*>(name)) w->hide();
    }
};

// Qt's input box, its text box focused as it shows but its text not selected. Qt selects the
// box's text (empty as it is) while the box's window is still to appear; a screen reader that
// has no focus then (the last prompt's box has just closed) silently takes the box for its focus
// from that selection and, when the window appears, says neither its title nor its prompt.
class InputBox : public QInputDialog {
public:
    using QInputDialog::QInputDialog;

    void setVisible(bool visible) override {
        if (!visible) return QInputDialog::setVisible(false);
        (void)sizeHint();  // lays the box out, as QInputDialog does first
        if (auto* box = findChild<QLineEdit*>()) box->setFocus();
        QDialog::setVisible(true);
    }
};

class QtDialogs : public Dialogs {
public:
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title, const QString& def) override {
        InputBox dlg(parent);
        dlg.setInputMode(QInputDialog::TextInput);
        dlg.setWindowTitle(title);
        dlg.setLabelText(prompt);
        if (!def.isEmpty()) dlg.setTextValue(def);
        if (dlg.exec() != QDialog::Accepted) return {};
        return dlg.textValue();
    }

    std::optional<QString> saveFileName(QWidget* parent, const QString& filter, const QString& lastName) override {
        QFileDialog dlg(parent);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setOption(QFileDialog::HideNameFilterDetails);
        dlg.setNameFilter(qtFilter(filter));
        if (!lastName.isEmpty()) dlg.selectFile(lastName);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
        return dlg.selectedFiles().front();
    }

    std::optional<int> printDialog(QWidget* parent, const QString& jobName) override {
        // The dialog and the printer ask the print service on this thread, with no time limit:
        // it is asked first in a thread of its own. Silent, it is left out of the dialog.
        const PrintServer server = currentPrintServer();
        const bool answers = awayFromTheWindows([server] { return printServiceAnswers(server, kAnswerMs); });
        std::optional<NoPrintService> without;
        if (!answers) {
            message(parent, parent ? parent->windowTitle().trimmed() : QString(),
                    "The print service does not answer, so no printer can be chosen now. "
                    "Printing to a file is still possible.");
            without.emplace();
        }
        QPrinter& p = printer();
        p.setDocName(jobName);
        keepLeastMargins(p);
        WholePrintDialog dlg(&p, parent);
        dlg.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        keepLeastMargins(p);
        const int copies = p.copyCount();
        p.setCopyCount(1);  // the copies are printed one by one
        return copies < 1 ? 1 : copies;
    }

    PrintFailure printImage(const QImage& image, const QSizeF& inches, int copies) override {
        const bool toFile = !printer().outputFileName().isEmpty();
        const int pages = toFile ? copies : 1;
        const QByteArray pdf = document([&](QPainter& painter, QPdfWriter& writer) {
            const double dpi = writer.resolution();
            for (int page = 0; page < pages; ++page) {
                if (page > 0) writer.newPage();
                painter.drawImage(QRectF(0, 0, inches.width() * dpi, inches.height() * dpi), image);
            }
        });
        return deliver(pdf, toFile ? 1 : copies);
    }

    PrintFailure printLines(const QStringList& lines) override {
        const QByteArray pdf = document([&](QPainter& painter, QPdfWriter& writer) {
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
        return deliver(pdf, 1);
    }

    void message(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
        box.exec();
    }

private:
    QPrinter& printer() {
        // Made when first needed: a printer asks the print service for the default one.
        if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *printer_;
    }

    // The document in PDF as the printer's page says (size, margins, resolution), named as the job.
    QByteArray document(const std::function<void(QPainter&, QPdfWriter&)>& draw) {
        QPrinter& p = printer();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setTitle(p.docName());
            writer.setCreator(p.creator());
            writer.setResolution(p.resolution());
            writer.setPageLayout(p.pageLayout());
            QPainter painter;
            if (!painter.begin(&writer)) return {};
            draw(painter, writer);
            if (!painter.end()) return {};
        }
        return buffer.data();
    }

    // To the file chosen in the dialog, written whole or not at all, or to the printer as `jobs` jobs.
    PrintFailure deliver(const QByteArray& pdf, int jobs) {
        QPrinter& p = printer();
        if (pdf.isEmpty()) return QString("The document could not be made");
        if (const QString file = p.outputFileName(); !file.isEmpty()) {
            const auto failure = writeResultFile(file, pdf);
            if (!failure) return std::nullopt;
            QString why = QString("\"%1\" could not be written: %2").arg(QDir::toNativeSeparators(file), failure->reason);
            if (failure->fileThere)
                why += failure->fileKept ? "; the file there was left as it was"
                                         : "; the file there could not be put back as it was";
            return why;
        }
        if (p.printerName().isEmpty()) return QString("There is no printer");
        PrintJob job;
        job.printer = p.printerName().section('/', 0, 0).toLocal8Bit();  // the queue, not its instance
        job.title = p.docName().toUtf8();
        job.options = jobOptions(p);
        job.pdf = pdf;
        job.jobs = jobs;
        const PrintServer server = currentPrintServer();
        return awayFromTheWindows([&] { return sendPrintJobs(server, job, kSilenceMs, kWatchMs); });
    }

    std::unique_ptr<QPrinter> printer_;
};

}  // namespace

std::unique_ptr<Dialogs> makeQtDialogs() { return std::make_unique<QtDialogs>(); }

}  // namespace calcora
