// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Numeric Converter "Util": seven functions of the typed number, recomputed on every keystroke.
#include "conversions/util.h"

#include "conversions/core/numeric.h"
#include "shell/announcer.h"
#include "shell/core/numbers.h"
#include "shell/session.h"

namespace calcora {
namespace {

FormDef utilForm() {
    return {
        .name = "Util",
        .caption = "Numeric Converter",
        .width = 4530,
        .height = 3615,
        .topEdge = true,
        .menus = Menus::FileAndWindow,
        .controls =
            {
                {Kind::Label, "Label1", "Number:", 0, 0, 855, 255},
                {Kind::TextBox, "Text1", "", 960, 0, 2295, 285},
                {Kind::Label, "Label19", "", 960, 0, 2415, 375, Flag::Result},
                {Kind::Label, "Label3", "Sine:", 0, 720, 1695, 255},
                {Kind::Label, "Label11", "", 1680, 720, 2655, 255, Flag::Result},
                {Kind::Label, "Label5", "Cosine:", 0, 960, 1695, 255},
                {Kind::Label, "Label13", "", 1680, 960, 2655, 255, Flag::Result},
                {Kind::Label, "Label6", "Tangent:", 0, 1200, 1695, 255},
                {Kind::Label, "Label14", "", 1680, 1200, 2655, 255, Flag::Result},
                {Kind::Label, "Label8", "ArcTangent:", 0, 1440, 1695, 255},
                {Kind::Label, "Label12", "", 1680, 1440, 2655, 255, Flag::Result},
                {Kind::Label, "Label7", "Hexadecimal:", 0, 1680, 1695, 255},
                {Kind::Label, "Label17", "", 1680, 1680, 2655, 255, Flag::Result},
                {Kind::Label, "Label16", "", 1680, 1800, 2655, 255},
                {Kind::Label, "Label10", "Absolute Value:", 0, 1920, 1695, 255},
                {Kind::Label, "Label18", "", 1680, 1920, 2655, 255, Flag::Result},
                {Kind::Label, "Label4", "Rounded Decimal:", 0, 2160, 1695, 255},
                {Kind::Label, "Label2", "", 1680, 2160, 2655, 255, Flag::Result},
                {Kind::Button, "Command2", "Close", 1680, 2520, 975, 375},
            },
        .tabOrder = {"Text1", "Command2"},
        .focus = "Text1",
        .closeControl = "Command2",
        .print = PrintStyle::Image,
        .printSet =
            {
                .hidden = {"Command2", "Text1"},
                .blackLabels = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                                "Label10", "Label11", "Label12", "Label13", "Label14", "Label16", "Label17", "Label18",
                                "Label19"},
                // The printed image shows the typed number as plain text where the text box stands.
                .textAsLabel = {{"Text1", "Label19"}},
            },
        .exportLines =
            {
                // The number the results belong to, as typed; nothing typed, no line.
                {exportIfShown("Text1"), exportLabel("Label1"), exportLabel("Text1")},
                {exportLabel("Label3"), exportLabel("Label11")},
                {exportLabel("Label5"), exportLabel("Label13")},
                {exportLabel("Label6"), exportLabel("Label14")},
                {exportLabel("Label8"), exportLabel("Label12")},
                {exportLabel("Label7"), exportLabel("Label17")},
                {exportLabel("Label10"), exportLabel("Label18")},
                {exportLabel("Label4"), exportLabel("Label2")},
            },
        // The angles are radians, which the captions do not say.
        .captions = {{"Text1", "Label1"},
                     {"Label11", "Label3", "the number taken in radians"},
                     {"Label13", "Label5", "the number taken in radians"},
                     {"Label14", "Label6", "the number taken in radians"},
                     {"Label12", "Label8", "an angle in radians"},
                     {"Label17", "Label7"},
                     {"Label18", "Label10"},
                     {"Label2", "Label4"}},
    };
}

void recompute(Form& w, const QString& text) {
    const NumericResults r = numericResults(readNumber(text.toStdString()));
    w.setCaption("Label11", r.sine);
    w.setCaption("Label13", r.cosine);
    w.setCaption("Label14", r.tangent);
    w.setCaption("Label17", r.hexadecimal);
    w.setCaption("Label12", r.arcTangent);
    w.setCaption("Label18", r.absolute);
    w.setCaption("Label2", r.rounded);
}

ChildWindow* makeUtil(std::shared_ptr<const FormDef> table) {
    auto* w = new ChildWindow(std::move(table));
    w->label("Label19")->hide();
    // The values are told once typing pauses, each by its row caption.
    w->onChange("Text1", [w, values = captionedValues(*w)](const QString& text) {
        recompute(*w, text);
        announceAfterPause(*w, spokenValues(*w, values));
    });
    return w;
}

}  // namespace

void registerNumericConverter(Session& session) { session.registerWindow("Util", utilForm, makeUtil); }

}  // namespace calcora
