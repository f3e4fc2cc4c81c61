// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A form built from its table: the widgets by name, and handlers hooked to
// them by name, so that window code reads like its form.
#pragma once

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "shell/core/formtable.h"
#include "shell/forms/formzoom.h"

namespace calcora {

int px(int twips);                   // twips to device-independent pixels
int px(int twips, int zoomPercent);  // the same at a zoom: px(twips) scaled and rounded
QString toQString(std::string_view text);
// A window's place and size, `current` at zoom `from`, at zoom `to`. The window keeps its place
// before any zoom while it stays where the last rescaling put it, so that going back to a zoom
// gives back the very pixels; a window moved or resized since counts from where it is now.
QRect rezoomed(QObject* window, const QRect& current, int from, int to);

// Where a label's text is drawn, in its form's pixels: its line of text from the first
// character that is not a blank to the last one (a wrapping label: the lines it wraps into);
// empty for a hidden label or one without text. Drawn lines leave a gap of kCaptionClearance
// pixels round it.
QRect captionRect(const QLabel* label);
inline constexpr int kCaptionClearance = 2;

class Form : public QWidget {
    Q_OBJECT
public:
    // The form shares its table: every window built from one registered table holds it,
    // and a table handed over by value lives as long as its form.
    explicit Form(std::shared_ptr<const FormDef> def, QWidget* parent = nullptr);
    explicit Form(FormDef def, QWidget* parent = nullptr);

    const FormDef& def() const { return *def_; }

    // The form's zoom in per cent: every control's place and size, every font, line and
    // control boundary scaled as a screen's scale factor scales them. 100 at first.
    int zoom() const { return zoom_; }
    virtual void setZoom(int percent);
    int pixels(int twips) const { return px(twips, zoom_); }  // twips to pixels at the form's zoom

    // Controls by name. A name the form does not hold, or one of another kind, is a programming
    // error: it ends the program with a message naming the form and the name, in every build.
    QLabel* label(std::string_view name) const;
    QLineEdit* textBox(std::string_view name) const;
    QPushButton* button(std::string_view name) const;
    QRadioButton* option(std::string_view name) const;
    QWidget* control(std::string_view name) const;

    QString caption(std::string_view labelName) const;
    void setCaption(std::string_view labelName, const QString& caption);
    void setCaption(std::string_view labelName, std::string_view caption);

    // Drawn lines. A line is drawn in its own colour if it has one, else in the window's
    // line colour: the palette's text colour on screen (so that lines stay visible on a
    // dark desktop), or the colour set for the window (black while an image is printed).
    // An invalid colour gives a line or the window back its default.
    void setLineColor(std::string_view lineName, const QColor& color);
    QColor ownLineColor(std::string_view lineName) const;  // invalid: the window's line colour
    QColor lineColor(std::string_view lineName) const;     // the colour it is drawn in now
    void setWindowLineColor(const QColor& color);
    QColor windowLineColor() const { return windowLineColor_; }
    const std::vector<LineDef>& lines() const { return def_->lines; }

    // Handlers by control name. A click works for buttons, options and clickable labels.
    void onClick(std::string_view name, std::function<void()> handler);
    void onDoubleClick(std::string_view name, std::function<void()> handler);
    void onChange(std::string_view name, std::function<void(const QString&)> handler);

    // What a caption label's text says of the controls it captions: the text without its colon.
    static QString captionDescription(const QString& caption);

    // Focus the control named as the form's opening focus.
    void focusOpening();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[noreturn]] void misnamed(std::string_view what, std::string_view name) const;
    // A captioned control's accessible description: its qualifier and its caption's words ("Square
    // Yard"), then its note.
    QString description(const QWidget* control, const QString& caption) const;
    template <class Widget>
    Widget* controlOf(std::string_view name, std::string_view kind) const;

    std::shared_ptr<const FormDef> def_;
    int zoom_ = 100;
    std::map<std::string, QWidget*, std::less<>> controls_;
    std::map<std::string, QColor, std::less<>> lineColors_;
    std::map<const QWidget*, QString> notes_;       // what a control's caption does not say
    std::map<const QWidget*, QString> qualifiers_;  // the word put before its caption's
    QColor windowLineColor_;
    std::map<QObject*, std::function<void()>> doubleClicks_;
    std::multimap<std::string, QWidget*, std::less<>> described_;  // caption label -> controls it describes
};

}  // namespace calcora
