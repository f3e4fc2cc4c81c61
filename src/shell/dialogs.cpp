// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt implementation of the modal dialogs, the printer and the failure message.
#include "shell/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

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

class QtDialogs : public Dialogs {
public:
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title, const QString& def) override {
        QInputDialog dlg(parent);
        dlg.setInputMode(QInputDialog::TextInput);
        dlg.setWindowTitle(title);
        dlg.setLabelText(prompt);
        dlg.setTextValue(def);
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

    std::optional<int> printDialog(QWidget* parent) override {
        QPrintDialog dlg(&printer_, parent);
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        const int copies = printer_.copyCount();
        printer_.setCopyCount(1);  // the copies are printed one by one
        return copies < 1 ? 1 : copies;
    }

    PrintFailure printImage(const QImage& image, const QSizeF& inches, int copies) override {
        const bool toFile = !printer_.outputFileName().isEmpty();
        const int jobs = toFile ? 1 : copies, pages = toFile ? copies : 1;
        for (int job = 0; job < jobs; ++job) {
            QPainter painter;
            if (!painter.begin(&printer_)) return why(false);
            const double dpi = printer_.resolution();
            for (int page = 0; page < pages; ++page) {
                if (page > 0 && !printer_.newPage()) return why(true);
                painter.drawImage(QRectF(0, 0, inches.width() * dpi, inches.height() * dpi), image);
            }
            if (!painter.end()) return why(true);
        }
        return std::nullopt;
    }

    PrintFailure printLines(const QStringList& lines) override {
        QPainter painter;
        if (!painter.begin(&printer_)) return why(false);
        const QRect page = printer_.pageLayout().paintRectPixels(printer_.resolution());
        const int step = painter.fontMetrics().lineSpacing();
        int y = painter.fontMetrics().ascent();
        for (const QString& line : lines) {
            if (y > page.height()) {
                if (!printer_.newPage()) return why(true);
                y = painter.fontMetrics().ascent();
            }
            painter.drawText(0, y, line);
            y += step;
        }
        if (!painter.end()) return why(true);
        return std::nullopt;
    }

    void message(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
        box.exec();
    }

private:
    // Why printing failed: the file printed to cannot be written, or the printer's own trouble.
    QString why(bool started) const {
        const QString file = printer_.outputFileName();
        if (!file.isEmpty())
            return QString("\"%1\" could not be written: %2").arg(QDir::toNativeSeparators(file), whyNotWritable(file));
        if (printer_.printerName().isEmpty()) return "There is no printer";
        return QString(started ? "The printer \"%1\" reported an error" : "The printer \"%1\" could not be started")
            .arg(printer_.printerName());
    }

    QPrinter printer_{QPrinter::HighResolution};
};

Dialogs* replacement = nullptr;

}  // namespace

Dialogs& dialogs() {
    static QtDialogs* qt = new QtDialogs;  // lives to the end of the program, past the application object
    return replacement ? *replacement : *qt;
}

void setDialogs(Dialogs* d) { replacement = d; }

}  // namespace calcora
