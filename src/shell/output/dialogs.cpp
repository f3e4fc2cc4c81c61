// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt implementation of the modal dialogs and the failure message. The print dialog, loaded
// with Qt Print Support on the first print, chooses the printer, kept while the session lasts, and
// says where a print goes; the printing service delivers it.
#include "shell/output/dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLibrary>
#include <QLineEdit>
#include <QMessageBox>
#include <memory>

#include "shell/output/printdialog.h"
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

// The print module (shell/output/printdialog), loaded on the first print: beside the program in
// its build tree, else where it is installed. Nothing, with the reason in `error`, if neither loads.
std::unique_ptr<PrintChooser> loadPrintChooser(QString& error) {
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& path : {dir + "/calcora-print.so", dir + "/" CALCORA_PRINT_MODULE_DIR "/calcora-print.so"}) {
        if (!QFileInfo::exists(path)) continue;
        QLibrary module(path);  // stays loaded for the rest of the run
        if (auto make = reinterpret_cast<PrintChooser* (*)()>(module.resolve("calcora_make_print_chooser")))
            return std::unique_ptr<PrintChooser>(make());
        error = module.errorString();
        return nullptr;
    }
    error = "calcora-print.so is not installed";
    return nullptr;
}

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
        if (!chooser_) {
            QString error;
            chooser_ = loadPrintChooser(error);
            if (!chooser_) {
                message(parent, parent ? parent->windowTitle().trimmed() : QString(),
                        "The print dialog could not be loaded: " + error);
                return std::nullopt;
            }
        }
        return chooser_->choose(parent, jobName);
    }

    void message(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
        box.exec();
    }

private:
    Printing& printing_;
    std::unique_ptr<PrintChooser> chooser_;  // loaded on the first print
};

}  // namespace

std::unique_ptr<Dialogs> makeQtDialogs(Printing& printing) { return std::make_unique<QtDialogs>(printing); }

}  // namespace calcora
