// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Temperature/Energy window "Temp": the temperature in three scales, filled by
// the entry window "Temp1", and eight pair conversions answered in one sentence.
#include "conversions/temp.h"

#include "conversions/core/temperature.h"
#include "shell/announcer.h"
#include "shell/core/frames.h"
#include "shell/core/numbers.h"
#include "shell/dialogs.h"
#include "shell/session.h"

namespace calcora {
namespace {

// Lays out the window, wires its buttons and registers both steps under one form name. A pair
// button asks for a number, converts it and puts the sentence in Label10, where it is also
// announced. The temperature labels are not filled here: Command8 opens the entry window, which
// finds this one by its name and writes to the labels by theirs. Control names therefore have to
// agree between the layout, the handlers, the pair list and the entry window.
FormDef tempForm() {
    // The value labels are not numbered in display order: Label5 is Fahrenheit, Label7 Celsius and
    // Label6 Kelvin. Each frame's gap has to suit its title: "Degrees" runs from 600 to 1335,
    // inside the gap from 480 to 1440.
    return {
        .name = "Temp",
        .caption = "Temperature/Energy",
        .width = 3420,
        .height = 5790,
        .topEdge = true,
        .menus = Menus::WindowOnly,
        .controls =
            {
                {Kind::Label, "Label1", "Degrees", 600, 120, 735, 255},
                {Kind::Button, "Command8", "Enter Value....", 240, 360, 1215, 255, Flag::None, kSansSerif825},
                {Kind::Label, "Label2", "Farenheit:", 240, 720, 975, 255},
                {Kind::Label, "Label5", "", 1320, 720, 1695, 255, Flag::Result},
                {Kind::Label, "Label4", "Celcius:", 240, 960, 975, 255},
                {Kind::Label, "Label7", "", 1320, 960, 1695, 255, Flag::Result},
                {Kind::Label, "Label3", "Kelvin:", 240, 1200, 975, 255},
                {Kind::Label, "Label6", "", 1320, 1200, 1695, 255, Flag::Result},
                {Kind::Label, "Label8", "Other", 600, 2160, 495, 255},
                {Kind::Button, "Command26", "Pa<>Psi", 240, 2400, 1215, 255, Flag::None, kSansSerif825},
                {Kind::Button, "Command7", "Joule<>Calorie", 1800, 2400, 1215, 255, Flag::None, kSansSerif825},
                {Kind::Button, "Command1", "Psi<>Pa", 240, 2640, 1215, 255, Flag::None, kSansSerif825},
                {Kind::Button, "Command25", "Calorie<>Joule", 1800, 2640, 1215, 255, Flag::None, kSansSerif825},
                {Kind::Button, "Command4", "HP<>Kilowatt", 240, 3000, 1215, 255, Flag::None, kSansSerif825},
                {Kind::Button, "Command5", "BTU<>KWH", 1800, 3000, 1215, 255, Flag::None, kSansSerif825},
                {Kind::Button, "Command21", "Kilowatt<>HP", 240, 3240, 1215, 255, Flag::None, kSansSerif825},
                {Kind::Button, "Command22", "KWH<>BTU", 1800, 3240, 1215, 255, Flag::None, kSansSerif825},
                {Kind::Label, "Label9", "Answer", 600, 3840, 735, 255},
                {Kind::Label, "Label10", "", 240, 4080, 2775, 495, Flag::WordWrap | Flag::Result},
                {Kind::Button, "Command2", "Close", 960, 4920, 1215, 375},
            },
        // Three frames, each with its top edge broken for the section's title.
        .lines = join<LineDef>({
            frameLines({120, 240, 3120, 1560, 480, 1440}, FrameTrace::LeftLast,
                       {"Line1", "Line2", "Line3", "Line4", "Line5"}),
            frameLines({120, 2280, 3120, 3600, 480, 1200}, FrameTrace::LeftLast,
                       {"Line6", "Line7", "Line8", "Line9", "Line10"}),
            frameLines({120, 3960, 3120, 4680, 480, 1320}, FrameTrace::LeftLast,
                       {"Line11", "Line12", "Line13", "Line14", "Line15"}),
        }),
        .focus = "Command8",
        .closeControl = "Command2",
        .captions = {{"Label5", "Label2"}, {"Label7", "Label4"}, {"Label6", "Label3"}, {"Label10", "Label9"}},
    };
}

// Returns a raw pointer, leaving the new window to the caller. The handlers capture that pointer
// and are attached to the same window.
ChildWindow* makeTemp(std::shared_ptr<const FormDef> table) {
    auto* w = new ChildWindow(std::move(table));
    // "Enter Value....": the one entry window, opened or brought back as it was.
    w->onClick("Command8", [w] { w->session().openWindow("Temp1"); });
    // The handlers outlive this loop and hold a reference to their pair, so pair must refer to an
    // element of the list itself, not a copy. That list has to stay alive and unmoved while the
    // window exists.
    for (const PairConversion& pair : pairConversions()) {
        w->onClick(pair.button, [w, &pair] {
            // The box starts empty. Its result is not tested, so an empty text also goes on to
            // readNumber.
            const QString typed = w->session().dialogs().inputBox(w, toQString(pair.prompt), toQString(pair.caption), QString());
            const double x = readNumber(typed.toStdString());
            // The sentence is built from x, so it shows the number as it was read, not the text as
            // typed.
            w->setCaption("Label10", pairSentence(pair, x));
            // Comes after setCaption because the spoken text is looked up through the label's
            // name, not passed in.
            announce(*w, spokenValue(*w, "Label10"));
        });
    }
    return w;
}

}  // namespace

// Passes the two functions themselves, so no window is built here. The entry window can have a
// closed "Temp" opened again, so makeTemp must set up each new window completely.
void registerTemperatureEnergy(Session& session) { session.registerWindow("Temp", tempForm, makeTemp); }

}  // namespace calcora
