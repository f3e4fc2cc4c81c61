// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real Qt input box and file-save dialog behind the dialogs interface.
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <functional>

#include "support/fixture.h"

using namespace calcora;
using namespace calcora::testing;

namespace {

// Runs `command`, which shows a modal dialog, and answers that dialog with `answer` from inside
// the dialog's own event loop as soon as it shows. The answer must close the dialog: one it
// leaves open is rejected and fails the test, and so does a command that shows no dialog.
// Nothing waits for a time: the dialog's show is the signal.
template <typename Dialog>
class Answering : public QObject {
public:
    explicit Answering(std::function<void(Dialog*)> answer) : answer_(std::move(answer)) {
        qApp->installEventFilter(this);
    }
    ~Answering() override { qApp->removeEventFilter(this); }
    bool answered() const { return answered_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !seen_)
            if (auto* d = qobject_cast<Dialog*>(watched)) {
                seen_ = true;
                QMetaObject::invokeMethod(this, [this, d = QPointer<Dialog>(d)] { answer(d); }, Qt::QueuedConnection);
            }
        return false;
    }

private:
    void answer(QPointer<Dialog> d) {
        if (!d) return;
        answer_(d);
        answered_ = true;
        if (d && d->isVisible()) {
            ADD_FAILURE() << "a dialog stayed open: " << d->windowTitle().toStdString();
            d->reject();
        }
    }

    std::function<void(Dialog*)> answer_;
    bool seen_ = false, answered_ = false;
};

template <typename Dialog>
void answer(std::function<void(Dialog*)> answer, const std::function<void()>& command) {
    Answering<Dialog> answering(std::move(answer));
    command();
    EXPECT_TRUE(answering.answered()) << "no dialog showed";
}

class QtDialogs : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        setDialogs(nullptr);  // the real dialogs
    }
};

TEST_F(QtDialogs, InputBoxShowsPromptAndTitleAndReturnsTheText) {
    QString prompt, title, typed;
    answer<QInputDialog>(
        [&](QInputDialog* d) {
            prompt = d->labelText();
            title = d->windowTitle();
            d->setTextValue("2.5");
            d->accept();
        },
        [&] { typed = dialogs().inputBox(frame, "Enter Radius Value", "Circle", ""); });
    EXPECT_EQ(typed, "2.5");
    EXPECT_EQ(prompt, "Enter Radius Value");
    EXPECT_EQ(title, "Circle");
}

TEST_F(QtDialogs, InputBoxCancelReturnsEmptyText) {
    QString typed = "not asked";
    answer<QInputDialog>(
        [](QInputDialog* d) {
            d->setTextValue("7");
            d->reject();
        },
        [&] { typed = dialogs().inputBox(frame, "Enter Psi Value: ", "Psi<>Pa", ""); });
    EXPECT_EQ(typed, "");
}

// From the keyboard: Return or the keypad's Enter in the box is OK, Esc is Cancel.
TEST_F(QtDialogs, InputBoxTakesEnterAsOkAndEscAsCancel) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString returned;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, "12"},
        {Qt::Key_Enter, Qt::KeypadModifier, "12"},
        {Qt::Key_Escape, Qt::NoModifier, ""},
    };
    for (const auto& c : cases) {
        QString typed = "not asked";
        answer<QInputDialog>(
            [&](QInputDialog* d) {
                auto* box = d->findChild<QLineEdit*>();
                ASSERT_NE(box, nullptr);
                QTest::keyClicks(box, "12");
                QTest::keyClick(box, c.key, c.modifiers);
            },
            [&] { typed = dialogs().inputBox(frame, "Enter Side Value", "Square", ""); });
        EXPECT_EQ(typed, c.returned) << QKeySequence(c.key).toString().toStdString();
    }
}

// The file name is typed into the dialog's name field, as a user would; selectFile() would leave
// the field alone whenever it already had the keyboard focus.
void typeFileName(QFileDialog* d, const QString& path) {
    auto* name = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(path);
}

// Save As in `w`, with `path` typed into the real file dialog; `whileSaving` runs inside the
// command (to answer what it shows next).
void saveThroughTheDialog(ChildWindow* w, const QString& path, const std::function<void()>& whileSaving = {}) {
    answer<QFileDialog>(
        [&](QFileDialog* d) {
            typeFileName(d, path);
            static_cast<QDialog*>(d)->accept();
        },
        [&] {
            if (whileSaving) whileSaving();
            else w->saveAs();
        });
}

