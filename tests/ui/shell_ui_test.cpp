// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the main menu window, the choosers and what every child window shares.
#include <QMdiSubWindow>
#include <QMenuBar>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <set>

#include "start/splash.h"
#include "support/fixture.h"
#include "support/hostile_folders.h"
#include "support/registry.h"

using namespace calcora;
using namespace calcora::testing;

namespace {

// Expected window sizes are written in twips, the unit of the form tables, and turned into pixels
// with the same px() as the rest of the program. A size taken from a table can so be compared with
// a window's size() directly.
QSize outerPx(int widthTwips, int heightTwips) { return {px(widthTwips), px(heightTwips)}; }

// Looks among the application's top-level widgets for one of that object name which is also
// visible. A window that was closed but not yet deleted counts as gone, and nullptr is the answer
// when nothing matches, so a test can use it for presence and absence alike.
QWidget* topLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// The checks of the splash have to run while startUp is still going on, so they are handed in as a
// callback. An ASSERT in a lambda leaves only the lambda, which is why sawSplash is set just after
// the first one: checked at the end, it shows that the callback ran and found the splash.
TEST(StartUp, SplashShowsWithHourglassThenTheMaximisedFrame) {
    bool sawSplash = false;
    RegisteredSession session;
    MainFrame* frame = startUp(session, 0, [&] {
        QWidget* splash = topLevel("Form1");
        ASSERT_NE(splash, nullptr);
        sawSplash = true;
        EXPECT_EQ(splash->windowTitle(), "Calcora 1.0");
        EXPECT_EQ(splash->cursor().shape(), Qt::WaitCursor);
        EXPECT_EQ(splash->findChild<QLabel*>("Label1")->text(), "Calcora");
        EXPECT_EQ(splash->findChild<QLabel*>("Label2")->text(), "                Version 1.0");
        EXPECT_EQ(session.frame(), nullptr);  // the frame is not there yet
    });
    // Events posted while starting up are delivered before the frame is examined, so that a close
    // or a change of window state still queued does not distort the result.
    QApplication::processEvents();
    EXPECT_TRUE(sawSplash);
    EXPECT_EQ(topLevel("Form1"), nullptr);
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->windowTitle(), "Calcora-Release 1");
    ChildWindow* main = session.findWindow("Main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->subWindow()->pos(), QPoint(0, 0));
    EXPECT_EQ(main->subWindow()->size(), outerPx(1700, 1265));
    // The caller owns the frame that startUp returns. It is deleted here, while the session it was
    // built on still exists; the session itself goes at the end of the scope.
    delete frame;
}

// Records, in order, the splash's paint events and the frame's becoming visible.
class StartUpEvents : public QObject {
public:
    // A filter on the application object sees the events of other objects before they do, so
    // neither the splash nor the frame has to exist yet when recording starts. The destructor ends
    // the recording with the test.
    StartUpEvents() { qApp->installEventFilter(this); }
    ~StartUpEvents() override { qApp->removeEventFilter(this); }
    QStringList seen;

protected:
    // Widgets are told apart by object name, since their pointers are not known beforehand.
    // Returning false lets the event go on to its receiver; true would swallow it, and the splash
    // would not be painted at all.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == "Form1") seen << "splash painted";
        if (event->type() == QEvent::Show && watched->objectName() == "MainDI") seen << "frame shown";
        return false;
    }
};

TEST(StartUp, TheSplashIsPaintedBeforeTheFrameShows) {
    StartUpEvents events;
    // A window manager exposes the splash only some time after it was shown: its
    // first paint is still to come when the pause begins.
    RegisteredSession session;
    MainFrame* frame = startUp(session, 0, [&] {
        // Forgets a paint that came with showing the splash and asks for a new one. update()
        // merely queues the paint, so "splash painted" can come first in the list only if events
        // are handled during the pause, before the frame is shown.
        events.seen.clear();
        topLevel("Form1")->update();
    });
    QApplication::processEvents();
    ASSERT_FALSE(events.seen.isEmpty());
    EXPECT_EQ(events.seen.front(), "splash painted");
    EXPECT_TRUE(events.seen.contains("frame shown"));
    delete frame;
}

TEST(StartUp, ASplashClosedDuringThePauseStillLeadsToTheFrame) {
    RegisteredSession session;
    // The user's closing of the splash is played from inside the pause, so startUp has to carry on
    // with a splash that is already closed. The frame, the Main window and the absence of a
    // visible splash are then checked as after an ordinary start.
    MainFrame* frame = startUp(session, 0, [] { topLevel("Form1")->close(); });
    QApplication::processEvents();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_NE(session.findWindow("Main"), nullptr);
    EXPECT_EQ(topLevel("Form1"), nullptr);
    delete frame;
}

// A session opens windows only into the frame it has, and only the forms registered in it.
TEST(Session, OpensItsOwnFormsIntoTheFrameWhileTheFrameStands) {
    // The same calls are made in three states of one session: before a frame exists, while it
    // stands and after it was deleted. In the first and the last, openWindow answers nullptr
    // instead of making a window without a place.
    RegisteredSession session;
    EXPECT_EQ(session.openWindow("Linear"), nullptr);  // no frame yet
    // Building the frame is enough to tie it to the session: from here on session.frame() returns
    // it and Main is open, though nothing in this test has opened it.
    auto* frame = new MainFrame(session);
    EXPECT_EQ(session.frame(), frame);
    EXPECT_NE(session.findWindow("Main"), nullptr);
    ChildWindow* linear = session.openWindow("Linear");
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(linear->subWindow()->mdiArea(), frame->area());
    EXPECT_EQ(&linear->session(), &session);
    EXPECT_EQ(session.openWindow("NoSuchForm"), nullptr);
    EXPECT_EQ(RegisteredSession().findWindow("Linear"), nullptr);  // another session's windows are its own
    // After this the pointer linear must not be used any more. The checks that follow go through
    // the session by name, which must have dropped both the frame and its windows.
    delete frame;
    EXPECT_EQ(session.frame(), nullptr);
    EXPECT_EQ(session.findWindow("Linear"), nullptr);
    EXPECT_EQ(session.openWindow("Linear"), nullptr);
}

// Adds nothing to UiTest; it only gives the tests of the shell a suite name of their own. The
// frame, the session, the scripted dialogs and the helpers such as open, find and click come from
// the base class.
class Shell : public UiTest {};

