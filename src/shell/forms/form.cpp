// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form builder: one table in twips becomes a widget with named controls.
#include "shell/forms/form.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QStyleFactory>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <variant>

#include "shell/core/contrast.h"
#include "shell/core/pixellines.h"
#include "shell/forms/clicktarget.h"
#include "shell/forms/focusring.h"
#include "shell/forms/icon.h"
#include "shell/forms/textfit.h"

namespace calcora {

int px(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel))); }

int px(int twips, int zoomPercent) {
    if (zoomPercent == 100) return px(twips);
    return static_cast<int>(std::lround(px(twips) * zoomPercent / 100.0));
}

QRect rezoomed(QObject* window, const QRect& current, int from, int to) {
    QRectF base = window->property("unzoomedPlace").toRectF();
    if (base.isNull() || window->property("zoomedPlace").toRect() != current)
        base = QRectF(current.x() * 100.0 / from, current.y() * 100.0 / from, current.width() * 100.0 / from,
                      current.height() * 100.0 / from);
    const auto at = [to](double v) { return static_cast<int>(std::lround(v * to / 100.0)); };
    const QRect place(at(base.x()), at(base.y()), at(base.width()), at(base.height()));
    window->setProperty("unzoomedPlace", base);
    window->setProperty("zoomedPlace", place);
    return place;
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// A control that draws its whole text: with the font its table gives it where the text
// fits its box, otherwise with the narrower or smaller font fitFont chooses. The font is
// chosen again whenever the text or the box changes; the text itself never changes.
class TextFitting {
public:
    virtual ~TextFitting() = default;
    virtual void setTableFont(const QFont& font) = 0;
    virtual void fit() = 0;
};

template <class Base>
class Fitting : public Base, public TextFitting {
public:
    using Base::Base;

    void setTableFont(const QFont& font) override {
        tableFont_ = font;
        fitted_ = false;
        fit();
    }
    void fit() override {
        const QString text = this->text();
        const QSize box = textBox();
        if (fitted_ && text == fittedText_ && box == fittedBox_) return;
        fitted_ = true;
        fittedText_ = text;
        fittedBox_ = box;
        const QFont font = fitFont(tableFont_, text, box, textFlags());
        if (font != this->font()) this->setFont(font);
        textFitted(text, tableFont_, font);
    }

protected:
    virtual QSize textBox() const = 0;  // the room the style gives the text
    virtual int textFlags() const = 0;  // how the text is drawn in it
    virtual void textFitted(const QString& text, const QFont& tableFont, const QFont& font) = 0;

    void resizeEvent(QResizeEvent* event) override {
        Base::resizeEvent(event);
        fit();
    }
    void paintEvent(QPaintEvent* event) override {
        fit();  // also a text set directly on the widget
        Base::paintEvent(event);
    }

private:
    QFont tableFont_;
    bool fitted_ = false;
    QString fittedText_;
    QSize fittedBox_;
};

// A label; a result label also shows its whole text as its tooltip, followed by its note in
// parentheses where it has one (the note alone while the label is empty). A line drawn smaller
// keeps the baseline of the table's font, so that it stands on one line with its row.
class FittingLabel : public Fitting<QLabel> {
public:
    FittingLabel(const QString& text, bool result, QWidget* parent) : Fitting(text, parent), result_(result) {}

    void setNote(const QString& note) {
        note_ = note;
        showToolTip(text());
    }

protected:
    QSize textBox() const override { return size(); }
    int textFlags() const override { return static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0); }
    void textFitted(const QString& text, const QFont& tableFont, const QFont& font) override {
        showToolTip(text);
        const int drop = QFontMetrics(tableFont).ascent() - QFontMetrics(font).ascent();
        setContentsMargins(0, !wordWrap() && (alignment() & Qt::AlignTop) ? std::max(0, drop) : 0, 0, 0);
    }

private:
    void showToolTip(const QString& text) {
        if (!result_) return;
        if (note_.isEmpty()) setToolTip(text);
        else setToolTip(text.isEmpty() ? note_ : text + " (" + note_ + ")");
    }

    bool result_;
    QString note_;
};

// Return and the keypad's Enter, without other modifiers.
bool isEnterKey(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & ~Qt::KeypadModifier);
}

