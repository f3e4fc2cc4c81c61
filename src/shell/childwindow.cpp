// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared child-window behaviour: menus, close control and Esc, Save As, image and line print.
#include "shell/childwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>

#include "shell/core/exportlines.h"
#include "shell/dialogs.h"
#include "shell/frame.h"
#include "shell/printlook.h"
#include "shell/resultfile.h"

namespace calcora {
namespace {

// The Save As dialog's filter of every result window.
const QString kResultFileFilter = QStringLiteral("Text (*.*)|*.*|");

QAction* addItem(QMenu* menu, QWidget* owner, const char* name, const QString& text, const QKeySequence& keys) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    if (!keys.isEmpty()) {
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        owner->addAction(a);  // the shortcut works wherever the focus is inside the window
    }
    return a;
}

}  // namespace

ChildWindow::ChildWindow(std::shared_ptr<const FormDef> table) : Form(std::move(table)) {
    const FormDef& def = this->def();
    if (def.menus == Menus::FileAndWindow) {
        fileDialog_ = new CommonDialog(kResultFileFilter, this);
        auto* file = new QMenu(tr("&File"), this);
        file->setObjectName("mFile");
        connect(addItem(file, this, "mSaveAs", "&Save As", QKeySequence(Qt::CTRL | Qt::Key_S)), &QAction::triggered,
                this, [this] { saveAs(); });
        connect(addItem(file, this, "mPrint", "&Print", QKeySequence(Qt::CTRL | Qt::Key_P)), &QAction::triggered, this,
                [this] { print(); });
        connect(addItem(file, this, "mClose", "&Close", QKeySequence(Qt::CTRL | Qt::Key_F4)), &QAction::triggered,
                this, [this] {
                    if (!this->def().closeControl.empty()) button(this->def().closeControl)->click();
                    else close();
                });
        menus_ << file;
        setUpCopy();
    }
    if (def.menus != Menus::None) {
        auto* window = new QMenu("&Window", this);
        window->setObjectName("mWindow");
        connect(addItem(window, this, "mArrange", "&Arrange Icons", {}), &QAction::triggered, this, [this] {
            if (MainFrame* f = frame()) f->arrange();
        });
        // Below Arrange Icons: the open child windows, the active one checked.
        connect(window, &QMenu::aboutToShow, this, [this, window] {
            if (MainFrame* f = frame()) f->listWindows(window);
        });
        menus_ << window;
    }

    if (!def.closeControl.empty()) onClick(def.closeControl, [this] { close(); });
    for (const ControlDef& c : def.controls) {
        if (!(c.flags & CancelButton)) continue;
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        esc->setContext(Qt::WidgetWithChildrenShortcut);
        QPushButton* b = button(c.name);
        connect(esc, &QShortcut::activated, b, [b] { b->click(); });
    }
}

QMdiSubWindow* ChildWindow::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

MainFrame* ChildWindow::frame() const {
    const QMdiSubWindow* sub = subWindow();
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    return area ? qobject_cast<MainFrame*>(area->window()) : nullptr;
}

QAction* ChildWindow::action(std::string_view name) const { return findChild<QAction*>(toQString(name)); }

void ChildWindow::close() {
    if (closing_) return;
    if (QMdiSubWindow* sub = subWindow()) sub->close();
    else QWidget::close();
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    closing_ = true;
    event->accept();
}

QStringList ChildWindow::exportLines() const {
    QStringList out;
    for (const std::string& line : exportText(def().exportLines, [this](std::string_view name) {
             return caption(name).toStdString();
         }))
        out << QString::fromStdString(line);
    return out;
}

void ChildWindow::copyAll() const {
    QString text;
    for (const QString& line : exportLines()) text += line + '\n';
    QGuiApplication::clipboard()->setText(text);
}

// Ctrl+C anywhere in a result window copies its lines, also from a text box with nothing
// selected in it; a right click on a value or answer label offers that value or all the lines.
void ChildWindow::setUpCopy() {
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, [this] { copyAll(); });
    for (const ControlDef& c : def().controls)
        if (c.kind == Kind::TextBox) text(c.name)->installEventFilter(this);
}