TEST_F(Shell, MainMenuHasItsButtonsAndFocusOrder) {
    ChildWindow* main = find("Main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->windowTitle(), "Main");
    EXPECT_EQ(main->button("Command1")->text(), "Conversions");
    EXPECT_EQ(main->button("Command2")->text(), "Formulas");
    EXPECT_EQ(main->button("Command4")->text(), "Table of the Elements");
    EXPECT_EQ(main->button("Command5")->text(), "Exit");
    EXPECT_EQ(QApplication::focusWidget(), main->button("Command2"));
    // The name is noted before Tab is sent, so the list starts with the button focused at
    // start-up. Four rounds take in the four buttons: from Command2 through Command4 and Command5,
    // then round to Command1.
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        order << QApplication::focusWidget()->objectName();
        key(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, QStringList({"Command2", "Command4", "Command5", "Command1"}));
    // No control box: no close, minimise or maximise button.
    const Qt::WindowFlags flags = main->subWindow()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(Shell, ConversionsOpensOneChooserOnly) {
    ChildWindow* main = find("Main");
    click(main->button("Command1"));
    click(main->button("Command1"));
    // Counted over the frame's own list of sub-windows, because find() returns a single window and
    // could not reveal a second chooser made by the second click.
    int choosers = 0;
    for (QMdiSubWindow* sub : frame->area()->subWindowList())
        if (sub->widget()->objectName() == "Conv1") ++choosers;
    EXPECT_EQ(choosers, 1);
    EXPECT_EQ(find("Conv1")->windowTitle(), "Conversions");
    EXPECT_EQ(find("Conv1")->subWindow()->size(), outerPx(2205, 2595));
}

TEST_F(Shell, ChooserOptionsStartUnselected) {
    for (const char* chooser : {"Conv1", "Formum"}) {
        ChildWindow* w = open(chooser);
        // Taking every radio button of the window, rather than a list of names, lets the check
        // hold for options added later.
        for (QRadioButton* o : w->findChildren<QRadioButton*>())
            EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
    }
    EXPECT_EQ(find("Formum")->subWindow()->size(), outerPx(2385, 2670));
}

TEST_F(Shell, DoubleClickOnNumericOpensTheConverterAndClosesTheChooser) {
    ChildWindow* conv = open("Conv1");
    click(conv->option("Option7"));
    EXPECT_EQ(find("Util"), nullptr);  // a single click only selects
    EXPECT_TRUE(conv->option("Option7")->isChecked());
    // The double click closes the chooser, so conv is not touched after this; the windows are
    // looked up by name instead.
    doubleClick(conv->option("Option7"));
    EXPECT_NE(find("Util"), nullptr);
    EXPECT_EQ(find("Conv1"), nullptr);
}

TEST_F(Shell, ChooserCloseButtonClosesIt) {
    ChildWindow* conv = open("Conv1");
    click(conv->button("Command1"));
    EXPECT_EQ(find("Conv1"), nullptr);
}

TEST_F(Shell, ExitEndsTheProgramWithoutAQuestion) {
    int exits = 0;
    // The handler takes the place of really ending the program, so that the test can count the
    // calls and go on. Util is opened first to have more than Main on the screen when Exit is
    // pressed; even then no question may be asked.
    session.setExitHandler([&] { ++exits; });
    open("Util");
    click(find("Main")->button("Command5"));
    // The handler holds a reference to the local variable exits, so it is taken off before that
    // variable goes out of scope.
    session.setExitHandler({});
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(script.asked.size(), 0u);
}

TEST_F(Shell, ActivatingMainRestoresItsStateAndSize) {
    ChildWindow* util = open("Util");
    // A QMdiArea by default passes the maximised state on to the window activated next. Util is
    // maximised to bring this about, and Main must still come up at its normal size, neither
    // maximised nor minimised.
    util->subWindow()->showMaximized();
    QApplication::processEvents();
    ChildWindow* main = find("Main");
    frame->area()->setActiveSubWindow(main->subWindow());
    QApplication::processEvents();
    EXPECT_FALSE(main->subWindow()->isMaximized());
    EXPECT_FALSE(main->subWindow()->isMinimized());
    EXPECT_EQ(main->subWindow()->size(), outerPx(1700, 1265));
}

TEST_F(Shell, ResultWindowOpensAtTheTopWithItsOuterSize) {
    ChildWindow* main = find("Main");
    // Main is moved off the origin first. A result window placed relative to Main would then show
    // itself by a y other than 0.
    main->subWindow()->move(200, 150);
    ChildWindow* util = open("Util");
    EXPECT_EQ(util->subWindow()->y(), 0);
    EXPECT_EQ(util->subWindow()->size(), outerPx(4530, 3615));
    EXPECT_EQ(util->windowTitle(), "Numeric Converter");
}

TEST_F(Shell, NewChildWindowsCascadeFromTheFramesDefaultPosition) {
    ChildWindow* conv = open("Conv1");
    ChildWindow* formum = open("Formum");
    const QPoint a = conv->subWindow()->pos(), b = formum->subWindow()->pos();
    EXPECT_GT(b.x(), a.x());
    // The width of the step depends on the style, so no number is expected here; equal offsets in
    // x and y are enough to show that the second window lies on the diagonal of the first.
    EXPECT_EQ(b.x() - a.x(), b.y() - a.y());
}

TEST_F(Shell, OpeningAnOpenWindowKeepsItsState) {
    ChildWindow* util = open("Util");
    type(util->textBox("Text1"), "5");
    util->subWindow()->move(40, 30);
    // Opening by name a window that is already there must return the same object. The text and the
    // position set beforehand would be lost if it were built or placed afresh.
    EXPECT_EQ(open("Util"), util);
    EXPECT_EQ(util->textBox("Text1")->text(), "5");
    EXPECT_EQ(util->subWindow()->pos(), QPoint(40, 30));
}

TEST_F(Shell, MenuBarShowsTheActiveWindowsMenus) {
    // Reads the titles anew at each call, since the menu bar's contents change with the active
    // window: Main brings only the Window menu, a result window a File menu before it.
    const auto titles = [this] {
        QStringList t;
        for (QAction* a : frame->menuBar()->actions()) t << a->text();
        return t;
    };
    EXPECT_EQ(titles(), QStringList({"&Window"}));
    ChildWindow* util = open("Util");
    EXPECT_EQ(titles(), QStringList({"&File", "&Window"}));
    QStringList items;
    // toString() gives the portable form of a shortcut, such as "Ctrl+S", so the expected texts do
    // not vary with the platform or the language.
    for (QAction* a : util->menus().front()->actions()) items << a->text() + " " + a->shortcut().toString();
    EXPECT_EQ(items, QStringList({"&Save As Ctrl+S", "&Print Ctrl+P", "&Close Ctrl+F4"}));
    EXPECT_EQ(util->menus().back()->actions().front()->text(), "&Arrange Icons");
    frame->area()->setActiveSubWindow(find("Main")->subWindow());
    QApplication::processEvents();
    EXPECT_EQ(titles(), QStringList({"&Window"}));
}

// Ctrl+F4 is the shortcut of Close in a result window's File menu. The chooser has no such menu
// and has to stay open on the same key, although it is a sub-window of the same area.
TEST_F(Shell, CtrlF4ClosesResultWindowsOnly) {
    ChildWindow* conv = open("Conv1");
    key(conv->option("Option1"), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_NE(find("Conv1"), nullptr);
    ChildWindow* util = open("Util");
    key(util->textBox("Text1"), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(find("Util"), nullptr);
}

TEST_F(Shell, EscDoesNotCloseTheConverterOrAChooser) {
    ChildWindow* conv = open("Conv1");
    key(conv->button("Command1"), Qt::Key_Escape);
    EXPECT_NE(find("Conv1"), nullptr);
    ChildWindow* util = open("Util");
    key(util->textBox("Text1"), Qt::Key_Escape);
    EXPECT_NE(find("Util"), nullptr);
}

// A window whose close button is its cancel button.
const FormDef kEscProbe{
    .name = "EscProbe",
    .caption = "Probe",
    .width = 2000,
    .height = 2000,
    .controls = {{Kind::TextBox, "Text1", "", 0, 0, 900, 285},
                 {Kind::Button, "Command1", "Cancel", 0, 600, 900, 375, Flag::CancelButton}},
    .focus = "Text1",
    .closeControl = "Command1",
};

TEST_F(Shell, EscClosesAWindowWhoseCloseButtonIsTheCancelButton) {
    // The form is registered in this test's session alone, so the tests that walk the program's
    // own forms do not meet it. The factory receives the table as a shared pointer and moves it
    // into the window, which keeps the table alive as long as it needs it.
    session.registerWindow(kEscProbe, [](Session& owner, std::shared_ptr<const FormDef> table) {
        return new ChildWindow(owner, std::move(table));
    });
    ChildWindow* probe = open("EscProbe");
    // The key is sent to the text box, not to the button: Esc has to reach the cancel button from
    // wherever the focus is in the window.
    key(probe->textBox("Text1"), Qt::Key_Escape);
    EXPECT_EQ(find("EscProbe"), nullptr);
}

// A form made from a table that is gone once it is built reads its controls from its own copy.
TEST(Form, KeepsATableHandedOverAsATemporary) {
    // The name and the caption of 40 characters are put together at run time. Were they plain
    // literals, they would outlive the temporary table and a form that merely pointed into it
    // would pass unnoticed.
    auto* form = new Form(FormDef{
        .name = std::string("Temporary") + "Probe",
        .caption = "Probe",
        .width = 2000,
        .height = 2000,
        .controls = {{Kind::Label, "Label1", std::string(40, 'x'), 0, 0, 900, 255},
                     {Kind::Button, "Command1", "Close", 0, 600, 900, 375}},
        .lines = {{"Line1", 0, 300, 900, 300}},
        .focus = "Command1",
    });
    EXPECT_EQ(form->def().name, "TemporaryProbe");
    EXPECT_EQ(form->caption("Label1"), QString(40, 'x'));
    EXPECT_EQ(form->button("Command1")->text(), "Close");
    EXPECT_EQ(form->lines().at(0).name, "Line1");
    form->setCaption("Label1", QString("y"));
    EXPECT_EQ(form->label("Label1")->text(), "y");
    form->grab();  // paints the table's lines
    delete form;
}

// A misspelt name, or a name of another kind of control, ends the program naming it, in every build.
TEST(Form, AnUnknownNameEndsTheProgramWithTheName) {
    // Makes a new form for each case. It is called inside the death test's statement, so the form
    // lives and dies in the child process and nothing has to be deleted here.
    const auto probe = [] {
        return new Form(FormDef{
            .name = "NameProbe",
            .controls = {{Kind::Label, "Label1", "", 0, 0, 900, 255},
                         {Kind::Button, "Command1", "Close", 0, 600, 900, 375}},
            .lines = {{"Line1", 0, 300, 900, 300}},
        });
    };
    // The cases are of two sorts: names that the table does not have at all, such as "Comand1",
    // and names it has for another kind of control, such as "Command1" asked for as a label.
    // Label1 in the last case exists too, but is not clickable.
    const struct {
        std::function<void(Form&)> use;
        const char* says;
    } cases[] = {
        {[](Form& f) { f.control("Comand1"); }, "NameProbe has no control named \"Comand1\""},
        {[](Form& f) { f.setCaption("Lable1", QString("x")); }, "NameProbe has no control named \"Lable1\""},
        {[](Form& f) { f.label("Command1"); }, "NameProbe has no label named \"Command1\""},
        {[](Form& f) { f.button("Label1"); }, "NameProbe has no button named \"Label1\""},
        {[](Form& f) { f.textBox("Label1"); }, "NameProbe has no text box named \"Label1\""},
        {[](Form& f) { f.option("Command1"); }, "NameProbe has no option named \"Command1\""},
        {[](Form& f) { f.setLineColor("Line2", Qt::black); }, "NameProbe has no line named \"Line2\""},
        {[](Form& f) { f.onClick("Label1", [] {}); }, "NameProbe has no clickable label named \"Label1\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        // EXPECT_DEATH runs the statement in a child process and looks for the text in its error
        // output, reading the text as a regular expression. The messages therefore have to stay
        // free of characters with a special meaning there, or have them escaped.
        EXPECT_DEATH(c.use(*probe()), c.says);
    }
}

TEST_F(Shell, CtrlSAndCtrlPOpenTheSaveAndPrintDialogs) {
    ChildWindow* util = open("Util");
    key(util->textBox("Text1"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(script.saveFilters, std::vector<QString>({"Text (*.*)|*.*|"}));
    key(util->textBox("Text1"), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(script.printDialogs, 1);
}

TEST_F(Shell, ArrangeIconsCascadesOpenWindowsAndKeepsTheirSizes) {
    frame->resize(1024, 768);  // room for every window where it is moved: no scroll bar comes or goes
    ChildWindow* util = open("Util");
    ChildWindow* conv = open("Conv1");
    ChildWindow* formum = open("Formum");
    ChildWindow* main = find("Main");
    // The windows are put in disorder in three ways: one is moved, one is resized and one is
    // minimised. Arranging must undo only the first.
    util->subWindow()->move(300, 200);
    conv->subWindow()->resize(250, 260);
    formum->subWindow()->showMinimized();
    QApplication::processEvents();
    const QPoint minimizedAt = formum->subWindow()->pos();
    const QSize utilSize = util->subWindow()->size();

    util->action("mArrange")->trigger();  // chosen in any window
    QApplication::processEvents();
    const QPoint a = main->subWindow()->pos(), b = util->subWindow()->pos(), c = conv->subWindow()->pos();
    EXPECT_EQ(a, QPoint(0, 0));
    EXPECT_GT(b.x(), 0);
    EXPECT_EQ(b.x(), b.y());
    // The cascade goes by equal steps in the order of opening: with a step of 20 pixels Main would
    // lie at (0, 0), Util at (20, 20) and Conv1 at (40, 40). The step itself is left open, as it
    // depends on the style.
    EXPECT_EQ(c, b * 2);
    EXPECT_EQ(util->subWindow()->size(), utilSize);
    EXPECT_EQ(conv->subWindow()->size(), QSize(250, 260));
    EXPECT_TRUE(formum->subWindow()->isMinimized());
    EXPECT_EQ(formum->subWindow()->pos(), minimizedAt);
}

TEST_F(Shell, ImagePrintLeavesTheFocusWhereItWas) {
    ChildWindow* util = open("Util");
    type(util->textBox("Text1"), "25");
    // Queues the answer to the print dialog that comes next, one copy. It has to be in place
    // before the action is triggered, because the dialog is answered while trigger() is running.
    script.copies.push_back(1);
    util->action("mPrint")->trigger();
    EXPECT_EQ(QApplication::focusWidget(), util->textBox("Text1"));
    // The key goes to whatever has the focus, not to Text1 by name. The text becomes "255" only if
    // the focus and the cursor behind "25" both survived the printing, and Label18 shows that the
    // input is still being evaluated.
    type(QApplication::focusWidget(), "5");  // typing goes on in the text box
    EXPECT_EQ(util->textBox("Text1")->text(), "255");
    EXPECT_EQ(util->label("Label18")->text(), "255");

    ChildWindow* linear = open("Linear");
    // Asserted before printing, so that the comparison afterwards really speaks of an unchanged
    // focus and not of one that happened to arrive there.
    ASSERT_EQ(QApplication::focusWidget(), linear->button("Command3"));
    script.copies.push_back(1);
    linear->results()->print();
    EXPECT_EQ(QApplication::focusWidget(), linear->button("Command3"));
}

// A print job is named after its window (its caption without the leading space), so that it can
// be told apart in a shared queue.
TEST_F(Shell, APrintJobIsNamedAfterItsWindow) {
    for (const char* form : {"Linear", "Tim", "SciForm"}) {
        script.copies.push_back(1);
        open(form)->results()->print();
    }
    EXPECT_EQ(script.jobNames,
              std::vector<QString>({"Calcora - Linear Measure", "Calcora - Time", "Calcora - Scientific"}));
}

class SaveAs : public UiTest {};

TEST_F(SaveAs, WritesTheConvertersLinesWithCrLf) {
    ChildWindow* util = open("Util");
    type(util->textBox("Text1"), "255");
    const QByteArray bytes = saveAs(util);
    const QList<QByteArray> lines = bytes.split('\n');
    // The file has eight lines, the number and seven results. Since the last one ends with a line
    // feed as well, splitting gives a ninth, empty piece; the other pieces keep their carriage
    // return, which the comparisons below include.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(lines[0], "Number:  255\r");  // the number the results belong to
    EXPECT_EQ(lines[5], "Hexadecimal:  FF\r");
    EXPECT_EQ(lines[6], "Absolute Value:  255\r");
    EXPECT_EQ(lines[7], "Rounded Decimal:  255\r");
    // Compared with what the window shows instead of a literal, so the test states that file and
    // window agree, whatever number of digits is displayed.
    EXPECT_EQ(lines[1], ("Sine:  " + util->label("Label11")->text() + "\r").toLatin1());
}

// The number is saved as typed, not as read.
TEST_F(SaveAs, WritesTheConvertersNumberAsTyped) {
    ChildWindow* util = open("Util");
    type(util->textBox("Text1"), "12abc");
    // The text "12abc" is read as 12, and -0.536572918000435 is the sine of 12 radians. The first
    // line nevertheless has the text exactly as it was typed.
    EXPECT_TRUE(saveAs(util).startsWith("Number:  12abc\r\nSine:  -0.536572918000435\r\n"));
}

TEST_F(SaveAs, AnEmptyWindowWritesCaptionsAndGaps) {
    ChildWindow* util = open("Util");
    // With nothing typed there is no "Number:" line at all, while the seven captions are written
    // with nothing behind them. Other tests here recognise a freshly written file by its
    // beginning, "Sine:  ", for this reason.
    EXPECT_EQ(saveAs(util), QByteArray("Sine:  \r\nCosine:  \r\nTangent:  \r\nArcTangent:  \r\nHexadecimal:  \r\n"
                                       "Absolute Value:  \r\nRounded Decimal:  \r\n"));
}

TEST_F(SaveAs, ReplacesAnExistingFileWithoutTrace) {
    const QString path = dir.filePath("old.txt");
    // The old file is longer than the 102 bytes of an empty window's results. If it were
    // overwritten without being cut off, a tail of x would remain and the comparison of the whole
    // contents would fail.
    ASSERT_TRUE(writeFile(path, QByteArray(2000, 'x')));
    ChildWindow* util = open("Util");
    const QByteArray bytes = saveAs(util, "old.txt");
    EXPECT_EQ(bytes, QByteArray("Sine:  \r\nCosine:  \r\nTangent:  \r\nArcTangent:  \r\nHexadecimal:  \r\n"
                                "Absolute Value:  \r\nRounded Decimal:  \r\n"));
}

TEST_F(SaveAs, OffersTheLastFileNameUntilTheWindowCloses) {
    ChildWindow* util = open("Util");
    saveAs(util, "first.txt");
    saveAs(util, "second.txt");
    ASSERT_EQ(script.saveOffered.size(), 2u);
    // saveOffered holds the name each dialog was opened with, not the one chosen in it. The choice
    // made in one dialog therefore appears in the entry of the next: "first.txt" is offered the
    // second time.
    EXPECT_EQ(script.saveOffered[0], "");
    EXPECT_EQ(script.saveOffered[1], dir.filePath("first.txt"));
    util->closeWindow();
    // Lets the closing come to its end before Util is opened again, so that open() makes a new
    // window, which has no earlier name to offer.
    QApplication::processEvents();
    saveAs(open("Util"), "third.txt");
    EXPECT_EQ(script.saveOffered[2], "");
}

TEST_F(SaveAs, CancelWritesNothing) {
    ChildWindow* util = open("Util");
    // An empty optional in the queue stands for a dialog that was cancelled, as distinct from one
    // that returned a name.
    script.saveNames.push_back(std::nullopt);
    util->results()->saveAs();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_NE(find("Util"), nullptr);
}

TEST_F(SaveAs, AFailedWriteLeavesTheOldFileIntact) {
    const QString path = dir.filePath("keep.txt");
    ASSERT_TRUE(writeFile(path, "old contents\r\n"));
    ChildWindow* util = open("Util");
    type(util->textBox("Text1"), "1");

    // A file-size limit makes the write fail part-way, as a full disk would.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Writing past the file-size limit raises SIGXFSZ, whose default action ends the process. With
    // the signal ignored, the write returns EFBIG instead, and the program gets to handle it like
    // another write error.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Just the soft limit is lowered; the hard one stays, so that an ordinary user can raise the
    // limit again below. The captions of the first four results alone take 47 bytes, so the write
    // is certain to run into 40.
    tiny.rlim_cur = 40;
    setrlimit(RLIMIT_FSIZE, &tiny);
    script.saveNames.push_back(path);
    util->results()->saveAs();
    // The limit holds for the whole process, so it is lifted right after the save and before
    // anything is checked. Otherwise the test's own output, when it goes to a file, could fail as
    // well.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old contents\r\n");
    // The folder must list the old file alone: a failed save may not leave a half-written
    // companion beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"keep.txt"}));
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].title, "Numeric Converter");
    EXPECT_EQ(script.messages[0].text, "The results were not saved to \"" + path + "\": " + strerror(EFBIG) +
                                           ".\nThe file there was left as it was.");
    EXPECT_NE(find("Util"), nullptr);
    // The window has to be usable after the failure: "0" typed behind the "1" gives 10, which is
    // evaluated as usual.
    type(util->textBox("Text1"), "0");
    EXPECT_EQ(util->label("Label18")->text(), "10");
}

TEST_F(SaveAs, AMissingFolderIsReportedAndNothingIsWritten) {
    ChildWindow* util = open("Util");
    const QString path = dir.filePath("missing/folder/out.txt");
    script.saveNames.push_back(path);
    util->results()->saveAs();
    EXPECT_NE(find("Util"), nullptr);
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].title, "Numeric Converter");
    EXPECT_TRUE(script.messages[0].text.startsWith("The results were not saved to \"" + path + "\": "))
        << script.messages[0].text.toStdString();
    // The reason is compared with strerror() and not with a fixed text, because the wording of
    // system errors differs with the C library and the locale.
    EXPECT_TRUE(script.messages[0].text.contains(strerror(ENOENT))) << script.messages[0].text.toStdString();
}

TEST_F(SaveAs, ASavedFileShowsNoMessage) {
    saveAs(open("Util"));
    EXPECT_TRUE(script.messages.empty());
}

// The full struct stat in the return type is needed because a function of the same name exists.
// When the call fails, the test is marked as failed and a zeroed structure comes back, so callers
// can go on comparing without reading undefined values.
struct stat statOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// A file the user (or, run as root, anyone) may read but nobody may write: refused, left as it was.
TEST_F(SaveAs, AReadOnlyFileIsRefusedAlsoForTheSuperuser) {
    // None of these modes has a write bit for anyone. The superuser could write such a file all
    // the same, as the system does not apply the bits to him; the refusal therefore has to come
    // from looking at the mode, and its reason is the program's own text, not a system error.
    for (mode_t mode : {0444, 0400, 0555}) {
        const QString path = dir.filePath(QString("read-only-%1").arg(mode, 0, 8));
        ASSERT_TRUE(writeFile(path, "old contents\r\n"));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        // The loop runs within one test and one set of scripted dialogs, so the messages of the
        // round before are cleared; otherwise the count of one would fail from the second mode on.
        script.messages.clear();
        ChildWindow* util = open("Util");
        script.saveNames.push_back(path);
        util->results()->saveAs();
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old contents\r\n") << mode;
        old.close();
        // The mask drops the file type that st_mode also carries and leaves the permission bits
        // with set-user, set-group and sticky.
        EXPECT_EQ(statOf(path).st_mode & 07777, mode);
        ASSERT_EQ(script.messages.size(), 1u);
        EXPECT_EQ(script.messages[0].text, "The results were not saved to \"" + path +
                                               "\": The file is read-only.\nThe file there was left as it was.");
    }
}

// A file its group may write but its owner may not: refused with the system's reason to the owner,
// written by the superuser, who may write any file that has a write permission at all.
TEST_F(SaveAs, AFileOnlyItsGroupMayWriteIsRefusedToItsOwnerButNotToTheSuperuser) {
    const QString path = dir.filePath("group-writable");
    ASSERT_TRUE(writeFile(path, "old contents\r\n"));
    // Mode 0464 lets the owner read, the group read and write, and others read. The system looks
    // at the owner's bits first and goes no further, so the owner is refused even when he belongs
    // to the group.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0464), 0);
    ChildWindow* util = open("Util");
    script.saveNames.push_back(path);
    util->results()->saveAs();
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray now = old.readAll();
    EXPECT_EQ(statOf(path).st_mode & 07777, 0464u);
    // Both outcomes are correct, depending on who runs the test. Nothing was typed in Util, so a
    // file that was written begins with the sine's caption; in either case the mode must still be
    // 0464.
    if (geteuid() == 0) {
        EXPECT_TRUE(now.startsWith("Sine:  \r\n")) << now.toStdString();
        EXPECT_TRUE(script.messages.empty());
    } else {
        EXPECT_EQ(now, "old contents\r\n");
        ASSERT_EQ(script.messages.size(), 1u);
        EXPECT_EQ(script.messages[0].text, "The results were not saved to \"" + path + "\": " + strerror(EACCES) +
                                               ".\nThe file there was left as it was.");
    }
}

TEST_F(SaveAs, ReplacingAFileKeepsItsPermissionBitsAndOwner) {
    ChildWindow* util = open("Util");
    const bool root = geteuid() == 0;
    // Mode 0200 is the odd one: its owner may write but not read, so a save that needed to read
    // the old file first would fail on it. All six have a write bit for the owner, hence none may
    // be refused.
    for (mode_t mode : {0600, 0640, 0604, 0664, 0755, 0200}) {
        const QString path = dir.filePath(QString("kept-%1").arg(mode, 0, 8));
        ASSERT_TRUE(writeFile(path, QByteArray(500, 'x')));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        // Run as root, the file belongs to someone else, who keeps it.
        if (root) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
        // Taken after the mode and owner were set up, so the comparison below covers exactly what
        // the save itself changes.
        const struct stat before = statOf(path);
        script.saveNames.push_back(path);
        util->results()->saveAs();
        const struct stat after = statOf(path);
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(after.st_uid, before.st_uid) << mode;
        EXPECT_EQ(after.st_gid, before.st_gid) << mode;
        QFile now(path);
        // Without read permission an ordinary user cannot check the contents, which concerns mode
        // 0200; there the mode, the owner and the absence of a message have to do.
        if (mode & S_IRUSR || root) {
            ASSERT_TRUE(now.open(QIODevice::ReadOnly));
            EXPECT_TRUE(now.readAll().startsWith("Sine:  \r\n")) << mode;
        }
    }
    EXPECT_TRUE(script.messages.empty());
}

// Something that is not a regular file is never replaced by one: it is written into, or the
// command fails with a message.
TEST_F(SaveAs, ADeviceOrPipeIsWrittenIntoOrReportedButNeverReplaced) {
    const QString pipe = dir.filePath("pipe"), folder = dir.filePath("folder");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    struct Case {
        QString path;
        mode_t type;
        int error;  // 0: written
    };
    // Opening a pipe for writing without waiting fails with ENXIO when nobody reads from it.
    // Expecting that error also means that the save must not wait for a reader, as the test would
    // then hang. A folder cannot be opened for writing and gives EISDIR.
    std::vector<Case> cases = {{pipe, S_IFIFO, ENXIO}, {folder, S_IFDIR, EISDIR}};
    // Devices of their own, so that no fault can touch the system's /dev/null; only the
    // superuser may make them (a full device stands for a full disk).
    const QString null = dir.filePath("null"), full = dir.filePath("full");
    // On Linux, character device 1,3 takes and discards what is written, and 1,7 answers a write
    // with ENOSPC. Where mknod fails the case is not added, so the list has between two and four
    // entries, and the test needs no skipping for an ordinary user.
    if (::mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        cases.push_back({null, S_IFCHR, 0});
    if (::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0)
        cases.push_back({full, S_IFCHR, ENOSPC});
    ChildWindow* util = open("Util");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        script.messages.clear();
        script.saveNames.push_back(c.path);
        util->results()->saveAs();
        // The type bits alone are compared: a save that put a new file in the old one's place
        // would turn them into those of a regular file.
        EXPECT_EQ(statOf(c.path).st_mode & S_IFMT, c.type);
        if (c.error == 0) {
            EXPECT_TRUE(script.messages.empty());
        } else {
            ASSERT_EQ(script.messages.size(), 1u);
            // The message ends after the reason. The sentence about the file being left as it was,
            // which follows for regular files, is absent here.
            EXPECT_EQ(script.messages[0].text,
                      "The results were not saved to \"" + c.path + "\": " + strerror(c.error) + ".");
        }
    }
    // Nothing may have been added beside the cases, such as a temporary file. QDir::System is
    // needed for the listing, since pipes and devices are left out without it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(),
              static_cast<qsizetype>(cases.size()));
}

// Opens by the raw bytes of the name, because a name that is not UTF-8 does not survive the way
// through QString. The QFile only takes over the descriptor, and closes it at the end. A failure
// gives a text of its own, so that it cannot be taken for an empty file.
QByteArray bytesOf(const QByteArray& nativePath) {
    QFile f(QFile::decodeName(nativePath));
    const int fd = ::open(nativePath.constData(), O_RDONLY);
    if (fd < 0 || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return "(unreadable)";
    return f.readAll();
}

// Creates or empties the file by its raw name. The assertions need a function returning void, and
// they leave this helper only, so a caller continues after a failure; the test is reported as
// failed nonetheless.
void putBytes(const QByteArray& nativePath, const QByteArray& bytes) {
    const int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << nativePath.toStdString();
    ASSERT_EQ(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
    ::close(fd);
}

// The names in a folder as the file system gives them (Qt's listing leaves out those that are not UTF-8).
QList<QByteArray> nativeEntriesOf(const QByteArray& folder) {
    QList<QByteArray> names;
    // What cannot be opened as a folder gives an empty list. removeNatively depends on this:
    // called on a plain file, it finds no entries and goes straight on to removing it.
    if (DIR* d = ::opendir(folder.constData())) {
        while (const dirent* e = ::readdir(d))
            if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0) names << e->d_name;
        ::closedir(d);
    }
    // readdir returns entries in no particular order, so they are sorted to make lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

// Removes what the test made whose names are not UTF-8, which QTemporaryDir cannot remove.
void removeNatively(const QByteArray& path) {
    // Goes depth first: the entries are removed before the folder holding them, because rmdir
    // accepts empty folders only.
    for (const QByteArray& name : nativeEntriesOf(path)) removeNatively(path + "/" + name);
    // unlink removes files and fails on a folder, which is then left to rmdir. This saves asking
    // for the type of the entry first.
    if (::unlink(path.constData()) != 0) ::rmdir(path.constData());
}

QStringList entriesOf(const QString& folder) {
    // Hidden and system entries are included, so that a leftover with a leading dot is found as
    // well. Sorting by name fixes the order the expected lists are written in.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// In a folder that takes no new file (the user may write the file but not the folder) the file
// is rewritten in place: a write that fails part-way, here at a file-size limit, puts the old
// contents back, so that the file is exactly as it was and the message says so truthfully.
TEST_F(SaveAs, InAFolderThatTakesNoNewFileAFailedWriteLeavesTheFileAsItWas) {
    struct Case {
        const char* name;
        QByteArray old;
        rlim_t limit;
    };
    const QByteArray fresh(300, 'n');
    // The new contents are 300 bytes. "shorter.txt" has 14 bytes and would be extended up to byte
    // 40 before the write fails, so undoing it includes cutting it back. In "longer.txt" the first
    // 40 of 2000 bytes are overwritten and must be put back. With a limit of 0 not one byte can be
    // written, neither the new ones nor the old.
    const std::vector<Case> cases = {
        {"shorter.txt", "old contents\r\n", 40},    // the new contents would grow the file past the limit
        {"longer.txt", QByteArray(2000, 'x'), 40},  // the new contents overwrite part of the old ones first
        {"at-limit.txt", QByteArray(2000, 'y'), 0},
    };
    const QString folder = dir.filePath("closed");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The files have to be made before the folder is closed to new ones on the next line.
    for (const Case& c : cases) putBytes(QFile::encodeName(folder + "/" + c.name), c.old);
    NoNewFiles closed(folder);
    // Closing a folder to new files is not possible in every environment. The helper then gives
    // its reason, and the test is skipped with it instead of failing for something the program has
    // no part in.
    if (!closed.whyNot().isEmpty()) GTEST_SKIP() << closed.whyNot().toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + "/" + c.name;
        const auto failure = writeWithSizeLimit(path, fresh, c.limit);
        ASSERT_TRUE(failure.has_value());
        // reason must be the first error, that of the write, even though more work was done on the
        // file afterwards to restore it.
        EXPECT_EQ(failure->reason, strerror(EFBIG));
        EXPECT_TRUE(failure->fileThere);
        EXPECT_TRUE(failure->fileKept);
        EXPECT_EQ(bytesOf(QFile::encodeName(path)), c.old);
    }
    // Without a limit the same file is replaced whole, and keeps its permission bits.
    const QString path = folder + "/longer.txt";
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    // The 2000 old bytes are replaced by 300 new ones, so writing in place also has to shorten the
    // file; comparing the whole contents shows a remaining tail.
    EXPECT_FALSE(writeWithSizeLimit(path, fresh, RLIM_INFINITY).has_value());
    EXPECT_EQ(bytesOf(QFile::encodeName(path)), fresh);
    EXPECT_EQ(statOf(path).st_mode & 07777, 0640u);
    EXPECT_EQ(entriesOf(folder), QStringList({"at-limit.txt", "longer.txt", "shorter.txt"}));
}

// A full disk, whether the folder takes a new file or only the file itself may be written.
TEST_F(SaveAs, AFullDiskLeavesTheOldFileAsItWas) {
    SmallDisk disk(dir.filePath("disk"), 64 * 1024);
    if (!disk.whyNot().isEmpty()) GTEST_SKIP() << disk.whyNot().toStdString();
    const QString writable = dir.filePath("disk/open"), closed = dir.filePath("disk/closed");
    for (const QString& folder : {writable, closed}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        putBytes(QFile::encodeName(folder + "/results.txt"), "old contents\r\n");
    }
    // The order matters: the folders and the old files need room on the disk, so it is filled
    // after they were made, and the second folder is closed after that.
    disk.fill();
    NoNewFiles noNewFiles(closed);
    if (!noNewFiles.whyNot().isEmpty()) GTEST_SKIP() << noNewFiles.whyNot().toStdString();
    for (const QString& folder : {writable, closed}) {
        SCOPED_TRACE(folder.toStdString());
        // 20000 bytes are far more than a full disk can take in, while the old file has 14. The
        // open folder and the closed one must give the same result, with no second file left in
        // either.
        const auto failure = writeResultFile(folder + "/results.txt", QByteArray(20000, 'n'));
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->reason, strerror(ENOSPC));
        EXPECT_TRUE(failure->fileKept);
        EXPECT_EQ(bytesOf(QFile::encodeName(folder + "/results.txt")), "old contents\r\n");
        EXPECT_EQ(entriesOf(folder), QStringList({"results.txt"}));
    }

    // What the window says of it.
    ChildWindow* util = open("Util");
    script.saveNames.push_back(writable + "/results.txt");
    util->results()->saveAs();
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].text, "The results were not saved to \"" + writable + "/results.txt\": " +
                                           strerror(ENOSPC) + ".\nThe file there was left as it was.");
}

// A name read from the file system whose bytes are not UTF-8 reaches the program with
// replacement characters in it: Save As replaces the file of that name, never a look-alike.
TEST_F(SaveAs, AFileWhoseNameIsNotUtf8IsItselfReplaced) {
    struct Case {
        QByteArray folder, file;
    };
    // The undecodable bytes stand in the file's name, in both names, and in the folder's name
    // alone. The last case shows that it is not enough to look for the right entry in the final
    // folder: the folders on the way have to be found in the same manner.
    const std::vector<Case> cases = {{"", "caf\xe9.txt"}, {"d\xe9j\xe0", "r\xe9sultats"}, {"\xff", "plain.txt"}};
    ChildWindow* util = open("Util");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // For an empty folder name this is the test's own directory, where the mkdir that follows
        // merely fails because it exists. Paths are joined as bytes, since joining them as QString
        // would already lose the names in question.
        const QByteArray folder = QFile::encodeName(dir.path()) + (c.folder.isEmpty() ? "" : "/" + c.folder);
        ::mkdir(folder.constData(), 0755);
        const QByteArray native = folder + "/" + c.file;
        putBytes(native, "old contents\r\n");
        const QString shown = QFile::decodeName(native);
        // Confirms the premise of the test: the name as shown no longer contains the original
        // bytes. Encoding it again would give the bytes of the replacement character, and thus the
        // name of another file.
        ASSERT_TRUE(shown.contains(QChar::ReplacementCharacter));
        script.messages.clear();
        script.saveNames.push_back(shown);
        util->results()->saveAs();
        EXPECT_TRUE(script.messages.empty()) << (script.messages.empty() ? "" : script.messages[0].text.toStdString());
        EXPECT_TRUE(bytesOf(native).startsWith("Sine:  \r\n"));
        EXPECT_EQ(nativeEntriesOf(folder), QList<QByteArray>({c.file}));  // no look-alike beside it
        // A file lying directly in the test's directory is removed alone; in the other cases the
        // whole folder made for the case goes. Either way the next case starts from an empty
        // directory.
        removeNatively(c.folder.isEmpty() ? native : folder);
    }
}

TEST_F(SaveAs, NamesThatReadAlikeAreNotGuessedBetween) {
    const QByteArray folder = QFile::encodeName(dir.path());
    // The bytes E9 and E8 are both invalid here and decode to the same replacement character, so
    // both files are shown under one name. The save cannot know which is meant and has to refuse,
    // leaving both as they are.
    for (const char* file : {"/caf\xe9.txt", "/caf\xe8.txt"}) putBytes(folder + file, "old contents\r\n");
    ChildWindow* util = open("Util");
    const QString shown = QFile::decodeName(folder + "/caf\xe9.txt");
    script.saveNames.push_back(shown);
    util->results()->saveAs();
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].text, "The results were not saved to \"" + shown +
                                           "\": More than one file in its folder has a name that reads so.\n"
                                           "The file there was left as it was.");
    for (const char* file : {"/caf\xe9.txt", "/caf\xe8.txt"}) EXPECT_EQ(bytesOf(folder + file), "old contents\r\n");
    EXPECT_EQ(nativeEntriesOf(folder).size(), 2);
    for (const char* file : {"/caf\xe9.txt", "/caf\xe8.txt"}) removeNatively(folder + file);
}

}  // namespace