// A command button; a wrapping one breaks its caption onto further lines where it is wider than the button.
// Enter presses it as Space does: down with the key, clicked on its release. No button is a
// default button, so Enter elsewhere in a window presses none.
class FittingButton : public Fitting<QPushButton> {
public:
    FittingButton(const QString& text, bool wrap, QWidget* parent) : Fitting(text, parent), wrap_(wrap) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!isEnterKey(event)) return Fitting::keyPressEvent(event);
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", event->isAutoRepeat());
        Fitting::keyPressEvent(&space);
        event->setAccepted(space.isAccepted());
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (!isEnterKey(event)) return Fitting::keyReleaseEvent(event);
        QKeyEvent space(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ", event->isAutoRepeat());
        Fitting::keyReleaseEvent(&space);
        event->setAccepted(space.isAccepted());
    }
    QSize textBox() const override {
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).size();
    }
    int textFlags() const override { return Qt::AlignCenter | Qt::TextShowMnemonic | (wrap_ ? Qt::TextWordWrap : 0); }
    void textFitted(const QString&, const QFont&, const QFont&) override {}
    // The ring lies over the border: a button overlapping its neighbours (the periodic table's)
    // comes in front of them while it has the focus, so that they cover none of it, and goes
    // back to its place among them after.
    void focusInEvent(QFocusEvent* event) override {
        const QObjectList& siblings = parentWidget()->children();
        const qsizetype at = siblings.indexOf(this);
        above_ = nullptr;
        for (qsizetype i = at + 1; i < siblings.size() && !above_; ++i) above_ = qobject_cast<QWidget*>(siblings[i]);
        raise();
        Fitting::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        if (above_) stackUnder(above_);
        Fitting::focusOutEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        if (!wrap_) {
            Fitting::paintEvent(event);
            return paintOwnFocusRing(this);
        }
        fit();
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        painter.drawItemText(contents, textFlags(), palette(), isEnabled(), text(), QPalette::ButtonText);
        painter.end();
        paintOwnFocusRing(this);
    }

private:
    bool wrap_;
    QPointer<QWidget> above_;  // the control in front of it before it took the focus
};

// The controls' style: the desktop's own, with an indicator no taller than the rows the
// options stand in (240 twips apart: 16 pixels, one kept clear above and below) and centred
// on the caption, which follows it at the style's spacing. Some styles (Adwaita) draw a
// 22-pixel indicator that would overlap the rows above and below. Every boundary stands out
// from both its sides (kBoundaryContrast, whatever the palette): the border of a button or a
// text box is drawn over the style's in a colour that does, and an option's indicator is drawn
// here, a circle in that colour round the box colour and, when selected, a dot in the text
// colour. At a zoom, every metric is scaled, and every boundary drawn as the style draws it at
// its own size on a screen scaled by the zoom: lines as much wider as the text is larger.
class OptionStyle : public QProxyStyle {
public:
    explicit OptionStyle(QStyle* base) : QProxyStyle(base) {}

    // One for each desktop style, shared by every form of it and owned by the application
    // object, with which it goes.
    static QStyle* forApplicationStyle() {
        const QString name = QApplication::style()->name(), key = "optionStyle:" + name;
        if (auto* made = qApp->findChild<QStyle*>(key, Qt::FindDirectChildrenOnly)) return made;
        auto* style = new OptionStyle(QStyleFactory::create(name));
        style->setObjectName(key);
        style->setParent(qApp);
        return style;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        int size = QProxyStyle::pixelMetric(metric, option, widget);
        const double zoom = scaleOf(widget);
        if (zoom != 1) size = static_cast<int>(std::lround(size * zoom));
        if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight)
            return std::min(size, indicatorRoom(zoom));
        return size;
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        const int room = indicatorRoom(scaleOf(widget));
        if (element == SE_RadioButtonIndicator && (rect.height() > room || rect.width() > room)) {
            const int side = std::min({room, rect.width(), rect.height()});
            return {rect.left(), option->rect.top() + (option->rect.height() - side) / 2, side, side};
        }
        if (element == SE_RadioButtonContents) {
            const QRect indicator = subElementRect(SE_RadioButtonIndicator, option, widget);
            rect.setLeft(std::min(rect.left(), indicator.right() + 1 + pixelMetric(PM_RadioButtonLabelSpacing, option, widget)));
        }
        return rect;
    }

    // At a zoom, a primitive is drawn at its size before the zoom onto a picture as much finer.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_IndicatorRadioButton) return drawIndicator(option, painter, widget);
        const double zoom = inside_ ? 1 : scaleOf(widget);
        const QRect own = option->rect;
        const auto drawn = [&](const QStyleOption* o, QPainter* p) {
            QProxyStyle::drawPrimitive(element, o, p, widget);
            drawBoundary(element, o, p);
        };
        if (zoom == 1) return drawn(option, painter);
        OptionCopy copy = copied(option);
        QStyleOption* atOwnSize = std::visit(
            [](auto& o) -> QStyleOption* {
                if constexpr (std::is_same_v<std::decay_t<decltype(o)>, std::monostate>) return nullptr;
                else return &o;
            },
            copy);
        if (!atOwnSize) return drawn(option, painter);
        const QSize size(std::max(1, static_cast<int>(std::lround(own.width() / zoom))),
                         std::max(1, static_cast<int>(std::lround(own.height() / zoom))));
        atOwnSize->rect = QRect(QPoint(0, 0), size);
        const qreal device = std::max<qreal>(1, painter->deviceTransform().m11());
        QImage image((QSizeF(size) * device * zoom).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(device * zoom);
        image.fill(Qt::transparent);
        QPainter onImage(&image);
        ++inside_;
        drawn(atOwnSize, &onImage);
        --inside_;
        onImage.end();
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawImage(QRectF(QPointF(own.topLeft()), QSizeF(size) * zoom), image);
        painter->restore();
    }

