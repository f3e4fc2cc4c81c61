// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the windows look on a desktop: Calcora's icon on every window, whole captions on
// the title bars, controls inside their windows, and drawn lines that follow a dark palette.
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionTitleBar>
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "shell/forms/icon.h"
#include "shell/windows/titlebar.h"
#include "start/splash.h"
#include "support/fixture.h"
#include "support/registry.h"

namespace calcora::testing {
namespace {

// What each registered window shows of the frame's drawing: whether its title bar has a control
// box (the system menu with Calcora's icon, and its buttons), and whether it opens maximised.
struct Look {
    bool controlBox = true;
    bool maximised = false;
};

const ByForm<Look> kLooks = {
    {"Main", {.controlBox = false}},
    {"Conv1", {}},
    {"Formum", {}},
    {"Per", {.maximised = true}},
    {"Util", {}},
    {"Linear", {}},
    {"Linear1", {}},
    {"Weight", {}},
    {"Weight1", {}},
    {"Temp", {}},
    {"Temp1", {}},
    {"different", {}},
    {"different1", {}},
    {"different2", {}},
    {"Liquid", {}},
    {"Liquid1", {}},
    {"Tim", {}},
    {"Tim1", {}},
    {"Area", {}},
    {"Perimeter", {}},
    {"Volume", {}},
    {"Price", {}},
    {"Circl", {}},
    {"SciForm", {}},
    {"Sine", {}},
};

QImage iconImage(const QIcon& icon) { return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); }

class DesktopLook : public UiTest {
protected:
    // Every registered window with what it is expected to look like.
    auto windows() { return registered(session, kLooks, "the table of looks"); }
    ChildWindow* openAlone(std::string_view form) {
        ChildWindow* w = open(form);
        if (w && w->subWindow()->isMaximized()) w->subWindow()->showNormal();  // the periodic table
        QApplication::processEvents();
        return w;
    }
    void closeAll() {
        for (const std::string& form : session.registeredForms())
            if (ChildWindow* w = find(form); w && form != "Main") w->closeWindow();
        QApplication::processEvents();
    }
};

TEST_F(DesktopLook, EveryWindowAndTheFrameCarryCalcorasIcon) {
    const QImage calcora = iconImage(calcoraIcon());
    ASSERT_FALSE(calcoraIcon().isNull());
    EXPECT_EQ(iconImage(frame->windowIcon()), calcora);
    for (const auto& [form, look] : windows()) {
        SCOPED_TRACE(form);
        ChildWindow* w = open(form);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->subWindow()->isMaximized(), look->maximised);
        EXPECT_EQ(bool(w->subWindow()->windowFlags() & Qt::WindowSystemMenuHint), look->controlBox);
        EXPECT_EQ(iconImage(w->subWindow()->windowIcon()), calcora);
        closeAll();
    }
}

// The title bar as drawn: where the system menu sits, Calcora's orange and red keys
// show, and nothing of the green of Qt's own logo.
TEST_F(DesktopLook, TitleBarsShowCalcorasIconNotQtsLogo) {
    for (const auto& [form, look] : windows()) {
        if (!look->controlBox) continue;  // no icon in its bar
        SCOPED_TRACE(form);
        ChildWindow* w = openAlone(form);
        QMdiSubWindow* sub = w->subWindow();
        const int bar = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        const QImage image = sub->grab(QRect(0, 0, bar, bar)).toImage();
        bool calcoraKeys = false, qtGreen = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                calcoraKeys |= c.red() > 180 && c.blue() < 120 && c.red() - c.green() > 40;
                qtGreen |= c.green() - c.red() > 60 && c.green() - c.blue() > 60;
            }
        EXPECT_TRUE(calcoraKeys);
        EXPECT_FALSE(qtGreen);
        closeAll();
    }
}

