// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form builder: one table in twips becomes a widget with named controls.
#include "shell/forms/form.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <memory>

#include "shell/core/contrast.h"
#include "shell/core/pixellines.h"
#include "shell/forms/clicktarget.h"
#include "shell/forms/fitting.h"
#include "shell/forms/fittingbutton.h"
#include "shell/forms/fittinglabel.h"
#include "shell/forms/focusring.h"
#include "shell/forms/icon.h"
#include "shell/forms/optionbutton.h"
#include "shell/forms/optionstyle.h"
#include "shell/forms/textbox.h"
#include "shell/forms/textfit.h"

namespace calcora {

// Turns a table of controls, lines and captions, measured in twips, into a live window. The
// constructor makes the controls first, then joins captions to them, then sets the tab order,
// because the later steps find widgets by name. Rezooming and painting read the same shared table
// again, so the controls' sizes are worked out from twips and not from what is on screen. Lookups
// that need a control end the program when its name is not in the table. Painting draws the lines
// with gaps round the captions, then the focus ring of a clickable label.
int px(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel))); }

// Rounds twice, first to whole pixels at 100 percent and then at the zoom, so a zoomed form is a
// scaled copy of the unzoomed one: 25 pixels at 150 percent are 37.5, rounded to 38.
int px(int twips, int zoomPercent) {
    if (zoomPercent == 100) return px(twips);
    return static_cast<int>(std::lround(px(twips) * zoomPercent / 100.0));
}

// Keeps the unrounded place at 100 percent on the window, so that repeated zooming does not add up
// rounding errors. A width of 101 taken from 100 to 50 percent becomes 51; going back from 51
// would give 102, but the stored base gives 101 again. The percentage `from` is a divisor and must
// not be zero.
QRect rezoomed(QObject* window, const QRect& current, int from, int to) {
    QRectF base = window->property("unzoomedPlace").toRectF();
    // A place other than the one set last time means the window was moved or resized since, so the
    // stored base no longer holds and is worked out from the current place.
    if (base.isNull() || window->property("zoomedPlace").toRect() != current)
        base = QRectF(current.x() * 100.0 / from, current.y() * 100.0 / from, current.width() * 100.0 / from,
                      current.height() * 100.0 / from);
    const auto at = [to](double v) { return static_cast<int>(std::lround(v * to / 100.0)); };
    const QRect place(at(base.x()), at(base.y()), at(base.width()), at(base.height()));
    window->setProperty("unzoomedPlace", base);
    window->setProperty("zoomedPlace", place);
    return place;
}

// A string_view need not end in a null character, so its length is passed along.
QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