private:
    // The colour of a boundary between the window round a control and `inside` it.
    // A style shades a face (Fusion's buttons are lighter at the top): the boundary stands out from
    // the lighter shade too.
    static QColor boundaryOf(const QPalette& palette, const QColor& inside) {
        const auto rgb = [](const QColor& c) { return Rgb{c.red(), c.green(), c.blue()}; };
        const Rgb line = boundaryColour(rgb(palette.color(QPalette::Dark)), rgb(palette.color(QPalette::WindowText)),
                                        {rgb(palette.color(QPalette::Window)), rgb(inside), rgb(inside.lighter(150))});
        return {line.red, line.green, line.blue};
    }

    // A button's or text box's border, over the style's, where the style draws it.
    static void drawBoundary(PrimitiveElement element, const QStyleOption* option, QPainter* painter) {
        QColor inside;
        if (element == PE_PanelButtonCommand) {
            inside = option->palette.color(QPalette::Button);
        } else if (element == PE_FrameLineEdit || element == PE_PanelLineEdit) {
            const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            if (element == PE_PanelLineEdit && (!frame || frame->lineWidth <= 0)) return;
            inside = option->palette.color(QPalette::Base);
        } else {
            return;
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(boundaryOf(option->palette, inside), 1));
        painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        painter->restore();
    }

    // An option's indicator, centred in the room the rows leave it: a circle round the box colour, at
    // a zoom as much wider, and when selected a dot in the text colour.
    void drawIndicator(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
        const double zoom = scaleOf(widget);
        const QRect own = option->rect;
        const qreal side = std::min({own.width(), own.height(), indicatorRoom(zoom)});
        const QRectF box(QRectF(own).center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        const qreal pen = zoom;
        const QRectF circle = box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
        const QPalette& palette = option->palette;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setBrush(palette.color(QPalette::Base));
        painter->setPen(QPen(boundaryOf(palette, palette.color(QPalette::Base)), pen));
        painter->drawEllipse(circle);
        if (option->state & State_On) {
            const qreal dot = circle.width() / 2 / 2.2;
            painter->setPen(Qt::NoPen);
            painter->setBrush(palette.color(QPalette::Text));
            painter->drawEllipse(circle.center(), dot, dot);
        }
        painter->restore();
    }

    static constexpr int kRowPitch = 240 / kTwipsPerPixel;
    static int indicatorRoom(double zoom) { return static_cast<int>(std::lround((kRowPitch - 2) * zoom)); }
    static double scaleOf(const QWidget* widget) { return widget ? zoomOf(widget) / 100.0 : 1; }
    // A copy of the options of the kinds the controls' primitives take, to be drawn elsewhere.
    // (By value: the options have no virtual destructor.)
    using OptionCopy = std::variant<std::monostate, QStyleOption, QStyleOptionButton, QStyleOptionFrame, QStyleOptionFocusRect>;
    static OptionCopy copied(const QStyleOption* option) {
        if (const auto* o = qstyleoption_cast<const QStyleOptionButton*>(option)) return *o;
        if (const auto* o = qstyleoption_cast<const QStyleOptionFrame*>(option)) return *o;
        if (const auto* o = qstyleoption_cast<const QStyleOptionFocusRect*>(option)) return *o;
        if (option->type == QStyleOption::SO_Default) return *option;
        return std::monostate();
    }

    mutable int inside_ = 0;  // drawing at the own size: a primitive drawing another one
};

