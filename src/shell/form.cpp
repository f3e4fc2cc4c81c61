// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form builder: one table in twips becomes a widget with named controls.
#include "shell/form.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleFactory>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "shell/core/pixellines.h"
#include "shell/clicktarget.h"
#include "shell/focusring.h"
#include "shell/icon.h"
#include "shell/textfit.h"

namespace calcora {

int px(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel))); }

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

// A label; a result label also shows its whole text as its tooltip. A line drawn smaller
// keeps the baseline of the table's font, so that it stands on one line with its row.
class FittingLabel : public Fitting<QLabel> {
public:
    FittingLabel(const QString& text, bool result, QWidget* parent) : Fitting(text, parent), result_(result) {}

protected:
    QSize textBox() const override { return size(); }
    int textFlags() const override { return static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0); }
    void textFitted(const QString& text, const QFont& tableFont, const QFont& font) override {
        if (result_) setToolTip(text);
        const int drop = QFontMetrics(tableFont).ascent() - QFontMetrics(font).ascent();
        setContentsMargins(0, !wordWrap() && (alignment() & Qt::AlignTop) ? std::max(0, drop) : 0, 0, 0);
    }

private:
    bool result_;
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
};

// The option buttons' style: the desktop's own, with an indicator no taller than the rows
// the options stand in (240 twips apart: 16 pixels, one kept clear above and below) and
// centred on the caption, which follows it at the style's spacing. Some styles (Adwaita)
// draw a 22-pixel indicator that would overlap the rows above and below.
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
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight)
            return std::min(size, kIndicatorRoom);
        return size;
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (element == SE_RadioButtonIndicator && (rect.height() > kIndicatorRoom || rect.width() > kIndicatorRoom)) {
            const int side = std::min({kIndicatorRoom, rect.width(), rect.height()});
            return {rect.left(), option->rect.top() + (option->rect.height() - side) / 2, side, side};
        }
        if (element == SE_RadioButtonContents) {
            const QRect indicator = subElementRect(SE_RadioButtonIndicator, option, widget);
            rect.setLeft(std::min(rect.left(), indicator.right() + 1 + pixelMetric(PM_RadioButtonLabelSpacing, option, widget)));
        }
        return rect;
    }

    // An indicator the style draws larger than the room, whatever room it is given (Adwaita
    // lays it out itself), is drawn at its own size and scaled down round its own centre.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const QRect own = option->rect;
        if (element != PE_IndicatorRadioButton || !button || (own.width() <= kIndicatorRoom && own.height() <= kIndicatorRoom))
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        const qreal scale = std::max<qreal>(1, painter->deviceTransform().m11());
        QImage image(own.size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        QStyleOptionButton atOwnSize(*button);
        atOwnSize.rect = QRect(QPoint(0, 0), own.size());
        QPainter onImage(&image);
        QProxyStyle::drawPrimitive(element, &atOwnSize, &onImage, widget);
        onImage.end();
        // The picture, the style's margin round its indicator included, is one row pitch high.
        const qreal side = kRowPitch;
        const QRectF room(QRectF(own).center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawImage(room, image);
        painter->restore();
    }

private:
    static constexpr int kRowPitch = 240 / kTwipsPerPixel;
    static constexpr int kIndicatorRoom = kRowPitch - 2;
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
        ring.setLeft(style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this).right() + 2);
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
QFont fontOf(const FontDef& def, const QFont& base) {
    QFont font = base;
    font.setFamily(formFamily());
    if (def.points > 0) font.setPointSizeF(def.points);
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
    setWindowTitle(toQString(def.caption));
    setWindowIcon(calcoraIcon());
    // The forms are laid out for an 8.25-point sans, whatever the desktop's own font.
    QFont formFont(formFamily());
    formFont.setPointSizeF(kSansSerif825.points);
    setFont(formFont);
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
            w->setAccessibleDescription(qualified(toQString(c.qualifier), captionDescription(caption->text())));
            described_.emplace(std::string(c.label), Described{w, toQString(c.qualifier)});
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
    for (auto it = from; it != to; ++it)
        it->second.control->setAccessibleDescription(qualified(it->second.qualifier, captionDescription(caption)));
}

QString Form::qualified(const QString& qualifier, const QString& description) {
    if (qualifier.isEmpty() || description.isEmpty()) return description;
    return qualifier + ' ' + description;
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
    if (auto* option = qobject_cast<QRadioButton*>(w)) {
        // An option's click is its becoming selected: by mouse, by the arrow keys or by code.
        connect(option, &QRadioButton::toggled, this, [handler](bool on) {
            if (on) handler();
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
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

namespace {

// How far a drawn line keeps from a caption's text, in pixels.
constexpr int kCaptionClearance = 2;

// Where a label's text is drawn: its line of text from the first character that is not a
// blank to the last one (a wrapping label: the lines it wraps into).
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

// Where a line leaves a gap: round every caption the form shows.
QRegion lineRoom(const QWidget* form) {
    QRegion room(form->rect());
    for (const QObject* child : form->children())
        if (const auto* label = qobject_cast<const QLabel*>(child))
            if (const QRect r = captionRect(label); !r.isEmpty())
                room -= r.adjusted(-kCaptionClearance, -kCaptionClearance, kCaptionClearance, kCaptionClearance);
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
        for (const LineDef& l : def_->lines) drawGridLine(painter, l, lineColor(l.name));
        painter.restore();
    }
    // A clickable label's text reaches its edges: its focus ring lies round it, drawn here.
    if (QWidget* f = focusWidget(); f && f->hasFocus() && f->parentWidget() == this && ClickTarget::of(f))
        paintFocusRing(painter, focusRingAround(f->geometry()), f->palette());
}

}  // namespace calcora
