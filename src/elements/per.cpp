// The periodic table window "Per": 109 symbol buttons laid out as the periodic table,
// the lanthanide and actinide rows below with the three lines leading to them, and Close.
#include "elements/per.h"

#include "elements/core/elements.h"
#include "elements/n.h"
#include "shell/core/names.h"
#include "shell/windows.h"

namespace calcora {
namespace {

constexpr int kRows = 10, kColumns = 18;

// The buttons by grid cell: the number n of button `Command`n, 0 where the cell is empty.
constexpr int kButtonGrid[kRows][kColumns] = {
    {  1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  38},
    {  2,   3,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  33,  32,  31,  30,  29,  39},
    {  4,   5,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  34,  37,  36,  35,  54,  53},
    {  7,   6,   8,   9,  10,  11,  12,  13,  15,  14,  17,  16,  27,  42,  41,  40,  52,  62},
    { 20,  19,  18,  21,  51,  50,  49,  48,  47,  46,  56,  55,  71,  69,  67,  65,  64,  63},
    { 25,  24,   0,  26,  45,  44,  43,  57,  61,  60,  59,  58,  70,  68,  66,  74,  73,  72},
    { 23,  22,   0,  28,  75,  79,  78,  77,  76,   0,   0,   0,   0,   0,   0,   0,   0,   0},
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},
    {  0,   0,   0,  96,  94,  92,  90,  88,  86,  84,  82, 106, 105, 104, 103, 102, 101, 108},
    {  0,   0,   0,  95,  93,  91,  89,  87,  85,  83,  81, 100,  99,  98,  97, 110, 109, 107},
};

// The symbol captioning the button in each cell: the button shows that element's record.
constexpr std::string_view kSymbolGrid[kRows][kColumns] = {
    {  "H",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",  "He"},
    { "Li",  "Be",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",   "B",   "C",   "N",   "O",   "F",  "Ne"},
    { "Na",  "Mg",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",  "Al",  "Si",   "P",   "S",  "Cl",  "Ar"},
    {  "K",  "Ca",  "Sc",  "Ti",   "V",  "Cr",  "Mn",  "Fe",  "Co",  "Ni",  "Cu",  "Zn",  "Ga",  "Ge",  "As",  "Se",  "Br",  "Kr"},
    { "Rb",  "Sr",   "Y",  "Zr",  "Nb",  "Mo",  "Tc",  "Ru",  "Rh",  "Pd",  "Ag",  "Cd",  "In",  "Sn",  "Sb",  "Te",   "I",  "Xe"},
    { "Cs",  "Ba",    "",  "Hf",  "Ta",   "W",  "Re",  "Os",  "Ir",  "Pt",  "Au",  "Hg",  "Tl",  "Pb",  "Bi",  "Po",  "At",  "Rn"},
    { "Fr",  "Ra",    "", "Unq", "Unp", "Unh", "Uns", "Uno", "Une",    "",    "",    "",    "",    "",    "",    "",    "",    ""},
    {   "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    "",    ""},
    {   "",    "",    "",  "La",  "Ce",  "Pr",  "Nd",  "Pm",  "Sm",  "Eu",  "Gd",  "Tb",  "Dy",  "Ho",  "Er",  "Tm",  "Yb",  "Lu"},
    {   "",    "",    "",  "Ac",  "Th",  "Pa",   "U",  "Np",  "Pu",  "Am",  "Cm",  "Bk",  "Cf",  "Es",  "Fm",  "Md",  "No",  "Lr"},
};

constexpr int kLastButton = 110;
constexpr std::string_view kClose = "Command80";

// Button `Command`n: its name, kept as long as the form table that refers to it.
std::string_view buttonName(int n) { return numberedName("Command", n); }

const FormDef& perForm() {
    static const FormDef def = [] {
        FormDef d{
            .name = "Per",
            .caption = "Table of the Elements",
            .width = 9720,
            .height = 7320,
            .openMaximized = true,
            .menus = Menus::WindowOnly,
            .lines =
                {
                    {"Line1", 1320, 1800, 1800, 2880},
                    {"Line2", 1320, 2520, 1800, 3600},
                    {"Line3", 1320, 2160, 1800, 3240},
                },
            .closeControl = kClose,
        };
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                if (const int n = kButtonGrid[r][c])
                    d.controls.push_back({Kind::Button, buttonName(n), kSymbolGrid[r][c],
                                          360 + 480 * c, 360 * r, 495, 375, NoFlags, kSansSerif825});
        d.controls.push_back({Kind::Button, kClose, "Close", 3960, 5760, 1215, 615, NoFlags, kSansSerif825});
        for (int n = 1; n <= kLastButton; ++n) d.tabOrder.push_back(buttonName(n));
        return d;
    }();
    return def;
}

ChildWindow* makePer() {
    auto* w = new ChildWindow(perForm());
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (const int n = kButtonGrid[r][c]) {
                const Element* e = elementBySymbol(kSymbolGrid[r][c]);
                const int atomicNumber = atomicNumberOf(*e);
                w->onClick(buttonName(n), [atomicNumber] { showElementOnCard(atomicNumber); });
                // A screen reader names the button by its symbol and tells the element's name.
                w->button(buttonName(n))->setAccessibleDescription(qs(e->name));
            }
    // Load: the card is loaded if it is not, and hidden; the frame has set the restored size.
    w->onLoad = [w] {
        w->setCursor(Qt::WaitCursor);
        loadCard()->hide();
        w->setCursor(Qt::ArrowCursor);
    };
    return w;
}

}  // namespace

void registerPer() { registerWindow("Per", makePer); }

}  // namespace calcora