// The value or answer label shown at this point of the window, the last in the table where
// two overlap. Found by place, not by the control clicked: an empty label may lie over a value.
QLabel* ChildWindow::resultAt(const QPoint& at) const {
    const auto& controls = def().controls;
    for (auto c = controls.rbegin(); c != controls.rend(); ++c) {
        if (c->kind != Kind::Label || !(c->flags & Result)) continue;
        QLabel* l = label(c->name);
        if (l->isVisible() && l->geometry().contains(at)) return l;
    }
    return nullptr;
}

void ChildWindow::contextMenuEvent(QContextMenuEvent* event) {
    // Labels leave the event to their window; the text box keeps its own menu.
    QLabel* value = fileDialog_ ? resultAt(event->pos()) : nullptr;
    if (!value) return event->ignore();
    showCopyMenu(value, event->globalPos());
}

void ChildWindow::showCopyMenu(QLabel* value, const QPoint& globalAt) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString shown = value->text();
    QAction* one = menu->addAction("Copy", menu, [shown] { QGuiApplication::clipboard()->setText(shown); });
    one->setEnabled(!shown.isEmpty());
    menu->addAction("Copy All", this, [this] { copyAll(); });
    menu->popup(globalAt);
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        // A text box takes Ctrl+C for itself; with nothing selected it leaves it to the window.
        if (edit && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !edit->hasSelectedText())
            return true;
    }
    return Form::eventFilter(watched, event);
}

void ChildWindow::saveAs() {
    if (!fileDialog_) return;
    const auto name = fileDialog_->showSave();
    if (!name) return;

    QByteArray bytes;
    for (const QString& line : exportLines()) bytes += line.toLatin1() + "\r\n";

    if (const auto failure = writeResultFile(*name, bytes)) {
        QString text =
            tr("The results were not saved to \"%1\": %2.").arg(QDir::toNativeSeparators(*name), failure->reason);
        // Said only when it is so: a file rewritten in place may not have been put back whole.
        if (failure->fileThere)
            text += "\n" + (failure->fileKept ? tr("The file there was left as it was.")
                                               : tr("The file there could not be put back as it was."));
        tell(text);
    }
}

void ChildWindow::print() {
    if (def().print == PrintStyle::None || !fileDialog_) return;
    // The job is named after the window, so that it can be told apart in a shared queue.
    const auto copies = fileDialog_->showPrinter(tr("Calcora - %1").arg(windowTitle().trimmed()));
    if (!copies) return;
    if (def().print == PrintStyle::Image) imagePrint(*copies);
    else linePrint(*copies);
}

void ChildWindow::imagePrint(int copies) {
    QImage image;
    {
        PrintLook look(*this, def().printSet);
        emit imagePrinting();
        // Rendered finer than the screen, so that the printed image stays sharp at its true size.
        constexpr qreal scale = 4;
        image = QImage(size() * scale, QImage::Format_ARGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        render(&image);
    }
    // The client area at its true size: pixels are twips, and 1440 twips make an inch.
    const QSizeF inches(width() * kTwipsPerPixel / 1440.0, height() * kTwipsPerPixel / 1440.0);
    if (const auto why = dialogs().printImage(image, inches, copies)) tell(tr("The window was not printed: %1.").arg(*why));
}

void ChildWindow::linePrint(int copies) {
    const QStringList lines = exportLines();
    QStringList document;
    for (int i = 0; i < copies; ++i) document << lines;
    if (const auto why = dialogs().printLines(document)) tell(tr("The results were not printed: %1.").arg(*why));
}

// A failed file or print command says so, titled with the window's caption: a user who took
// silence for success could close the window and lose its results.
void ChildWindow::tell(const QString& text) { dialogs().message(this, windowTitle().trimmed(), text); }

}  // namespace calcora
