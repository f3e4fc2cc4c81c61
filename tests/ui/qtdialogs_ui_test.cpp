// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real Qt input box, file-save dialog and print dialog behind the dialogs interface, and
// printing through a print service of the test's own.
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <fcntl.h>
#include <functional>
#include <iostream>

#include "support/fixture.h"
#include "support/hostile_folders.h"
#include "support/private_cups.h"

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
                QMetaObject::invokeMethod(
                    this, [this, d = QPointer<Dialog>(d)] { answer(d); }, Qt::QueuedConnection);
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
    explicit QtDialogs(PrintLimits limits = {}) : UiTest(DialogsUsed::Qt, limits) {}  // the real dialogs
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
        [&] { typed = session.dialogs().inputBox(frame, "Enter Radius Value", "Circle", ""); });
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
        [&] { typed = session.dialogs().inputBox(frame, "Enter Psi Value: ", "Psi<>Pa", ""); });
    EXPECT_EQ(typed, "");
}

// A screen reader takes the source of a text event for the focus when it has none, as after a
// formula's first prompt closed: the box's text is neither selected nor its cursor moved before
// its window shows, so that its title and prompt are said as it appears.
class BoxWatch : public QObject {
public:
    BoxWatch() { qApp->installEventFilter(this); }
    ~BoxWatch() override { qApp->removeEventFilter(this); }
    QStringList unseen;  // what changed in a box whose window did not show yet
    int seen = 0;        // what changed in a box on screen

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The box is made before its dialog is given its title.
        auto* dialog = qobject_cast<QInputDialog*>(watched);
        if (dialog && event->type() == QEvent::WindowTitleChange)
            if (auto* box = dialog->findChild<QLineEdit*>(); box && !watching_.contains(box)) {
                watching_ << box;
                const auto changed = [this, box](const char* what) {
                    if (box->window()->isVisible()) ++seen;
                    else unseen << what;
                };
                connect(box, &QLineEdit::selectionChanged, this, [changed] { changed("selection"); });
                connect(box, &QLineEdit::cursorPositionChanged, this, [changed] { changed("cursor"); });
            }
        return false;
    }

private:
    QList<QLineEdit*> watching_;
};

TEST_F(QtDialogs, InputBoxChangesNothingInItsBoxBeforeItShows) {
    BoxWatch watch;
    for (const char* prompt : {"Enter Base Value", "Enter Height Value"})
        answer<QInputDialog>(
            [](QInputDialog* d) {
                QTest::keyClicks(d->findChild<QLineEdit*>(), "3");
                d->accept();
            },
            [&] { session.dialogs().inputBox(frame, prompt, "Isosceles", ""); });
    EXPECT_EQ(watch.unseen, QStringList());
    EXPECT_GE(watch.seen, 2);  // typing into each box is seen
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
            [&] { typed = session.dialogs().inputBox(frame, "Enter Side Value", "Square", ""); });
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
            else w->results()->saveAs();
        });
}

TEST_F(QtDialogs, SaveDialogWritesTheChosenFileAndRemembersIt) {
    ChildWindow* util = open("Util");
    type(util->textBox("Text1"), "255");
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
        [&] { util->results()->saveAs(); });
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
        EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            << folder.toStdString();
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
        [&] { open("Linear")->results()->saveAs(); });
    EXPECT_EQ(types, QStringList({"Text (*.*)"}));
    listed.sort();
    EXPECT_EQ(listed, QStringList({"notes", "old.txt"}));
}

