// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt implementation of the modal dialogs and the failure message. The print dialog chooses
// the printer, kept while the session lasts, and says where a print goes; the printing service
// delivers it.
#include "shell/output/dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <algorithm>
#include <memory>

#include "shell/output/printservice.h"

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
    explicit QtDialogs(Printing& printing) : printing_(printing) {}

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

    std::optional<PrintTarget> printDialog(QWidget* parent, const QString& jobName) override {
        // The dialog and the printer ask the print service on this thread, with no time limit:
        // it is asked first, away from this thread. Silent, it is left out of the dialog.
        std::optional<NoPrintService> without;
        if (!printing_.serviceAnswers()) {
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
        PrintTarget target;
        target.copies = std::max(p.copyCount(), 1);
        p.setCopyCount(1);  // the copies are printed one by one
        target.file = p.outputFileName();
        if (target.file.isEmpty()) target.printer = p.printerName();
        target.jobName = p.docName();
        target.creator = p.creator();
        target.layout = p.pageLayout();
        target.resolution = p.resolution();
        target.options = jobOptions(p);
        return target;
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

    Printing& printing_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace

std::unique_ptr<Dialogs> makeQtDialogs(Printing& printing) { return std::make_unique<QtDialogs>(printing); }

}  // namespace calcora