namespace {

// A table's font: Arial and the unnamed sans of the forms are both the form family.
QFont fontOf(const FontDef& def, const QFont& base, int zoom = 100) {
    QFont font = base;
    font.setFamily(formFamily());
    // Without a size of its own the table's font keeps that of `base`. setZoom passes a base
    // already zoomed, so the size is not scaled a second time.
    if (def.points > 0) font.setPointSizeF(zoom == 100 ? def.points : def.points * zoom / 100.0);
    return font;
}

// The forms' own font, an 8.25-point sans, at a zoom.
QFont formFontAt(int zoom) {
    QFont font(formFamily());
    font.setPointSizeF(zoom == 100 ? kSansSerif825.points : kSansSerif825.points * zoom / 100.0);
    return font;
}

// The new widget belongs to `parent`, whose font must be set already: a control without a point
// size takes it from there.
QWidget* makeControl(const ControlDef& c, QWidget* parent) {
    QWidget* w = nullptr;
    switch (c.kind) {
    case Kind::Label: {
        // A clickable label is one before it has a text: a screen reader's view of a label is
        // made when its text is first set, and kept.
        const bool clickable = has(c.flags, Flag::Clickable);
        auto* label = new FittingLabel(clickable ? QString() : toQString(c.caption), has(c.flags, Flag::Result),
                                       parent);
        if (clickable) {
            new ClickTarget(label);
            label->setText(toQString(c.caption));
        }
        // Plain text keeps Qt from reading a caption that looks like markup as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        label->setWordWrap(has(c.flags, Flag::WordWrap));
        w = label;
        break;
    }
    case Kind::TextBox: {
        auto* edit = new TextBox(toQString(c.caption), parent);
        w = edit;
        break;
    }
    case Kind::Button:
        w = new FittingButton(toQString(c.caption), has(c.flags, Flag::WordWrap), parent);
        // Qt makes buttons inside a dialog auto-default, and Enter in another control could then
        // press one.
        static_cast<QPushButton*>(w)->setAutoDefault(false);
        break;
    case Kind::Option: w = new OptionButton(toQString(c.caption), parent); break;
    }
    w->setObjectName(toQString(c.name));
    if (!qobject_cast<QRadioButton*>(w)) w->setStyle(OptionStyle::forApplicationStyle());  // an option sets it itself
    if (has(c.flags, Flag::Clickable)) w->setCursor(Qt::PointingHandCursor);
    // The geometry comes before the font, because setTableFont fits the text to the widget's box
    // at once.
    w->setGeometry(px(c.left), px(c.top), px(c.width), px(c.height));
    const QFont font = fontOf(c.font, parent->font());
    if (auto* fitting = dynamic_cast<TextFitting*>(w)) fitting->setTableFont(font);
    else w->setFont(font);
    return w;
}

}  // namespace

Form::Form(FormDef def, QWidget* parent) : Form(std::make_shared<const FormDef>(std::move(def)), parent) {}

// Sharing the table keeps it alive as long as the form, which reads it again in setZoom,
// focusOpening and paintEvent.
Form::Form(std::shared_ptr<const FormDef> table, QWidget* parent) : QWidget(parent), def_(std::move(table)) {
    const FormDef& def = *def_;
    setObjectName(toQString(def.name));
    setProperty(kFormZoomProperty, zoom_);
    setWindowTitle(toQString(def.caption));
    setWindowIcon(calcoraIcon());
    // The forms are laid out for an 8.25-point sans, whatever the desktop's own font.
    setFont(formFontAt(100));
    for (const ControlDef& c : def.controls) {
        QWidget* w = makeControl(c, this);
        controls_.emplace(std::string(c.name), w);
    }
    // An invalid colour stands for "none of its own". Entering every line here lets setLineColor
    // tell a known name from a wrong one.
    for (const LineDef& l : def.lines) lineColors_.emplace(std::string(l.name), QColor());

    // A second pass, after all controls exist, so a caption may refer to a control anywhere in the
    // table.
    for (const CaptionDef& c : def.captions) {
        QWidget* w = control(c.control);
        QLabel* caption = label(c.label);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            caption->setBuddy(edit);  // the accessible name of a text box is its buddy label's text
        } else {
            const QString note = toQString(c.note);
            if (const QString qualifier = toQString(c.qualifier); !qualifier.isEmpty())
                qualifiers_.emplace(w, qualifier);
            if (!note.isEmpty()) {
                notes_.emplace(w, note);
                if (auto* fitting = dynamic_cast<FittingLabel*>(w)) fitting->setNote(note);
            }
            // description() looks up the qualifier and the note, so both must be stored before
            // this call.
            w->setAccessibleDescription(description(w, caption->text()));
            // One label may describe several controls; setCaption goes through all entries under
            // its name.
            described_.emplace(std::string(c.label), w);
        }
    }

    // The tab order runs through the table's own list first and then through the click groups,
    // label by label.
    std::vector<QWidget*> order;
    for (std::string_view name : def.tabOrder) order.push_back(control(name));
    for (const auto& names : def.clickGroups) {
        std::vector<QLabel*> group;
        for (std::string_view name : names) group.push_back(label(name));
        for (QLabel* l : group) {
            ClickTarget* target = ClickTarget::of(l);
            if (!target) misnamed("clickable label", l->objectName().toStdString());  // a click group holds only those
            // Each label gets a copy of the whole group, itself included, since step() looks for
            // its own place in it.
            target->setGroup(group);
            order.push_back(l);
        }
    }
    // Qt sets the order pair by pair, so the chain must be built from front to back; with fewer
    // than two entries there is nothing to do.
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Works from the table's twips, not the current geometry, so going to 150 percent and back
// restores the exact places. The form's own size is left to the caller. A zoom of zero or less is
// ignored.
void Form::setZoom(int percent) {
    if (percent == zoom_ || percent <= 0) return;
    zoom_ = percent;
    setProperty(kFormZoomProperty, zoom_);
    const QFont formFont = formFontAt(percent);
    setFont(formFont);
    for (const ControlDef& c : def_->controls) {
        QWidget* w = control(c.name);
        w->setGeometry(pixels(c.left), pixels(c.top), pixels(c.width), pixels(c.height));
        const QFont font = fontOf(c.font, formFont, percent);
        if (auto* fitting = dynamic_cast<TextFitting*>(w)) fitting->setTableFont(font);
        else w->setFont(font);
        // A control whose size and font come out the same must still repaint, as the width of its
        // focus ring follows the zoom.
        w->update();
    }
    update();
}

