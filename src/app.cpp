// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Calcora: the command-line options and the display, then the application object and the splash, which opens
// the frame.
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "allwindows.h"
#include "shell/forms/icon.h"
#include "shell/system/desktopzoom.h"
#include "shell/system/endsignals.h"
#include "shell/system/nosettings.h"
#include "shell/windows/frame.h"
#include "shell/windows/session.h"
#include "start/splash.h"

namespace {

// --help and --version print and end the program; any other argument is an error (status 2).
// Started without arguments the program goes on to its window. Needs no display.
std::optional<int> answerArguments(int argc, char** argv) {
    if (argc <= 1) return std::nullopt;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Calcora");
    QCoreApplication::setApplicationVersion(CALCORA_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A reference and calculator for school mathematics and science: number functions, unit conversions,\n"
        "formula calculators and a periodic table. Started without options it opens its window.");
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // -platform is one unknown option
    const QCommandLineOption help({"h", "help"}, "Displays this help and ends.");
    const QCommandLineOption version({"v", "version"}, "Displays the version and ends.");
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "calcora: %s Try 'calcora --help'.\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("Calcora %s\n", CALCORA_VERSION);
        return 0;
    }
    std::fprintf(stderr, "calcora: unexpected argument '%s'. Try 'calcora --help'.\n",
                 qPrintable(parser.positionalArguments().value(0)));
    return 2;
}

// Qt would abort without a display to connect to. Of the platforms QT_QPA_PLATFORM names (tried in
// turn), xcb needs DISPLAY and wayland WAYLAND_DISPLAY; any other (offscreen, vnc, ...) is left to Qt.
bool hasDisplay() {
    const auto given = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    };
    const bool x11 = given("DISPLAY"), wayland = given("WAYLAND_DISPLAY");
    const char* platforms = std::getenv("QT_QPA_PLATFORM");
    if (!platforms || !*platforms) return x11 || wayland;
    std::istringstream list(platforms);
    for (std::string platform; std::getline(list, platform, ';');) {
        platform = platform.substr(0, platform.find(':'));  // without its options
        if (platform == "xcb") {
            if (x11) return true;
        } else if (platform.starts_with("wayland")) {
            if (wayland) return true;
        } else {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> code = answerArguments(argc, argv)) return *code;
    if (!hasDisplay()) {
        std::fputs(
            "calcora: there is no display to show Calcora on; start it from the menu or a terminal of a "
            "desktop session.\n",
            stderr);
        return 1;
    }
    calcora::catchEndSignals();
    calcora::keepSettingsForThisRunOnly();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Calcora");
    QGuiApplication::setDesktopFileName("org.calcora.Calcora");  // the installed desktop entry's id
    QApplication::setQuitOnLastWindowClosed(false);              // the frame and Exit end the program
    calcora::quitOnEndSignals();
    calcora::Session session;
    session.setZoom(calcora::desktopZoom());  // the forms follow the desktop's font size
    // The windows are registered while the splash shows: only the frame, after the pause, opens them.
    calcora::MainFrame* frame = calcora::startUp(session, calcora::kSplashPauseMs,
                                                 [&session] { calcora::registerAllWindows(session); });
    // Also on the desktop's own dialogs; set once the splash has been painted, which shows without
    // an icon until then.
    QApplication::setWindowIcon(calcora::calcoraIcon());
    // A signal during the splash ends the program before its main loop runs.
    const int code = calcora::endSignal() ? 0 : QApplication::exec();
    delete frame;
    if (const int signal = calcora::endSignal()) {
        calcora::removeSettingsOfThisRun();
        calcora::endBySignal(signal);
    }
    return code;
}
