// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature entry window "Temp1": a value and its scale, written into the
// three value labels of the Temperature/Energy window by OK.
#include "conversions/core/temperature.h"
#include "conversions/temp.h"
#include "shell/announcer.h"
#include "shell/core/numbers.h"
#include "shell/session.h"

#include <optional>

namespace calcora {
namespace {

FormDef temp1Form() {
    return {
        .name = "Temp1",
        .caption = "Temperature",
        .width = 2250,
        .height = 2205,
        .topEdge = false,
        .menus = Menus::WindowOnly,
        .controls =
            {
                {Kind::Label, "Label1", "Enter Value:", 0, 0, 1095, 255},
                {Kind::TextBox, "Text1", "", 1200, 0, 975, 285},
                {Kind::Option, "Option1", "Farenheit", 0, 360, 1215, 255},
                {Kind::Option, "Option3", "Celcius", 0, 600, 1215, 255},
                {Kind::Option, "Option2", "Kelvin", 0, 840, 1215, 255},
                {Kind::Button, "Command1", "OK", 120, 1320, 855, 375},
                {Kind::Button, "Command2", "Cancel", 1200, 1320, 855, 375},
            },
        .tabOrder = {"Text1", "Option1", "Option2", "Option3", "Command1", "Command2"},
        .focus = "Text1",
        .closeControl = "Command2",
        .captions = {{"Text1", "Label1"}},
    };
}

constexpr int kMaxEntryLength = 15;

// The value label of each scale in the Temperature/Energy window.
std::string_view valueLabel(Scale scale) {
    switch (scale) {
    case Scale::Fahrenheit: return "Label5";
    case Scale::Celsius: return "Label7";
    case Scale::Kelvin: return "Label6";
    }
    return {};
}

void enter(ChildWindow& entry) {
    const double v = readNumber(entry.textBox("Text1")->text().toStdString());
    // Tested in this order; the options are one group, so at most one holds.
    std::optional<Scale> scale;
    if (entry.option("Option1")->isChecked()) scale = Scale::Fahrenheit;
    else if (entry.option("Option3")->isChecked()) scale = Scale::Celsius;
    else if (entry.option("Option2")->isChecked()) scale = Scale::Kelvin;

    if (scale) {
        // A Temperature/Energy window closed meanwhile opens again, empty, before it is written.
        if (ChildWindow* temp = entry.session().partnerWindow("Temp")) {
            for (const ScaleValue& shown : temperatureFrom(*scale, v))
                temp->setCaption(valueLabel(shown.scale), formatNumber(shown.value));
            // Told: the scale entered, then the others as the window shows them.
            std::vector<std::string_view> said{valueLabel(*scale)};
            for (Scale other : {Scale::Fahrenheit, Scale::Celsius, Scale::Kelvin})
                if (other != *scale) said.push_back(valueLabel(other));
            announce(*temp, spokenValues(*temp, said));
        }
    }
    entry.closeWindow();
}

ChildWindow* makeTemp1(std::shared_ptr<const FormDef> table) {
    auto* w = new ChildWindow(std::move(table));
    w->textBox("Text1")->setMaxLength(kMaxEntryLength);
    // A new entry empties the values shown for the last one.
    w->onChange("Text1", [w](const QString&) {
        if (ChildWindow* temp = w->session().findWindow("Temp"))
            for (std::string_view label : {"Label5", "Label7", "Label6"}) temp->setCaption(label, QString());
    });
    w->onClick("Command1", [w] { enter(*w); });
    return w;
}

}  // namespace

void registerTemperatureEntry(Session& session) { session.registerWindow("Temp1", temp1Form, makeTemp1); }

}  // namespace calcora
