// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A result window's commands: Save As, image and line print, Copy and the copy menu.
#include "shell/windows/resultcommands.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QShortcut>

#include "shell/access/announcer.h"
#include "shell/core/exportlines.h"
#include "shell/output/dialogs.h"
#include "shell/output/printing.h"
#include "shell/output/printlook.h"
#include "shell/output/resultfile.h"
#include "shell/windows/session.h"

namespace calcora {
namespace {

// The Save As dialog's filter of every result window.
const QString kResultFileFilter = QStringLiteral("Text (*.*)|*.*|");

}  // namespace

QStringList ResultCommands::exportLines() const {
    QStringList out;
    for (const std::string& line : exportText(
             window_.def().exportLines, [this](std::string_view name) { return window_.caption(name).toStdString(); }))
        out << QString::fromStdString(line);
    return out;
}

void ResultCommands::copyAll() const {
    QString text;
    for (const QString& line : exportLines()) text += line + '\n';
    QGuiApplication::clipboard()->setText(text);
    announce(window_, "Copied the results");
}

// Ctrl+C anywhere in a result window copies its lines, also from a text box with nothing
// selected in it; a right click on a value or answer label offers that value or all the lines.
ResultCommands::ResultCommands(ChildWindow& window)
    : QObject(&window), window_(window), fileDialog_(new CommonDialog(kResultFileFilter, &window)) {
    setObjectName("resultCommands");
    window.results_ = this;
    QMenu* file = window.fileMenu();
    QAction* close = file->actions().value(0);  // Save As and Print come before Close
    connect(addItem(file, &window, "mSaveAs", "&Save As", QKeySequence(Qt::CTRL | Qt::Key_S), close),
            &QAction::triggered, this, [this] { saveAs(); });
    connect(addItem(file, &window, "mPrint", "&Print", QKeySequence(Qt::CTRL | Qt::Key_P), close), &QAction::triggered,
            this, [this] { print(); });
    auto* copy = new QShortcut(QKeySequence::Copy, &window);
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, [this] { copyAll(); });
    for (const ControlDef& c : window.def().controls)
        if (c.kind == Kind::TextBox) window.textBox(c.name)->installEventFilter(this);
    window.installEventFilter(this);  // its context menu
}

// The value or answer label shown at this point of the window, the last in the table where
// two overlap. Found by place, not by the control clicked: an empty label may lie over a value.
QLabel* ResultCommands::resultAt(const QPoint& at) const {
    const auto& controls = window_.def().controls;
    for (auto c = controls.rbegin(); c != controls.rend(); ++c) {
        if (c->kind != Kind::Label || !has(c->flags, Flag::Result)) continue;
        QLabel* l = window_.label(c->name);
        if (l->isVisible() && l->geometry().contains(at)) return l;
    }
    return nullptr;
}

void ResultCommands::showCopyMenu(QLabel* value, const QPoint& globalAt) {
    auto* menu = new QMenu(&window_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString shown = value->text();
    QAction* one = menu->addAction("Copy", menu, [this, shown] {
        QGuiApplication::clipboard()->setText(shown);
        announce(window_, "Copied " + shown);
    });
    one->setEnabled(!shown.isEmpty());
    menu->addAction("Copy All", this, [this] { copyAll(); });
    menu->popup(globalAt);
}

bool ResultCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::ContextMenu) {
        // Labels leave the event to their window; the text box keeps its own menu.
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        QLabel* value = resultAt(menuEvent->pos());
        if (!value) return false;
        showCopyMenu(value, menuEvent->globalPos());
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        // A text box takes Ctrl+C for itself; with nothing selected it leaves it to the window.
        if (edit && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !edit->hasSelectedText())
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void ResultCommands::saveAs() {
    const auto name = fileDialog_->showSave();
    if (!name) return;

    QByteArray bytes;
    for (const QString& line : exportLines()) bytes += line.toLatin1() + "\r\n";

    if (const auto failure = writeResultFile(*name, bytes)) {
        QString text =
            QString("The results were not saved to \"%1\": %2.").arg(QDir::toNativeSeparators(*name), failure->reason);
        // Said only when it is so: a file rewritten in place may not have been put back whole.
        if (failure->fileThere)
            text += "\n" + (failure->fileKept ? QString("The file there was left as it was.")
                                              : QString("The file there could not be put back as it was."));
        tell(text);
        return;
    }
    announce(window_, "Saved " + QFileInfo(*name).fileName());
}

void ResultCommands::print() {
    const FormDef& def = window_.def();
    if (def.print == PrintStyle::None) return;
    // The job is named after the window, so that it can be told apart in a shared queue.
    const auto target = fileDialog_->showPrinter(QString("Calcora - %1").arg(window_.windowTitle().trimmed()));
    if (!target) return;
    if (def.print == PrintStyle::Image) imagePrint(*target);
    else linePrint(*target);
}

void ResultCommands::imagePrint(const PrintTarget& target) {
    QImage image;
    {
        PrintLook look(window_, window_.def().printSet);
        window_.prepareImagePrint();
        // Rendered finer than the screen, so that the printed image stays sharp at its true size.
        constexpr qreal scale = 4;
        image = QImage(window_.size() * scale, QImage::Format_ARGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        window_.render(&image);
    }
    // The client area at its true size: pixels are twips, and 1440 twips make an inch (at the zoom,
    // as many more pixels as the zoom has: the paper does not zoom).
    const double unzoomed = 100.0 / window_.zoom();
    const QSizeF inches(window_.width() * unzoomed * kTwipsPerPixel / 1440.0,
                        window_.height() * unzoomed * kTwipsPerPixel / 1440.0);
    if (const auto why = window_.session().printing().printImage(target, image, inches))
        tell(QString("The window was not printed: %1.").arg(*why));
    else announcePrinted(target.copies);
}

void ResultCommands::linePrint(const PrintTarget& target) {
    const QStringList lines = exportLines();
    QStringList document;
    for (int i = 0; i < target.copies; ++i) document << lines;
    if (const auto why = window_.session().printing().printLines(target, document))
        tell(QString("The results were not printed: %1.").arg(*why));
    else announcePrinted(target.copies);
}

// What the user cannot see happen is told: the print handed to the printer or written to its file.
void ResultCommands::announcePrinted(int copies) const {
    announce(window_, copies == 1 ? QString("Printed") : QString("Printed %1 copies").arg(copies));
}

// A failed file or print command says so, titled with the window's caption: a user who took
// silence for success could close the window and lose its results.
void ResultCommands::tell(const QString& text) {
    window_.session().dialogs().message(&window_, window_.windowTitle().trimmed(), text);
}

}  // namespace calcora
