// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom: its keys and menu items, every form scaled as a scale factor scales it, and
// every open window put back pixel for pixel at 100 %.
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>

#include "elements/n.h"
#include "shell/core/zoom.h"
#include "shell/forms/focusring.h"
#include "shell/system/desktopzoom.h"
#include "support/fixture.h"

namespace calcora::testing {
namespace {

class Zoom : public UiTest {
protected:
    // What a window is on the screen: its place and size, its controls' places, sizes and
    // fonts, and its picture.
    struct Look {
        QRect place;
        std::vector<std::pair<QRect, qreal>> controls;
        QImage picture;
        bool operator==(const Look&) const = default;
    };
    static Look lookOf(QWidget* place, Form* form) {
        Look look{place->frameGeometry(), {}, form->grab().toImage()};
        for (const ControlDef& c : form->def().controls)
            look.controls.emplace_back(form->control(c.name)->geometry(), form->control(c.name)->font().pointSizeF());
        return look;
    }
    std::map<std::string, Look> looks() {
        QApplication::processEvents();
        std::map<std::string, Look> out;
        for (QMdiSubWindow* sub : frame->area()->subWindowList())
            if (auto* w = qobject_cast<ChildWindow*>(sub->widget()))
                out[w->objectName().toStdString()] = lookOf(sub, w);
        if (auto* card = loadedCard(session)) out["n"] = lookOf(card, card);
        return out;
    }
    // A key pressed where the focus is, as the user presses it.
    void press(QKeySequence keys) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const QKeyCombination k = keys[0];
        QTest::keyClick(focus, k.key(), k.keyboardModifiers());
        QApplication::processEvents();
    }
};

TEST_F(Zoom, TwiceInThenNormalSizePutsEveryWindowBackPixelForPixel) {
    open("Linear");
    open("Area");
    open("Conv1");
    open("Per");                             // opens maximised
    click(find("Per")->button("Command1"));  // the card, with an element printed on it
    QApplication::setActiveWindow(frame);
    find("Per")->button("Command2")->setFocus();
    const auto before = looks();
    ASSERT_EQ(before.size(), 6u);
    press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(session.zoom(), 150);
    const auto zoomed = looks();
    for (const auto& [name, look] : zoomed) {
        SCOPED_TRACE(name);
        const Look& was = before.at(name);
        if (name != "Per") {  // Per stays maximised
            EXPECT_EQ(look.place.size(), was.place.size() * 1.5);
        }
        ASSERT_EQ(look.controls.size(), was.controls.size());
        for (size_t i = 0; i < look.controls.size(); ++i) {
            const QRect r = was.controls[i].first;
            EXPECT_EQ(look.controls[i].first, QRect(QPoint(qRound(r.x() * 1.5), qRound(r.y() * 1.5)), r.size() * 1.5));
            EXPECT_DOUBLE_EQ(look.controls[i].second, was.controls[i].second * 1.5);
        }
    }
    press(QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(session.zoom(), 100);
    const auto after = looks();
    for (const auto& [name, look] : after) {
        SCOPED_TRACE(name);
        EXPECT_EQ(look.place, before.at(name).place);
        EXPECT_EQ(look.controls, before.at(name).controls);
        if (look.picture != before.at(name).picture) {
            QRect diff;
            for (int y = 0; y < look.picture.height(); ++y)
                for (int x = 0; x < look.picture.width(); ++x)
                    if (look.picture.pixel(x, y) != before.at(name).picture.pixel(x, y)) diff |= QRect(x, y, 1, 1);
            ADD_FAILURE() << "pixels differ in " << diff.x() << "," << diff.y() << " " << diff.width() << "x"
                          << diff.height();
        }
    }
}

TEST_F(Zoom, KeysAndMenuItemsGoThroughTheSteps) {
    ChildWindow* util = open("Util");
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 125},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), 150},
        {QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)), 175},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), 150},
        {QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)), 125},
        {QKeySequence(Qt::CTRL | Qt::Key_0), 100},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), 100},
    };
    for (const auto& [k, zoom] : keys) {
        press(k);
        EXPECT_EQ(session.zoom(), zoom) << k.toString().toStdString();
        EXPECT_EQ(util->zoom(), zoom);
    }
    for (int step : kZoomSteps) {
        if (step == 100) continue;
        util->action("mZoomIn")->trigger();
        EXPECT_EQ(session.zoom(), step);
    }
    util->action("mZoomIn")->trigger();
    EXPECT_EQ(session.zoom(), 300);  // the last step
    util->action("mZoomOut")->trigger();
    EXPECT_EQ(session.zoom(), 250);
    util->action("mZoomReset")->trigger();
    EXPECT_EQ(session.zoom(), 100);
    // On the card, which has no menus, the keys work too.
    ElementCard* card = loadCard(session);
    card->show();
    card->activateWindow();
    card->button("Command1")->setFocus();
    press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(session.zoom(), 125);
    EXPECT_EQ(util->zoom(), 125);
}