TEST(SplashLook, TheSplashCarriesCalcorasIcon) {
    const QImage calcora = iconImage(calcoraIcon());
    bool seen = false;
    RegisteredSession session;
    MainFrame* started = startUp(session, 0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Form1" && w->isVisible()) {
                seen = true;
                EXPECT_EQ(iconImage(w->windowIcon()), calcora);
            }
    });
    delete started;
    QApplication::processEvents();
    EXPECT_TRUE(seen);
}

TEST_F(DesktopLook, TheElementCardCarriesCalcorasIcon) {
    click(find("Main")->button("Command4"));
    click(find("Per")->button("Command1"));  // "H" shows the card
    QWidget* card = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "n" && w->isVisible()) card = w;
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(iconImage(card->windowIcon()), iconImage(calcoraIcon()));
}

// Every caption stands whole between the icon and the buttons, in the title font itself:
// none of the windows, the narrowest included, needs it narrower or smaller.
TEST_F(DesktopLook, EveryCaptionFitsItsTitleBarWhole) {
    for (const auto& [form, look] : windows()) {
        SCOPED_TRACE(form);
        ChildWindow* w = openAlone(form);
        QMdiSubWindow* sub = w->subWindow();
        const TitleCaption caption = titleCaption(sub);
        EXPECT_EQ(caption.text, w->windowTitle());
        EXPECT_EQ(caption.font, titleFont());
        EXPECT_LE(QFontMetrics(caption.font).horizontalAdvance(caption.text), caption.rect.width());
        EXPECT_GE(caption.rect.left(), 0);
        EXPECT_LE(caption.rect.right(), sub->width() - 1);
        closeAll();
    }
}

// A caption too long for its bar is drawn narrower or smaller, never cut.
TEST_F(DesktopLook, ACaptionTooLongForItsBarIsDrawnSmallerWhole) {
    ChildWindow* w = openAlone("Liquid1");
    QMdiSubWindow* sub = w->subWindow();
    sub->setWindowTitle("Volume of a liquid in every unit");
    const TitleCaption caption = titleCaption(sub);
    EXPECT_EQ(caption.text, "Volume of a liquid in every unit");
    EXPECT_TRUE(caption.font.pointSizeF() < titleFont().pointSizeF() || caption.font.stretch() < 100);
    EXPECT_LE(QFontMetrics(caption.font).horizontalAdvance(caption.text), caption.rect.width());
}

// Every control lies inside its window's client area, so that it shows its whole border.
TEST_F(DesktopLook, EveryControlLiesInsideItsWindow) {
    for (const auto& [form, look] : windows()) {
        SCOPED_TRACE(form);
        ChildWindow* w = openAlone(form);
        EXPECT_EQ(w->subWindow()->size(), QSize(px(w->def().width), px(w->def().height)));
        for (const ControlDef& c : w->def().controls) {
            const QRect r = w->control(c.name)->geometry();
            EXPECT_TRUE(w->rect().contains(r)) << c.name << " at " << r.x() << "," << r.y() << " " << r.width() << "x"
                                               << r.height() << " in " << w->width() << "x" << w->height();
        }
        closeAll();
    }
}

// Sets a dark palette for the whole program for one test.
class DarkPalette {
public:
    DarkPalette() : saved_(QApplication::palette()) {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(45, 45, 45));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Button, QColor(60, 60, 60));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
    }
    ~DarkPalette() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

QPoint middle(const LineDef& l) { return {px((l.x1 + l.x2) / 2), px((l.y1 + l.y2) / 2)}; }
bool slanting(const LineDef& l) { return l.x1 != l.x2 && l.y1 != l.y2; }

// The pixel at or beside `at` that differs most in lightness from `background`: where an
// antialiased slanting line is drawn most strongly.
QColor strongestNear(const QImage& image, QPoint at, const QColor& background) {
    QColor strongest = background;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = image.pixelColor(at + QPoint(dx, dy));
            if (std::abs(c.lightness() - background.lightness()) >
                std::abs(strongest.lightness() - background.lightness()))
                strongest = c;
        }
    return strongest;
}

