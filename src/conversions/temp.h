// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Temperature/Energy window and its temperature entry window: their controls,
// which the entry window writes into, and their registration.
#pragma once

#include <span>
#include <string_view>

#include "conversions/core/temperature.h"
#include "shell/core/handles.h"

namespace calcora {

class Session;

// The Temperature/Energy window's controls.
struct TempControls : Controls<TempControls> {
    static constexpr std::string_view form = "Temp";
    static constexpr Label degreesHeading{"Label1"};
    static constexpr Button enterValue{"Command8"};
    static constexpr Label fahrenheitCaption{"Label2"}, fahrenheit{"Label5"};
    static constexpr Label celsiusCaption{"Label4"}, celsius{"Label7"};
    static constexpr Label kelvinCaption{"Label3"}, kelvin{"Label6"};
    static constexpr Label otherHeading{"Label8"};
    static constexpr Button paToPsi{"Command26"}, jouleToCalorie{"Command7"};
    static constexpr Button psiToPa{"Command1"}, calorieToJoule{"Command25"};
    static constexpr Button hpToKilowatt{"Command4"}, btuToKwh{"Command5"};
    static constexpr Button kilowattToHp{"Command21"}, kwhToBtu{"Command22"};
    static constexpr Label answerHeading{"Label9"}, answer{"Label10"};
    static constexpr Button close{"Command2"};
};

// The value label of each scale.
constexpr TempControls::Label valueLabel(Scale scale) {
    switch (scale) {
    case Scale::Fahrenheit: return TempControls::fahrenheit;
    case Scale::Celsius: return TempControls::celsius;
    case Scale::Kelvin: return TempControls::kelvin;
    }
    return TempControls::fahrenheit;
}

// The button of each pair conversion.
struct PairButton {
    TempControls::Button button;
    Pair pair;
};
std::span<const PairButton> pairButtons();

void registerTemperatureEnergy(Session& session);  // "Temp"
void registerTemperatureEntry(Session& session);   // "Temp1"
}  // namespace calcora