TEST_F(Zoom, AWindowOpenedAtAZoomHasItsSizesScaled) {
    session.setZoom(200);
    for (const char* form : {"Linear", "Linear1", "Formum", "Price"}) {
        SCOPED_TRACE(form);
        ChildWindow* w = open(form);
        EXPECT_EQ(w->subWindow()->size(), QSize(px(w->def().width) * 2, px(w->def().height) * 2));
        for (const ControlDef& c : w->def().controls)
            EXPECT_EQ(w->control(c.name)->geometry(),
                      QRect(px(c.left) * 2, px(c.top) * 2, px(c.width) * 2, px(c.height) * 2))
                << c.name;
        // The controls keep the room they were laid out in: the client area holds them all.
        const QRect client = w->rect();
        for (const ControlDef& c : w->def().controls) {
            if (c.left + c.width <= w->def().width - 120) {
                EXPECT_TRUE(client.contains(w->control(c.name)->geometry())) << c.name;
            }
        }
    }
    // The main menu window comes back to its own size at the zoom.
    find("Main")->subWindow()->resize(50, 50);
    session.setZoom(100);
    session.setZoom(200);
    frame->area()->setActiveSubWindow(find("Main")->subWindow());
    EXPECT_EQ(find("Main")->subWindow()->size(), QSize(px(1700) * 2, px(1265) * 2));
}

// Ctrl and the wheel: a step a notch, up to zoom in, down to zoom out; a fine wheel's parts of a
// notch add up; without Ctrl the wheel does not zoom.
TEST_F(Zoom, CtrlAndTheWheelZoomANotchAStep) {
    ChildWindow* linear = open("Linear");
    QWidget* over = linear->label("Label28");
    const auto turn = [over](int eighths, Qt::KeyboardModifiers keys) {
        const QPoint at(5, 5);
        QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, keys,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
        QApplication::processEvents();
    };
    turn(120, Qt::ControlModifier);
    EXPECT_EQ(session.zoom(), 125);
    turn(240, Qt::ControlModifier);
    EXPECT_EQ(session.zoom(), 175);
    turn(60, Qt::ControlModifier);
    EXPECT_EQ(session.zoom(), 175);  // half a notch
    turn(60, Qt::ControlModifier);
    EXPECT_EQ(session.zoom(), 200);  // and the other half
    turn(-120, Qt::ControlModifier);
    EXPECT_EQ(session.zoom(), 175);
    turn(-120, Qt::NoModifier);
    EXPECT_EQ(session.zoom(), 175);
}

// Twice the zoom, twice the text: the digits of a table, a panel's answer.
TEST_F(Zoom, TextGrowsWithTheZoom) {
    ChildWindow* linear = open("Linear");
    const int digits = QFontMetrics(linear->label("Label28")->font()).boundingRect("0123456789").height();
    session.setZoom(200);
    const int zoomed = QFontMetrics(linear->label("Label28")->font()).boundingRect("0123456789").height();
    EXPECT_NEAR(zoomed, 2 * digits, 2);
    EXPECT_EQ(focusRingWidth(200), 2 * kFocusRingWidth);
}

