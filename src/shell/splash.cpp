// The start-up sequence.
#include "shell/splash.h"

#include <QApplication>
#include <QScreen>
#include <QThread>

#include "shell/form.h"
#include "shell/frame.h"

namespace calcora {
namespace {

// Client area 4275 x 2265 at (2160, 2205) on the screen; the outer width becomes 4395.
const FormDef kSplash{
    .name = "Form1",
    .caption = "Calcora 1.0",
    .width = 4395,
    .height = 2265,
    .menus = Menus::None,
    .controls =
        {
            {Kind::Label, "Label1", "Calcora", 720, 0, 2775, 615, NoFlags, {"Arial", 24}},
            {Kind::Label, "Label2", "                Version 1.0", 0, 600, 3975, 375, NoFlags, {"Arial", 13.5}},
        },
};

}  // namespace

MainFrame* startUp(int pauseMs, const std::function<void()>& duringPause) {
    auto* splash = new Form(kSplash);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->resize(px(4275), px(2265));
    splash->move(px(2160), px(2205));
    splash->show();
    // The outer width is the client width plus the border the desktop gives the window.
    const int border = splash->frameGeometry().width() - splash->width();
    splash->resize(px(kSplash.width) - border, splash->height());
    splash->setCursor(Qt::WaitCursor);
    QApplication::processEvents();

    if (duringPause) duringPause();
    if (pauseMs > 0) QThread::msleep(static_cast<unsigned long>(pauseMs));

    auto* frame = new MainFrame;
    if (QScreen* screen = QGuiApplication::primaryScreen()) frame->setGeometry(screen->availableGeometry());
    frame->showMaximized();
    splash->unsetCursor();
    splash->close();
    return frame;
}

}  // namespace calcora
