// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two choosers, "Conversions" and "Formulas": one option per tool window.
#include <QKeyEvent>
#include <algorithm>
#include <vector>

#include "shell/core/handles.h"
#include "shell/windows/session.h"
#include "start/register.h"

namespace calcora {
namespace {

enum class On { Click, DoubleClick };

// What every chooser has under its options.
struct ChooserControls : Controls<ChooserControls> {
    static constexpr Button close{"Command1"};
};
// The options of each chooser, one per tool window.
struct ConversionsControls : Controls<ConversionsControls> {
    static constexpr std::string_view form = "Conv1";
    static constexpr Option linear{"Option1"}, weight{"Option5"}, temperature{"Option4"}, measure{"Option3"};
    static constexpr Option volume{"Option2"}, numeric{"Option7"}, time{"Option6"};
};
struct FormulasControls : Controls<FormulasControls> {
    static constexpr std::string_view form = "Formum";
    static constexpr Option perimeter{"Option1"}, area{"Option5"}, pricing{"Option4"}, sine{"Option3"};
    static constexpr Option volume{"Option2"}, circle{"Option7"}, scientific{"Option8"};
};
using Close = ChooserControls;
using Cv = ConversionsControls;
using Fm = FormulasControls;

// An option's name, taken only from an option's handle.
struct OptionName {
    template <class Set>
    constexpr OptionName(Control<Set, Kind::Option> handle) : name(handle.name) {}
    std::string_view name;
};

// An option of a chooser: one row of its column, and the tool window it opens.
struct Choice {
    OptionName option;
    const char* caption;
    const char* opens;  // form name of the tool window
    On on = On::DoubleClick;
    int width = 0;  // 0: the chooser's option width
};

// A chooser: its options from the top, 240 twips apart, and Close (`Command1`) 120 twips under
// the last one's row; the window ends `belowClose` twips under Close (its outer height).
struct ChooserDef {
    std::string_view name;
    const char* caption;
    int width, belowClose;
    int optionWidth;
    std::vector<Choice> choices;
    int closeWidth;
    std::vector<std::string> tabOrder;
};

const ChooserDef kConversions{
    .name = Cv::form,
    .caption = "Conversions",
    .width = 2205,
    .belowClose = 420,
    .optionWidth = 2055,
    .choices =
        {
            {Cv::linear, "Linear Measure", "Linear"},
            {Cv::weight, "Weight ", "Weight"},
            {Cv::temperature, "Temperature/Energy", "Temp"},
            {Cv::measure, "2-D/3-D Measure", "different"},
            {Cv::volume, "Volume", "Liquid"},
            {Cv::numeric, "Numeric", "Util"},
            {Cv::time, "Time", "Tim"},
        },
    .closeWidth = 1095,
    .tabOrder = names(Cv::linear, Cv::volume, Cv::measure, Cv::temperature, Cv::weight, Close::close, Cv::numeric,
                      Cv::time),
};

const ChooserDef kFormulas{
    .name = Fm::form,
    .caption = "Formulas",
    .width = 2385,
    .belowClose = 495,
    .optionWidth = 2175,
    .choices =
        {
            {Fm::perimeter, "Perimeter", "Perimeter"},
            {Fm::area, "Area", "Area"},
            {Fm::pricing, "Pricing/Money", "Price", On::Click},
            {Fm::sine, "Sin/Cos/Tan", "Sine"},
            {Fm::volume, "Volume", "Volume"},
            {Fm::circle, "Circle Angles/Arcs", "Circl"},
            {Fm::scientific, "Scientific", "SciForm", On::DoubleClick, 2295},
        },
    .closeWidth = 1215,
    .tabOrder = names(Fm::volume, Fm::sine, Fm::pricing, Fm::area, Close::close, Fm::circle, Fm::scientific,
                      Fm::perimeter),
};

constexpr int kOptionPitch = 240;
constexpr int kCloseHeight = 375;

FormDef chooserForm(const ChooserDef& def) {
    const int closeTop = static_cast<int>(def.choices.size()) * kOptionPitch + 120;
    FormDef form{
        .name = std::string(def.name),
        .caption = def.caption,
        .width = def.width,
        .height = closeTop + kCloseHeight + def.belowClose,
        .tabOrder = def.tabOrder,
        .closeControl = Close::close.str(),
    };
    int top = 0;
    for (const Choice& c : def.choices) {
        form.controls.push_back(
            {Kind::Option, std::string(c.option.name), c.caption, 0, top, c.width ? c.width : def.optionWidth, 255});
        top += kOptionPitch;
    }
    form.controls.push_back(control(Close::close, "Close", 480, closeTop, def.closeWidth, kCloseHeight));
    return form;
}

// The keyboard's way through a chooser's options. The arrow keys move to the option above
// or below, round from the last to the first, and select it without opening anything, also
// "Pricing/Money", which a mouse click opens at once: otherwise arrowing up past it would
// open it, and the options above it could not be reached. Enter or Space opens the focused
// option's tool as a double click does, on the key's release, so that nothing of the key
// reaches the tool.
class ChooserKeys : public QObject {
public:
    using QObject::QObject;

    void add(QRadioButton* option, std::function<void()> choose) {
        option->installEventFilter(this);
        options_.push_back({option, std::move(choose)});
        std::ranges::sort(options_, {}, [](const Entry& e) { return e.option->y(); });  // top to bottom
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        const auto at = std::ranges::find(options_, watched, [](const Entry& e) { return e.option; });
        if (at == options_.end()) return false;
        const bool press = event->type() == QEvent::KeyPress;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            if (press) step(at - options_.begin(), -1);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            if (press) step(at - options_.begin(), +1);
            return true;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (key->isAutoRepeat()) return true;
            if (press) {
                pressed_ = watched;
            } else if (pressed_ == watched) {
                pressed_ = nullptr;
                auto choose = at->choose;  // the chooser closes while it runs
                choose();
            }
            return true;
        default: return false;
        }
    }

private:
    struct Entry {
        QRadioButton* option;
        std::function<void()> choose;
    };

    void step(std::ptrdiff_t from, int by) {
        const auto n = static_cast<std::ptrdiff_t>(options_.size());
        QRadioButton* next = options_[static_cast<size_t>((from + by + n) % n)].option;
        next->setFocus(by < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        next->setChecked(true);
    }

    std::vector<Entry> options_;
    QObject* pressed_ = nullptr;
};

// Opens the chosen tool and closes the chooser; a tool not built yet does nothing.
WindowFactory chooser(std::vector<Choice> choices) {
    return [choices = std::move(choices)](Session& session, std::shared_ptr<const FormDef> table) {
        auto* w = new ChildWindow(session, std::move(table));
        auto* keys = new ChooserKeys(w);
        for (const Choice& c : choices) {
            auto choose = [w, form = c.opens] {
                if (w->session().openWindow(form)) w->closeWindow();
            };
            if (c.on == On::Click) w->onClick(c.option.name, choose);
            else w->onDoubleClick(c.option.name, choose);
            keys->add(w->option(c.option.name), choose);
        }
        return w;
    };
}

}  // namespace

void registerChoosers(Session& session) {
    for (const ChooserDef* def : {&kConversions, &kFormulas})
        session.registerWindow(
            std::string(def->name), [def] { return chooserForm(*def); }, chooser(def->choices));
}

}  // namespace calcora