// qFatal ends the program, so the lookups that call this can use their result without a null
// check.
void Form::misnamed(std::string_view what, std::string_view name) const {
    qFatal("Form %s has no %s named \"%.*s\"", qPrintable(objectName()), qPrintable(toQString(what)),
           static_cast<int>(name.size()), name.data());
}

QWidget* Form::control(std::string_view name) const {
    auto it = controls_.find(name);
    if (it == controls_.end()) misnamed("control", name);
    return it->second;
}

// Two different mistakes stop here: control() reports a name that is not in the table, and the
// cast catches a control of another kind, reported under `kind`.
template <class Widget>
Widget* Form::controlOf(std::string_view name, std::string_view kind) const {
    auto* w = qobject_cast<Widget*>(control(name));
    if (!w) misnamed(kind, name);
    return w;
}

QLabel* Form::label(std::string_view name) const { return controlOf<QLabel>(name, "label"); }
QLineEdit* Form::textBox(std::string_view name) const { return controlOf<QLineEdit>(name, "text box"); }
QPushButton* Form::button(std::string_view name) const { return controlOf<QPushButton>(name, "button"); }
QRadioButton* Form::option(std::string_view name) const { return controlOf<QRadioButton>(name, "option"); }

QString Form::caption(std::string_view labelName) const {
    QWidget* w = control(labelName);
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    return {};
}

void Form::setCaption(std::string_view labelName, const QString& caption) {
    QLabel* l = label(labelName);
    l->setText(caption);
    // Fits at once rather than at the next paint, so that the font, the margins and a result's
    // tooltip match the new text straight away.
    if (auto* fitting = dynamic_cast<TextFitting*>(l)) fitting->fit();
    const auto [from, to] = described_.equal_range(labelName);
    for (auto it = from; it != to; ++it) it->second->setAccessibleDescription(description(it->second, caption));
}

// Puts together qualifier, caption and note: "Outer", "Radius:" and "in cm" give "Outer Radius, in
// cm". With an empty caption the qualifier is dropped too, having nothing to qualify, and the note
// stands alone.
QString Form::description(const QWidget* control, const QString& caption) const {
    QString described = captionDescription(caption);
    if (const auto qualifier = qualifiers_.find(control); qualifier != qualifiers_.end() && !described.isEmpty())
        described = qualifier->second + ' ' + described;
    const auto note = notes_.find(control);
    if (note == notes_.end()) return described;
    return described.isEmpty() ? note->second : described + ", " + note->second;
}