// An option button that answers a click anywhere in its rectangle, not only on its text.
class OptionButton : public Fitting<QRadioButton> {
public:
    OptionButton(const QString& text, QWidget* parent) : Fitting(text, parent) {
        setStyle(OptionStyle::forApplicationStyle());
    }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    QSize textBox() const override {
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).size();
    }
    int textFlags() const override { return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic; }
    void textFitted(const QString&, const QFont&, const QFont&) override {}
    // The ring goes round the caption, beside the round indicator, and along the option's edges:
    // the caption's descenders reach down nearly to its bottom.
    void paintEvent(QPaintEvent* event) override {
        Fitting::paintEvent(event);
        QStyleOptionButton option;
        initStyleOption(&option);
        QRect ring = rect();
        ring.setLeft(style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this).right() + px(30, zoomOf(this)));
        paintOwnFocusRing(this, ring);
    }
};

class TextBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        paintOwnFocusRing(this);
    }
};

// A table's font: Arial and the unnamed sans of the forms are both the form family.
QFont fontOf(const FontDef& def, const QFont& base, int zoom = 100) {
    QFont font = base;
    font.setFamily(formFamily());
    if (def.points > 0) font.setPointSizeF(zoom == 100 ? def.points : def.points * zoom / 100.0);
    return font;
}

// The forms' own font, an 8.25-point sans, at a zoom.
QFont formFontAt(int zoom) {
    QFont font(formFamily());
    font.setPointSizeF(zoom == 100 ? kSansSerif825.points : kSansSerif825.points * zoom / 100.0);
    return font;
}

QWidget* makeControl(const ControlDef& c, QWidget* parent) {
    QWidget* w = nullptr;
    switch (c.kind) {
    case Kind::Label: {
        // A clickable label is one before it has a text: a screen reader's view of a label is
        // made when its text is first set, and kept.
        const bool clickable = has(c.flags, Flag::Clickable);
        auto* label = new FittingLabel(clickable ? QString() : toQString(c.caption), has(c.flags, Flag::Result), parent);
        if (clickable) {
            new ClickTarget(label);
            label->setText(toQString(c.caption));
        }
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
        static_cast<QPushButton*>(w)->setAutoDefault(false);
        break;
    case Kind::Option:
        w = new OptionButton(toQString(c.caption), parent);
        break;
    }
    w->setObjectName(toQString(c.name));
    if (!qobject_cast<QRadioButton*>(w)) w->setStyle(OptionStyle::forApplicationStyle());  // an option sets it itself
    if (has(c.flags, Flag::Clickable)) w->setCursor(Qt::PointingHandCursor);
    w->setGeometry(px(c.left), px(c.top), px(c.width), px(c.height));
    const QFont font = fontOf(c.font, parent->font());
    if (auto* fitting = dynamic_cast<TextFitting*>(w)) fitting->setTableFont(font);
    else w->setFont(font);
    return w;
}

}  // namespace

Form::Form(FormDef def, QWidget* parent) : Form(std::make_shared<const FormDef>(std::move(def)), parent) {}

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
    for (const LineDef& l : def.lines) lineColors_.emplace(std::string(l.name), QColor());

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
            w->setAccessibleDescription(description(w, caption->text()));
            described_.emplace(std::string(c.label), w);
        }
    }

    std::vector<QWidget*> order;
    for (std::string_view name : def.tabOrder) order.push_back(control(name));
    for (const auto& names : def.clickGroups) {
        std::vector<QLabel*> group;
        for (std::string_view name : names) group.push_back(label(name));
        for (QLabel* l : group) {
            ClickTarget* target = ClickTarget::of(l);
            if (!target) misnamed("clickable label", l->objectName().toStdString());  // a click group holds only those
            target->setGroup(group);
            order.push_back(l);
        }
    }
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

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
        w->update();
    }
    update();
}

void Form::misnamed(std::string_view what, std::string_view name) const {
    qFatal("Form %s has no %s named \"%.*s\"", qPrintable(objectName()), qPrintable(toQString(what)),
           static_cast<int>(name.size()), name.data());
}

