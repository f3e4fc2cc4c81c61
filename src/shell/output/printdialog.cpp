// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print module: Qt's print dialog chooses the printer, kept while the session lasts, and
// says where a print goes.
#include "shell/output/printdialog.h"

#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <algorithm>
#include <memory>

namespace calcora {
namespace {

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

class QtPrintChooser : public PrintChooser {
public:
    std::optional<PrintTarget> choose(QWidget* parent, const QString& jobName) override {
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

private:
    QPrinter& printer() {
        // Made when first needed: a printer asks the print service for the default one.
        if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *printer_;
    }

    std::unique_ptr<QPrinter> printer_;
};

}  // namespace
}  // namespace calcora

extern "C" Q_DECL_EXPORT calcora::PrintChooser* calcora_make_print_chooser() { return new calcora::QtPrintChooser; }