namespace {

TEST_F(Shell, WindowMenuListsTheOpenWindowsBelowArrangeIcons) {
    ChildWindow* util = open("Util");
    open("Conv1");
    QMenu* menu = util->menus().back();
    // The signal is sent by hand, as the menu is filled when it is about to be shown and the test
    // does not open it on the screen.
    emit menu->aboutToShow();
    QStringList items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) items << a->text() + (a->isChecked() ? "*" : "");
    EXPECT_EQ(items, QStringList({"&Arrange Icons", "Zoom &In", "Zoom &Out", "&Normal Size", "&1 Main",
                                  "&2 Numeric Converter", "&3 Conversions*"}));
    const qsizetype size = menu->actions().size();
    // The windows are the last entries of the menu, in the order of opening. With Conversions at
    // the end, the last but one is Numeric Converter. The position is counted over all actions, so
    // separators are included, unlike in the list of texts above.
    menu->actions().at(size - 2)->trigger();  // "2 Numeric Converter"
    QApplication::processEvents();
    EXPECT_EQ(frame->area()->activeSubWindow(), util->subWindow());
    emit menu->aboutToShow();  // refilled, not appended to
    EXPECT_EQ(menu->actions().size(), size);
}

TEST_F(Shell, ArrowKeysInAChooserSelectWithoutOpeningADoubleClickTool) {
    ChildWindow* conv = open("Conv1");
    click(conv->option("Option2"));
    // The arrow keys start from the focused option, so the focus is set explicitly and does not
    // depend on whether the simulated click moves it.
    conv->option("Option2")->setFocus();
    key(conv->option("Option2"), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Option7");
    EXPECT_TRUE(conv->option("Option7")->isChecked());
    EXPECT_EQ(find("Util"), nullptr);
    EXPECT_NE(find("Conv1"), nullptr);
}

}  // namespace