QWidget* Form::control(std::string_view name) const {
    auto it = controls_.find(name);
    if (it == controls_.end()) misnamed("control", name);
    return it->second;
}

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
    if (auto* fitting = dynamic_cast<TextFitting*>(l)) fitting->fit();
    const auto [from, to] = described_.equal_range(labelName);
    for (auto it = from; it != to; ++it) it->second->setAccessibleDescription(description(it->second, caption));
}

QString Form::description(const QWidget* control, const QString& caption) const {
    QString described = captionDescription(caption);
    if (const auto qualifier = qualifiers_.find(control); qualifier != qualifiers_.end() && !described.isEmpty())
        described = qualifier->second + ' ' + described;
    const auto note = notes_.find(control);
    if (note == notes_.end()) return described;
    return described.isEmpty() ? note->second : described + ", " + note->second;
}

QString Form::captionDescription(const QString& caption) {
    QString text = caption.trimmed();
    if (text.endsWith(':')) text.chop(1);
    return text.trimmed();
}

void Form::setCaption(std::string_view labelName, std::string_view caption) {
    setCaption(labelName, toQString(caption));
}

void Form::setLineColor(std::string_view lineName, const QColor& color) {
    auto it = lineColors_.find(lineName);
    if (it == lineColors_.end()) misnamed("line", lineName);
    it->second = color;
    update();
}

QColor Form::ownLineColor(std::string_view lineName) const {
    auto it = lineColors_.find(lineName);
    return it == lineColors_.end() ? QColor() : it->second;
}

QColor Form::lineColor(std::string_view lineName) const {
    if (QColor own = ownLineColor(lineName); own.isValid()) return own;
    if (windowLineColor_.isValid()) return windowLineColor_;
    return palette().color(QPalette::WindowText);
}

void Form::setWindowLineColor(const QColor& color) {
    windowLineColor_ = color;
    update();
}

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

void Form::onDoubleClick(std::string_view name, std::function<void()> handler) {
    QWidget* w = control(name);
    doubleClicks_[w] = std::move(handler);
    w->installEventFilter(this);
}

void Form::onChange(std::string_view name, std::function<void(const QString&)> handler) {
    connect(textBox(name), &QLineEdit::textEdited, this, [handler](const QString& t) { handler(t); });
}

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
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QRect captionRect(const QLabel* label) {
    const QString text = label->text();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || label->isHidden()) return {};
    const QFontMetrics metrics(label->font());
    const QRect contents = label->contentsRect();
    QRect drawn;
    if (label->wordWrap()) {
        drawn = metrics.boundingRect(contents, static_cast<int>(label->alignment()) | Qt::TextWordWrap, text);
    } else {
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
    const int clear = px(kCaptionClearance * kTwipsPerPixel, zoomOf(form));
    for (const QObject* child : form->children())
        if (const auto* label = qobject_cast<const QLabel*>(child))
            if (const QRect r = captionRect(label); !r.isEmpty())
                room -= r.adjusted(-clear, -clear, clear, clear);
    return room;
}

// One drawn line, on the device's pixel grid where the painter only scales and moves:
// a line along an axis fills whole device pixels, a slanting one is antialiased.
void drawGridLine(QPainter& painter, const LineDef& l, const QColor& color) {
    const QTransform toDevice = painter.deviceTransform();
    const bool grid = toDevice.type() <= QTransform::TxScale && toDevice.m11() == toDevice.m22() && toDevice.m11() > 0;
    if (!grid) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(QPointF(px(l.x1) + 0.5, px(l.y1) + 0.5), QPointF(px(l.x2) + 0.5, px(l.y2) + 0.5));
        return;
    }
    const double scale = toDevice.m11();
    const DeviceStroke s =
        deviceStroke(px(l.x1), px(l.y1), px(l.x2), px(l.y2), {scale, toDevice.dx(), toDevice.dy()});
    const auto logical = [&](double x, double y) {
        return QPointF((x - toDevice.dx()) / scale, (y - toDevice.dy()) / scale);
    };
    if (s.straight) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRectF(logical(s.x1, s.y1), logical(s.x2, s.y2)), color);
    } else {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(color, s.width / scale, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(logical(s.x1, s.y1), logical(s.x2, s.y2));
    }
}

}  // namespace

void Form::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    if (!def_->lines.empty()) {
        painter.save();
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