TEST_F(QtDialogs, SaveDialogWritesTheChosenFileAndRemembersIt) {
    ChildWindow* util = open("Util");
    type(util->text("Text1"), "255");
    const QString path = dir.filePath("real.txt");
    saveThroughTheDialog(util, path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Hexadecimal:  FF\r\n"));

    QString offered;
    answer<QFileDialog>(
        [&](QFileDialog* d) {
            offered = d->selectedFiles().value(0);
            d->reject();
        },
        [&] { util->saveAs(); });
    EXPECT_EQ(offered, path);
}

// Qt's file dialog keeps its history and last folder in QtProject.conf when it closes: Calcora
// remembers nothing between runs, so nothing lands in the user's configuration folders.
TEST_F(QtDialogs, TheFileDialogLeavesNothingInTheConfigurationFolders) {
    ChildWindow* util = open("Util");
    const QString path = dir.filePath("history.txt");
    saveThroughTheDialog(util, path);
    ASSERT_TRUE(QFile::exists(path));
    const QString home = qEnvironmentVariable("HOME"), config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    for (const QString& folder : {config, home + "/.config"}) {
        EXPECT_FALSE(QFile::exists(folder + "/QtProject.conf")) << folder.toStdString();
        EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) << folder.toStdString();
    }
    const QString settings = QSettings(QSettings::UserScope, "QtProject").fileName();
    EXPECT_FALSE(settings.startsWith(config) || settings.startsWith(home + "/.config")) << settings.toStdString();
}

TEST_F(QtDialogs, SaveDialogOffersOneFileTypeThatListsEveryFile) {
    for (const char* name : {"notes", "old.txt"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList types, listed;
    answer<QFileDialog>(
        [&](QFileDialog* d) {
            auto* combo = d->findChild<QComboBox*>("fileTypeCombo");
            for (int i = 0; combo && i < combo->count(); ++i) types << combo->itemText(i);
            d->setDirectory(dir.path());
            auto* view = d->findChild<QListView*>("listView");
            // The folder is read in the background: wait until both files are listed (or give up).
            if (view && !QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) >= 2; }, 10000))
                ADD_FAILURE() << "the folder's files were never listed";
            for (int r = 0; view && r < view->model()->rowCount(view->rootIndex()); ++r)
                listed << view->model()->index(r, 0, view->rootIndex()).data().toString();
            d->reject();
        },
        [&] { open("Linear")->saveAs(); });
    EXPECT_EQ(types, QStringList({"Text (*.*)"}));
    listed.sort();
    EXPECT_EQ(listed, QStringList({"notes", "old.txt"}));
}

TEST_F(QtDialogs, AFailedSaveShowsAWarningWithTheFileAndTheReason) {
    ChildWindow* util = open("Util");
    const QString path = dir.filePath("missing/out.txt");
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    saveThroughTheDialog(util, path, [&] {
        answer<QMessageBox>(
            [&](QMessageBox* box) {
                title = box->windowTitle();
                text = box->text();
                icon = box->icon();
                box->button(QMessageBox::Ok)->click();
            },
            [&] { util->saveAs(); });
    });
    EXPECT_EQ(title, "Numeric Converter");
    EXPECT_TRUE(text.startsWith("The results were not saved to \"" + path + "\": ")) << text.toStdString();
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_FALSE(QFile::exists(path));
}

// Printing to a file: every copy is a page of the one document, none replaces another.
TEST_F(QtDialogs, ImagePrintToAFilePutsEveryCopyOnAPageOfOneDocument) {
    ChildWindow* util = open("Util");
    type(util->text("Text1"), "255");
    const QString path = dir.filePath("copies.pdf");
    answer<QPrintDialog>(
        [&](QPrintDialog* d) {
            d->printer()->setOutputFormat(QPrinter::PdfFormat);
            d->printer()->setOutputFileName(path);
            d->printer()->setCopyCount(3);
            if (auto* name = d->findChild<QLineEdit*>("filename")) name->setText(path);
            if (auto* copies = d->findChild<QSpinBox*>("copies")) copies->setValue(3);
            d->accept();
        },
        [&] { util->print(); });
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 3);  // page objects, not the page tree
    EXPECT_TRUE(util->button("Command2")->isVisible());
}

}  // namespace