namespace {

TEST_F(Shell, PricingOpensOnASingleClick) {
    ChildWindow* formum = open("Formum");
    click(formum->option("Option4"));
    EXPECT_NE(find("Price"), nullptr);
    EXPECT_EQ(find("Formum"), nullptr);
}

TEST_F(Shell, ArrowKeysOntoPricingOnlySelectIt) {
    ChildWindow* formum = open("Formum");
    click(formum->option("Option5"));  // "Area": a single click only selects
    EXPECT_EQ(find("Area"), nullptr);
    formum->option("Option5")->setFocus();
    key(formum->option("Option5"), Qt::Key_Down);
    EXPECT_TRUE(formum->option("Option4")->isChecked());
    EXPECT_EQ(find("Price"), nullptr);
    // Asserts the same object, not just any chooser of that name, because formum is used again on
    // the next line.
    ASSERT_EQ(find("Formum"), formum);
    click(formum->option("Option4"));  // selected already, a click still opens it
    EXPECT_NE(find("Price"), nullptr);
    EXPECT_EQ(find("Formum"), nullptr);
}

}  // namespace

namespace {

TEST_F(SaveAs, TheFileDialogControlKeepsTheChosenName) {
    ChildWindow* util = open("Util");
    auto* cmdialog = util->findChild<CommonDialog*>("CMDialog1");
    ASSERT_NE(cmdialog, nullptr);
    EXPECT_EQ(cmdialog->filter(), "Text (*.*)|*.*|");
    // Empty before the first save, then the full path that was chosen: the control found in the
    // window is the one that remembers the name between two dialogs.
    EXPECT_EQ(cmdialog->fileName(), "");
    saveAs(util, "kept.txt");
    EXPECT_EQ(cmdialog->fileName(), dir.filePath("kept.txt"));
    EXPECT_EQ(find("Conv1"), nullptr);
    EXPECT_EQ(open("Conv1")->findChild<QObject*>("CMDialog1"), nullptr);  // choosers have no File menu
}

}  // namespace