// A name whose bytes are not UTF-8 comes out of the dialog with replacement characters in it:
// the file of that name is replaced, and no look-alike is made beside it.
TEST_F(QtDialogs, SavingOntoAFileWhoseNameIsNotUtf8ReplacesThatFile) {
    const QByteArray native = QFile::encodeName(dir.path()) + "/caf\xe9.txt";
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "old\r\n", 5), 5);
    ::close(fd);
    ChildWindow* util = open("Util");
    saveThroughTheDialog(util, QFile::decodeName(native));
    QFile replaced;
    const int again = ::open(native.constData(), O_RDONLY);
    ASSERT_TRUE(replaced.open(again, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    EXPECT_TRUE(replaced.readAll().startsWith("Sine:  \r\n"));
    EXPECT_FALSE(QFile::exists(QFile::decodeName(native)));  // no file of the look-alike name
    ::unlink(native.constData());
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
            [&] { util->results()->saveAs(); });
    });
    EXPECT_EQ(title, "Numeric Converter");
    EXPECT_TRUE(text.startsWith("The results were not saved to \"" + path + "\": ")) << text.toStdString();
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_FALSE(QFile::exists(path));
}

// Whatever message the command shows, answered with OK; empty when it shows none.
QString messageOf(const std::function<void()>& command) {
    QString text;
    Answering<QMessageBox> answering([&](QMessageBox* box) {
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    command();
    return text;
}

// Chooses a printer in Qt's print dialog by the name it lists, as a user would. Where it is not
// offered the test fails and the dialog is cancelled: nothing goes to another printer.
bool choosePrinter(QPrintDialog* d, const QString& name) {
    auto* printers = d->findChild<QComboBox*>("printers");
    const int at = printers ? printers->findText(name) : -1;
    if (at < 0) {
        ADD_FAILURE() << "not offered: " << name.toStdString();
        d->reject();
        return false;
    }
    printers->setCurrentIndex(at);
    return true;
}

QStringList printersOffered(QPrintDialog* d) {
    QStringList names;
    if (auto* printers = d->findChild<QComboBox*>("printers"))
        for (int i = 0; i < printers->count(); ++i) names << printers->itemText(i);
    return names;
}

void setCopies(QPrintDialog* d, int copies) {
    auto* spin = d->findChild<QSpinBox*>("copies");
    ASSERT_NE(spin, nullptr);
    spin->setValue(copies);
}

const QString kPrintToFile = QPrintDialog::tr("Print to File (PDF)");

// Print to File chosen explicitly, whatever printer the machine offers first: no test prints
// on a real printer.
void printToFile(QPrintDialog* d, const QString& path, int copies = 1) {
    if (!choosePrinter(d, kPrintToFile)) return;
    auto* name = d->findChild<QLineEdit*>("filename");
    ASSERT_NE(name, nullptr);
    name->setText(path);
    setCopies(d, copies);
    d->accept();
}

// Every print is whole: the dialog offers the printer, copies and the page's properties, no
// page range (nor page set, nor collating); the page keeps 15 mm free on every side.
TEST_F(QtDialogs, ThePrintDialogOffersNoPageRangeAndMarginsOfAtLeast15mm) {
    std::vector<std::string> shown;
    QMarginsF margins;
    answer<QPrintDialog>(
        [&](QPrintDialog* d) {
            // Shown once the dialog's options are unfolded: nothing up to them is hidden.
            const QWidget* options = d->findChild<QWidget*>("QPrintSettingsOutput");
            const auto offered = [&](const char* name) {
                const QWidget* w = d->findChild<QWidget*>(name);
                for (const QWidget* p = w; p && p != d && p != options; p = p->parentWidget())
                    if (p->isHidden()) return false;
                return w != nullptr;
            };
            for (const char* name : {"gbPrintRange", "pagesLineEdit", "from", "pageSetCombo", "collate"})
                if (offered(name)) shown.push_back(name);
            for (const char* name : {"printers", "copies", "properties"})
                if (!offered(name)) ADD_FAILURE() << "not offered: " << name;
            margins = d->printer()->pageLayout().margins(QPageLayout::Millimeter);
            d->reject();
        },
        [&] { open("Linear")->results()->print(); });
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_GE(margins.left(), 15);
    EXPECT_GE(margins.top(), 15);
    EXPECT_GE(margins.right(), 15);
    EXPECT_GE(margins.bottom(), 15);
}

// Printing to a file on a full disk: told, and no part of a PDF is left behind; a file that was
// there is kept as it was.
TEST_F(QtDialogs, PrintToAFileOnAFullDiskIsToldAndLeavesNoPartialFile) {
    SmallDisk disk(dir.filePath("disk"), 64 * 1024);
    if (!disk.whyNot().isEmpty()) GTEST_SKIP() << disk.whyNot().toStdString();
    const QString fresh = dir.filePath("disk/new.pdf"), old = dir.filePath("disk/old.pdf");
    ASSERT_TRUE(writeFile(old, "%PDF-1.4 old\n%%EOF\n"));
    disk.fill();
    ChildWindow* util = open("Util");
    for (const QString& path : {fresh, old}) {
        SCOPED_TRACE(path.toStdString());
        QString told;
        answer<QPrintDialog>([&](QPrintDialog* d) { printToFile(d, path, 2); },
                             [&] { told = messageOf([&] { util->results()->print(); }); });
        QString expected = "The window was not printed: \"" + path + "\" could not be written: " + strerror(ENOSPC);
        if (path == old) expected += "; the file there was left as it was";
        EXPECT_EQ(told, expected + ".");
    }
    EXPECT_FALSE(QFile::exists(fresh));
    QFile before(old);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    EXPECT_EQ(before.readAll(), "%PDF-1.4 old\n%%EOF\n");
    EXPECT_EQ(QDir(dir.filePath("disk")).entryList(QDir::Files | QDir::Hidden), QStringList({"filler", "old.pdf"}));
}

// Printing to a file: every copy is a page of the one document, none replaces another.
TEST_F(QtDialogs, ImagePrintToAFilePutsEveryCopyOnAPageOfOneDocument) {
    ChildWindow* util = open("Util");
    type(util->textBox("Text1"), "255");
    const QString path = dir.filePath("copies.pdf");
    answer<QPrintDialog>([&](QPrintDialog* d) { printToFile(d, path, 3); }, [&] { util->results()->print(); });
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 3);  // page objects, not the page tree
    EXPECT_TRUE(util->button("Command2")->isVisible());
}

QByteArray outputOf(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000)) return {};
    return p.readAllStandardOutput();
}

