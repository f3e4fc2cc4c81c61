// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Temperature/Energy window "Temp": the temperature in three scales, filled by
// the entry window "Temp1", and eight pair conversions answered in one sentence.
#include "conversions/temp.h"

#include "conversions/core/temperature.h"
#include "shell/access/announcer.h"
#include "shell/core/frames.h"
#include "shell/core/numbers.h"
#include "shell/forms/formview.h"
#include "shell/output/dialogs.h"
#include "shell/windows/session.h"

namespace calcora {
namespace {

using C = TempControls;

// Describes the window only; makeTemp attaches the click handlers. The three scale values and the
// answer start empty: the entry window writes the first three through valueLabel, a pair button
// writes the fourth. A frame's gap has to suit its heading: the first frame's top edge lies at 240
// and is open from 480 to 1440, and "Degrees", 735 wide from 600, ends at 1335, inside the gap.
FormDef tempForm() {
    return {
        .name = std::string(C::form),
        .caption = "Temperature/Energy",
        .width = 3420,
        .height = 5790,
        .topEdge = true,
        .menus = Menus::WindowOnly,
        .controls =
            {
                control(C::degreesHeading, "Degrees", 600, 120, 735, 255),
                control(C::enterValue, "Enter Value....", 240, 360, 1215, 255, Flag::None, kSansSerif825),
                control(C::fahrenheitCaption, "Farenheit:", 240, 720, 975, 255),
                control(C::fahrenheit, "", 1320, 720, 1695, 255, Flag::Result),
                control(C::celsiusCaption, "Celcius:", 240, 960, 975, 255),
                control(C::celsius, "", 1320, 960, 1695, 255, Flag::Result),
                control(C::kelvinCaption, "Kelvin:", 240, 1200, 975, 255),
                control(C::kelvin, "", 1320, 1200, 1695, 255, Flag::Result),
                control(C::otherHeading, "Other", 600, 2160, 495, 255),
                control(C::paToPsi, "Pa<>Psi", 240, 2400, 1215, 255, Flag::None, kSansSerif825),
                control(C::jouleToCalorie, "Joule<>Calorie", 1800, 2400, 1215, 255, Flag::None, kSansSerif825),
                control(C::psiToPa, "Psi<>Pa", 240, 2640, 1215, 255, Flag::None, kSansSerif825),
                control(C::calorieToJoule, "Calorie<>Joule", 1800, 2640, 1215, 255, Flag::None, kSansSerif825),
                control(C::hpToKilowatt, "HP<>Kilowatt", 240, 3000, 1215, 255, Flag::None, kSansSerif825),
                control(C::btuToKwh, "BTU<>KWH", 1800, 3000, 1215, 255, Flag::None, kSansSerif825),
                control(C::kilowattToHp, "Kilowatt<>HP", 240, 3240, 1215, 255, Flag::None, kSansSerif825),
                control(C::kwhToBtu, "KWH<>BTU", 1800, 3240, 1215, 255, Flag::None, kSansSerif825),
                control(C::answerHeading, "Answer", 600, 3840, 735, 255),
                control(C::answer, "", 240, 4080, 2775, 495, Flag::WordWrap | Flag::Result),
                control(C::close, "Close", 960, 4920, 1215, 375),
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
        .focus = C::enterValue.str(),
        .closeControl = C::close.str(),
        .captions = {captioned(C::fahrenheit, C::fahrenheitCaption), captioned(C::celsius, C::celsiusCaption),
                     captioned(C::kelvin, C::kelvinCaption), captioned(C::answer, C::answerHeading)},
    };
}

// makeTemp wires one handler per row, so a pair button needs a row here to answer a click. Each
// row carries its own Pair, so the order of the rows does not affect which conversion runs.
constexpr PairButton kPairButtons[] = {
    {C::paToPsi, Pair::PaToPsi},           {C::jouleToCalorie, Pair::JouleToCalorie},
    {C::psiToPa, Pair::PsiToPa},           {C::calorieToJoule, Pair::CalorieToJoule},
    {C::hpToKilowatt, Pair::HpToKilowatt}, {C::btuToKwh, Pair::BtuToKwh},
    {C::kilowattToHp, Pair::KilowattToHp}, {C::kwhToBtu, Pair::KwhToBtu},
};

ChildWindow* makeTemp(Session& session, std::shared_ptr<const FormDef> table) {
    auto* w = new ChildWindow(session, std::move(table));
    // The view is a local, so the pair handlers below capture it by copy; a reference would dangle
    // once makeTemp returns.
    const FormView<C> view(*w);
    // "Enter Value....": the one entry window, opened or brought back as it was.
    view.onClick(C::enterValue, [w] { w->session().openWindow("Temp1"); });
    for (const PairButton& b : kPairButtons) {
        // The handler keeps a reference to this conversion and uses it at each click, long after
        // the loop has ended. pairConversion must therefore return a reference to an object that
        // outlives the window, not a temporary.
        const PairConversion& pair = pairConversion(b.pair);
        view.onClick(b.button, [w, view, &pair] {
            // The prompt and the title come from the conversion itself, which lets one handler
            // body serve all eight buttons. An empty reply has no branch of its own: it goes
            // through readNumber like any other text, and the answer is written again.
            const QString typed = w->session().dialogs().inputBox(w, toQString(pair.prompt), toQString(pair.caption),
                                                                  QString());
            const double x = readNumber(typed.toStdString());
            view.setCaption(C::answer, pairSentence(pair, x));
            // Must follow setCaption: spokenValue is given the window and the label, not the
            // sentence, so called earlier it could only find the previous answer.
            announce(*w, spokenValue(*w, C::answer));
        });
    }
    return w;
}

}  // namespace

// The span views a static array, so it stays valid for the whole run and copies nothing.
std::span<const PairButton> pairButtons() { return kPairButtons; }

void registerTemperatureEnergy(Session& session) { session.registerWindow(std::string(C::form), tempForm, makeTemp); }

}  // namespace calcora