// The desktop's general font, as Qt's platform theme hands it over, in points or in pixels.
TEST(DesktopZoom, ALargerDesktopFontStartsTheZoomAtItsStep) {
    const auto points = [](double p) {
        QFont f("Sans Serif");
        f.setPointSizeF(p);
        return f;
    };
    const auto pixels = [](int p) {
        QFont f("Sans Serif");
        f.setPixelSize(p);
        return f;
    };
    // qt6ct with no font chosen hands on fontconfig's 12 points.
    EXPECT_EQ(zoomForDesktopFont(points(9), "qt6ct", ""), 100);
    EXPECT_EQ(zoomForDesktopFont(points(12), "qt6ct", ""), 100);
    EXPECT_EQ(zoomForDesktopFont(points(14), "qt6ct", ""), 125);
    EXPECT_EQ(zoomForDesktopFont(points(18), "qt6ct", ""), 150);
    EXPECT_EQ(zoomForDesktopFont(points(20), "qt6ct", ""), 175);
    EXPECT_EQ(zoomForDesktopFont(points(24), "qt6ct", ""), 200);  // digits twice as high
    EXPECT_EQ(zoomForDesktopFont(points(10), "gtk3", ""), 100);
    EXPECT_EQ(zoomForDesktopFont(points(11), "", "GNOME"), 100);  // GNOME's own Cantarell 11
    EXPECT_EQ(zoomForDesktopFont(points(18), "", "GNOME"), 175);
    EXPECT_EQ(zoomForDesktopFont(points(10), "", "KDE"), 100);
    EXPECT_EQ(zoomForDesktopFont(points(20), "", "KDE"), 200);
    EXPECT_EQ(zoomForDesktopFont(pixels(12), "", ""), 100);  // 9 points
    EXPECT_EQ(zoomForDesktopFont(pixels(24), "", ""), 200);  // 18 points
}

TEST_F(Zoom, TheSessionStartsAtTheZoomItIsGivenForEveryWindow) {
    delete frame;
    session.setZoom(200);
    frame = new MainFrame(session);
    frame->show();
    QApplication::processEvents();
    ChildWindow* main = find("Main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->zoom(), 200);
    EXPECT_EQ(main->subWindow()->size(), QSize(px(1700) * 2, px(1265) * 2));
    EXPECT_EQ(loadCard(session)->zoom(), 200);
}

}  // namespace
}  // namespace calcora::testing