int pageCount(const QString& pdf) {
    for (const QByteArray& line : outputOf("pdfinfo", {pdf}).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

// How far from the paper's edges the first page's drawing stays, in millimetres: the page as
// poppler draws it at one pixel a point.
QMarginsF inkMargins(const QString& pdf) {
    QTemporaryDir out;
    outputOf("pdftoppm", {"-r", "72", "-gray", "-f", "1", "-l", "1", "-singlefile", pdf, out.filePath("page")});
    const QImage page(out.filePath("page.pgm"));
    if (page.isNull()) return {};
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    const double mm = 25.4 / 72;
    return {left * mm, top * mm, (page.width() - 1 - right) * mm, (page.height() - 1 - bottom) * mm};
}

void expectMarginsOfAtLeast15mm(const QString& pdf) {
    const QMarginsF m = inkMargins(pdf);
    EXPECT_GE(m.left(), 15) << pdf.toStdString();
    EXPECT_GE(m.top(), 15) << pdf.toStdString();
    EXPECT_GE(m.right(), 15) << pdf.toStdString();
    EXPECT_GE(m.bottom(), 15) << pdf.toStdString();
}

// Counts the window's paints until a message shows: the window goes on painting while the
// program waits for the print service.
class PaintsUntilAMessage : public QObject {
public:
    explicit PaintsUntilAMessage(QWidget* w) : window_(w) {
        qApp->installEventFilter(this);
        ticker_.setInterval(50);
        connect(&ticker_, &QTimer::timeout, w, [w] { w->update(); });
        ticker_.start();
    }
    ~PaintsUntilAMessage() override { qApp->removeEventFilter(this); }
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) shown_ = true;
        if (event->type() == QEvent::Paint && watched == window_ && !shown_) ++paints_;
        return false;
    }

private:
    QWidget* window_;
    QTimer ticker_;
    bool shown_ = false;
    int paints_ = 0;
};

