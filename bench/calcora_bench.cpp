// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a Calcora user waits for, measured in the program's own windows:
//   calcora_bench startup   start-up to the painted splash and to the painted frame, resident memory
//   calcora_bench measure   opening each window, keystrokes, a value-entry OK, element clicks
//   calcora_bench soak N    N cycles of opening and closing every window: memory after each
// BENCH_PIXMAP_LIMIT sets the size of Qt's pixmap cache in KiB (0: kept empty), to tell its
// growth from any other. Prints "figure <name> <value>" lines (and "window <form> <controls> <width> <height>" for the
// floor program, which measures the same on bare Qt widgets). Run by bench/run.sh.
#include <QAbstractButton>
#include <QLineEdit>
#include <QPixmapCache>
#include <QRadioButton>
#include <QTest>
#include <string>

#include "allwindows.h"
#include "elements/n.h"
#include "measure.h"
#include "shell/system/desktopzoom.h"
#include "shell/system/nosettings.h"
#include "shell/windows/frame.h"
#include "shell/windows/session.h"
#include "start/splash.h"

using namespace calcora;
using bench::figure;
using bench::untilPainted;

namespace {

constexpr int kRepeats = 15;

void closeAll(const Session& session) {
    for (const std::string& name : session.registeredForms())
        if (ChildWindow* w = session.findWindow(name)) w->closeWindow();
    bench::settle();
}

int startupMode() {
    double splashPainted = -1, framePainted = -1;
    class FirstPaints : public QObject {
    public:
        double* splash;
        double* frame;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint && o->isWidgetType()) {
                auto* w = static_cast<QWidget*>(o)->window();
                if (*splash < 0 && w->objectName() == "Form1") *splash = bench::sinceStartMs();
                if (*frame < 0 && qobject_cast<MainFrame*>(w)) *frame = bench::sinceStartMs();
            }
            return false;
        }
    } watch;
    watch.splash = &splashPainted;
    watch.frame = &framePainted;
    qApp->installEventFilter(&watch);
    Session session;
    session.setZoom(desktopZoom());
    MainFrame* frame = startUp(session, kSplashPauseMs, [&session] { registerAllWindows(session); });  // as main does
    while (framePainted < 0) QApplication::processEvents();
    qApp->removeEventFilter(&watch);
    bench::settle();
    figure("startup_splash_ms", splashPainted);
    figure("startup_frame_ms", framePainted);
    figure("startup_pause_ms", kSplashPauseMs);
    figure("rss_kib", bench::rssKiB());
    delete frame;
    return 0;
}

void measureOpening(MainFrame* frame) {
    Session& session = frame->session();
    for (const std::string& name : session.registeredForms()) {
        closeAll(session);
        std::vector<double> times;
        int controls = 0;
        QSize size;
        for (int i = 0; i < kRepeats; ++i) {
            times.push_back(untilPainted(frame, [&] { session.openWindow(name); }));
            ChildWindow* w = session.findWindow(name);
            controls = static_cast<int>(w->def().controls.size());
            size = w->subWindow() ? w->subWindow()->size() : w->size();
            w->closeWindow();
            bench::settle();
        }
        std::printf("window %s %d %d %d\n", name.c_str(), controls, size.width(), size.height());
        figure(QString("open_%1_ms").arg(QString::fromStdString(name)), bench::median(times));
    }
}

// Keystrokes in a text box, each timed until the window showing the result is painted.
double keystrokes(QLineEdit* box, QWidget* shows, const std::function<void()>& before = {}) {
    std::vector<double> times;
    box->setFocus();
    for (int i = 0; i < 4 * kRepeats; ++i) {
        if (before) before();
        bench::settle();
        const Qt::Key key = i % 2 ? Qt::Key_Backspace : Qt::Key_7;
        times.push_back(untilPainted(shows, [&] { QTest::keyClick(box, key); }));
    }
    return bench::median(times);
}