// A line drawn in `color` on `background`: straight lines in the colour itself, slanting ones
// (antialiased) at least half way from the background to it.
void expectLineIn(const QImage& image, const LineDef& l, const QColor& color, const QColor& background) {
    if (!slanting(l)) {
        EXPECT_EQ(image.pixelColor(middle(l)), color) << l.name;
        return;
    }
    const QColor drawn = strongestNear(image, middle(l), background);
    EXPECT_GT(drawn.lightness(), (color.lightness() + background.lightness()) / 2) << l.name;
}

// A result window whose line follows the window's line colour in its print as well.
const FormDef kLineProbe{
    .name = "LineProbe",
    .caption = "Probe",
    .width = 3000,
    .height = 3000,
    .topEdge = true,
    .menus = Menus::FileAndWindow,
    .controls = {{Kind::Button, "Command1", "Close", 0, 1500, 900, 375}},
    .lines = {{"Line1", 150, 600, 2400, 600}},
    .closeControl = "Command1",
    .print = PrintStyle::Image,
};

TEST_F(DesktopLook, LinesFollowADarkPaletteOnScreenAndPrintBlack) {
    DarkPalette dark;
    std::vector<std::string> forms;
    for (const auto& [form, look] : windows()) forms.push_back(form);
    session.registerWindow(kLineProbe, [](Session& owner, std::shared_ptr<const FormDef> table) {
        return new ChildWindow(owner, std::move(table));
    });
    forms.emplace_back("LineProbe");
    for (const std::string& form : forms) {
        SCOPED_TRACE(form);
        ChildWindow* w = openAlone(form);
        if (w->lines().empty()) {
            closeAll();
            continue;
        }
        const QColor text = w->palette().color(QPalette::WindowText);
        ASSERT_GT(text.lightness(), 200);
        const QColor background = w->palette().color(QPalette::Window);
        const QImage screen = w->grab().toImage();
        for (const LineDef& l : w->lines()) expectLineIn(screen, l, text, background);

        if (w->def().print == PrintStyle::Image) {
            printer.images.clear();
            script.copies.push_back(1);
            w->action("mPrint")->trigger();
            ASSERT_EQ(printer.images.size(), 1u);
            const QImage& paper = printer.images[0].image;
            const qreal scale = paper.devicePixelRatio();
            for (const LineDef& l : w->lines())
                EXPECT_LT(paper.pixelColor(middle(l) * scale).lightness(), 60) << l.name << " prints black";
            const QImage after = w->grab().toImage();
            for (const LineDef& l : w->lines()) expectLineIn(after, l, text, background);
        }
        closeAll();
        if (ChildWindow* probe = find("LineProbe")) probe->closeWindow();
        QApplication::processEvents();
    }
}

