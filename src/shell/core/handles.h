// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Typed control handles: a form declares each of its controls once, as a named
// constant of its control set, and code reaches the control through that constant.
// A handle carries its control set and its kind in its type, so a misspelt handle,
// another form's handle or a label's handle used as a button does not compile.
//
//   struct UtilControls : Controls<UtilControls> {
//       static constexpr std::string_view form = "Util";       // the form it belongs to
//       static constexpr Label number{"Label1"};
//       static constexpr TextBox entry{"Text1"};
//   };
//   ... .controls = {control(UtilControls::number, "Number:", 0, 0, 855, 255), ...}
//
// A control set shared by several forms (the panel of the formula windows) has no
// `form`; a form may be made of several sets, its own and the pattern's.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "shell/core/formtable.h"

namespace calcora {

template <class Set, Kind K>
struct Control {
    std::string_view name;  // the control's objectName
    static constexpr Kind kind = K;
    using ControlSet = Set;
    // The string-based tables and the builder underneath take the name.
    constexpr operator std::string_view() const { return name; }
    std::string str() const { return std::string(name); }
};

// The base of a control set: its handle types, named by kind.
template <class Set>
struct Controls {
    using Label = Control<Set, Kind::Label>;
    using TextBox = Control<Set, Kind::TextBox>;
    using Button = Control<Set, Kind::Button>;
    using Option = Control<Set, Kind::Option>;
};

// A handle of any control set and kind.
template <class H>
concept AnyHandle = requires {
    typename H::ControlSet;
}
&&std::is_same_v<H, Control<typename H::ControlSet, H::kind>>;

// A table row for the handle's control: its kind comes from the handle.
template <class Set, Kind K>
ControlDef control(Control<Set, K> c, std::string_view caption, int left, int top, int width, int height,
                   Flag flags = Flag::None, FontDef font = {}) {
    return {K, c.str(), std::string(caption), left, top, width, height, flags, std::move(font)};
}

// The names of the handles, for a table's lists (tab order, print sets, click groups).
template <AnyHandle... H>
std::vector<std::string> names(H... handles) {
    return {handles.str()...};
}

// An export line's items and a caption pairing, by handle.
template <class Set>
ExportItem exportLabel(Control<Set, Kind::Label> c) {
    return {ExportItem::Label, c.str()};
}
template <class Set>
ExportItem exportLabel(Control<Set, Kind::TextBox> c) {
    return {ExportItem::Label, c.str()};
}
template <AnyHandle H>
ExportItem exportIfShown(H c) {
    return {ExportItem::IfShown, c.str()};
}
template <AnyHandle C, class LabelSet>
CaptionDef captioned(C controlHandle, Control<LabelSet, Kind::Label> label, std::string_view note = {}) {
    return {controlHandle.str(), label.str(), std::string(note)};
}

}  // namespace calcora
