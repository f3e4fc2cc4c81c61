// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor: the same measurements as calcora_bench on bare Qt widgets, an MDI frame with one
// child of as many labels as the Calcora window measured. What Qt itself costs, so that each
// figure of Calcora can be read as a ratio to it.
//   calcora_floor startup <labels>            a splash of two labels, then the frame with one child
//   calcora_floor measure <form:controls:w:h>...
//   calcora_floor soak N <form:controls:w:h>...
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <string>

#include "measure.h"

using bench::figure;
using bench::untilPainted;

namespace {

// Builds bare Qt windows and prints their timings and memory as figure lines, under names that
// calcora_bench prints too. main picks one of three modes; measure and soak first turn their
// arguments into ChildShape records, whose label count and size shape the MDI children. Times come
// from untilPainted or, at start-up, from FirstPaint. Both watch the events of the whole
// application while the mode itself turns the event loop, so exec() is not called. Between timed
// steps settle() drains deferred deletes and repaints, which keeps the leftovers of one step out
// of the time of the next.
constexpr int kRepeats = 15;

struct ChildShape {
    QString form;
    int controls;
    QSize size;
};

// Reads the arguments from index `first` on: "Util:12:300:200" becomes form Util with 12 labels at
// 300 by 200. An argument without exactly four parts is skipped silently, and a part that is not a
// number reads as 0.
std::vector<ChildShape> shapesFrom(int argc, char** argv, int first) {
    std::vector<ChildShape> out;
    for (int i = first; i < argc; ++i) {
        const QStringList p = QString(argv[i]).split(':');
        if (p.size() == 4) out.push_back({p[0], p[1].toInt(), QSize(p[2].toInt(), p[3].toInt())});
    }
    return out;
}

// A child of `labels` labels in rows, with a text box and a button on top.
QWidget* makeChild(int labels, QLineEdit** box = nullptr, QPushButton** button = nullptr) {
    auto* w = new QWidget;
    auto* edit = new QLineEdit(w);
    edit->setGeometry(0, 0, 80, 20);
    auto* press = new QPushButton("OK", w);
    press->setGeometry(90, 0, 60, 20);
    for (int i = 0; i < labels; ++i) {
        auto* l = new QLabel(QString("Label %1").arg(i), w);
        // Columns of 20 labels, filled downwards: label 45 is in column 2, row 5, so at x = 10 +
        // 240 = 250 and y = 24 + 85 = 109.
        l->setGeometry(10 + (i / 20) * 120, 24 + (i % 20) * 17, 115, 17);
    }
    // The widgets belong to `w`, so these pointers are good only as long as the child lives.
    if (box) *box = edit;
    if (button) *button = press;
    return w;
}

QMdiSubWindow* openChild(QMdiArea* area, const ChildShape& shape) {
    QMdiSubWindow* sub = area->addSubWindow(makeChild(shape.controls));
    // Closing deletes the window and the child in it through a deferred delete, so the returned
    // pointer must not be used after the settle() that follows close().
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->resize(shape.size);
    sub->show();
    return sub;
}

// Sets every label of the child to a new text, as a computation would.
void fillLabels(QWidget* child, const QString& text) {
    int i = 0;
    // Label n gets n times the number, so "7" gives 7, 14, 21 and so on. An empty text reads as 0
    // and sets every label to "0".
    for (QLabel* l : child->findChildren<QLabel*>()) l->setText(QString::number(text.toDouble() * ++i, 'g', 15));
}

// The time since the start at which a widget of `window` is first painted: when its paint event
// comes, as calcora_bench notes Calcora's splash and frame.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    double at = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter sees the events of all objects, hence the type test before the cast. window()
        // leads from a nested widget up to its top-level window, so a paint of a child counts too.
        // Once `at` is set, later paints leave it alone.
        if (at < 0 && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_)
            at = bench::sinceStartMs();
        return false;
    }

private:
    QWidget* window_;
};