namespace {

// A window opened again by each of the shell's callers: the main menu, a chooser, a
// table's "Enter Value....", the Temperature/Energy window's "Enter Value....".
struct Reopening {
    const char* form;
    const char* caller;  // the form whose control opens it
    const char* control;
    // True for an option that opens its window on a double click. When false, a single click is
    // made, on an option or on a button according to what the control turns out to be.
    bool doubleClick;
};

const Reopening kReopenings[] = {
    {"Conv1", "Main", "Command1", false},     {"Formum", "Main", "Command2", false},
    {"Linear", "Conv1", "Option1", true},     {"Price", "Formum", "Option4", false},
    {"Linear1", "Linear", "Command3", false}, {"Temp1", "Temp", "Command8", false},
};

class Reopen : public UiTest {
protected:
    void openAgain(const Reopening& r) {
        // A chooser closes as soon as it has opened a tool, so it is often gone and has to be
        // opened again; Main and the tables are usually still there and are used as they stand.
        ChildWindow* caller = find(r.caller) ? find(r.caller) : open(r.caller);
        // Puts the caller in front, as it would be when a user clicks in it. The window under test
        // is then certainly not the active one at the moment of the click.
        frame->area()->setActiveSubWindow(caller->subWindow());
        QApplication::processEvents();
        if (r.doubleClick) doubleClick(caller->option(r.control));
        else if (auto* option = qobject_cast<QRadioButton*>(caller->control(r.control))) click(option);
        else click(caller->button(r.control));
    }
    // Counts the sub-windows of one form. A result of 1 after reopening means that no second
    // window was made beside the first.
    int copies(const char* form) const {
        int n = 0;
        for (QMdiSubWindow* sub : frame->area()->subWindowList())
            if (sub->widget()->objectName() == form) ++n;
        return n;
    }
};

TEST_F(Reopen, AWindowUnderAnotherComesToTheFrontAsItWas) {
    for (const Reopening& r : kReopenings) {
        SCOPED_TRACE(r.form);
        ChildWindow* w = open(r.form);
        // A place that no cascade would choose for all of these windows: placing the window again
        // on reopening would change the geometry noted on the next line.
        w->subWindow()->move(30, 40);
        const QRect where = w->subWindow()->geometry();
        ChildWindow* cover = open("Util");  // a wide window over it
        ASSERT_NE(frame->area()->activeSubWindow(), w->subWindow());

        openAgain(r);
        EXPECT_EQ(find(r.form), w);
        EXPECT_EQ(copies(r.form), 1);
        EXPECT_EQ(frame->area()->activeSubWindow(), w->subWindow());
        EXPECT_EQ(w->subWindow()->geometry(), where);  // no placement again
        const QList<QMdiSubWindow*> stack = frame->area()->subWindowList(QMdiArea::StackingOrder);
        // In stacking order the last sub-window of the list is the topmost. Being active and being
        // in front are checked separately, since one does not prove the other.
        EXPECT_EQ(stack.back(), w->subWindow());
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_TRUE(w->isAncestorOf(QApplication::focusWidget()));
        // Both windows are closed so that the next row begins with new ones, and Util lies over
        // the next window rather than under it.
        cover->closeWindow();
        w->closeWindow();
        QApplication::processEvents();
    }
}

TEST_F(Reopen, AMinimisedWindowIsRestored) {
    for (const Reopening& r : kReopenings) {
        SCOPED_TRACE(r.form);
        ChildWindow* w = open(r.form);
        w->subWindow()->move(30, 40);
        // Noted before minimising, because the geometry of a minimised window is that of its small
        // title bar. Restoring must bring back this rectangle.
        const QRect where = w->subWindow()->geometry();
        w->subWindow()->showMinimized();
        QApplication::processEvents();

        openAgain(r);
        EXPECT_EQ(find(r.form), w);
        EXPECT_FALSE(w->subWindow()->isMinimized());
        EXPECT_EQ(w->subWindow()->geometry(), where);
        EXPECT_EQ(frame->area()->activeSubWindow(), w->subWindow());
        w->closeWindow();
        QApplication::processEvents();
    }
}

TEST_F(Reopen, AnOpenWindowKeepsWhatItShows) {
    ChildWindow* linear = open("Linear");
    // The caption and the entries are set by hand to values that a newly loaded window would not
    // show. The table is then opened again through its chooser and the dialog through the table,
    // and both must still have them.
    linear->setCaption("Label28", QString("8"));
    ChildWindow* dialog = open("Linear1");
    type(dialog->textBox("Text1"), "12");
    click(dialog->option("Option8"));
    open("Util");
    doubleClick(open("Conv1")->option("Option1"));
    EXPECT_EQ(linear->caption("Label28"), "8");
    click(linear->button("Command3"));
    EXPECT_EQ(dialog->textBox("Text1")->text(), "12");
    EXPECT_TRUE(dialog->option("Option8")->isChecked());
}

// The periodic table's load step hides the element card: opened again, it leaves the card showing.
TEST_F(Reopen, ThePeriodicTableRunsNoLoadStepAgain) {
    click(find("Main")->button("Command4"));
    ChildWindow* per = find("Per");
    ASSERT_NE(per, nullptr);
    click(per->button("Command1"));  // "H"
    // The card is a window of its own and not a sub-window of the frame, so it is looked for among
    // the top-level widgets and not with find(). If the load step ran a second time, the last
    // check here would find it hidden.
    ASSERT_NE(topLevel("n"), nullptr);
    open("Util");
    click(find("Main")->button("Command4"));
    EXPECT_EQ(find("Per"), per);
    EXPECT_EQ(frame->area()->activeSubWindow(), per->subWindow());
    EXPECT_NE(topLevel("n"), nullptr);
}

// The value-entry dialog writes into its table where the table lies: the table is
// not brought in front of a window the user went to meanwhile.
TEST_F(Reopen, OkWritesIntoTheTableWithoutBringingItForward) {
    ChildWindow* linear = open("Linear");
    ChildWindow* dialog = open("Linear1");
    ChildWindow* other = open("Util");
    // Brings the dialog forward over Util, which was opened last. When OK closes the dialog, the
    // next window in line is Util; the table may receive its value but not the activation.
    frame->area()->setActiveSubWindow(dialog->subWindow());
    QApplication::processEvents();
    type(dialog->textBox("Text1"), "1");
    click(dialog->option("Option8"));  // Mile
    click(dialog->button("Command2"));
    EXPECT_EQ(find("Linear1"), nullptr);
    EXPECT_EQ(linear->caption("Label28"), "1");
    EXPECT_EQ(frame->area()->activeSubWindow(), other->subWindow());
    EXPECT_EQ(frame->area()->subWindowList(QMdiArea::StackingOrder).back(), other->subWindow());
}

}  // namespace

