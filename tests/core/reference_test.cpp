// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Calcora's data against references that nobody here wrote:
//   - the element records against the Blue Obelisk Data Repository (Debian's bodr: elements.xml,
//     isotopes.xml), the densities of python3-periodictable and the oxidation states of
//     libelemental (libelemental-dev);
//   - every unit pair of every conversion table, the temperature scales and the pressure, power
//     and energy pairs against GNU units.
// Each comparison has its tolerance; a value outside it fails unless it stands in kAccepted by
// name with its reason, and an entry of kAccepted that no longer differs fails as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "conversions/core/temperature.h"
#include "conversions/core/unittables.h"
#include "elements/core/elements.h"

namespace calcora {
namespace {

// ---- What may differ, and why ------------------------------------------------------------------

enum class Why { EraValue, OldFactor, Convention, Definition, ReferenceGap };

const char* whyText(Why w) {
    switch (w) {
    case Why::EraValue: return "value of its era";
    case Why::OldFactor: return "rounding of an old factor";
    case Why::Convention: return "convention";
    case Why::Definition: return "different definition";
    case Why::ReferenceGap: return "the reference lacks or mistakes it";
    }
    return "";
}

struct Accepted {
    std::string_view what;  // the comparison, as the checks below name it
    Why why;
    std::string_view reason;
};

const Accepted kAccepted[] = {
    // Names and symbols.
    {"Al name", Why::Convention, "American spelling Aluminum; the reference has IUPAC's Aluminium"},
    {"Cs name", Why::Convention, "American spelling Cesium; the reference has IUPAC's Caesium"},
    {"Unq name", Why::EraValue, "provisional systematic name of 104 (now Rutherfordium), kept with its note"},
    {"Unp name", Why::EraValue, "provisional systematic name of 105 (now Dubnium), kept with its note"},
    {"Unh name", Why::EraValue, "provisional systematic name of 106 (now Seaborgium), kept with its note"},
    {"Uns name", Why::EraValue, "provisional systematic name of 107 (now Bohrium), kept with its note"},
    {"Uno name", Why::EraValue, "provisional systematic name of 108 (now Hassium), kept with its note"},
    {"Une name", Why::EraValue, "provisional systematic name of 109 (now Meitnerium), kept with its note"},
    {"Unq symbol", Why::EraValue, "provisional symbol of 104 (now Rf)"},
    {"Unp symbol", Why::EraValue, "provisional symbol of 105 (now Db)"},
    {"Unh symbol", Why::EraValue, "provisional symbol of 106 (now Sg)"},
    {"Uns symbol", Why::EraValue, "provisional symbol of 107 (now Bh)"},
    {"Uno symbol", Why::EraValue, "provisional symbol of 108 (now Hs)"},
    {"Une symbol", Why::EraValue, "provisional symbol of 109 (now Mt)"},
    // Mass numbers of the longest-lived isotope known then.
    {"Tc atomic weight", Why::Definition,
     "technetium-98; the reference names technetium-97, of about the same half-life"},
    {"Es atomic weight", Why::EraValue, "einsteinium-254; the reference has einsteinium-252"},
    {"Lr atomic weight", Why::EraValue, "lawrencium-260; the reference has lawrencium-262"},
    {"Unq atomic weight", Why::EraValue, "isotope of 104 known about 1990; the reference has 267"},
    {"Unp atomic weight", Why::EraValue, "isotope of 105 known about 1990; the reference has 270"},
    {"Unh atomic weight", Why::EraValue, "isotope of 106 known about 1990; the reference has 271"},
    {"Uns atomic weight", Why::EraValue, "isotope of 107 known about 1990; the reference has 270"},
    {"Uno atomic weight", Why::EraValue, "isotope of 108 known about 1990; the reference has 277"},
    {"Une atomic weight", Why::EraValue, "isotope of 109 known about 1990; the reference has 276"},
    // Melting and boiling points measured or compiled differently since.
    {"B boiling point", Why::EraValue, "2550 degrees in tables of about 1990; the reference has 4002"},
    {"C melting point", Why::EraValue, "3367 degrees; graphite sublimes, the reference has 3552"},
    {"Mg boiling point", Why::EraValue, "1090 degrees; the reference has 1107"},
    {"S melting point", Why::Definition, "112.8 degrees is rhombic sulfur; the reference has monoclinic sulfur, 119"},
    {"Mn boiling point", Why::EraValue, "2150 degrees; the reference has 1962"},
    {"Ga boiling point", Why::EraValue, "2403 degrees; the reference has 2205"},
    {"As boiling point", Why::EraValue, "617 degrees (sublimes); the reference has 603"},
    {"Tc melting point", Why::EraValue, "(2172) degrees; the reference has 2204"},
    {"Tc boiling point", Why::EraValue, "4877 degrees; the reference has 4265"},
    {"Ru melting point", Why::EraValue, "2310 degrees; the reference has 2337"},
    {"Ru boiling point", Why::EraValue, "3900 degrees; the reference has 4152"},
    {"Pd boiling point", Why::EraValue, "3140 degrees; the reference has 2967"},
    {"Ag boiling point", Why::EraValue, "2212 degrees; the reference has 2163"},
    {"Sn boiling point", Why::EraValue, "2270 degrees; the reference has 2603"},
    {"Sb boiling point", Why::EraValue, "1950 degrees; the reference has 1587"},
    {"Ba boiling point", Why::EraValue, "1640 degrees; the reference has 1805"},
    {"Ce boiling point", Why::EraValue, "3257 degrees; the reference has 3442"},
    {"Pr boiling point", Why::EraValue, "3017 degrees; the reference has 3512"},
    {"Nd boiling point", Why::EraValue, "3127 degrees; the reference has 3074"},
    {"W boiling point", Why::EraValue, "5660 degrees; the reference has 5552"},
    {"Ir melting point", Why::EraValue, "2410 degrees; the reference has 2447"},
    {"Ir boiling point", Why::EraValue, "4130 degrees; the reference has 4427"},
    {"Au boiling point", Why::EraValue, "3080 degrees; the reference has 2857"},
    {"U boiling point", Why::EraValue, "3818 degrees; the reference has 4134"},
    {"Am melting point", Why::EraValue, "994 degrees; the reference has 1176"},
    // Densities.
    {"C density", Why::Definition, "graphite's density varies from 1.9 to 2.3; the reference takes 2.2"},
    {"Ce density", Why::Definition, "6.66 is another crystal form of cerium; the reference has 6.77"},
    // Valences against libelemental's oxidation states.
    {"P oxidation states", Why::ReferenceGap,
     "4 is phosphorus in hypophosphoric acid and P2O4; the reference lists 5, 3 and -3"},
    {"Kr oxidation states", Why::Convention,
     "None, as school tables count the noble gases; the reference lists 2 (krypton difluoride)"},
    {"Te oxidation states", Why::ReferenceGap,
     "-2 is tellurium in the tellurides (H2Te); the reference lists 6, 4 and 2"},
    {"Xe oxidation states", Why::Convention,
     "None, as school tables count the noble gases; the reference lists 7 for xenon's fluorides and oxides"},
    {"Re oxidation states", Why::ReferenceGap,
     "7 (perrhenate) and 6 (rhenium trioxide) are states of rhenium; the reference lists 5, 4, 3, 2 and -1"},
    {"Fr oxidation states", Why::ReferenceGap, "francium is an alkali metal, +1; the reference lists 2"},
    // Conversion tables.
    {"Knot", Why::Convention, "the Knot (a nautical mile) counted as 1.15 miles; it is 1.150779 miles (1852 m)"},
    {"League", Why::Convention, "the League counted as three Knots, 3.45 miles; the reference's league is 3 miles"},
    {"Kelvin", Why::Convention, "the Kelvin scale offset by 273 from Celsius; it is 273.15"},
    {"Joule<>Calorie", Why::OldFactor, "0.238846 calories (International Table) to the joule: 1/4.1868 to six digits"},
    {"Calorie<>Joule", Why::OldFactor, "0.238846 calories (International Table) to the joule: 1/4.1868 to six digits"},
    {"BTU<>KWH", Why::OldFactor, "0.000293071 kWh to the BTU (International Table): six digits"},
    {"KWH<>BTU", Why::OldFactor, "0.000293071 kWh to the BTU (International Table): six digits"},
};

// The differences found by one check: each either listed in kAccepted or a failure.
class Findings {
public:
    // A comparison named `what` that did not agree within its tolerance.
    void differs(const std::string& what, const std::string& detail) {
        for (const Accepted& a : kAccepted)
            if (a.what == what) {
                accepted_.insert(what);
                return;
            }
        failures_.push_back(what + ": " + detail);
    }