// Trims again after the colon is cut, for a caption such as "Area : ", which becomes "Area :",
// then "Area " and at last "Area". One colon at most is removed.
QString Form::captionDescription(const QString& caption) {
    QString text = caption.trimmed();
    if (text.endsWith(':')) text.chop(1);
    return text.trimmed();
}

void Form::setCaption(std::string_view labelName, std::string_view caption) {
    setCaption(labelName, toQString(caption));
}

// An invalid colour takes the line's own colour away again, and lineColor falls back to the
// window's.
void Form::setLineColor(std::string_view lineName, const QColor& color) {
    auto it = lineColors_.find(lineName);
    if (it == lineColors_.end()) misnamed("line", lineName);
    it->second = color;
    update();
}

// Unlike setLineColor, an unknown name is no error here; it gives an invalid colour, as a line
// without its own colour does.
QColor Form::ownLineColor(std::string_view lineName) const {
    auto it = lineColors_.find(lineName);
    return it == lineColors_.end() ? QColor() : it->second;
}

// The line's own colour comes first, then the window's, then the palette's text colour. The
// palette is read on each call, so lines without a set colour follow a change of theme.
QColor Form::lineColor(std::string_view lineName) const {
    if (QColor own = ownLineColor(lineName); own.isValid()) return own;
    if (windowLineColor_.isValid()) return windowLineColor_;
    return palette().color(QPalette::WindowText);
}

void Form::setWindowLineColor(const QColor& color) {
    windowLineColor_ = color;
    update();
}

// A second call for the same name behaves differently by kind: a button runs both handlers, while
// a clickable label keeps the later one alone.
void Form::onClick(std::string_view name, std::function<void()> handler) {
    QWidget* w = control(name);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // Also an option's click is a click (the mouse, or click()), not its becoming selected:
        // an option selected by the arrow keys or by code is not clicked, and a click on an
        // option selected already is one.
        connect(button, &QAbstractButton::clicked, this, [handler] { handler(); });
    } else {
        ClickTarget* target = ClickTarget::of(w);
        if (!target) misnamed("clickable label", name);  // only a label its table makes Flag::Clickable answers clicks
        target->setHandler(std::move(handler));
    }
}

// A later handler for the same control replaces the earlier one. The form sees the double click
// through its event filter, so any kind of control can have one.
void Form::onDoubleClick(std::string_view name, std::function<void()> handler) {
    QWidget* w = control(name);
    doubleClicks_[w] = std::move(handler);
    w->installEventFilter(this);
}

void Form::onChange(std::string_view name, std::function<void(const QString&)> handler) {
    // textEdited reports the user's typing and not setText, so a handler may fill in other boxes
    // without setting off their handlers.
    connect(textBox(name), &QLineEdit::textEdited, this, [handler](const QString& t) { handler(t); });
}

