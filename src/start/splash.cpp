// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up sequence.
#include "start/splash.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "shell/core/handles.h"
#include "shell/forms/form.h"
#include "shell/windows/frame.h"
#include "shell/windows/session.h"

namespace calcora {
namespace {

// The splash's controls: the program's name and its version.
struct SplashControls : Controls<SplashControls> {
    static constexpr std::string_view form = "Form1";
    static constexpr Label name{"Label1"};
    static constexpr Label version{"Label2"};
};
using C = SplashControls;

// Client area 4275 x 2265 at (2160, 2205) on the screen; the outer width becomes 4395.
FormDef splashForm() {
    return {
        .name = std::string(C::form),
        .caption = "Calcora 1.0",
        .width = 4395,
        .height = 2265,
        .menus = Menus::None,
        .controls =
            {
                control(C::name, "Calcora", 720, 0, 2775, 615, Flag::None, {"Arial", 24}),
                control(C::version, "                Version 1.0", 0, 600, 3975, 375, Flag::None, {"Arial", 13.5}),
            },
    };
}

// Notes when the splash has been painted: under a window manager that is some time
// after it was shown, once the manager has mapped and exposed it. `changed` runs when it has
// been painted or hidden.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* splash) : QObject(splash) { splash->installEventFilter(this); }
    bool painted = false;
    std::function<void()> changed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        if ((event->type() == QEvent::Paint || event->type() == QEvent::Hide) && changed) changed();
        return QObject::eventFilter(watched, event);
    }
};

// A splash that is never exposed (a hidden or unmapped window) holds up the start no longer than this.
constexpr int kLongestWaitForPaintMs = 5000;

// The pause: an event loop of its own in which the splash's own events (its mapping, exposure
// and painting) go on being processed while the user's input waits. It lasts at least pauseMs
// and until the splash has been painted, or until the splash was closed. It ends after the
// events already posted (a repaint asked for), as a pause of no length does too. `first` is its
// first work, done within its time.
void pause(const QPointer<Form>& splash, PaintWatch* watch, int pauseMs, const std::function<void()>& first) {
    QEventLoop loop;
    bool over = false, ending = false;
    const auto end = [&] {
        if (ending) return;
        ending = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    };
    const auto check = [&] {
        if (!splash || !splash->isVisible() || (over && watch->painted)) end();  // or closed from its title bar
    };
    watch->changed = check;
    if (splash) QObject::connect(splash.data(), &QObject::destroyed, &loop, end);
    QMetaObject::invokeMethod(&loop, first, Qt::QueuedConnection);
    QTimer::singleShot(pauseMs, &loop, [&] {
        over = true;
        check();
    });
    QTimer::singleShot(std::max(pauseMs, kLongestWaitForPaintMs), &loop, end);
    check();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (splash) watch->changed = nullptr;
}

}  // namespace

MainFrame* startUp(Session& session, int pauseMs, const std::function<void()>& duringPause) {
    QPointer<Form> splash = new Form(splashForm());
    splash->setAttribute(Qt::WA_DeleteOnClose);
    auto* watch = new PaintWatch(splash);
    splash->setZoom(session.zoom());
    splash->resize(splash->pixels(4275), splash->pixels(2265));
    splash->move(splash->pixels(2160), splash->pixels(2205));
    // The splash is painted first; its icon (handed to the desktop in every size) and the hourglass
    // pointer (read from the cursor theme) each take a moment, so they follow at once, as the
    // pause's first work, within its time.
    const QIcon icon = splash->windowIcon();
    splash->setWindowIcon(QIcon());
    splash->show();
    // The outer width is the client width plus the border the desktop gives the window.
    const int border = splash->frameGeometry().width() - splash->width();
    splash->resize(splash->pixels(splash->def().width) - border, splash->height());
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    pause(splash, watch, pauseMs, [&] {
        if (splash) {
            splash->setWindowIcon(icon);
            splash->setCursor(Qt::WaitCursor);
        }
        if (duringPause) duringPause();
    });

    auto* frame = new MainFrame(session);
    if (QScreen* screen = QGuiApplication::primaryScreen()) frame->setGeometry(screen->availableGeometry());
    frame->showMaximized();
    if (splash) {
        splash->unsetCursor();
        splash->close();
    }
    return frame;
}

}  // namespace calcora
