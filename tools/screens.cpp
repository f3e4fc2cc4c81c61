// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves pictures of the screen with windows open, as a person sees them. Used by
// scripts/screenshot.sh under a virtual display.
//   calcora_screens <folder> <Form>...        one picture per argument: "A+B" opens several
//                                             windows, "Per:Command1" then clicks that control
//   calcora_screens --script <file> <folder> [<look>]  one picture per line of the file:
//       name | what it shows | step | step ...
//     a step is "Form" (open it or bring it forward), "Form:Control" (click it), "Form:Control a b"
//     (click it and answer its input boxes with a, then b) or "Form:Text1 text" (type into a text
//     box); the step "zoom=200" sets the program's zoom (each picture starts at the desktop font's); the step
//     "splash" takes the picture of the splash instead. Lines starting with # are notes.
//     A line whose first step is "look=<look>" is pictured only when that look is asked for (the
//     desktop's palette, style or scale, which scripts/screenshot.sh sets up; "high-contrast" and
//     "high-contrast-light", white on black and black on white, this program sets itself); without a
//     look, only the lines without one.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <deque>

#include "allwindows.h"
#include "shell/output/dialogs.h"
#include "shell/system/desktopzoom.h"
#include "shell/windows/frame.h"
#include "shell/windows/session.h"
#include "start/splash.h"
#include "support/palettes.h"

namespace {

// Input boxes answered from a queue; everything else goes to the real dialogs.
class AnsweringDialogs : public calcora::Dialogs {
public:
    std::deque<QString> answers;

    QString inputBox(QWidget*, const QString&, const QString&, const QString&) override {
        if (answers.empty()) return {};
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&) override { return std::nullopt; }
    std::optional<calcora::PrintTarget> printDialog(QWidget*, const QString&) override { return std::nullopt; }
    void message(QWidget*, const QString&, const QString&) override {}
};

// Lets the window manager map, place and paint what was opened.
void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->clear();
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

void click(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->click();
    const QPointF at = QRectF(w->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// One step: "Form", "Form:Control", "Form:Control answer..." or "Form:Text1 text".
void run(calcora::Session& session, AnsweringDialogs& answering, const QString& step) {
    QStringList words = step.split(' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) return;
    if (words[0].startsWith("zoom=")) {  // the program's zoom, in per cent
        session.setZoom(words[0].mid(5).toInt());
        return settle(100);
    }
    const QStringList target = words.takeFirst().split(':');
    calcora::ChildWindow* w = session.openWindow(target[0].toStdString());
    if (!w) {
        qWarning("no window %s", qPrintable(target[0]));
        return;
    }
    settle(50);
    if (target.size() < 2) return;
    QWidget* control = w->findChild<QWidget*>(target[1]);
    if (!control) {
        qWarning("no control %s", qPrintable(step));
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return typeInto(edit, words.join(' '));
    answering.answers.assign(words.begin(), words.end());
    click(control);
    answering.answers.clear();
}

QImage screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

// The screen from its top-left corner to just beyond the windows open in the frame and
// the windows of their own (the element card): the frame's title and menu bar included.
QImage windowsOnScreen(calcora::MainFrame* frame) {
    QRect shown(0, 0, 1, 1);
    for (QMdiSubWindow* sub : frame->area()->subWindowList())
        if (sub->isVisible()) shown |= QRect(sub->mapToGlobal(QPoint(0, 0)), sub->size());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != frame && w->isVisible() && !w->inherits("QMenu")) shown |= w->frameGeometry();
    const QImage all = screen();
    // The screen's image counts device pixels: a scaled desktop has more of them than pixels.
    const qreal scale = all.devicePixelRatio();
    const QRect wanted(0, 0, std::max(shown.right() + 13, 320), std::max(shown.bottom() + 13, 240));
    return all.copy(QRectF(QPointF(0, 0), QSizeF(wanted.size()) * scale).toAlignedRect() & all.rect());
}

void picture(calcora::Session& session, AnsweringDialogs& answering, const QString& file, const QStringList& steps) {
    if (steps.size() == 1 && steps[0] == "splash") {
        calcora::MainFrame* frame = calcora::startUp(session, 0, [&] {
            settle(700);
            QRect splash;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "Form1") splash = w->frameGeometry();
            const QImage all = screen();
            const QRectF around = QRectF(splash.adjusted(-12, -12, 12, 12));
            const qreal scale = all.devicePixelRatio();
            all.copy(QRectF(around.topLeft() * scale, around.size() * scale).toAlignedRect() & all.rect()).save(file);
        });
        delete frame;
        return;
    }
    auto* frame = new calcora::MainFrame(session);
    frame->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    frame->showMaximized();
    settle(300);
    for (const QString& step : steps) run(session, answering, step);
    settle(700);
    windowsOnScreen(frame).save(file);
    delete frame;
    session.setZoom(calcora::desktopZoom());
    settle(100);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    AnsweringDialogs answering;
    calcora::Session session(&answering);
    session.setZoom(calcora::desktopZoom());  // as the program starts: at the desktop font's zoom
    calcora::registerAllWindows(session);
    const QStringList args = QApplication::arguments();
    if (args.size() >= 4 && args[1] == "--script") {
        const QString look = args.size() >= 5 ? args[4] : QString();
        // The high-contrast looks: the palettes of the desktops' high-contrast themes.
        if (look == "high-contrast") QApplication::setPalette(calcora::testing::whiteOnBlackPalette());
        if (look == "high-contrast-light") QApplication::setPalette(calcora::testing::blackOnWhitePalette());
        QFile file(args[2]);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qWarning("cannot read %s", qPrintable(args[2]));
            return 1;
        }
        const QString folder = args[3];
        QDir().mkpath(folder);
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.isEmpty() || line.startsWith('#')) continue;
            QStringList fields = line.split('|');
            for (QString& f : fields) f = f.trimmed();
            if (fields.size() < 3) continue;
            QStringList steps = fields.mid(2);
            const QString lineLook = steps[0].startsWith("look=") ? steps.takeFirst().mid(5) : QString();
            if (lineLook != look || steps.isEmpty()) continue;
            picture(session, answering, folder + "/" + fields[0] + ".png", steps);
        }
        return 0;
    }
    const QString folder = args.size() > 1 ? args[1] : ".";
    QDir().mkpath(folder);
    for (int i = 2; i < args.size(); ++i) {
        const QStringList steps = args[i].split('+');
        picture(session, answering, folder + "/" + QString(args[i]).replace('+', '_').replace(':', '-') + ".png",
                steps);
    }
    return 0;
}