int startupMode(int labels) {
    double splashPainted = -1, framePainted = -1;
    auto* splash = new QWidget;
    new QLabel("Floor", splash);
    (new QLabel("Version 1.0", splash))->move(0, 40);
    splash->resize(285, 151);
    {
        FirstPaint watch(splash);
        splash->show();
        while (watch.at < 0) QApplication::processEvents();
        splashPainted = watch.at;
    }
    auto* frame = new QMainWindow;
    auto* area = new QMdiArea;
    frame->setCentralWidget(area);
    // Added before the frame is shown, the child appears together with it and needs no show() of
    // its own, unlike those openChild adds to a visible area.
    area->addSubWindow(makeChild(labels))->resize(113, 84);
    {
        FirstPaint watch(frame);
        // As big as Calcora's frame, which fills the screen also where no window manager maximises it.
        if (QScreen* screen = QGuiApplication::primaryScreen()) frame->setGeometry(screen->availableGeometry());
        frame->showMaximized();
        // The splash goes only after the frame has been shown, and before the resident memory is
        // read below.
        delete splash;
        while (watch.at < 0) QApplication::processEvents();
        framePainted = watch.at;
    }
    bench::settle();
    figure("startup_splash_ms", splashPainted);
    figure("startup_frame_ms", framePainted);
    figure("rss_kib", bench::rssKiB());
    delete frame;
    return 0;
}

double keystrokes(QLineEdit* box, QWidget* shows) {
    std::vector<double> times;
    box->setFocus();
    // 60 keystrokes that alternate between typing 7 and deleting it, so the text changes each time
    // and never grows beyond one character.
    for (int i = 0; i < 4 * kRepeats; ++i) {
        bench::settle();
        const Qt::Key key = i % 2 ? Qt::Key_Backspace : Qt::Key_7;
        times.push_back(untilPainted(shows, [&] { QTest::keyClick(box, key); }));
    }
    return bench::median(times);
}

// Gives the first shape of that form, or null if the arguments named none. The pointer leads into
// `shapes` and is valid only while that vector is unchanged.
const ChildShape* find(const std::vector<ChildShape>& shapes, const char* form) {
    for (const ChildShape& s : shapes)
        if (s.form == form) return &s;
    return nullptr;
}

// The floor of the element card: a window that draws the lines it was given on a click.
class Card : public QWidget {
public:
    QStringList lines;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        int y = 0;
        // y is raised before drawing, so the baselines are at 13, 26, 39 and so on; the eleven
        // lines of the card end at 143.
        for (const QString& l : lines) p.drawText(0, y += 13, l);
    }
};