// The print path against a print service of the test's own (tests/ui/support/private_cups.h).
class RealPrinting : public QtDialogs {
protected:
    explicit RealPrinting(PrintLimits limits = {}) : QtDialogs(limits) {}
    void SetUp() override {
        QtDialogs::SetUp();
        cups = std::make_unique<PrivateCups>();
        if (!cups->whyNot().isEmpty()) GTEST_SKIP() << cups->whyNot().toStdString();
    }
    void TearDown() override {
        cups.reset();
        QtDialogs::TearDown();
    }
    std::string noPdfQueue() const {
        return cups->pdfFolder().isEmpty() ? "no PDF queue: " + cups->pdfWhyNot().toStdString() : std::string();
    }

    // File > Print in `w` on `printer` with `copies`; `beforeAccept` runs in the dialog. Returns
    // the message the window shows, empty when none.
    QString printOn(ChildWindow* w, const QString& printer, int copies = 1,
                    const std::function<void()>& beforeAccept = {}) {
        QString told;
        answer<QPrintDialog>(
            [&](QPrintDialog* d) {
                if (!choosePrinter(d, printer)) return;
                setCopies(d, copies);
                if (beforeAccept) beforeAccept();
                d->accept();
            },
            [&] { told = messageOf([&] { w->results()->print(); }); });
        return told;
    }
    QStringList pdfs() const { return QDir(cups->pdfFolder()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }

    std::unique_ptr<PrivateCups> cups;
};

TEST_F(RealPrinting, AnImagePrintIsOneNamedJobPerCopyWithMarginsOfAtLeast15mm) {
    if (const std::string why = noPdfQueue(); !why.empty()) GTEST_SKIP() << why;
    ChildWindow* util = open("Util");
    type(util->textBox("Text1"), "255");
    EXPECT_EQ(printOn(util, "PDF", 3), "");
    ASSERT_TRUE(cups->allJobsDone());
    const auto jobs = cups->jobs();
    ASSERT_EQ(jobs.size(), 3u);
    for (const auto& job : jobs) {
        EXPECT_EQ(job.printer, "PDF");
        EXPECT_EQ(job.title, "Calcora - Numeric Converter");
        EXPECT_EQ(job.state, IPP_JSTATE_COMPLETED);
    }
    const QStringList files = pdfs();
    ASSERT_EQ(files.size(), 3) << files.join(", ").toStdString();
    for (const QString& file : files) {
        EXPECT_TRUE(file.startsWith("Calcora_-_Numeric_Converter")) << file.toStdString();
        EXPECT_EQ(pageCount(cups->pdfFolder() + "/" + file), 1);
        expectMarginsOfAtLeast15mm(cups->pdfFolder() + "/" + file);
    }
    EXPECT_TRUE(util->button("Command2")->isVisible());
}

TEST_F(RealPrinting, ALinePrintIsOneNamedJobOfEveryCopyInTurn) {
    if (const std::string why = noPdfQueue(); !why.empty()) GTEST_SKIP() << why;
    ChildWindow* area = open("Area");
    EXPECT_EQ(printOn(area, "PDF", 2), "");
    ASSERT_TRUE(cups->allJobsDone());
    const auto jobs = cups->jobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Calcora - Area");
    const QStringList files = pdfs();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith("Calcora_-_Area")) << files[0].toStdString();
    const QString pdf = cups->pdfFolder() + "/" + files[0];
    // The text as sent (the service keeps the documents): cups-pdf's own file has no text layer.
    const QString sent = cups->spoolFolder() + QString("/d%1-001").arg(jobs[0].id, 5, 10, QChar('0'));
    const QString text = QString::fromUtf8(outputOf("pdftotext", {"-layout", sent, "-"}));
    const QString first = area->results()->exportLines().value(0).trimmed();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(text.count(first), 2) << text.toStdString();
    const QMarginsF m = inkMargins(pdf);
    EXPECT_GE(m.left(), 15);
    EXPECT_GE(m.top(), 15);
}

