// Saves a picture of the frame with each named window open: calcora_screens <folder> <Form>...
// Used by scripts/screenshot.sh under a virtual display, to look at the windows as a person sees them.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QThread>

#include "allwindows.h"
#include "shell/frame.h"
#include "shell/windows.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    calcora::registerAllWindows();
    const QString folder = argc > 1 ? argv[1] : ".";
    QDir().mkpath(folder);
    for (int i = 2; i < argc; ++i) {
        auto* frame = new calcora::MainFrame;
        frame->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        frame->showMaximized();
        // "A+B" opens several windows in one picture.
        for (const QString& form : QString(argv[i]).split('+')) calcora::openWindow(form.toStdString());
        for (int k = 0; k < 20; ++k) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        frame->grab().save(folder + "/" + QString(argv[i]).replace('+', '_') + ".png");
        delete frame;
    }
    return 0;
}