// Without a named control the first in the tab order takes the focus; with neither, the focus
// stays where it is.
void Form::focusOpening() {
    std::string_view name = def_->focus;
    if (name.empty() && !def_->tabOrder.empty()) name = def_->tabOrder.front();
    if (!name.empty()) control(name)->setFocus(Qt::OtherFocusReason);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        auto it = doubleClicks_.find(watched);
        if (it != doubleClicks_.end()) {
            auto handler = it->second;  // the handler may close this form
            handler();
            // The control itself does not get a double click that has a handler.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The rectangle the text covers, in the coordinates of the label's parent, which is often much
// smaller than the label. It is empty for a blank or hidden label.
QRect captionRect(const QLabel* label) {
    const QString text = label->text();
    const QString trimmed = text.trimmed();
    // isHidden() is false for a label whose form has not been shown yet, so such a label still
    // counts.
    if (trimmed.isEmpty() || label->isHidden()) return {};
    const QFontMetrics metrics(label->font());
    const QRect contents = label->contentsRect();
    QRect drawn;
    if (label->wordWrap()) {
        drawn = metrics.boundingRect(contents, static_cast<int>(label->alignment()) | Qt::TextWordWrap, text);
    } else {
        // Spaces in front move the text right without being drawn: for "  Area" the rectangle
        // starts two space widths in and is as wide as "Area". The text is taken as one line at
        // the top of the contents.
        const qsizetype leading = text.indexOf(trimmed);
        drawn = QRect(contents.left() + metrics.horizontalAdvance(text.left(leading)), contents.top(),
                      metrics.horizontalAdvance(trimmed), metrics.height());
    }
    return drawn.translated(label->pos());
}

namespace {

// Where a line leaves a gap: round every caption the form shows.
QRegion lineRoom(const QWidget* form) {
    QRegion room(form->rect());
    // The clearance is in pixels; it is turned into twips so that px() can turn it back and apply
    // the zoom.
    const int clear = px(kCaptionClearance * kTwipsPerPixel, zoomOf(form));
    for (const QObject* child : form->children())
        if (const auto* label = qobject_cast<const QLabel*>(child))
            if (const QRect r = captionRect(label); !r.isEmpty()) room -= r.adjusted(-clear, -clear, clear, clear);
    return room;
}

// One drawn line, on the device's pixel grid where the painter only scales and moves:
// a line along an axis fills whole device pixels, a slanting one is antialiased.
void drawGridLine(QPainter& painter, const LineDef& l, const QColor& color) {
    const QTransform toDevice = painter.deviceTransform();
    // Scaling must be equal both ways and not mirrored; a rotated or sheared painter has no
    // axis-aligned pixel grid to snap to.
    const bool grid = toDevice.type() <= QTransform::TxScale && toDevice.m11() == toDevice.m22() && toDevice.m11() > 0;
    if (!grid) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap));
        // Half a pixel is added to run the line through the centres of the pixels it names.
        painter.drawLine(QPointF(px(l.x1) + 0.5, px(l.y1) + 0.5), QPointF(px(l.x2) + 0.5, px(l.y2) + 0.5));
        return;
    }
    const double scale = toDevice.m11();
    const DeviceStroke s = deviceStroke(px(l.x1), px(l.y1), px(l.x2), px(l.y2), {scale, toDevice.dx(), toDevice.dy()});
    // Undoes the painter's own scale and shift, which it will apply again when drawing: at scale
    // 1.5 and shift 6, device position 9 becomes (9 - 6) / 1.5 = 2.
    const auto logical = [&](double x, double y) {
        return QPointF((x - toDevice.dx()) / scale, (y - toDevice.dy()) / scale);
    };
    if (s.straight) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRectF(logical(s.x1, s.y1), logical(s.x2, s.y2)), color);
    } else {
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The stroke's width is in device pixels and the pen's is scaled by the painter: 3 device
        // pixels at scale 1.5 need a pen of 2.
        painter.setPen(QPen(color, s.width / scale, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(logical(s.x1, s.y1), logical(s.x2, s.y2));
    }
}

}  // namespace

void Form::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    if (!def_->lines.empty()) {
        // The clip and the scale are for the lines alone; the focus ring below is placed by the
        // label's geometry, which is zoomed already.
        painter.save();
        // Set before the scaling, because the captions' rectangles are in the form's zoomed
        // pixels; set after it, the gaps would be scaled twice.
        painter.setClipRegion(lineRoom(this));
        if (zoom_ != 100) painter.scale(zoom_ / 100.0, zoom_ / 100.0);  // as a scale factor scales them
        for (const LineDef& l : def_->lines) drawGridLine(painter, l, lineColor(l.name));
        painter.restore();
    }
    // A clickable label's text reaches its edges: its focus ring lies round it, drawn here.
    if (QWidget* f = focusWidget(); f && f->hasFocus() && f->parentWidget() == this && ClickTarget::of(f))
        paintFocusRing(painter, focusRingAround(f->geometry(), zoom_), f->palette(), focusRingWidth(zoom_));
}

}  // namespace calcora
