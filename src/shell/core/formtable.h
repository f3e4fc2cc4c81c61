// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Forms as data: a window's controls, lines, menus and result rules in twips,
// one table per form, turned into widgets by the form builder.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace calcora {

enum class Kind { Label, TextBox, Button, Option };

// Per-control flags that differ from the defaults; a control's flags combine with |.
enum class Flag : unsigned {
    None = 0,
    CancelButton = 1u << 0,  // Esc anywhere in the window clicks this button
    Clickable = 1u << 1,     // a label that acts as a button: pointing hand, focus, Space and Enter
    WordWrap = 1u << 2,      // caption wraps onto further lines (labels and buttons)
    Result = 1u << 3,        // a value or answer label: its text is also its tooltip
};
constexpr Flag operator|(Flag a, Flag b) { return Flag(unsigned(a) | unsigned(b)); }
// Whether the flags hold `flag`.
constexpr bool has(Flag flags, Flag flag) { return (unsigned(flags) & unsigned(flag)) != 0; }

struct FontDef {
    std::string family;  // "Arial", or empty for the forms' sans: both draw as Liberation Sans
    double points = 0;   // 0: the form's 8.25 points
};

// The buttons' 8.25-point sans.
inline const FontDef kSansSerif825{"", 8.25};

struct ControlDef {
    Kind kind;
    std::string name;
    std::string caption;
    int left, top, width, height;
    Flag flags = Flag::None;
    FontDef font = {};
};

struct LineDef {
    std::string name;
    int x1, y1, x2, y2;
};

enum class Menus { None, WindowOnly, FileAndWindow };
enum class PrintStyle { None, Image, Line };

// One item of an export line: a label's caption, a fixed word, a gap that
// replaces the usual two spaces between the items on either side of it, or a
// condition: the line is written only while the named control shows a text.
struct ExportItem {
    enum Kind { Label, Word, Gap, IfShown } kind;
    std::string text;  // label name, the word itself, the gap's blanks, or the control the line needs
};
using ExportLine = std::vector<ExportItem>;

// The items, as an export line of a table names them.
inline ExportItem exportLabel(std::string_view name) { return {ExportItem::Label, std::string(name)}; }
inline ExportItem exportWord(std::string_view word) { return {ExportItem::Word, std::string(word)}; }
inline ExportItem exportGap(std::string_view blanks) { return {ExportItem::Gap, std::string(blanks)}; }
inline ExportItem exportIfShown(std::string_view name) { return {ExportItem::IfShown, std::string(name)}; }

// What image print changes while the window's image is printed.
struct PrintSet {
    std::vector<std::string> hidden;
    std::vector<std::string> blackLabels;
    std::vector<std::string> blackLines;
    // Text boxes printed as plain text: {box, label}, the label standing where the box does
    // shows the box's text and the box is hidden.
    std::vector<std::pair<std::string, std::string>> textAsLabel;
};

// A control and the label that captions it, so that a screen reader tells what the control is:
// a text box is named after the caption; a value or answer label, named by its own text, is
// described by its caption (without the colon), after its qualifier where it has one ("Square
// Yard"), and by its note where it has one: what a user looks for beyond the caption, added after
// a comma and shown in the label's tooltip.
struct CaptionDef {
    std::string control;
    std::string label;
    std::string note = {};
    std::string qualifier = {};
};

struct FormDef {
    std::string name;            // objectName, e.g. "Linear"
    std::string caption;         // title bar text
    int width = 0, height = 0;   // outer size in twips
    bool topEdge = false;        // opening moves the window to the top of the frame's client area
    bool fixedBorder = false;    // the user cannot resize it
    bool openMaximized = false;  // opens maximised inside the frame (its restored size is its outer size)
    bool noControlBox = false;   // no system menu, no minimise, maximise or close box
    Menus menus = Menus::WindowOnly;
    std::vector<ControlDef> controls;
    std::vector<LineDef> lines;
    std::vector<std::string> tabOrder;  // focusable controls in tab order; empty: table order
    // The clickable labels, a group for each frame they stand in, each group in reading order:
    // the arrow keys go round a group, and Tab reaches the groups in turn after the tab order.
    std::vector<std::vector<std::string>> clickGroups;
    std::string focus;         // control with the focus on opening; empty: first in tab order
    std::string closeControl;  // the close button, if any
    PrintStyle print = PrintStyle::None;
    PrintSet printSet;
    std::vector<ExportLine> exportLines;
    std::vector<CaptionDef> captions;
};

inline constexpr int kTwipsPerPixel = 15;

// A table's list made of parts, in order.
template <class T>
std::vector<T> join(std::initializer_list<std::vector<T>> parts) {
    std::vector<T> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// prefix + number, e.g. numberedName("Line", 12) is "Line12".
inline std::string numberedName(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

// prefix+from .. prefix+to ("Label1" to "Label36"), e.g. for print sets.
inline std::vector<std::string> numbered(std::string_view prefix, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(numberedName(prefix, i));
    return out;
}

// Names of one prefix in the order of their numbers: "Label2" before "Label10".
inline void sortByNumber(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
}

// The same controls with the one named `name` moved to another left edge.
inline std::vector<ControlDef> movedTo(std::vector<ControlDef> controls, std::string_view name, int left) {
    for (ControlDef& c : controls)
        if (c.name == name) c.left = left;
    return controls;
}

}  // namespace calcora