// A window rendered as on a screen of `scale` device pixels to a pixel, its lines in red.
QImage renderedAt(ChildWindow* w, qreal scale) {
    w->setWindowLineColor(QColor(255, 0, 0));
    QImage image((QSizeF(w->size()) * scale).toSize(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    w->render(&image);
    w->setWindowLineColor(QColor());
    return image;
}

bool red(const QColor& c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; }

// How many device pixels across a straight line is drawn, counted a third of the way along
// it (clear of a connector that meets an edge in its middle).
int widthAcross(const QImage& image, const LineDef& l, qreal scale) {
    const QPoint third(px((2 * l.x1 + l.x2) / 3), px((2 * l.y1 + l.y2) / 3));
    const QPointF mid = QPointF(third) * scale + QPointF(scale / 2, scale / 2);
    const bool horizontal = l.y1 == l.y2;
    int count = 0;
    for (int d = -6; d <= 6; ++d) {
        const QPoint at = horizontal ? QPoint(int(mid.x()), int(mid.y()) + d) : QPoint(int(mid.x()) + d, int(mid.y()));
        if (image.rect().contains(at) && red(image.pixelColor(at))) ++count;
    }
    return count;
}

// Every straight line of the Area window (its frames, the rectangle, the square, the
// connectors) is equally wide: at 1.5x none is one device pixel on two sides and two on
// the others.
TEST_F(DesktopLook, EveryStraightLineIsEquallyWideAtEveryScale) {
    ChildWindow* w = openAlone("Area");
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(::testing::Message() << "scale " << scale);
        const QImage image = renderedAt(w, scale);
        std::map<int, std::vector<std::string_view>> byWidth;
        for (const LineDef& l : w->lines())
            if (!slanting(l)) byWidth[widthAcross(image, l, scale)].push_back(l.name);
        ASSERT_FALSE(byWidth.empty());
        EXPECT_EQ(byWidth.size(), 1u) << "widths: " << [&] {
            std::string out;
            for (const auto& [width, names] : byWidth) {
                out += std::to_string(width) + " px:";
                for (std::string_view n : names) out += " " + std::string(n);
                out += "; ";
            }
            return out;
        }();
        EXPECT_GE(byWidth.begin()->first, 1);
    }
}

// Slanting lines are antialiased: at 2x a diagonal shows shades between its colour and the
// background, not only steps of full red.
TEST_F(DesktopLook, SlantingLinesAreAntialiased) {
    ChildWindow* w = openAlone("Area");
    const QImage image = renderedAt(w, 2);
    int shades = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            shades += c.red() > 200 && c.green() > 60 && c.green() < 200 && std::abs(c.green() - c.blue()) < 8;
        }
    EXPECT_GT(shades, 100);
}

// The ink of a label's text, in device pixels: the pixels inside the label darker than
// the background and not the lines' red, nor those of a button, box or option that overlaps it.
QRect inkOf(const QImage& image, const QWidget* label, qreal scale) {
    const auto onDevice = [scale](const QRect& r) {
        return QRectF(QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale).toRect();
    };
    const QRect box = onDevice(label->geometry());
    QRegion others;
    for (const QObject* child : label->parentWidget()->children())
        if (const auto* w = qobject_cast<const QWidget*>(child); w && !qobject_cast<const QLabel*>(w) && w->isVisible())
            others += onDevice(w->geometry());
    QRect ink;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!image.rect().contains(x, y) || others.contains(QPoint(x, y))) continue;
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() < 128 && !red(c) && c.red() - c.green() < 40) ink |= QRect(x, y, 1, 1);
        }
    return ink;
}

// No drawn line crosses or touches a caption: round every label's text the lines leave a
// gap (the triangle's edge beside "Isosceles", the frames round "Triangles" and "Other").
TEST_F(DesktopLook, NoLineCrossesOrTouchesACaption) {
    for (const auto& [form, look] : windows()) {
        ChildWindow* w = openAlone(form);
        if (w->lines().empty()) {
            closeAll();
            continue;
        }
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(::testing::Message() << form << " at scale " << scale);
            const QImage image = renderedAt(w, scale);
            for (const ControlDef& c : w->def().controls) {
                if (c.kind != Kind::Label) continue;
                const QRect ink = inkOf(image, w->control(c.name), scale);
                if (ink.isEmpty()) continue;
                int touching = 0;
                const QRect near = ink.adjusted(-1, -1, 1, 1) & image.rect();
                for (int y = near.top(); y <= near.bottom(); ++y)
                    for (int x = near.left(); x <= near.right(); ++x) touching += red(image.pixelColor(x, y));
                EXPECT_EQ(touching, 0) << c.name << " \"" << std::string(c.caption) << "\"";
            }
        }
        closeAll();
    }
}

// Runs a test under another style a desktop offers, where it is installed, and puts the
// program's style and palette back afterwards.
class UnderStyle {
public:
    explicit UnderStyle(const QString& name)
        : savedStyle_(QApplication::style()->name()), savedPalette_(QApplication::palette()) {
        for (const QString& key : QStyleFactory::keys())
            if (key.compare(name, Qt::CaseInsensitive) == 0) installed_ = true;
        if (installed_) QApplication::setStyle(name);
    }
    ~UnderStyle() {
        if (!installed_) return;
        QApplication::setStyle(savedStyle_);
        QApplication::setPalette(savedPalette_);
    }
    bool installed() const { return installed_; }

private:
    QString savedStyle_;
    QPalette savedPalette_;
    bool installed_ = false;
};