int measureMode(const std::vector<ChildShape>& shapes) {
    auto* frame = new QMainWindow;
    auto* area = new QMdiArea;
    frame->setCentralWidget(area);
    frame->showMaximized();
    bench::settle();
    for (const ChildShape& shape : shapes) {
        std::vector<double> times;
        for (int i = 0; i < kRepeats; ++i) {
            QMdiSubWindow* sub = nullptr;
            times.push_back(untilPainted(frame, [&] { sub = openChild(area, shape); }));
            // Closing and its deferred delete stay outside the timed part; only making, showing
            // and painting the child is measured.
            sub->close();
            bench::settle();
        }
        // Of the 15 sorted times the median is the one at index 7.
        figure("open_" + shape.form + "_ms", bench::median(times));
    }
    for (const auto& [key, form] : {std::pair{"key_util_ms", "Util"}, {"key_temp_ms", "Temp"}}) {
        const ChildShape* shape = find(shapes, form);
        QLineEdit* box = nullptr;
        QWidget* child = makeChild(shape ? shape->controls : 20, &box);
        // With the child as context object, the connection ends when the child is deleted.
        QObject::connect(box, &QLineEdit::textChanged, child, [child](const QString& t) { fillLabels(child, t); });
        QMdiSubWindow* sub = area->addSubWindow(child);
        sub->resize(shape ? shape->size : QSize(300, 300));
        sub->show();
        figure(key, keystrokes(box, child));
        sub->close();
        bench::settle();
    }
    {
        const ChildShape* shape = find(shapes, "Linear");
        QPushButton* ok = nullptr;
        QWidget* child = makeChild(shape ? shape->controls : 40, nullptr, &ok);
        QObject::connect(ok, &QPushButton::clicked, child, [child] { fillLabels(child, "1"); });
        QMdiSubWindow* sub = area->addSubWindow(child);
        sub->resize(shape ? shape->size : QSize(300, 300));
        sub->show();
        std::vector<double> times;
        for (int i = 0; i < kRepeats; ++i) {
            // Puts the labels back to "0" so that the click, which writes 1, 2, 3 and so on, has
            // new texts to paint. The settle() after it uses up this repaint, which would
            // otherwise end the timed wait early.
            fillLabels(child, "0");
            bench::settle();
            times.push_back(untilPainted(child, [&] { QTest::mouseClick(ok, Qt::LeftButton); }));
        }
        figure("entry_ok_ms", bench::median(times));
        sub->close();
        bench::settle();
    }
    {
        auto* card = new Card;
        card->resize(280, 295);
        auto* button = new QPushButton("H");
        QObject::connect(button, &QPushButton::clicked, card, [card] {
            card->show();
            card->lines = QStringList(11, "Element Name: Hydrogen");
            // On the second and later clicks the card is already visible and show() paints
            // nothing, so this request is what brings the paint event that untilPainted waits for.
            card->update();
        });
        std::vector<double> first, second, later;
        for (int i = 0; i < kRepeats; ++i) {
            // Hiding the card makes the first click of each round pay for showing it again; the
            // second click finds it open and only repaints.
            card->hide();
            bench::settle();
            first.push_back(untilPainted(card, [&] { button->click(); }));
            bench::settle();
            second.push_back(untilPainted(card, [&] { button->click(); }));
        }
        // No events are processed between these clicks, so their update requests merge; the
        // settle() at the head of the next loop paints them before timing starts.
        for (int i = 0; i < 1000; ++i) button->click();
        for (int i = 0; i < kRepeats; ++i) {
            bench::settle();
            later.push_back(untilPainted(card, [&] { button->click(); }));
        }
        figure("card_click_first_ms", bench::median(first));
        figure("card_click_second_ms", bench::median(second));
        figure("card_click_after_1000_ms", bench::median(later));
        // Neither the button nor the card has a parent, so both are deleted by hand.
        delete button;
        delete card;
    }
    delete frame;
    return 0;
}

int soakMode(int cycles, const std::vector<ChildShape>& shapes) {
    auto* frame = new QMainWindow;
    auto* area = new QMdiArea;
    frame->setCentralWidget(area);
    frame->showMaximized();
    bench::settle();
    long rss1 = 0, heap1 = 0;
    for (int c = 1; c <= cycles; ++c) {
        std::vector<QMdiSubWindow*> open;
        for (const ChildShape& shape : shapes) {
            open.push_back(openChild(area, shape));
            if (shape.form == "Per") open.back()->showMaximized();  // as Calcora opens it
        }
        bench::settle();
        // All children are open at once before the first is closed, so a cycle reaches the memory
        // of the full set.
        for (QMdiSubWindow* sub : open) sub->close();
        bench::settle();
        // The first cycle fills caches and loads what Qt needs once, so it is the baseline, and
        // growth is spread over the cycles after it: 1000 cycles divide by 999.
        if (c == 1) rss1 = bench::rssKiB(), heap1 = bench::heapBytes();
    }
    figure("soak_cycles", cycles);
    figure("soak_rss_after_first_kib", rss1);
    figure("soak_rss_growth_per_cycle_kib", double(bench::rssKiB() - rss1) / (cycles - 1));
    figure("soak_heap_after_first_bytes", heap1);
    figure("soak_heap_growth_per_cycle_bytes", double(bench::heapBytes() - heap1) / (cycles - 1));
    delete frame;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (qEnvironmentVariableIsSet("BENCH_PIXMAP_LIMIT"))
        QPixmapCache::setCacheLimit(qEnvironmentVariableIntValue("BENCH_PIXMAP_LIMIT"));
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "startup") return startupMode(argc > 2 ? std::atoi(argv[2]) : 4);
    if (mode == "measure") return measureMode(shapesFrom(argc, argv, 2));
    // The shapes start one argument later than for measure, because the cycle count comes first.
    if (mode == "soak") return soakMode(argc > 2 ? std::atoi(argv[2]) : 1000, shapesFrom(argc, argv, 3));
    std::fprintf(stderr, "usage: calcora_floor startup [labels] | measure <form:controls:w:h>... | soak N <...>\n");
    return 2;
}