namespace {

// The chooser option that opens each registered window, where one does, and whether a single
// click opens it (Pricing) or only selects it, a double click opening it.
struct Chosen {
    // A null chooser means that no chooser offers the form. Both the list of options below and the
    // test of the choosers skip such entries.
    const char* chooser = nullptr;
    const char* option = nullptr;
    bool singleClick = false;
};

// The forms with empty entries are those reached in other ways: Main, the two choosers, the
// periodic table and the value-entry dialogs. They are listed all the same, so that a form left
// out by mistake can be told from one that has no option.
const ByForm<Chosen> kChosen = {
    {"Main", {}},
    {"Conv1", {}},
    {"Formum", {}},
    {"Per", {}},
    {"Util", {"Conv1", "Option7"}},
    {"Linear", {"Conv1", "Option1"}},
    {"Linear1", {}},
    {"Weight", {"Conv1", "Option5"}},
    {"Weight1", {}},
    {"Temp", {"Conv1", "Option4"}},
    {"Temp1", {}},
    {"different", {"Conv1", "Option3"}},
    {"different1", {}},
    {"different2", {}},
    {"Liquid", {"Conv1", "Option2"}},
    {"Liquid1", {}},
    {"Tim", {"Conv1", "Option6"}},
    {"Tim1", {}},
    {"Area", {"Formum", "Option5"}},
    {"Perimeter", {"Formum", "Option1"}},
    {"Volume", {"Formum", "Option2"}},
    {"Price", {"Formum", "Option4", true}},
    {"Circl", {"Formum", "Option7"}},
    {"SciForm", {"Formum", "Option8"}},
    {"Sine", {"Formum", "Option3"}},
};

// Every chooser option and the tool it opens.
struct Option {
    const char* chooser;
    const char* option;
    const char* form;
};

// Built once from kChosen, which stands above it in the same file and is therefore initialised
// first. The form pointers lead into the keys of kChosen, which is constant and lives as long as
// this list.
const std::vector<Option> kOptions = [] {
    std::vector<Option> out;
    for (const auto& [form, chosen] : kChosen)
        if (chosen.chooser) out.push_back({chosen.chooser, chosen.option, form.c_str()});
    return out;
}();

// Every registered window a chooser offers opens from its option, the chooser closing: on a
// single click where its entry says so, else on a double click, a single one only selecting
// it. Every option of the choosers is some window's.
TEST_F(Shell, ChoosersOpenEveryTool) {
    std::map<std::string, std::set<std::string>> offered;  // chooser, its options
    for (const auto& [form, chosen] : registered(session, kChosen, "the table of chooser options")) {
        if (!chosen->chooser) continue;
        SCOPED_TRACE(form);
        // Collects what the table says of each chooser while its tools are tried out; the second
        // loop compares this with the options the chooser really has.
        offered[chosen->chooser].insert(chosen->option);
        ChildWindow* chooser = open(chosen->chooser);
        ASSERT_NE(chooser, nullptr);
        click(chooser->option(chosen->option));
        // For a tool that opens on a single click the click above has already done everything, and
        // the chooser is closed. Only the others have an intermediate state, selected but not
        // opened, and need the double click.
        if (!chosen->singleClick) {
            EXPECT_TRUE(chooser->option(chosen->option)->isChecked());
            EXPECT_EQ(find(form), nullptr) << "a single click only selects";
            ASSERT_EQ(find(chosen->chooser), chooser);
            doubleClick(chooser->option(chosen->option));
        }
        EXPECT_NE(find(form), nullptr);
        EXPECT_EQ(find(chosen->chooser), nullptr);
        if (ChildWindow* w = find(form)) w->closeWindow();
        QApplication::processEvents();
    }
    for (const auto& [name, options] : offered) {
        ChildWindow* chooser = open(name);
        for (const ControlDef& c : chooser->def().controls)
            if (c.kind == Kind::Option) {
                // The check in the opposite direction: an option added to a chooser without an
                // entry in kChosen fails here, though all listed tools open properly.
                EXPECT_TRUE(options.contains(std::string(c.name))) << name << " " << c.name;
            }
        chooser->closeWindow();
        QApplication::processEvents();
    }
}

class ChooserKeys : public UiTest {
protected:
    // A key pressed on a control; the window system sends its release to whatever has
    // the focus by then.
    static void press(QWidget* w, Qt::Key k) {
        QTest::keyPress(w, k);
        if (QWidget* f = QApplication::focusWidget()) QTest::keyRelease(f, k);
        settle();
    }
    // Closed windows are deleted, and whatever their going does to the focus is done.
    static void settle() {
        QApplication::processEvents();
        // processEvents() does not carry out deferred deletions, so they are sent explicitly. The
        // rounds before and after it handle what led to the deletion and what the deletion sets
        // off, such as a change of focus.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    // The control that has the focus when the window is opened by itself.
    std::string openingFocus(const char* form) {
        // Opens the form without its chooser to learn which control ought to have the focus. The
        // tests compare with this answer, so they need no table of expected controls. The window
        // is closed again so that the one opened by the key is new.
        ChildWindow* w = open(form);
        const std::string name = QApplication::focusWidget()->objectName().toStdString();
        w->closeWindow();
        settle();
        return name;
    }
    // The tool is open, the chooser gone, the tool active with its opening focus.
    void expectOpenedAsOnItsOwn(const Option& o, const std::string& focus) {
        // Holds the common expectations after a tool was opened by keyboard. The focus is compared
        // by name and then by ancestry, because control names such as Command1 occur in several
        // windows.
        ChildWindow* w = find(o.form);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(find(o.chooser), nullptr);
        EXPECT_EQ(frame->area()->activeSubWindow(), w->subWindow());
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), focus);
        EXPECT_TRUE(w->isAncestorOf(QApplication::focusWidget()));
    }
    std::string focusedName() const {
        // Gives an empty string when nothing has the focus, so that a comparison fails with a
        // readable message where a null pointer would crash the test.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "";
    }
    bool anyToolOpen() const {
        // Looks for the tools the choosers open; the choosers themselves, Main and the value-entry
        // dialogs do not count.
        for (const Option& o : kOptions)
            if (find(o.form)) return true;
        return false;
    }
};