// A queue that takes no job, one that is stopped and one whose device is not there: each says
// why, and the window is as it was.
TEST_F(RealPrinting, EveryQueueThatCannotPrintSaysWhy) {
    struct Case {
        QString printer, why;
    };
    const std::vector<Case> cases = {
        {"Rejecting", "did not take the job: "},
        {"Stopped", "is stopped (Out of paper); the job waits in its queue until it is started again"},
        {"Unplugged", "could not print the job (Unable to open serial port"},
    };
    ChildWindow* util = open("Util");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer.toStdString());
        if (c.printer == "Unplugged" && !cups->hasUnpluggedQueue()) {
            std::cout << "no queue \"Unplugged\": the print service is not run by root\n";
            continue;
        }
        const QString told = printOn(util, c.printer);
        EXPECT_TRUE(told.startsWith("The window was not printed: The printer \"" + c.printer + "\" "))
            << told.toStdString();
        EXPECT_TRUE(told.contains(c.why)) << told.toStdString();
        EXPECT_TRUE(util->button("Command2")->isVisible());
    }
    for (const auto& job : cups->jobs()) EXPECT_NE(job.printer, "Rejecting");
}

TEST_F(RealPrinting, APrintServiceGoneBeforePrintIsTold) {
    ChildWindow* area = open("Area");
    const QString told = printOn(area, "Stopped", 1, [&] { cups->end(); });
    EXPECT_TRUE(told.startsWith("The results were not printed: The print service could not be reached: "))
        << told.toStdString();
}

// A print service given a short time to answer before the print dialog, and one given a short
// time of silence while a job is sent: one that says nothing is found out without a long wait.
class UnansweringPrintService : public RealPrinting {
protected:
    UnansweringPrintService() : RealPrinting({.answerMs = 250}) {}
};
class SilencedPrintService : public RealPrinting {
protected:
    SilencedPrintService() : RealPrinting({.silenceMs = 250}) {}
};

// Stopped (SIGSTOP), the print service answers nothing: the window goes on painting, the user
// is told, and printing to a file still works.
TEST_F(UnansweringPrintService, APrintServiceThatDoesNotAnswerLeavesPrintToFile) {
    ChildWindow* util = open("Util");
    const QString path = dir.filePath("while-silent.pdf");
    ASSERT_TRUE(cups->pause());
    QString told;
    QStringList offered;
    PaintsUntilAMessage painting(util);
    answer<QPrintDialog>(
        [&](QPrintDialog* d) {
            offered = printersOffered(d);
            printToFile(d, path);
        },
        [&] { told = messageOf([&] { util->results()->print(); }); });
    EXPECT_EQ(told,
              "The print service does not answer, so no printer can be chosen now. Printing to a file is "
              "still possible.")
        << cups->log().toStdString();
    EXPECT_GT(painting.paints(), 0);
    EXPECT_EQ(offered, QStringList({kPrintToFile}));
    EXPECT_EQ(pageCount(path), 1);
}

// Stopped once the dialog has closed, while the window is drawn for the job.
TEST_F(SilencedPrintService, APrintServiceFallingSilentAfterTheDialogIsTold) {
    ChildWindow* linear = open("Linear");
    QObject::connect(linear, &ChildWindow::imagePrinting, linear, [&] { EXPECT_TRUE(cups->pause()); });
    PaintsUntilAMessage painting(linear);
    const QString told = printOn(linear, "Stopped");
    EXPECT_EQ(told, "The window was not printed: The print service did not answer within 0.25 seconds.")
        << cups->log().toStdString();
    EXPECT_GT(painting.paints(), 0);
}

}  // namespace