// The rows of pixels an option's indicator covers: the first run of drawn columns from the
// option's left edge (its caption follows after a gap), drawn alone in its window.
std::pair<int, int> indicatorRows(ChildWindow* w, QRadioButton* option) {
    std::vector<QWidget*> hidden;
    for (QWidget* other : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != option && other->isVisible()) {
            other->hide();
            hidden.push_back(other);
        }
    const QImage image = renderedAt(w, 1);
    for (QWidget* other : hidden) other->show();
    const QColor background = image.pixelColor(option->geometry().topRight() + QPoint(-1, 0));
    const auto drawn = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return !red(c) && (std::abs(c.red() - background.red()) > 10 || std::abs(c.green() - background.green()) > 10 ||
                           std::abs(c.blue() - background.blue()) > 10);
    };
    const QRect around = option->geometry().adjusted(0, -12, 0, 12) & image.rect();
    int top = INT_MAX, bottom = INT_MIN;
    bool inside = false;
    for (int x = around.left(); x <= around.right(); ++x) {
        bool column = false;
        for (int y = around.top(); y <= around.bottom(); ++y)
            if (drawn(x, y)) {
                column = true;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        if (inside && !column) break;
        inside |= column;
    }
    return {top, bottom};
}

// Under every style a Debian desktop offers for Qt 6 here, an option's indicator is no taller
// than the 16-pixel pitch of the rows and is centred on its caption, so that neighbouring
// options never overlap (Adwaita draws its indicators 22 pixels tall).
TEST_F(DesktopLook, OptionIndicatorsKeepTheirRowPitchUnderEveryStyle) {
    for (const char* style : {"Fusion", "Adwaita", "Adwaita-Dark", "Breeze"}) {
        const UnderStyle under(style);
        if (!under.installed()) continue;
        SCOPED_TRACE(style);
        ChildWindow* w = openAlone("Liquid1");
        w->option("Option10")->setChecked(true);  // a selected one among them
        // The indicators alone: no focus ring round a caption beside them.
        if (QWidget* focused = w->focusWidget()) focused->clearFocus();
        QApplication::processEvents();
        int checked = 0;
        for (const ControlDef& c : w->def().controls) {
            if (c.kind != Kind::Option) continue;
            QRadioButton* option = w->option(c.name);
            const auto [top, bottom] = indicatorRows(w, option);
            ASSERT_LE(top, bottom) << c.name << " shows no indicator";
            EXPECT_LE(bottom - top + 1, 240 / kTwipsPerPixel) << c.name;
            EXPECT_GE(bottom - top + 1, 8) << c.name;
            const double centre = (top + bottom + 1) / 2.0;
            const double caption = option->geometry().top() + option->height() / 2.0;
            EXPECT_NEAR(centre, caption, 1.5) << c.name;
            ++checked;
        }
        EXPECT_EQ(checked, 13);
        w->closeWindow();
        QApplication::processEvents();
    }
}

// A sub-window's title bar as its style lays it out now.
QStyleOptionTitleBar titleBarOf(QMdiSubWindow* sub) {
    QStyleOptionTitleBar bar;
    bar.initFrom(sub);
    bar.subControls = QStyle::SC_All;
    bar.titleBarFlags = sub->windowFlags();
    bar.titleBarState = sub->windowState();
    bar.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sub));
    return bar;
}

// A title-bar button's glyph: which device pixels of it are nearer the caption's colour than
// the bar's, cropped to those pixels, and where they begin in the button.
struct Glyph {
    int width = 0, height = 0;
    std::vector<bool> ink;
    double top = 0;  // of the ink, as a part of the button's height
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && ink[size_t(y * width + x)]; }
    int inked() const { return static_cast<int>(std::count(ink.begin(), ink.end(), true)); }
};