TEST_F(ChooserKeys, EnterOrSpaceOnAnOptionOpensItsTool) {
    for (const Option& o : kOptions) {
        const std::string focus = openingFocus(o.form);
        // Key_Return is the main key and Key_Enter the one on the number pad; Qt tells them apart,
        // so both are tried.
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(std::string(o.form) + " key " + std::to_string(k));
            ChildWindow* chooser = open(o.chooser);
            QRadioButton* option = chooser->option(o.option);
            // Giving an option the focus does not select it. The key has to open the tool of the
            // focused option, whether or not it was chosen before.
            option->setFocus();
            press(option, k);
            expectOpenedAsOnItsOwn(o, focus);
            if (ChildWindow* w = find(o.form)) w->closeWindow();
            settle();
        }
    }
}

TEST_F(ChooserKeys, AKeyHeldOnAnOptionOpensTheToolOnceAndLeavesIt) {
    for (const Option& o : kOptions) {
        SCOPED_TRACE(o.form);
        const std::string focus = openingFocus(o.form);
        ChildWindow* chooser = open(o.chooser);
        QRadioButton* option = chooser->option(o.option);
        option->setFocus();
        // Held: the first press, pairs of repeated release and press, then the release.
        QTest::keyPress(option, Qt::Key_Space);
        for (int i = 0; i < 3; ++i)
            for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
                // The last argument marks the event as a repeat. The receiver is looked up anew
                // each time: after the first press the focus is in the tool, so the repeats arrive
                // at its opening control, which must not act on them.
                QKeyEvent repeat(type, Qt::Key_Space, Qt::NoModifier, " ", true);
                QApplication::sendEvent(QApplication::focusWidget(), &repeat);
            }
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
        settle();
        expectOpenedAsOnItsOwn(o, focus);
        if (ChildWindow* w = find(o.form)) w->closeWindow();
        settle();
    }
}

// Up from "Volume" passes "Sin/Cos/Tan" and "Pricing/Money", selecting each, and reaches
// "Area" and "Perimeter"; Return then opens the option the arrows stopped on.
TEST_F(ChooserKeys, ArrowsUpPastPricingReachAreaAndPerimeter) {
    // The number of presses from "Volume", the option reached and its form. With three presses the
    // selection goes over Option3 and Option4 to Option5, so Pricing, which opens on a single
    // click, is passed on the way and must stay closed.
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "Option3", "Sine"}, {2, "Option4", "Price"}, {3, "Option5", "Area"}, {4, "Option1", "Perimeter"}};
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Left})
        for (const auto& [steps, option, form] : cases) {
            SCOPED_TRACE(std::string(form) + " key " + std::to_string(k));
            // The name is wrapped in a string_view so that the texts are compared, not the
            // addresses of two character pointers. The result is used without a check, so a form
            // named in the cases must have its entry in kOptions.
            const Option& o = *std::ranges::find(kOptions, std::string_view(form), &Option::form);
            const std::string focus = openingFocus(form);
            ChildWindow* chooser = open("Formum");
            ASSERT_EQ(focusedName(), "Option2");  // "Volume", the first in the tab order
            for (int i = 0; i < steps; ++i) {
                press(QApplication::focusWidget(), k);
                EXPECT_TRUE(chooser->option(focusedName())->isChecked()) << focusedName();
                EXPECT_FALSE(anyToolOpen()) << focusedName();  // selected, not opened
            }
            EXPECT_EQ(focusedName(), option);
            EXPECT_EQ(find("Formum"), chooser);
            press(QApplication::focusWidget(), Qt::Key_Return);
            expectOpenedAsOnItsOwn(o, focus);
            if (ChildWindow* w = find(form)) w->closeWindow();
            settle();
        }
}

// From the opening focus, the arrows go round the options and select each as they pass.
TEST_F(ChooserKeys, ArrowsGoRoundTheOptionsWithoutOpeningATool) {
    struct Walk {
        const char* chooser;
        Qt::Key key;
        QStringList passes;
    };
    // Conv1 has seven options, so seven presses make a full round and end on Option1 again; the
    // way up is the way down in reverse. For Formum four presses down from Option2 pass the end of
    // the column and reach Option5 from below.
    const Walk walks[] = {
        {"Formum", Qt::Key_Down, {"Option7", "Option8", "Option1", "Option5"}},  // round to Perimeter and Area
        {"Conv1", Qt::Key_Down, {"Option5", "Option4", "Option3", "Option2", "Option7", "Option6", "Option1"}},
        {"Conv1", Qt::Key_Up, {"Option6", "Option7", "Option2", "Option3", "Option4", "Option5", "Option1"}},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.chooser);
        ChildWindow* chooser = open(walk.chooser);
        QStringList passed;
        for (qsizetype i = 0; i < walk.passes.size(); ++i) {
            press(QApplication::focusWidget(), walk.key);
            passed << QString::fromStdString(focusedName());
            EXPECT_TRUE(chooser->option(focusedName())->isChecked()) << focusedName();
        }
        EXPECT_EQ(passed, walk.passes);
        EXPECT_FALSE(anyToolOpen());
        EXPECT_EQ(find(walk.chooser), chooser);
        chooser->closeWindow();
        settle();
    }
}

