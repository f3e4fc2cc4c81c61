// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the Calcora benchmark and its bare Qt floor share: clocks, the wait for a window's
// paint, resident memory and heap, and the lines both print ("figure <name> <value>").
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <vector>

namespace bench {

// Nanoseconds of the wall clock: the script notes the same clock just before it starts a program.
inline long long wallNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Milliseconds since the script started this program (BENCH_T0, wall-clock nanoseconds).
inline double sinceStartMs() { return (wallNs() - qEnvironmentVariable("BENCH_T0").toLongLong()) / 1e6; }

inline long rssKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

inline long heapBytes() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long>(m.uordblks + m.hblkhd);
}

// Notes a paint of a widget or of anything inside it.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* root) : root_(root) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w == root_ || root_->isAncestorOf(w)) painted = true;
        }
        return false;
    }

private:
    QWidget* root_;
};

// Runs `action` and the events after it until `root` (or a widget in it) has been painted:
// the time the user waits from the input to the new picture, in milliseconds.
inline double untilPainted(QWidget* root, const std::function<void()>& action) {
    PaintWatch watch(root);
    QElapsedTimer clock;
    clock.start();
    action();
    while (!watch.painted && clock.elapsed() < 5000) QApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline void figure(const char* name, double value) {
    std::printf("figure %s %.3f\n", name, value);
    std::fflush(stdout);
}
inline void figure(const QString& name, double value) { figure(name.toUtf8().constData(), value); }

// Lets queued work (deferred deletes, posted layout and paint requests) run out.
inline void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

}  // namespace bench
