// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two choosers, "Conversions" and "Formulas": one option per tool window.
#include <QKeyEvent>
#include <algorithm>
#include <vector>

#include "shell/register.h"
#include "shell/windows.h"

namespace calcora {
namespace {

enum class On { Click, DoubleClick };

struct Choice {
    std::string_view option;
    std::string_view opens;  // form name of the tool window
    On on;
};

FormDef conversionsForm() {
    return {
        .name = "Conv1",
        .caption = "Conversions",
        .width = 2205,
        .height = 2595,
        .controls =
            {
                {Kind::Option, "Option1", "Linear Measure", 0, 0, 2055, 255},
                {Kind::Option, "Option5", "Weight ", 0, 240, 2055, 255},
                {Kind::Option, "Option4", "Temperature/Energy", 0, 480, 2055, 255},
                {Kind::Option, "Option3", "2-D/3-D Measure", 0, 720, 2055, 255},
                {Kind::Option, "Option2", "Volume", 0, 960, 2055, 255},
                {Kind::Option, "Option7", "Numeric", 0, 1200, 2055, 255},
                {Kind::Option, "Option6", "Time", 0, 1440, 2055, 255},
                {Kind::Button, "Command1", "Close", 480, 1800, 1095, 375},
            },
        .tabOrder = {"Option1", "Option2", "Option3", "Option4", "Option5", "Command1", "Option7", "Option6"},
        .closeControl = "Command1",
    };
}

const std::vector<Choice> kConversions{
    {"Option1", "Linear", On::DoubleClick},    {"Option5", "Weight", On::DoubleClick},
    {"Option4", "Temp", On::DoubleClick},      {"Option3", "different", On::DoubleClick},
    {"Option2", "Liquid", On::DoubleClick},    {"Option7", "Util", On::DoubleClick},
    {"Option6", "Tim", On::DoubleClick},
};

FormDef formulasForm() {
    return {
        .name = "Formum",
        .caption = "Formulas",
        .width = 2385,
        .height = 2670,
        .controls =
            {
                {Kind::Option, "Option1", "Perimeter", 0, 0, 2175, 255},
                {Kind::Option, "Option5", "Area", 0, 240, 2175, 255},
                {Kind::Option, "Option4", "Pricing/Money", 0, 480, 2175, 255},
                {Kind::Option, "Option3", "Sin/Cos/Tan", 0, 720, 2175, 255},
                {Kind::Option, "Option2", "Volume", 0, 960, 2175, 255},
                {Kind::Option, "Option7", "Circle Angles/Arcs", 0, 1200, 2175, 255},
                {Kind::Option, "Option8", "Scientific", 0, 1440, 2295, 255},
                {Kind::Button, "Command1", "Close", 480, 1800, 1215, 375},
            },
        .tabOrder = {"Option2", "Option3", "Option4", "Option5", "Command1", "Option7", "Option8", "Option1"},
        .closeControl = "Command1",
    };
}

const std::vector<Choice> kFormulas{
    {"Option1", "Perimeter", On::DoubleClick}, {"Option5", "Area", On::DoubleClick},
    {"Option4", "Price", On::Click},           {"Option3", "Sine", On::DoubleClick},
    {"Option2", "Volume", On::DoubleClick},    {"Option7", "Circl", On::DoubleClick},
    {"Option8", "SciForm", On::DoubleClick},
};

// The keyboard's way through a chooser's options. The arrow keys move to the option above
// or below, round from the last to the first, and select it as a click does (so that
// "Pricing/Money" opens); the focus moves first, so that a tool the selection opens keeps
// the focus it gives itself. Enter or Space opens the focused option's tool as a double
// click does, on the key's release, so that nothing of the key reaches the tool.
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
        default:
            return false;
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
        next->click();
    }

    std::vector<Entry> options_;
    QObject* pressed_ = nullptr;
};

// Opens the chosen tool and closes the chooser; a tool not built yet does nothing.
WindowFactory chooser(std::vector<Choice> choices) {
    return [choices = std::move(choices)](std::shared_ptr<const FormDef> table) {
        auto* w = new ChildWindow(std::move(table));
        auto* keys = new ChooserKeys(w);
        for (const Choice& c : choices) {
            auto choose = [w, form = c.opens] {
                if (openWindow(form)) w->closeWindow();
            };
            if (c.on == On::Click) w->onClick(c.option, choose);
            else w->onDoubleClick(c.option, choose);
            keys->add(w->option(c.option), choose);
        }
        return w;
    };
}

}  // namespace

void registerChoosers() {
    registerWindow("Conv1", conversionsForm, chooser(kConversions));
    registerWindow("Formum", formulasForm, chooser(kFormulas));
}

}  // namespace calcora