TEST_F(ChooserKeys, PerimeterAndAreaOpenFromTheKeyboardPastPricing) {
    // From "Volume" down round the bottom, never onto "Pricing/Money".
    const std::tuple<int, const char*, const char*> cases[] = {{3, "Option1", "Perimeter"}, {4, "Option5", "Area"}};
    for (const auto& [steps, option, form] : cases) {
        SCOPED_TRACE(form);
        open("Formum");
        for (int i = 0; i < steps; ++i) press(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(focusedName(), option);
        EXPECT_FALSE(anyToolOpen());
        press(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_NE(find(form), nullptr);
        EXPECT_EQ(find("Price"), nullptr);
        if (ChildWindow* w = find(form)) w->closeWindow();
        settle();
    }
}

}  // namespace

namespace {

// A key held down, as the X desktop delivers it to the window with the focus: the press,
// then pairs of repeated release and press sharing a time stamp, then the release. The
// desktop marks the repeats, except where its reader took a repeated release for the
// real one (seen on X with the first repeat: the press of the pair had not come in yet).
class HeldKeys : public UiTest {
protected:
    void deliver(QEvent::Type type, Qt::Key k, ulong time, bool repeat) {
        // Read at every event, as the window system sends a key to whatever has the focus at that
        // moment. A key that opens a window thus goes on being held in the new window.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const QString text = k == Qt::Key_Space ? " " : QString();
        // Before a key press, Qt offers the key to the shortcuts. If one of them takes it, the
        // widget gets no key press, and sending one here as well would make the key act twice.
        if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(focus, time, k, Qt::NoModifier, text, repeat)) {
            QApplication::processEvents();
            return;
        }
        QKeyEvent event(type, k, Qt::NoModifier, text, repeat);
        event.setTimestamp(time);
        // Marks the event as coming from the window system, which code handling keys may ask for.
        // It is then passed to notify() directly, because sendEvent() would clear the mark again.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(focus, &event);
        QApplication::processEvents();
    }
    // Held for `pairs` repeats; the repeat numbered `unmarked` (from 1) comes without its mark.
    void hold(Qt::Key k, int pairs, int unmarked) {
        // For four pairs with the second unmarked: the press comes at 1000, the pairs at 1660,
        // 1700, 1740 and 1780, the one at 1700 without its mark, and the final release at 1835.
        // Both events of a pair share one time, which is what identifies the unmarked pair as a
        // repeat. With unmarked at 0 every pair has its mark.
        ulong time = 1000;
        deliver(QEvent::KeyPress, k, time, false);
        time += 660;
        for (int i = 1; i <= pairs; ++i, time += 40) {
            deliver(QEvent::KeyRelease, k, time, i != unmarked);
            deliver(QEvent::KeyPress, k, time, i != unmarked);
        }
        deliver(QEvent::KeyRelease, k, time + 15, false);
        // Windows closed by the key are really deleted before the test looks at what is open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    std::string focusedName() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "";
    }
    QStringList openForms() const {
        QStringList out;
        // Walks the windows in the order they were made, so the expected lists do not depend on
        // which is in front. A window that is closing may still be in the list until it is
        // deleted, and is left out.
        for (QMdiSubWindow* sub : frame->area()->subWindowList(QMdiArea::CreationOrder))
            if (auto* w = qobject_cast<ChildWindow*>(sub->widget()); w && !w->isClosing()) out << w->objectName();
        return out;
    }
};

TEST_F(HeldKeys, SpaceHeldOnTheMainMenuOpensTheChooserOnly) {
    for (int unmarked : {0, 1, 2}) {
        SCOPED_TRACE(unmarked);
        find("Main")->button("Command2")->setFocus();
        // The press opens Formum and moves the focus to its option "Volume", where the rest of the
        // held key arrives. Space on that option would open Volume, so the list of open forms
        // shows whether a repeat was taken for a new press.
        hold(Qt::Key_Space, 4, unmarked);
        EXPECT_EQ(openForms(), QStringList({"Main", "Formum"}));
        EXPECT_EQ(focusedName(), "Option2");
        if (ChildWindow* w = find("Formum")) w->closeWindow();
        QApplication::processEvents();
    }
}

TEST_F(HeldKeys, SpaceHeldOnPricingLeavesPriceMoneyOpenWithItsFocus) {
    for (int unmarked : {0, 1, 2}) {
        SCOPED_TRACE(unmarked);
        open("Formum")->option("Option4")->setFocus();
        // Here the repeats arrive at Command7 of the Price window. They may neither press this
        // button nor move the focus away from it.
        hold(Qt::Key_Space, 4, unmarked);
        EXPECT_EQ(openForms(), QStringList({"Main", "Price"}));
        ASSERT_NE(find("Price"), nullptr);
        EXPECT_EQ(frame->area()->activeSubWindow(), find("Price")->subWindow());
        EXPECT_EQ(focusedName(), "Command7");
        find("Price")->closeWindow();
        QApplication::processEvents();
    }
}

TEST_F(HeldKeys, AnArrowHeldPastPricingOpensNothing) {
    for (int unmarked : {0, 1}) {
        SCOPED_TRACE(unmarked);
        open("Formum");
        ASSERT_EQ(focusedName(), "Option2");
        // Sin/Cos/Tan on the press, then Pricing/Money, Area, Perimeter and round to Scientific.
        hold(Qt::Key_Up, 4, unmarked);
        EXPECT_EQ(openForms(), QStringList({"Main", "Formum"}));
        EXPECT_EQ(focusedName(), "Option8");
        if (ChildWindow* w = find("Formum")) w->closeWindow();
        QApplication::processEvents();
    }
}

// Esc closes Area, whereupon Perimeter becomes active and receives the repeats. It would close on
// a fresh Esc too, so it stays open only if the held key is recognised even where one pair lacks
// its mark.
TEST_F(HeldKeys, EscHeldClosesOneWindowOnly) {
    for (int unmarked : {0, 1}) {
        SCOPED_TRACE(unmarked);
        open("Perimeter");
        open("Area");
        hold(Qt::Key_Escape, 4, unmarked);
        EXPECT_EQ(openForms(), QStringList({"Main", "Perimeter"}));
        if (ChildWindow* w = find("Perimeter")) w->closeWindow();
        QApplication::processEvents();
    }
}

}  // namespace

namespace {

// Whatever came before, the window opened or brought forward last is the active one and
// stands in front of every other window.
class Stacking : public ChooserKeys {
protected:
    // Lists the visible windows from the bottom to the top, so that back() is the one in front. It
    // is also printed whole when a check fails, to show what lay over the expected window.
    QStringList stack() const {
        QStringList out;
        for (QMdiSubWindow* sub : frame->area()->subWindowList(QMdiArea::StackingOrder))
            if (sub->isVisible()) out << sub->widget()->objectName();
        return out;
    }
};

struct History {
    const char* what;
    // Run once, with the test's frame in its initial state; front names the window that has to be
    // active and topmost when the steps are done.
    std::function<void()> steps;
    const char* front;  // the form active and in front afterwards
};

TEST_F(Stacking, TheWindowBroughtForwardLastIsActiveAndInFront) {
    // This and the next helpers do nothing yet but return a step to be run later. Each step looks
    // its window up by name when it runs: the windows do not exist while the table is being built,
    // and the frame is replaced between two histories.
    const auto mainButton = [this](const char* control) {
        return [this, control] {
            QTest::mouseClick(session.findWindow("Main")->button(control), Qt::LeftButton);
            QApplication::processEvents();
        };
    };
    const auto keys = [](std::vector<Qt::Key> ks) {
        return [ks] {
            for (Qt::Key k : ks) press(QApplication::focusWidget(), k);
        };
    };
    const auto doubleClickOption = [this](const char* chooser, const char* option) {
        return [this, chooser, option] {
            QTest::mouseDClick(session.findWindow(chooser)->option(option), Qt::LeftButton);
            settle();
        };
    };
    const auto arrange = [this](const char* from) {
        return [this, from] {
            session.findWindow(from)->action("mArrange")->trigger();
            settle();
        };
    };
    const auto activate = [this](const char* form) {
        return [this, form] {
            frame->area()->setActiveSubWindow(session.findWindow(form)->subWindow());
            settle();
        };
    };
    const auto minimise = [this](const char* form) {
        return [this, form] {
            session.findWindow(form)->subWindow()->showMinimized();
            settle();
        };
    };
    const auto openForm = [this](const char* form) {
        return [this, form] {
            session.openWindow(form);
            settle();
        };
    };
    const auto all = [](std::vector<std::function<void()>> steps) {
        // Joins several steps into one that runs them in order. The result is a step like the
        // others, so joined steps can be used again as parts of longer ones, as
        // circleThenConversions is below.
        return [steps] {
            for (const auto& step : steps) step();
        };
    };
    // Circle Angles/Arcs from the Formulas chooser by the keyboard, then the Conversions chooser.
    const auto circleThenConversions = all(
        {keys({Qt::Key_Space, Qt::Key_Down, Qt::Key_Return}), mainButton("Command1")});

    // In the first history Space on Main's focused button opens Formum, Down goes from Option2 to
    // Option7 and Return opens Circl. Command1 then opens Conv1, where two presses of Down lead
    // from Option1 over Option5 to Option4, and Return opens Temp, which has to lie over Circl.
    const History histories[] = {
        {"a tool by the chooser's keys after another tool",
         all({circleThenConversions, keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})}), "Temp"},
        {"a tool by a double click after another tool",
         all({circleThenConversions, doubleClickOption("Conv1", "Option4")}), "Temp"},
        {"several tools, then a chooser",
         all({openForm("Util"), openForm("Linear"), openForm("Circl"), mainButton("Command2")}), "Formum"},
        {"a minimised tool from its chooser",
         all({openForm("Util"), minimise("Util"), openForm("Linear"), mainButton("Command1"),
              doubleClickOption("Conv1", "Option7")}),
         "Util"},
        {"the periodic table maximised, then a chooser and a tool",
         all({mainButton("Command4"), mainButton("Command1"), doubleClickOption("Conv1", "Option1")}), "Linear"},
        {"the periodic table again after a tool",
         all({mainButton("Command4"), openForm("Util"), mainButton("Command4")}), "Per"},
        {"Arrange Icons with an earlier window active",
         all({openForm("Util"), openForm("Linear"), activate("Util"), arrange("Util")}), "Util"},
        {"Arrange Icons, then the active window opened again",
         all({openForm("Linear"), openForm("Util"), activate("Linear"), arrange("Linear"), mainButton("Command1"),
              doubleClickOption("Conv1", "Option1")}),
         "Linear"},
        {"another window made active after Arrange Icons",
         all({openForm("Util"), openForm("Linear"), arrange("Linear"), activate("Util")}), "Util"},
    };
    for (const History& h : histories) {
        SCOPED_TRACE(h.what);
        // The first history uses the frame that the test framework has set up already. For each
        // later one the fixture is taken down and set up by hand; the last frame is left to the
        // framework's own TearDown.
        if (&h != histories) {  // each from a fresh frame
            TearDown();
            SetUp();
        }
        h.steps();
        ChildWindow* front = find(h.front);
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(frame->area()->activeSubWindow(), front->subWindow());
        // Checked besides the active window, as the area can have one window active while another
        // still covers it.
        EXPECT_EQ(stack().back(), QString(h.front)) << stack().join(" ").toStdString();
    }
}

}  // namespace