    // Every unlisted difference fails, and so does every entry of kAccepted that this check
    // covers (`covers` says which) and that did not differ.
    template <class Covers>
    void expectNoneUnlisted(Covers covers) const {
        std::string text;
        for (const std::string& f : failures_) text += "\n  " + f;
        EXPECT_TRUE(failures_.empty()) << failures_.size() << " differences not among the accepted ones:" << text;
        std::string stale;
        for (const Accepted& a : kAccepted)
            if (covers(a.what) && !accepted_.count(std::string(a.what)))
                stale += "\n  " + std::string(a.what) + " (" + whyText(a.why) + ": " + std::string(a.reason) + ")";
        EXPECT_TRUE(stale.empty()) << "listed as accepted differences but agree with the reference:" << stale;
    }

private:
    std::vector<std::string> failures_;
    std::set<std::string> accepted_;
};

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// ---- The references ----------------------------------------------------------------------------

const std::filesystem::path kBodr = "/usr/share/bodr";
const char* kPython = "/usr/bin/python3";  // Debian's, for which python3-periodictable is installed
const std::filesystem::path kPeriodictable = "/usr/lib/python3/dist-packages/periodictable";

bool bodrInstalled() {
    return std::filesystem::exists(kBodr / "elements.xml") && std::filesystem::exists(kBodr / "isotopes.xml");
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The value of attribute `name` in the tag text `tag`, or "".
std::string attribute(std::string_view tag, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const size_t at = tag.find(key);
    if (at == std::string_view::npos) return {};
    const size_t from = at + key.size();
    return std::string(tag.substr(from, tag.find('"', from) - from));
}

// The blocks `<element ...> ... </element>` of an XML text, each its opening tag and its content.
std::vector<std::pair<std::string_view, std::string_view>> blocks(std::string_view xml, std::string_view element) {
    std::vector<std::pair<std::string_view, std::string_view>> out;
    const std::string open = "<" + std::string(element) + " ", close = "</" + std::string(element) + ">";
    for (size_t at = xml.find(open); at != std::string_view::npos; at = xml.find(open, at + 1)) {
        const size_t tagEnd = xml.find('>', at), end = xml.find(close, at);
        if (tagEnd == std::string_view::npos || end == std::string_view::npos) break;
        out.emplace_back(xml.substr(at, tagEnd - at), xml.substr(tagEnd + 1, end - tagEnd - 1));
    }
    return out;
}

// The properties of one BODR record, by dictRef without "bo:": a label's value attribute or a
// scalar's text.
std::map<std::string, std::string> properties(std::string_view content) {
    std::map<std::string, std::string> out;
    for (size_t at = content.find('<'); at != std::string_view::npos; at = content.find('<', at + 1)) {
        const size_t tagEnd = content.find('>', at);
        if (tagEnd == std::string_view::npos) break;
        const std::string_view tag = content.substr(at, tagEnd - at);
        std::string ref = attribute(tag, "dictRef");
        if (ref.rfind("bo:", 0) != 0) continue;
        ref.erase(0, 3);
        if (tag.rfind("<label", 0) == 0) {
            out[ref] = attribute(tag, "value");
        } else if (tag.back() != '/') {
            out[ref] = std::string(content.substr(tagEnd + 1, content.find('<', tagEnd) - tagEnd - 1));
        }
    }
    return out;
}

struct BodrElement {
    std::string name, symbol, block;
    double mass = NAN, meltingK = NAN, boilingK = NAN;
    int group = 0;
    int abundantMassNumber = 0;  // of the most abundant isotope in nature; 0 where none occurs
};

double toDouble(const std::string& s) { return s.empty() ? NAN : std::strtod(s.c_str(), nullptr); }

// BODR's elements 1 to 109 with their most abundant isotopes, read once.
const std::map<int, BodrElement>& bodr() {
    static const std::map<int, BodrElement> table = [] {
        std::map<int, BodrElement> out;
        const std::string elements = readFile(kBodr / "elements.xml"), isotopes = readFile(kBodr / "isotopes.xml");
        for (const auto& [tag, content] : blocks(elements, "atom")) {
            std::map<std::string, std::string> p = properties(content);
            const int z = std::atoi(p["atomicNumber"].c_str());
            if (z < 1 || z > kElementCount) continue;
            out[z] = {p["name"],
                      p["symbol"],
                      p["periodTableBlock"],
                      toDouble(p["mass"]),
                      toDouble(p["meltingpoint"]),
                      toDouble(p["boilingpoint"]),
                      std::atoi(p["group"].c_str())};
        }
        std::map<int, double> mostAbundance;
        for (const auto& [tag, content] : blocks(isotopes, "isotope")) {
            std::map<std::string, std::string> p = properties(content);
            const int z = std::atoi(p["atomicNumber"].c_str());
            const double abundance = toDouble(p["relativeAbundance"]);
            if (!out.count(z) || !(abundance > 0)) continue;
            if (!mostAbundance.count(z) || abundance > mostAbundance[z]) {
                mostAbundance[z] = abundance;
                out[z].abundantMassNumber = std::atoi(attribute(tag, "number").c_str());
            }
        }
        return out;
    }();
    return table;
}

// Runs a command and gives its output lines; the command's failure gives no lines.
std::vector<std::string> outputLines(const std::string& command) {
    std::vector<std::string> lines;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return lines;
    std::string all;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) all.append(buf, n);
    if (pclose(p) != 0) return {};
    std::istringstream in(all);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// python3-periodictable's density of each element in g/cm3 (NAN where it gives none).
std::map<int, double> periodictableDensities() {
    std::map<int, double> out;
    for (const std::string& line :
         outputLines(std::string("PYTHONDONTWRITEBYTECODE=1 ") + kPython +
                     " -c 'import periodictable as p\nfor e in p.elements: print(e.number, e.density)' 2>/dev/null")) {
        std::istringstream in(line);
        int z = 0;
        std::string d;
        if (in >> z >> d) out[z] = d == "None" ? NAN : std::strtod(d.c_str(), nullptr);
    }
    return out;
}

const char* kUnits = "/usr/bin/units";

// GNU units' answers to the queries (what you have, what you want), from one run of the program.
struct UnitsRun {
    bool missing = false;  // the program is not there
    std::string error;     // what went wrong, if it answered wrongly
    std::vector<double> answers;
};

UnitsRun gnuUnits(const std::vector<std::pair<std::string, std::string>>& queries) {
    UnitsRun run;
    if (!std::filesystem::exists(kUnits)) {
        run.missing = true;
        return run;
    }
    const std::filesystem::path input = std::filesystem::temp_directory_path() /
                                        ("calcora-units-" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream out(input);
        for (const auto& [have, want] : queries) out << have << '\n' << want << '\n';
    }
    const std::vector<std::string> lines = outputLines(std::string("LC_ALL=C ") + kUnits + " --terse --digits 15 < '" +
                                                       input.string() + "' 2>&1");
    std::filesystem::remove(input);
    if (lines.size() != queries.size()) {
        run.error = std::to_string(lines.size()) + " answers to " + std::to_string(queries.size()) + " queries";
        return run;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        char* end = nullptr;
        const double v = std::strtod(lines[i].c_str(), &end);
        if (end == lines[i].c_str() || *end != '\0') {
            run.error = queries[i].first + " to " + queries[i].second + ": " + lines[i];
            return run;
        }
        run.answers.push_back(v);
    }
    return run;
}

// ---- Element records ---------------------------------------------------------------------------

// The number a value begins with, parentheses removed ("(2172) degrees", "817 degrees at 28 atm");
// NAN for "?".
double leadingNumber(std::string_view v) {
    std::string s(v);
    if (!s.empty() && s.front() == '(') s.erase(0, 1);
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    return end == s.c_str() ? NAN : d;
}

std::string trimmed(std::string_view v) {
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    return std::string(v);
}

// Atomic weights agree within 0.1 %: the standard atomic weights revised since about 1990 move
// by less (germanium most, 0.06 %), and for Ra, Ac and Np the reference gives the whole mass
// number. A weight in parentheses, or a bare whole number, is the mass number of an isotope and
// must equal the reference's whole number.
constexpr double kWeightTolerance = 1e-3;
// Melting and boiling points agree within 1 % of the reference's absolute temperature and at
// least 5 degrees: measurements differ by that much between compilations, and the reference
// gives kelvins.
constexpr double kTemperatureShare = 0.01, kTemperatureLeast = 5;
// Densities of solids and liquids agree with python3-periodictable within 1 %.
constexpr double kDensityTolerance = 0.01;
// A gas's density (at 0 degrees and 1 atm) agrees within 2 % with that of an ideal gas of the
// reference's molar mass: real gases depart from the ideal gas law by up to that much (chlorine
// by 1.6 %).
constexpr double kGasTolerance = 0.02;
// Litres of one mole of an ideal gas at 0 degrees and 1 atm: R T / p.
constexpr double kMolarVolumeLitres = 8.314462618 * 273.15 / 101.325;

TEST(CrossCheck, ElementRecordsAgreeWithBodr) {
    if (!bodrInstalled())
        GTEST_SKIP() << "BODR's elements.xml and isotopes.xml are not in " << kBodr << " (Debian package bodr)";
    const std::map<int, BodrElement>& ref = bodr();
    ASSERT_EQ(ref.size(), static_cast<size_t>(kElementCount)) << "elements 1 to 109 in BODR's elements.xml";
    Findings found;
    int temperatures = 0;
    for (int z = 1; z <= kElementCount; ++z) {
        const Element& e = element(z);
        const BodrElement& b = ref.at(z);
        const std::string sym(e.symbol);
        auto check = [&](const std::string& field, bool agrees, const std::string& detail) {
            if (!agrees) found.differs(sym + " " + field, detail);
        };
        check("name", trimmed(e.name) == b.name, "\"" + std::string(e.name) + "\", reference " + b.name);
        check("symbol", e.symbol == b.symbol, sym + ", reference " + b.symbol);

        const std::string weightText(e.atomicWeight);
        const double weight = leadingNumber(weightText);
        if (weightText.find('.') == std::string::npos) {
            check("atomic weight", weight == b.mass, weightText + ", reference " + number(b.mass));
        } else {
            check("atomic weight", std::fabs(weight - b.mass) <= kWeightTolerance * b.mass,
                  weightText + ", reference " + number(b.mass));
        }

        for (auto [field, value, kelvin] : {std::tuple{"melting point", e.meltingPoint, b.meltingK},
                                            std::tuple{"boiling point", e.boilingPoint, b.boilingK}}) {
            const double celsius = leadingNumber(value);
            if (std::isnan(celsius) || std::isnan(kelvin)) continue;  // "?" here or no value there
            const double refCelsius = kelvin - 273.15;
            ++temperatures;
            check(field, std::fabs(celsius - refCelsius) <= std::max(kTemperatureLeast, kTemperatureShare * kelvin),
                  std::string(value) + ", reference " + number(refCelsius) + " degrees");
        }

        // The neutrons of the isotope of the record's rounded weight, or of the most abundant one.
        const int neutrons = std::atoi(std::string(e.neutrons).c_str());
        const int fromWeight = static_cast<int>(std::round(weight)) - z;
        const int fromIsotope = b.abundantMassNumber ? b.abundantMassNumber - z : -1;
        check("neutrons", neutrons == fromWeight || neutrons == fromIsotope,
              std::string(e.neutrons) + ", round(weight) - Z " + std::to_string(fromWeight) +
                  ", most abundant isotope " + std::to_string(fromIsotope));

        // A main-group element's oxidation states lie between its group number (BODR's, in the
        // main groups' own numbering 1 to 8) less 8 and its group number.
        const std::string valence = trimmed(e.valence);
        if ((b.block == "s" || b.block == "p") && valence != "None" && valence != "?") {
            bool within = true;
            std::istringstream in(valence);
            for (std::string k; std::getline(in, k, ',');) {
                const int v = std::atoi(k.c_str());
                within = within && v <= b.group && v >= b.group - 8;
            }
            check("valence", within, valence + ", group " + std::to_string(b.group));
        }
    }
    EXPECT_GT(temperatures, 150);
    found.expectNoneUnlisted([](std::string_view what) {
        for (const char* field :
             {" name", " symbol", " atomic weight", " melting point", " boiling point", " neutrons", " valence"})
            if (endsWith(what, field)) return true;
        return false;
    });
}

TEST(CrossCheck, DensitiesAgreeWithPeriodictableAndTheGasLaw) {
    if (!bodrInstalled())
        GTEST_SKIP() << "BODR's elements.xml and isotopes.xml are not in " << kBodr << " (Debian package bodr)";
    if (!std::filesystem::exists(kPython) || !std::filesystem::exists(kPeriodictable))
        GTEST_SKIP() << "python3-periodictable is not in " << kPeriodictable << " for " << kPython
                     << " (Debian package python3-periodictable)";
    const std::map<int, BodrElement>& ref = bodr();
    ASSERT_EQ(ref.size(), static_cast<size_t>(kElementCount)) << "elements 1 to 109 in BODR's elements.xml";
    const std::map<int, double> densities = periodictableDensities();
    ASSERT_GE(densities.size(), static_cast<size_t>(kElementCount)) << "densities from python3-periodictable";
    // The elements that are gases at 0 degrees, and the atoms of their molecules.
    const std::set<std::string> diatomic{"H", "N", "O", "F", "Cl"};
    Findings found;
    int gases = 0, solidsAndLiquids = 0;
    for (int z = 1; z <= kElementCount; ++z) {
        const Element& e = element(z);
        const BodrElement& b = ref.at(z);
        const double density = leadingNumber(e.density);
        if (std::isnan(density)) continue;  // "?"
        const std::string what = std::string(e.symbol) + " density";
        double expected = NAN, tolerance = 0;
        if (b.boilingK < 273.15) {
            expected = (diatomic.count(b.symbol) ? 2 : 1) * b.mass / kMolarVolumeLitres / 1000;
            tolerance = kGasTolerance;
            ++gases;
        } else if (!std::isnan(densities.at(z))) {
            expected = densities.at(z);
            tolerance = kDensityTolerance;
            ++solidsAndLiquids;
        } else {
            continue;  // the reference gives none (Ra, Ac)
        }
        if (std::fabs(density - expected) > tolerance * expected)
            found.differs(what, std::string(e.density) + ", reference " + number(expected));
    }
    EXPECT_EQ(gases, 11);
    EXPECT_GT(solidsAndLiquids, 80);
    found.expectNoneUnlisted([](std::string_view what) { return endsWith(what, " density"); });
}

#ifdef CALCORA_ELEMENTAL_STATES
const char* kElementalStates = CALCORA_ELEMENTAL_STATES;  // the build's program writing them out
#else
const char* kElementalStates = nullptr;  // libelemental-dev was not there when the build was set up
#endif

// libelemental's oxidation states of elements 1 to 109, read once; an element without any has none.
const std::map<int, std::vector<int>>& elementalStates() {
    static const std::map<int, std::vector<int>> table = [] {
        std::map<int, std::vector<int>> out;
        for (const std::string& line : outputLines(std::string("'") + kElementalStates + "' 2>/dev/null")) {
            std::istringstream in(line);
            int z = 0;
            std::string states;
            if (!(in >> z >> states)) continue;
            std::vector<int>& list = out[z];
            if (states == "-") continue;
            std::istringstream items(states);
            for (std::string k; std::getline(items, k, ',');) list.push_back(std::atoi(k.c_str()));
        }
        return out;
    }();
    return table;
}

// A record's valences are oxidation states of its element: each one the record lists is among
// the reference's, and the record lists at least half of the reference's positive states (the
// reference also gives states that school tables leave out: 0 in the carbonyls, the negative
// states of metals, rare high ones). "None" stands for no state; "?" is not compared.
TEST(CrossCheck, ValencesAreAmongLibelementalsOxidationStates) {
    if (!kElementalStates || !std::filesystem::exists(kElementalStates))
        GTEST_SKIP() << "libelemental's oxidation states were not built in (Debian package libelemental-dev)";
    const std::map<int, std::vector<int>>& ref = elementalStates();
    ASSERT_EQ(ref.size(), static_cast<size_t>(kElementCount)) << "elements 1 to 109 from libelemental";
    Findings found;
    int compared = 0;
    for (int z = 1; z <= kElementCount; ++z) {
        const Element& e = element(z);
        const std::string valence = trimmed(e.valence);
        if (valence == "?") continue;
        ++compared;
        const std::vector<int>& states = ref.at(z);
        std::string refText;
        for (int s : states) refText += (refText.empty() ? "" : ",") + std::to_string(s);
        const std::string what = std::string(e.symbol) + " oxidation states";
        const std::string detail = valence + ", reference " + (refText.empty() ? "none" : refText);
        if (valence == "None") {
            if (!states.empty()) found.differs(what, detail);
            continue;
        }
        std::set<int> listed;
        std::istringstream in(valence);
        for (std::string k; std::getline(in, k, ',');) listed.insert(std::atoi(k.c_str()));
        bool among = true;
        for (int v : listed) among = among && std::find(states.begin(), states.end(), v) != states.end();
        size_t positive = 0, positiveListed = 0;
        for (int s : states)
            if (s > 0) {
                ++positive;
                positiveListed += listed.count(s);
            }
        if (!among || 2 * positiveListed < positive) found.differs(what, detail);
    }
    EXPECT_EQ(compared, 98);  // all but the "?" of 99 to 109
    found.expectNoneUnlisted([](std::string_view what) { return endsWith(what, " oxidation states"); });
}

// ---- Conversion tables -------------------------------------------------------------------------

// A unit of a table as GNU units writes it, and, for a unit counted by a convention, that
// convention written out (the accepted difference of the unit's name).
struct RefUnit {
    std::string expression;
    std::string convention = {};
};

struct RefTable {
    std::string name;
    const UnitTable& (*table)();
    std::vector<RefUnit> units;  // in table order
};

std::vector<RefUnit> lengths(const std::string& power) {
    auto u = [&](const std::string& e) { return "(" + e + ")" + power; };
    std::vector<RefUnit> out{{u("league"), u("3 * 1.15 mile")}, {u("nauticalmile"), u("1.15 mile")}};
    for (const char* e :
         {"mile", "furlong", "rod", "fathom", "yard", "foot", "hand", "inch", "km", "hm", "dam", "m", "dm", "cm", "mm"})
        out.push_back({u(e)});
    return out;
}

std::vector<RefTable> referenceTables() {
    auto plain = [](std::initializer_list<const char*> es) {
        std::vector<RefUnit> out;
        for (const char* e : es) out.push_back({e});
        return out;
    };
    return {
        {"Linear Measure", linearMeasure, lengths("")},
        {"2-D/3-D Measure (square)", squareMeasure, lengths("^2")},
        {"2-D/3-D Measure (cubic)", cubicMeasure, lengths("^3")},
        {"Weight", weight,
         plain({"longton", "shortton", "lb", "oz", "tonne", "kg", "hectogram", "dag", "g", "dg", "cg", "mg"})},
        {"Volume", liquidVolume,
         plain({"gallon", "gallon/2", "quart", "pint", "cup", "floz", "kL", "hL", "daL", "L", "dL", "cL", "mL"})},
        // A month is a twelfth of the mean Gregorian year.
        {"Time", timeSpan,
         plain({"1000 gregorianyear", "100 gregorianyear", "10 gregorianyear", "gregorianyear", "gregorianyear/12",
                "week", "day", "hour", "minute", "s"})},
    };
}

// Conversion factors agree within 1e-7 of their size: the tables' factors carry seven significant
// digits and more; the length tables' mile-to-kilometre links, rounded once through single
// precision, stay within 2e-8.
constexpr double kFactorTolerance = 1e-7;
// An old factor rounded to six significant digits agrees within half a unit of its sixth digit,
// at most 5e-6 of its size.
constexpr double kSixDigitTolerance = 5e-6;

bool close(double value, double reference, double tolerance) {
    return std::fabs(value - reference) <= tolerance * std::fabs(reference);
}

// The cross-check leaves no chain out: each one has its reference units.
TEST(CrossCheck, EveryChainHasItsReferenceUnits) {
    const std::vector<RefTable> tables = referenceTables();
    for (size_t k = 0; k < unitTables().size(); ++k) {
        const UnitTable* chain = unitTables()[k];
        EXPECT_EQ(std::ranges::count_if(tables, [&](const RefTable& t) { return &t.table() == chain; }), 1)
            << "chain " << k << " of unitTables() has no reference units of its own";
    }
}

TEST(CrossCheck, EveryUnitPairOfEveryTableAgreesWithGnuUnits) {
    const std::vector<RefTable> tables = referenceTables();
    // Queries: per pair the standard units, and where a unit is counted by a convention, the
    // convention's units too.
    std::vector<std::pair<std::string, std::string>> queries;
    struct Pair {
        const RefTable* table;
        int source, row;
        size_t query, conventionQuery;  // conventionQuery == query where no convention applies
    };
    std::vector<Pair> pairs;
    for (const RefTable& t : tables) {
        ASSERT_EQ(static_cast<size_t>(t.table().rows()), t.units.size()) << t.name;
        for (int s = 0; s < t.table().rows(); ++s)
            for (int r = 0; r < t.table().rows(); ++r) {
                const RefUnit &from = t.units[s], &to = t.units[r];
                Pair p{&t, s, r, queries.size(), queries.size()};
                queries.push_back({from.expression, to.expression});
                if (!from.convention.empty() || !to.convention.empty()) {
                    p.conventionQuery = queries.size();
                    queries.push_back({from.convention.empty() ? from.expression : from.convention,
                                       to.convention.empty() ? to.expression : to.convention});
                }
                pairs.push_back(p);
            }
    }
    const UnitsRun run = gnuUnits(queries);
    if (run.missing) GTEST_SKIP() << "GNU units is not at " << kUnits << " (Debian package units)";
    ASSERT_TRUE(run.error.empty()) << "GNU units: " << run.error;
    const std::vector<double>& answers = run.answers;

    Findings found;
    for (const Pair& p : pairs) {
        const UnitTable& t = p.table->table();
        const double value = convert(t, p.source, 1)[p.row];
        const std::string from(t.units[p.source]), to(t.units[p.row]);
        const std::string pairName = p.table->name + ": " + from + " to " + to;
        const bool byConvention = p.conventionQuery != p.query;
        std::string detail = number(value) + ", reference " + number(answers[p.query]);
        if (byConvention) detail += ", by convention " + number(answers[p.conventionQuery]);
        // A pair with a unit of a convention follows the convention, and may differ from the
        // reference only so; every other pair agrees with the reference.
        if (!close(value, answers[p.conventionQuery], kFactorTolerance)) {
            found.differs(pairName, detail);
        } else if (!close(value, answers[p.query], kFactorTolerance)) {
            for (const std::string& unit : {from, to})
                if (unit == "Knot" || unit == "League") found.differs(unit, pairName + ": " + detail);
        }
    }
    EXPECT_GT(pairs.size(), 1200u);
    found.expectNoneUnlisted([](std::string_view what) { return what == "Knot" || what == "League"; });
}

TEST(CrossCheck, TemperaturesAndEnergyPairsAgreeWithGnuUnits) {
    // The three scales: GNU units' temperature functions, and Kelvin by the convention that
    // Kelvin is Celsius + 273, written through GNU units' Celsius.
    // Values of each scale from about absolute zero up (GNU units takes none below it).
    const std::map<Scale, std::vector<double>> values{
        {Scale::Fahrenheit, {-459, -40, 0, 32, 98.6, 212, 1000, 5432.1}},
        {Scale::Celsius, {-273.15, -273, -40, 0, 37, 100, 1000, 5432.1}},
        {Scale::Kelvin, {0, 0.15, 77, 273, 273.15, 373.15, 1000, 5432.1}},
    };
    auto have = [](Scale s, double v, bool convention) {
        switch (s) {
        case Scale::Fahrenheit: return "tempF(" + number(v) + ")";
        case Scale::Celsius: return "tempC(" + number(v) + ")";
        case Scale::Kelvin: return convention ? "tempC(" + number(v) + " - 273)" : "tempK(" + number(v) + ")";
        }
        return std::string();
    };
    auto want = [](Scale s, bool convention) -> std::string {
        switch (s) {
        case Scale::Fahrenheit: return "tempF";
        case Scale::Celsius: return "tempC";
        case Scale::Kelvin: return convention ? "tempC" : "tempK";
        }
        return {};
    };
    const char* scaleName[] = {"Fahrenheit", "Celsius", "Kelvin"};
    std::vector<std::pair<std::string, std::string>> queries;
    struct Case {
        Scale from, to;
        double v, shown;
        size_t query;
    };
    std::vector<Case> cases;
    for (Scale from : {Scale::Fahrenheit, Scale::Celsius, Scale::Kelvin})
        for (double v : values.at(from))
            for (const ScaleValue& shown : temperatureFrom(from, v)) {
                cases.push_back({from, shown.scale, v, shown.value, queries.size()});
                queries.push_back({have(from, v, false), want(shown.scale, false)});
                queries.push_back({have(from, v, true), want(shown.scale, true)});
            }
    // The pressure, power and energy pairs at 1 of the first unit.
    const std::map<std::string_view, std::pair<std::string, std::string>> pairUnits{
        {"Pa<>Psi", {"Pa", "psi"}},
        {"Psi<>Pa", {"psi", "Pa"}},
        {"Joule<>Calorie", {"J", "calorie_IT"}},
        {"Calorie<>Joule", {"calorie_IT", "J"}},
        {"HP<>Kilowatt", {"hp", "kW"}},
        {"Kilowatt<>HP", {"kW", "hp"}},
        {"BTU<>KWH", {"btu", "kWh"}},
        {"KWH<>BTU", {"kWh", "btu"}},
    };
    const size_t firstPair = queries.size();
    for (const PairConversion& p : pairConversions()) queries.push_back(pairUnits.at(p.caption));

    const UnitsRun run = gnuUnits(queries);
    if (run.missing) GTEST_SKIP() << "GNU units is not at " << kUnits << " (Debian package units)";
    ASSERT_TRUE(run.error.empty()) << "GNU units: " << run.error;
    const std::vector<double>& answers = run.answers;

    Findings found;
    // Temperatures agree within 1e-9 degrees of their size, and at least 1e-9 degrees.
    auto agrees = [](double value, double reference) {
        return std::fabs(value - reference) <= 1e-9 * std::max(1.0, std::fabs(reference));
    };
    for (const Case& c : cases) {
        const double reference = answers[c.query];
        double byConvention = answers[c.query + 1];
        if (c.to == Scale::Kelvin) byConvention += 273;
        const std::string what = std::string(scaleName[static_cast<int>(c.from)]) + " " + number(c.v) + " in " +
                                 scaleName[static_cast<int>(c.to)];
        std::string detail = number(c.shown) + ", reference " + number(reference);
        // A value in or from Kelvin follows the convention, and may differ from the reference only so.
        const bool kelvin = c.from == Scale::Kelvin || c.to == Scale::Kelvin;
        if (kelvin) detail += ", by convention " + number(byConvention);
        if (!agrees(c.shown, kelvin ? byConvention : reference)) {
            found.differs(what, detail);
        } else if (!agrees(c.shown, reference)) {
            found.differs("Kelvin", what + ": " + detail);
        }
    }
    for (size_t i = 0; i < pairConversions().size(); ++i) {
        const PairConversion& p = pairConversions()[i];
        const std::string what(p.caption);
        const double value = convertPair(p, 1), reference = answers[firstPair + i];
        const std::string detail = number(value) + ", reference " + number(reference);
        if (close(value, reference, kSixDigitTolerance)) {
            if (!close(value, reference, kFactorTolerance)) found.differs(what, detail);  // an old factor, if listed
        } else {
            found.differs(what + " (beyond six digits)", detail);
        }
    }
    found.expectNoneUnlisted([](std::string_view what) { return what == "Kelvin" || what.find("<>") != what.npos; });
}

}  // namespace
}  // namespace calcora
