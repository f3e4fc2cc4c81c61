// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature entry window "Temp1": a value and its scale, written into the
// three value labels of the Temperature/Energy window by OK.
#include "conversions/core/temperature.h"
#include "conversions/temp.h"
#include "shell/access/announcer.h"
#include "shell/core/numbers.h"
#include "shell/forms/formview.h"
#include "shell/windows/session.h"

#include <optional>

namespace calcora {
namespace {

// The entry window's controls.
struct Temp1Controls : Controls<Temp1Controls> {
    static constexpr std::string_view form = "Temp1";
    static constexpr Label entryCaption{"Label1"};
    static constexpr TextBox entry{"Text1"};
    static constexpr Option fahrenheit{"Option1"}, celsius{"Option3"}, kelvin{"Option2"};
    static constexpr Button ok{"Command1"}, cancel{"Command2"};
};
using C = Temp1Controls;

FormDef temp1Form() {
    return {
        .name = std::string(C::form),
        .caption = "Temperature",
        .width = 2250,
        .height = 2205,
        .topEdge = false,
        .menus = Menus::WindowOnly,
        .controls =
            {
                control(C::entryCaption, "Enter Value:", 0, 0, 1095, 255),
                control(C::entry, "", 1200, 0, 975, 285),
                control(C::fahrenheit, "Farenheit", 0, 360, 1215, 255),
                control(C::celsius, "Celcius", 0, 600, 1215, 255),
                control(C::kelvin, "Kelvin", 0, 840, 1215, 255),
                control(C::ok, "OK", 120, 1320, 855, 375),
                control(C::cancel, "Cancel", 1200, 1320, 855, 375),
            },
        .tabOrder = names(C::entry, C::fahrenheit, C::kelvin, C::celsius, C::ok, C::cancel),
        .focus = C::entry.str(),
        .closeControl = C::cancel.str(),
        .captions = {captioned(C::entry, C::entryCaption)},
    };
}

constexpr int kMaxEntryLength = 15;

void enter(ChildWindow& w) {
    const FormView<C> entry(w);
    const double v = readNumber(entry[C::entry]->text().toStdString());
    // Tested in this order; the options are one group, so at most one holds.
    std::optional<Scale> scale;
    if (entry[C::fahrenheit]->isChecked()) scale = Scale::Fahrenheit;
    else if (entry[C::celsius]->isChecked()) scale = Scale::Celsius;
    else if (entry[C::kelvin]->isChecked()) scale = Scale::Kelvin;

    if (scale) {
        // A Temperature/Energy window closed meanwhile opens again, empty, before it is written.
        if (ChildWindow* tempWindow = w.session().partnerWindow(TempControls::form)) {
            const FormView<TempControls> temp(*tempWindow);
            for (const ScaleValue& shown : temperatureFrom(*scale, v))
                temp.setCaption(valueLabel(shown.scale), formatNumber(shown.value));
            // Told: the scale entered, then the others as the window shows them.
            std::vector<std::string_view> said{valueLabel(*scale)};
            for (Scale other : {Scale::Fahrenheit, Scale::Celsius, Scale::Kelvin})
                if (other != *scale) said.push_back(valueLabel(other));
            announce(*tempWindow, spokenValues(*tempWindow, said));
        }
    }
    w.closeWindow();
}

ChildWindow* makeTemp1(Session& session, std::shared_ptr<const FormDef> table) {
    auto* w = new ChildWindow(session, std::move(table));
    const FormView<C> view(*w);
    view[C::entry]->setMaxLength(kMaxEntryLength);
    // A new entry empties the values shown for the last one.
    view.onChange(C::entry, [w](const QString&) {
        if (ChildWindow* tempWindow = w->session().findWindow(TempControls::form))
            for (Scale scale : {Scale::Fahrenheit, Scale::Celsius, Scale::Kelvin})
                FormView<TempControls>(*tempWindow).setCaption(valueLabel(scale), QString());
    });
    view.onClick(C::ok, [w] { enter(*w); });
    return w;
}

}  // namespace

void registerTemperatureEntry(Session& session) { session.registerWindow(std::string(C::form), temp1Form, makeTemp1); }

}  // namespace calcora