// The glyph in the button at `rect` of a widget rendered at `scale`, drawn in `ink` on `ground`.
Glyph glyphIn(QWidget* widget, const QRect& rect, qreal scale, const QColor& ink, const QColor& ground) {
    if (rect.isEmpty()) return {};
    QImage image((QSizeF(widget->size()) * scale).toSize(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(ground);
    widget->render(&image);
    const QRect onDevice = QRectF(QPointF(rect.topLeft()) * scale, QSizeF(rect.size()) * scale).toRect();
    const auto isInk = [&](int x, int y) {
        const int l = image.pixelColor(x, y).lightness();
        return std::abs(l - ink.lightness()) < std::abs(l - ground.lightness());
    };
    QRect box;
    for (int y = onDevice.top(); y <= onDevice.bottom(); ++y)
        for (int x = onDevice.left(); x <= onDevice.right(); ++x)
            if (isInk(x, y)) box |= QRect(x, y, 1, 1);
    Glyph glyph{box.width(), box.height(), {}, double(box.top() - onDevice.top()) / onDevice.height()};
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) glyph.ink.push_back(isInk(x, y));
    return glyph;
}

Glyph glyphOf(QMdiSubWindow* sub, QStyle::SubControl button, qreal scale) {
    const QStyleOptionTitleBar bar = titleBarOf(sub);
    const TitleColors colors = titleColors(sub->palette(), sub->mdiArea()->activeSubWindow() == sub);
    return glyphIn(sub, sub->style()->subControlRect(QStyle::CC_TitleBar, &bar, button, sub), scale, colors.text,
                   colors.bar);
}

// How many pixels differ between two glyphs laid over each other by their top left corners.
int differing(const Glyph& a, const Glyph& b) {
    int n = 0;
    for (int y = 0; y < std::max(a.height, b.height); ++y)
        for (int x = 0; x < std::max(a.width, b.width); ++x) n += a.at(x, y) != b.at(x, y);
    return n;
}

// Glyphs at least `width` pixels wide, each differing from every other in at least six pixels (at 1x).
void expectLegibleAndDistinct(const std::vector<Glyph>& glyphs, int width, qreal scale) {
    const int least = static_cast<int>(std::lround(6 * scale));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_GE(glyphs[i].width, width * scale) << "glyph " << i;
        for (size_t j = i + 1; j < glyphs.size(); ++j)
            EXPECT_GE(differing(glyphs[i], glyphs[j]), least) << "glyphs " << i << " and " << j;
    }
}

// Minimize, Maximize and Close (and Restore on a minimised window) each show a glyph of
// their own, at 1x, 1.5x and 2x, on a light and a dark palette: not the same dot twice.
TEST_F(DesktopLook, TitleBarButtonsShowGlyphsOfTheirOwn) {
    for (const bool dark : {false, true}) {
        std::optional<DarkPalette> darkPalette;
        if (dark) darkPalette.emplace();
        ChildWindow* w = openAlone("Linear");
        QMdiSubWindow* sub = w->subWindow();
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(::testing::Message() << (dark ? "dark" : "light") << " at scale " << scale);
            const Glyph minimize = glyphOf(sub, QStyle::SC_TitleBarMinButton, scale),
                        maximize = glyphOf(sub, QStyle::SC_TitleBarMaxButton, scale),
                        close = glyphOf(sub, QStyle::SC_TitleBarCloseButton, scale);
            expectLegibleAndDistinct({minimize, maximize, close}, 7, scale);
            // Close is a cross, drawn through its middle; Maximize a window, empty in its middle;
            // Minimize a bar in the lower half of its button.
            EXPECT_TRUE(close.at(close.width / 2, close.height / 2));
            EXPECT_FALSE(maximize.at(maximize.width / 2, maximize.height / 2));
            EXPECT_GE(maximize.height, maximize.width - 1);
            EXPECT_LT(minimize.height * 2, minimize.width);
            EXPECT_GE(minimize.top, 0.5);
        }
        sub->showMinimized();
        QApplication::processEvents();
        const Glyph restore = glyphOf(sub, QStyle::SC_TitleBarNormalButton, 1),
                    close = glyphOf(sub, QStyle::SC_TitleBarCloseButton, 1);
        EXPECT_GE(restore.width, 7);
        EXPECT_GE(differing(restore, close), 6);
        sub->showNormal();
        const Glyph maximize = glyphOf(sub, QStyle::SC_TitleBarMaxButton, 1);
        EXPECT_GE(differing(restore, maximize), 6);
        closeAll();
    }
}