void measureInput(MainFrame* frame) {
    Session& session = frame->session();
    closeAll(session);
    ChildWindow* util = session.openWindow("Util");
    figure("key_util_ms", keystrokes(util->textBox("Text1"), util));
    closeAll(session);

    ChildWindow* temp = session.openWindow("Temp");
    ChildWindow* entry = session.openWindow("Temp1");
    // Each keystroke in the entry empties the three values the Temperature/Energy window shows.
    figure("key_temp_ms", keystrokes(entry->textBox("Text1"), temp, [temp] {
               for (const char* label : {"Label5", "Label7", "Label6"}) temp->setCaption(label, QString("98.6"));
           }));
    closeAll(session);

    ChildWindow* linear = session.openWindow("Linear");
    std::vector<double> times;
    for (int i = 0; i < kRepeats; ++i) {
        ChildWindow* dialog = session.openWindow("Linear1");
        dialog->textBox("Text1")->setText(QString::number(i + 1));
        dialog->findChildren<QRadioButton*>().value(i % 17)->setChecked(true);
        bench::settle();
        times.push_back(untilPainted(linear, [&] { QTest::mouseClick(dialog->button("Command2"), Qt::LeftButton); }));
        bench::settle();
    }
    figure("entry_ok_ms", bench::median(times));
    closeAll(session);
}

void measureCard(MainFrame* frame) {
    Session& session = frame->session();
    ChildWindow* per = session.openWindow("Per");
    QAbstractButton* hydrogen = per->button("Command1");
    std::vector<double> first, second, later;
    for (int i = 0; i < kRepeats; ++i) {
        ElementCard* card = loadedCard(session);
        first.push_back(untilPainted(card, [&] { QTest::mouseClick(hydrogen, Qt::LeftButton); }));
        bench::settle();
        second.push_back(untilPainted(card, [&] { QTest::mouseClick(hydrogen, Qt::LeftButton); }));
        QTest::mouseClick(card->button("Command1"), Qt::LeftButton);  // a fresh card
        bench::settle();
    }
    for (int i = 0; i < 1000; ++i) QTest::mouseClick(hydrogen, Qt::LeftButton);
    bench::settle();
    ElementCard* card = loadedCard(session);
    for (int i = 0; i < kRepeats; ++i) {
        bench::settle();
        later.push_back(untilPainted(card, [&] { QTest::mouseClick(hydrogen, Qt::LeftButton); }));
    }
    figure("card_click_first_ms", bench::median(first));
    figure("card_click_second_ms", bench::median(second));
    figure("card_click_after_1000_ms", bench::median(later));
    closeAll(session);
    session.unloadCard();
}

int measureMode() {
    Session session;
    registerAllWindows(session);
    auto* frame = new MainFrame(session);
    frame->showMaximized();
    bench::settle();
    measureOpening(frame);
    measureInput(frame);
    measureCard(frame);
    delete frame;
    return 0;
}

int soakMode(int cycles) {
    Session session;
    registerAllWindows(session);
    auto* frame = new MainFrame(session);
    frame->showMaximized();
    bench::settle();
    // BENCH_SOAK_WINDOWS=Util,Per soaks those windows alone (to find which of them grows).
    std::vector<std::string> names = session.registeredForms();
    if (const QString only = qEnvironmentVariable("BENCH_SOAK_WINDOWS"); !only.isEmpty()) {
        names.clear();
        for (const QString& n : only.split(',')) names.push_back(n.toStdString());
    }
    long rss1 = 0, heap1 = 0;
    for (int c = 1; c <= cycles; ++c) {
        for (const std::string& name : names) session.openWindow(name);
        bench::settle();
        closeAll(session);
        bench::settle();
        if (c == 1) rss1 = bench::rssKiB(), heap1 = bench::heapBytes();
        if (c == 1 || c % 100 == 0)
            std::printf("cycle %d rss_kib %ld heap_bytes %ld\n", c, bench::rssKiB(), bench::heapBytes());
    }
    figure("soak_cycles", cycles);
    figure("soak_rss_after_first_kib", rss1);
    figure("soak_rss_growth_per_cycle_kib", double(bench::rssKiB() - rss1) / (cycles - 1));
    figure("soak_heap_after_first_bytes", heap1);
    figure("soak_heap_growth_per_cycle_bytes", double(bench::heapBytes() - heap1) / (cycles - 1));
    // For a heap profiler: end here, so that what the cycles left behind shows as not freed.
    if (qEnvironmentVariableIsSet("BENCH_KEEP_HEAP")) std::_Exit(0);
    delete frame;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    keepSettingsForThisRunOnly();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (qEnvironmentVariableIsSet("BENCH_PIXMAP_LIMIT"))
        QPixmapCache::setCacheLimit(qEnvironmentVariableIntValue("BENCH_PIXMAP_LIMIT"));
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "startup") return startupMode();
    if (mode == "measure") return measureMode();
    if (mode == "soak") return soakMode(argc > 2 ? std::atoi(argv[2]) : 1000);
    std::fprintf(stderr, "usage: calcora_bench startup | measure | soak [cycles]\n");
    return 2;
}
