// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Numeric Converter "Util": seven functions of the typed number, recomputed on every keystroke.
#include "conversions/util.h"

#include "conversions/core/numeric.h"
#include "shell/access/announcer.h"
#include "shell/core/numbers.h"
#include "shell/forms/formview.h"
#include "shell/windows/session.h"

namespace calcora {
namespace {

// The Numeric Converter's controls.
struct UtilControls : Controls<UtilControls> {
    // The name under which the window is registered and which its form definition carries; both
    // take it from here, so they cannot drift apart.
    static constexpr std::string_view form = "Util";
    static constexpr Label numberCaption{"Label1"};
    static constexpr TextBox number{"Text1"};
    static constexpr Label printedNumber{"Label19"};  // stands for the text box in the printed image
    // The label numbers do not follow the rows (sine is Label11, arcTangent Label12, tangent
    // Label14), so use these handles rather than counting.
    static constexpr Label sineCaption{"Label3"}, sine{"Label11"};
    static constexpr Label cosineCaption{"Label5"}, cosine{"Label13"};
    static constexpr Label tangentCaption{"Label6"}, tangent{"Label14"};
    static constexpr Label arcTangentCaption{"Label8"}, arcTangent{"Label12"};
    static constexpr Label hexadecimalCaption{"Label7"}, hexadecimal{"Label17"};
    static constexpr Label hexadecimalRest{"Label16"};
    static constexpr Label absoluteCaption{"Label10"}, absolute{"Label18"};
    static constexpr Label roundedCaption{"Label4"}, rounded{"Label2"};
    static constexpr Button close{"Command2"};
};
using C = UtilControls;

// Each result row: its caption, its value label and what the caption does not say.
struct ResultRow {
    C::Label caption, value;
    // Empty by default, which lets the hexadecimal, absolute and rounded rows leave it out.
    std::string_view note = {};
};
// The angles are radians, which the captions do not say.
constexpr ResultRow kResults[] = {
    {C::sineCaption, C::sine, "the number taken in radians"},
    {C::cosineCaption, C::cosine, "the number taken in radians"},
    {C::tangentCaption, C::tangent, "the number taken in radians"},
    {C::arcTangentCaption, C::arcTangent, "an angle in radians"},
    {C::hexadecimalCaption, C::hexadecimal},
    {C::absoluteCaption, C::absolute},
    {C::roundedCaption, C::rounded},
};

// Builds the fixed part first, then lets kResults extend the print, export and caption lists. A
// new result row therefore needs its entry in kResults, its two controls in the list here, and a
// setCaption call in recompute.
FormDef utilForm() {
    FormDef def{
        .name = std::string(C::form),
        .caption = "Numeric Converter",
        .width = 4530,
        .height = 3615,
        .topEdge = true,
        .menus = Menus::FileAndWindow,
        .controls =
            {
                control(C::numberCaption, "Number:", 0, 0, 855, 255),
                control(C::number, "", 960, 0, 2295, 285),
                control(C::printedNumber, "", 960, 0, 2415, 375, Flag::Result),
                control(C::sineCaption, "Sine:", 0, 720, 1695, 255),
                control(C::sine, "", 1680, 720, 2655, 255, Flag::Result),
                control(C::cosineCaption, "Cosine:", 0, 960, 1695, 255),
                control(C::cosine, "", 1680, 960, 2655, 255, Flag::Result),
                control(C::tangentCaption, "Tangent:", 0, 1200, 1695, 255),
                control(C::tangent, "", 1680, 1200, 2655, 255, Flag::Result),
                control(C::arcTangentCaption, "ArcTangent:", 0, 1440, 1695, 255),
                control(C::arcTangent, "", 1680, 1440, 2655, 255, Flag::Result),
                control(C::hexadecimalCaption, "Hexadecimal:", 0, 1680, 1695, 255),
                control(C::hexadecimal, "", 1680, 1680, 2655, 255, Flag::Result),
                control(C::hexadecimalRest, "", 1680, 1800, 2655, 255),
                control(C::absoluteCaption, "Absolute Value:", 0, 1920, 1695, 255),
                control(C::absolute, "", 1680, 1920, 2655, 255, Flag::Result),
                control(C::roundedCaption, "Rounded Decimal:", 0, 2160, 1695, 255),
                control(C::rounded, "", 1680, 2160, 2655, 255, Flag::Result),
                control(C::close, "Close", 1680, 2520, 975, 375),
            },
        .tabOrder = names(C::number, C::close),
        .focus = C::number.str(),
        .closeControl = C::close.str(),
        .print = PrintStyle::Image,
        .printSet =
            {
                .hidden = names(C::close, C::number),
                // The printed image shows the typed number as plain text where the text box stands.
                .textAsLabel = {{C::number.str(), C::printedNumber.str()}},
            },
        // The number the results belong to, as typed; nothing typed, no line.
        .exportLines = {{exportIfShown(C::number), exportLabel(C::numberCaption), exportLabel(C::number)}},
        .captions = {captioned(C::number, C::numberCaption)},
    };
    // Every label prints black.
    std::vector<C::Label> black{C::numberCaption, C::printedNumber, C::hexadecimalRest};
    // Starts from three black labels, one export line and one caption pair. Seven rows add two
    // labels, one line and one pair each, which makes 17 labels, 8 lines and 8 pairs.
    for (const ResultRow& row : kResults) {
        black.push_back(row.caption);
        black.push_back(row.value);
        // Unlike the number's own line above, a result line carries no exportIfShown condition.
        def.exportLines.push_back({exportLabel(row.caption), exportLabel(row.value)});
        def.captions.push_back(captioned(row.value, row.caption, row.note));
    }
    for (C::Label label : black) def.printSet.blackLabels.push_back(label.str());
    // Runs after the last name is in. Until here the names stand in the order they were gathered:
    // Label1, Label19, Label16, then Label3, Label11 and so on by result row.
    sortByNumber(def.printSet.blackLabels);
    return def;
}

// Takes the changed text from the handler in makeUtil. Emptied text is not a special case: it
// passes through readNumber too, and all seven labels are written again.
void recompute(FormView<C> w, const QString& text) {
    // All results come from one reading of the text, so the labels cannot show values of two
    // different numbers.
    const NumericResults r = numericResults(readNumber(text.toStdString()));
    w.setCaption(C::sine, r.sine);
    w.setCaption(C::cosine, r.cosine);
    w.setCaption(C::tangent, r.tangent);
    w.setCaption(C::hexadecimal, r.hexadecimal);
    w.setCaption(C::arcTangent, r.arcTangent);
    w.setCaption(C::absolute, r.absolute);
    w.setCaption(C::rounded, r.rounded);
}

ChildWindow* makeUtil(Session& session, std::shared_ptr<const FormDef> table) {
    auto* w = new ChildWindow(session, std::move(table));
    const FormView<C> view(*w);
    // This label starts at the same point as the text box, 960 across and 0 down, and is larger
    // (2415 by 375 against 2295 by 285), so on screen the two would overlap. Only the printed
    // image needs it.
    view[C::printedNumber]->hide();
    // The values are told once typing pauses, each by its row caption.
    view.onChange(C::number, [w, view, values = captionedValues(*w)](const QString& text) {
        // Must come before spokenValues, which reads the window's labels and would otherwise tell
        // the results of the previous number.
        recompute(view, text);
        // The spoken text is put together now, at this keystroke, as an argument of the call; only
        // the telling waits for the pause. The list of labels was captured once, when the window
        // was made.
        announceAfterPause(*w, spokenValues(*w, values));
    });
    // Nothing is computed while the window is being made, so the result labels stay empty until
    // the number first changes.
    return w;
}

}  // namespace

void registerNumericConverter(Session& session) { session.registerWindow(std::string(C::form), utilForm, makeUtil); }

}  // namespace calcora
