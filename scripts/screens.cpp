// Saves a picture of the screen with each named window open: calcora_screens <folder> <Form>...
// "A+B" opens several windows in one picture; "Per:Command1" then clicks that control.
// Used by scripts/screenshot.sh under a virtual display, to look at the windows as a person sees them.
#include <QAbstractButton>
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
        for (const QString& item : QString(argv[i]).split('+')) {
            const QStringList parts = item.split(':');
            calcora::ChildWindow* w = calcora::openWindow(parts[0].toStdString());
            if (w && parts.size() > 1)
                if (auto* b = w->findChild<QAbstractButton*>(parts[1])) b->click();
        }
        for (int k = 0; k < 20; ++k) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + QString(argv[i]).replace('+', '_').replace(':', '-') + ".png");
        delete frame;
    }
    return 0;
}