namespace calcora::testing {
namespace {

// A frame on a 1366 by 768 screen at 300 %: windows larger than the frame scroll.
class Reach : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        frame->setGeometry(0, 0, 1366, 768);
        session.setZoom(300);
        QApplication::processEvents();
    }
    QMdiArea* area() const { return frame->area(); }
    // Where the control stands in the frame's view, with as much of it as the view can show.
    bool inView(QWidget* control) const {
        QWidget* viewport = area()->viewport();
        const QRect at(control->mapTo(viewport, QPoint(0, 0)), control->size());
        const QRect view = viewport->rect();
        const QRect wanted(at.topLeft(), at.size().boundedTo(view.size()));
        return view.contains(wanted) &&
               control->visibleRegion().boundingRect().contains(QRect(QPoint(0, 0), wanted.size()));
    }
    void closeAllButMain() {
        for (const std::string& form : session.registeredForms())
            if (form != "Main")
                if (ChildWindow* w = find(form)) w->closeWindow();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(Reach, EveryControlOfEveryWindowCanBeScrolledIntoView) {
    for (const std::string& form : session.registeredForms()) {
        SCOPED_TRACE(form);
        closeAllButMain();
        ChildWindow* w = open(form);
        ASSERT_NE(w, nullptr);
        // The window is shown whole: as large as its own size at the zoom, maximised or not.
        EXPECT_GE(w->subWindow()->width(), w->pixels(w->def().width));
        EXPECT_GE(w->subWindow()->height(), w->pixels(w->def().height));
        int reached = 0;
        for (const ControlDef& c : w->def().controls) {
            QWidget* control = w->control(c.name);
            if (!control->isVisibleTo(w)) continue;
            frame->scrollIntoView(control);
            QApplication::processEvents();
            EXPECT_TRUE(inView(control)) << c.name;
            ++reached;
        }
        EXPECT_GT(reached, 0);
    }
}

TEST_F(Reach, TheFocusMovingOutOfViewScrollsItsControlIntoView) {
    for (const char* form : {"Linear1", "Per", "Area"}) {
        SCOPED_TRACE(form);
        closeAllButMain();
        ChildWindow* w = open(form);
        std::vector<QWidget*> focusable;
        for (const ControlDef& c : w->def().controls)
            if (QWidget* control = w->control(c.name); control->isVisibleTo(w) && control->focusPolicy() & Qt::TabFocus)
                focusable.push_back(control);
        ASSERT_FALSE(focusable.empty());
        bool scrolled = false;
        // Forward to the last one and back again, as Tab and Shift+Tab go.
        std::vector<QWidget*> walk(focusable);
        walk.insert(walk.end(), focusable.rbegin(), focusable.rend());
        for (QWidget* control : walk) {
            const int before = area()->verticalScrollBar()->value() + area()->horizontalScrollBar()->value();
            control->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            EXPECT_TRUE(inView(control)) << control->objectName().toStdString();
            scrolled |= area()->verticalScrollBar()->value() + area()->horizontalScrollBar()->value() != before;
        }
        EXPECT_TRUE(scrolled);  // at 300 % each of them is larger than the frame
    }
}

TEST_F(Reach, AMaximisedWindowLargerThanTheFrameScrolls) {
    ChildWindow* per = open("Per");
    ASSERT_TRUE(per->subWindow()->isMaximized());
    EXPECT_EQ(per->subWindow()->size(), QSize(px(9720, 300), px(7320, 300)));
    EXPECT_TRUE(area()->verticalScrollBar()->isVisible());
    EXPECT_TRUE(area()->horizontalScrollBar()->isVisible());
    // Back at 100 % it fills the frame again, without scroll bars.
    session.setZoom(100);
    QApplication::processEvents();
    EXPECT_TRUE(per->subWindow()->isMaximized());
    EXPECT_EQ(per->subWindow()->size(), area()->viewport()->size());
    EXPECT_FALSE(area()->verticalScrollBar()->isVisible());
}

}  // namespace
}  // namespace calcora::testing

namespace calcora::testing {
namespace {

// The card, a window of its own, stays within the screen's available area and scrolls there.
TEST_F(Zoom, TheCardStaysWithinTheScreenAndScrollsToItsClose) {
    open("Per");
    click(find("Per")->button("Command62"));  // Kr: a card full of lines
    ElementCard* card = loadedCard(session);
    ASSERT_NE(card, nullptr);
    const QRect place = card->frameGeometry();
    const QStringList lines = card->printed();
    const QRect screen = card->screen()->availableGeometry();
    for (int zoom : kZoomSteps) {
        SCOPED_TRACE(zoom);
        session.setZoom(zoom);
        QApplication::processEvents();
        EXPECT_TRUE(screen.contains(card->frameGeometry()));
        EXPECT_EQ(card->printed(), lines);  // the lines grew with the card
        const QSize wanted(px(4200, zoom), px(4425, zoom));
        auto* down = card->findChild<QScrollBar*>("vScroll");
        ASSERT_NE(down, nullptr);
        EXPECT_EQ(down->isVisible(), wanted.height() > screen.height());
        QPushButton* close = card->button("Command1");
        EXPECT_EQ(down->isVisible() ? down->value() : 0, 0);  // the first lines show
        close->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QRect view(0, 0, down->isVisible() ? down->x() : card->width(), card->height());
        EXPECT_TRUE(view.contains(close->geometry())) << close->geometry().y() << " " << view.height();
        card->button("Command1")->clearFocus();
        down->setValue(0);
    }
    session.setZoom(100);
    QApplication::processEvents();
    EXPECT_EQ(card->frameGeometry(), place);
    EXPECT_FALSE(card->findChild<QScrollBar*>("vScroll")->isVisible());
}

}  // namespace
}  // namespace calcora::testing