// A maximised window (the periodic table) shows its buttons at the end of the frame's menu
// bar: Minimize, Restore and Close there show the same distinct glyphs.
TEST_F(DesktopLook, AMaximisedWindowsButtonsInTheMenuBarShowGlyphsOfTheirOwn) {
    ChildWindow* w = open("Per");
    ASSERT_TRUE(w->subWindow()->isMaximized());
    QWidget* controls = frame->menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(controls, nullptr);
    QStyleOptionComplex option;
    option.initFrom(controls);
    option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    const QColor ink = controls->palette().color(QPalette::ButtonText),
                 ground = controls->palette().color(QPalette::Button);
    const auto glyph = [&](QStyle::SubControl button, qreal scale) {
        return glyphIn(controls, controls->style()->subControlRect(QStyle::CC_MdiControls, &option, button, controls),
                       scale, ink, ground);
    };
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(::testing::Message() << "scale " << scale);
        const Glyph minimize = glyph(QStyle::SC_MdiMinButton, scale),
                    restore = glyph(QStyle::SC_MdiNormalButton, scale), close = glyph(QStyle::SC_MdiCloseButton, scale);
        expectLegibleAndDistinct({minimize, restore, close}, 6, scale);
        EXPECT_TRUE(close.at(close.width / 2, close.height / 2));
        EXPECT_LT(minimize.height * 2, minimize.width);
    }
}

// The caption and the glyphs stand out from their bar on light and dark palettes, active or
// not, and a caption's shadow is darker than the bar and the caption: never a light smear
// round a light caption.
TEST(TitleBarColours, CaptionsReadCleanlyOnLightAndDarkPalettes) {
    std::vector<std::pair<QString, QPalette>> palettes{{"the program's", QApplication::palette()}};
    {
        const DarkPalette dark;
        palettes.emplace_back("a dark one", QApplication::palette());
    }
    for (const char* name : {"Fusion", "Adwaita", "Adwaita-Dark"})
        if (std::unique_ptr<QStyle> style{QStyleFactory::create(name)})
            palettes.emplace_back(name, style->standardPalette());
    for (const auto& [name, palette] : palettes)
        for (const bool active : {true, false}) {
            SCOPED_TRACE(::testing::Message() << name.toStdString() << (active ? ", active" : ", inactive"));
            const TitleColors colors = titleColors(palette, active);
            EXPECT_GE(std::abs(colors.text.lightness() - colors.bar.lightness()), 90);
            if (!colors.shadow.isValid()) continue;
            EXPECT_LT(colors.shadow.lightness(), colors.bar.lightness());
            EXPECT_LT(colors.shadow.lightness(), colors.text.lightness());
        }
}

TEST_F(DesktopLook, ALineGivenItsOwnColourKeepsItOnADarkPalette) {
    DarkPalette dark;
    ChildWindow* w = openAlone("Linear");
    w->setLineColor("Line1", QColor(255, 0, 0));
    const QImage screen = w->grab().toImage();
    EXPECT_EQ(screen.pixelColor(middle(w->lines().front())), QColor(255, 0, 0));
    w->setLineColor("Line1", QColor());  // back to the window's line colour
    EXPECT_EQ(w->lineColor("Line1"), w->palette().color(QPalette::WindowText));
}

}  // namespace
}  // namespace calcora::testing
