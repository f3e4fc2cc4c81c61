// Calcora: the application object, then the splash, which opens the frame.
#include <QApplication>

#include "allwindows.h"
#include "shell/frame.h"
#include "shell/nosettings.h"
#include "shell/splash.h"

int main(int argc, char** argv) {
    calcora::keepSettingsForThisRunOnly();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Calcora");
    QApplication::setQuitOnLastWindowClosed(false);  // the frame and Exit end the program
    calcora::registerAllWindows();
    calcora::MainFrame* frame = calcora::startUp();
    const int code = QApplication::exec();
    delete frame;
    return code;
}
