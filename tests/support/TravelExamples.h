// SPDX-License-Identifier: MIT
// The travel page's examples: the five fields' texts, a button, and what the
// memo shows and the error box says afterwards. The core test, the page test
// and orvik's test each run every row.
#pragma once

#include <string>
#include <vector>

#include "tests/support/ExampleSettings.h"

namespace orvik::examples {

enum class TravelButton {
  Duration,  // "berechne Reisedauer", orvik reisedauer
  Distance,  // "berechne Strecke", orvik strecke
  Factor,    // "berechne ÜL-Faktor", orvik faktor
};

// The texts of inp_re_uel, inp_re_rs, inp_re_tage, inp_re_stunden and
// inp_re_minuten, as typed.
struct TravelTexts {
  const char* factor;
  const char* distance;
  const char* days;
  const char* hours;
  const char* minutes;
};

// The page's fields when it opens; orvik takes them for options left out.
inline constexpr TravelTexts kInitialTravelTexts = {"30000", "120", "1", "0", "0"};

inline bool IsInitial(const TravelTexts& t) {
  const TravelTexts& i = kInitialTravelTexts;
  return std::string(t.factor) == i.factor && std::string(t.distance) == i.distance &&
         std::string(t.days) == i.days && std::string(t.hours) == i.hours && std::string(t.minutes) == i.minutes;
}

struct TravelExample {
  ExampleSettings settings;
  TravelButton button;
  TravelTexts texts;
  // The memo after the click: the lines the button wrote, up to its error.
  // None: the button failed before emptying the memo, which keeps its text.
  std::vector<std::string> lines;
  const char* error;  // the error box's text; "" for none
};

// A number right-aligned in the memo's 30-character column ("%30.5n").
inline std::string Column(const std::string& number) {
  return std::string(number.size() < 30 ? 30 - number.size() : 0, ' ') + number;
}

inline std::vector<std::string> SpeedBlock(const std::string& km, const std::string& lightYears,
                                           const std::string& parsecs, const std::string& units) {
  return {"Geschwindigkeit pro Std:", Column(km) + " km/Std", Column(lightYears) + " Lj/Std",
          Column(parsecs) + " Parsec/Std", Column(units) + " AE/Std"};
}

inline std::vector<std::string> DistanceLines(const std::string& km, const std::string& lightYears,
                                              const std::string& parsecs, const std::string& units) {
  return {"Zurückgelegte Strecke:", Column(km) + " km", Column(lightYears) + " Lj.", Column(parsecs) + " Parsec",
          Column(units) + " AE"};
}

inline std::vector<std::string> FactorLines(const std::string& factor) {
  return {"ÜL-Faktor des Raumschiffs:", Column(factor) + " ÜL"};
}

inline std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// orvik's arguments for the row: the subcommand of the button and an option
// for each field that button reads.
//   Duration {"1", "0,5", ...} -> reisedauer --faktor 1 --strecke 0,5
inline std::vector<std::string> OrvikArguments(const TravelExample& e) {
  const TravelTexts& t = e.texts;
  switch (e.button) {
    case TravelButton::Duration: return {"reisedauer", "--faktor", t.factor, "--strecke", t.distance};
    case TravelButton::Distance:
      return {"strecke", "--faktor", t.factor, "--tage", t.days, "--stunden", t.hours, "--minuten", t.minutes};
    case TravelButton::Factor: break;
  }
  return {"faktor", "--strecke", t.distance, "--tage", t.days, "--stunden", t.hours, "--minuten", t.minutes};
}

// The row for a failure message: its settings and orvik's arguments.
//   "German: reisedauer --faktor '1' --strecke '0,5'"
inline std::string Describe(const TravelExample& e) {
  const std::vector<std::string> args = OrvikArguments(e);
  std::string text = std::string(NameOf(e.settings)) + ": " + args[0];
  for (std::size_t i = 1; i + 1 < args.size(); i += 2) text += " " + args[i] + " '" + args[i + 1] + "'";
  return text;
}

namespace travel_lines {

using Lines = std::vector<std::string>;

inline const Lines kSpeed30000 = SpeedBlock("32.377.585.464.000,00000", "3,42231", "1,04929", "216.427,71032");
inline const Lines kSpeedMinus30000 =
    SpeedBlock("-32.377.585.464.000,00000", "-3,42231", "-1,04929", "-216.427,71032");
inline const Lines kSpeed2 = SpeedBlock("2.158.505.697,60000", "0,00023", "0,00007", "14,42851");
inline const Lines kSpeed1 = SpeedBlock("1.079.252.848,80000", "0,00011", "0,00003", "7,21426");
inline const Lines kSpeedMinus1 = SpeedBlock("-1.079.252.848,80000", "-0,00011", "-0,00003", "-7,21426");
inline const Lines kSpeed0 = SpeedBlock("0,00000", "0,00000", "0,00000", "0,00000");
inline const Lines kDotSpeed30000 = SpeedBlock("32,377,585,464,000.00000", "3.42231", "1.04929", "216,427.71032");
inline const Lines kDotSpeedMinus30000 =
    SpeedBlock("-32,377,585,464,000.00000", "-3.42231", "-1.04929", "-216,427.71032");
inline const Lines kDotSpeed1_5 = SpeedBlock("1,618,879,273.20000", "0.00017", "0.00005", "10.82139");
inline const Lines kDotSpeed1 = SpeedBlock("1,079,252,848.80000", "0.00011", "0.00003", "7.21426");
inline const Lines kDotSpeed0 = SpeedBlock("0.00000", "0.00000", "0.00000", "0.00000");

// 1 day and 11:03:50.4 at factor 30000 for 120 light years.
inline const Lines kDuration120 = {"Reisezeit:", "1 Tag(e)", "11 Stunde(n)", "3 Minute(n)", "50,40 Sekunde(n)"};
inline const Lines kOneDay30000 =
    DistanceLines("777.062.051.136.000,00000", "82,13552", "25,18284", "5.194.265,04770");
inline const Lines kNoDistance = DistanceLines("0,00000", "0,00000", "0,00000", "0,00000");

}  // namespace travel_lines

inline const std::vector<TravelExample>& TravelExamples() {
  using namespace travel_lines;
  constexpr ExampleSettings G = ExampleSettings::German;
  constexpr ExampleSettings C = ExampleSettings::C;
  constexpr TravelButton D = TravelButton::Duration;
  constexpr TravelButton S = TravelButton::Distance;
  constexpr TravelButton F = TravelButton::Factor;
  const char* const kIntOverflow = "Integerüberlauf.";
  const char* const kRange = "Fehler bei Bereichsprüfung.";
  const char* const kInvalid = "Ungültige Gleitkommaoperation.";
  const char* const kDivZero = "Gleitkommadivision durch Null.";
  const char* const kFpOverflow = "Gleitkommaüberlauf.";
  static const std::vector<TravelExample> examples = {
      // ---- berechne Reisedauer: factor and distance
      {G, D, {"30000", "120", "1", "0", "0"}, Joined(kSpeed30000, kDuration120), ""},
      {G, D, {"30000", " 1,2e2 ", "1", "0", "0"}, Joined(kSpeed30000, kDuration120), ""},
      // 2 mm of rest after the year: hours and minutes 0, seconds still shown.
      {G, D, {"1", "1", "1", "0", "0"}, Joined(kSpeed1, {"Reisezeit:", "1 Jahr(e)", "0,00 Sekunde(n)"}), ""},
      // Below 1 m of rest after the hours: nothing more.
      {G, D, {"1", "0,5", "1", "0", "0"}, Joined(kSpeed1, {"Reisezeit:", "182 Tag(e)", "15 Stunde(n)"}), ""},
      {G,
       D,
       {"2", "1", "1", "0", "0"},
       Joined(kSpeed2, {"Reisezeit:", "182 Tag(e)", "15 Stunde(n)", "0,00 Sekunde(n)"}),
       ""},
      // The rest is the Double 0.001, just above the Extended threshold.
      {G, D, {"1", "1,0570008340246153e-16", "1", "0", "0"}, Joined(kSpeed1, {"Reisezeit:", "0,00 Sekunde(n)"}), ""},
      {G, D, {"30000", "0", "1", "0", "0"}, Joined(kSpeed30000, {"Reisezeit:"}), ""},
      {G, D, {"30000", "-120", "1", "0", "0"}, Joined(kSpeed30000, {"Reisezeit:"}), ""},
      {G, D, {"1", "abc", "1", "0", "0"}, Joined(kSpeed1, {"Reisezeit:"}), ""},  // unreadable distance: 0
      // Negative counts write nothing and leave the rest to the seconds.
      {G,
       D,
       {"-30000", "120", "1", "0", "0"},
       Joined(kSpeedMinus30000, {"Reisezeit:", "-126.230,40 Sekunde(n)"}),
       ""},
      {G, D, {"abc", "120", "1", "0", "0"}, Joined(kSpeed0, {"Reisezeit:"}), kDivZero},  // unreadable factor: 0
      {G, D, {"0", "120", "1", "0", "0"}, Joined(kSpeed0, {"Reisezeit:"}), kDivZero},
      {G, D, {"0", "0", "1", "0", "0"}, Joined(kSpeed0, {"Reisezeit:"}), kInvalid},
      {G, D, {"", "", "1", "0", "0"}, Joined(kSpeed0, {"Reisezeit:"}), kInvalid},
      {G, D, {"1", "3000000000", "1", "0", "0"}, Joined(kSpeed1, {"Reisezeit:"}), kRange},  // the years count
      {G, D, {"-1", "3000000000", "1", "0", "0"}, Joined(kSpeedMinus1, {"Reisezeit:"}), kRange},
      {G, D, {"-1", "10000000", "1", "0", "0"}, Joined(kSpeedMinus1, {"Reisezeit:"}), kRange},  // the days
      {G, D, {"1", "1e19", "1", "0", "0"}, Joined(kSpeed1, {"Reisezeit:"}), kInvalid},          // beyond 64 bits
      {G, D, {"1", "1e296", "1", "0", "0"}, kSpeed1, kFpOverflow},  // the rest beyond Double
      {G, D, {"30000", "1e300", "1", "0", "0"}, kSpeed30000, kFpOverflow},
      {G, D, {"1", "1e400", "1", "0", "0"}, kSpeed1, kFpOverflow},  // the distance reading itself
      {G, D, {"2e299", "120", "1", "0", "0"}, {}, kFpOverflow},     // km per hour
      {G, D, {"2E299", "120", "1", "0", "0"}, {}, kFpOverflow},
      {G, D, {"1e296", "120", "1", "0", "0"}, {}, kFpOverflow},  // km per year
      {C,
       D,
       {"30000", "120", "1", "0", "0"},
       Joined(kDotSpeed30000, {"Reisezeit:", "1 Tag(e)", "11 Stunde(n)", "3 Minute(n)", "50.40 Sekunde(n)"}),
       ""},
      {C, D, {"1", "0.5", "1", "0", "0"}, Joined(kDotSpeed1, {"Reisezeit:", "182 Tag(e)", "15 Stunde(n)"}), ""},
      {C,
       D,
       {"-30000", "120", "1", "0", "0"},
       Joined(kDotSpeedMinus30000, {"Reisezeit:", "-126,230.40 Sekunde(n)"}),
       ""},
      {C, D, {"1", "0,5", "1", "0", "0"}, Joined(kDotSpeed1, {"Reisezeit:"}), ""},  // not a number under "."
      {C, D, {"0,5", "1", "1", "0", "0"}, Joined(kDotSpeed0, {"Reisezeit:"}), kDivZero},

      // ---- berechne Strecke: factor and duration
      {G, S, {"30000", "120", "1", "0", "0"}, Joined(kSpeed30000, kOneDay30000), ""},
      {G, S, {"30000", "120", "1,5", "0", "0"}, Joined(kSpeed30000, kOneDay30000), ""},  // the days count 1
      {G, S, {"30000", "120", "0", "24", "0"}, Joined(kSpeed30000, kOneDay30000), ""},
      {G, S, {"30000", "120", "0", "0", "1440"}, Joined(kSpeed30000, kOneDay30000), ""},
      // The Double light year: ",80078", not ",80000".
      {G,
       S,
       {"1", "120", "365", "6", "0"},
       Joined(kSpeed1, DistanceLines("9.460.730.472.580,80078", "1,00000", "0,30660", "63.240,17696")),
       ""},
      {G,
       S,
       {"30000", "120", "-1", "0", "0"},
       Joined(kSpeed30000, DistanceLines("-777.062.051.136.000,00000", "-82,13552", "-25,18284", "-5.194.265,04770")),
       ""},
      {G,
       S,
       {"1", "120", "24856", "0", "0"},
       Joined(kSpeed1, DistanceLines("643.821.811.434.547,25000", "68,05202", "20,86482", "4.303.621,73419")),
       ""},
      {G, S, {"30000", "120", "", "", ""}, Joined(kSpeed30000, kNoDistance), ""},
      {G, S, {"0", "120", "1", "0", "0"}, Joined(kSpeed0, kNoDistance), ""},
      {G, S, {"abc", "120", "1", "0", "0"}, Joined(kSpeed0, kNoDistance), ""},
      {G, S, {"1", "120", "1491309", "0", "0"}, {}, kIntOverflow},  // the minutes
      {G, S, {"30000", "120", "1491309", "0", "0"}, {}, kIntOverflow},
      {G, S, {"abc", "120", "0", "35791395", "0"}, {}, kIntOverflow},
      {G, S, {"2E299", "120", "1", "0", "0"}, {}, kFpOverflow},
      {G, S, {"1e400", "120", "1", "0", "0"}, {}, kFpOverflow},  // the factor reading itself
      {C,
       S,
       {"30000", "120", "1", "0", "0"},
       Joined(kDotSpeed30000, DistanceLines("777,062,051,136,000.00000", "82.13552", "25.18284", "5,194,265.04770")),
       ""},
      {C,
       S,
       {"1.5", "120", "1", "0", "0"},
       Joined(kDotSpeed1_5, DistanceLines("38,853,102,556.80000", "0.00411", "0.00126", "259.71325")),
       ""},

      // ---- berechne ÜL-Faktor: distance and duration
      {G, F, {"30000", "120", "1", "0", "0"}, FactorLines("43.830,00000"), ""},
      {G, F, {"30000", "1", "365", "6", "0"}, FactorLines("1,00000"), ""},
      {G, F, {"30000", "1", "0", "0", "1"}, FactorLines("525.960,00000"), ""},
      {G, F, {"30000", "120", "1,5", "0", "0"}, FactorLines("43.830,00000"), ""},
      {G, F, {"30000", "-120", "1", "0", "0"}, FactorLines("-43.830,00000"), ""},
      {G, F, {"30000", "120", "-1", "0", "0"}, FactorLines("-43.830,00000"), ""},
      {G, F, {"30000", "0,5", "1", "0", "0"}, FactorLines("182,62500"), ""},
      {G, F, {"30000", "0", "1", "0", "0"}, FactorLines("0,00000"), ""},
      {G, F, {"30000", "abc", "1", "0", "0"}, FactorLines("0,00000"), ""},  // unreadable distance: 0
      {G, F, {"30000", "120", "24855", "3", "14"}, FactorLines("1,76342"), ""},
      {G, F, {"30000", "120", "24855", "3", "15"}, {}, kIntOverflow},  // the seconds beyond 32 bits
      {G, F, {"30000", "120", "24856", "0", "0"}, {}, kIntOverflow},
      {G, F, {"30000", "120", "1491309", "0", "0"}, {}, kIntOverflow},  // already the minutes
      {G, F, {"30000", "120", "0", "0", "0"}, {}, kDivZero},
      {G, F, {"30000", "120", "", "", ""}, {}, kDivZero},
      {G, F, {"30000", "0", "0", "0", "0"}, {}, kInvalid},
      {G, F, {"30000", "abc", "0", "0", "0"}, {}, kInvalid},
      {G, F, {"30000", "2e296", "1", "0", "0"}, {}, kFpOverflow},
      {G, F, {"30000", "1e400", "1", "0", "0"}, {}, kFpOverflow},  // the distance reading itself
      {C, F, {"30000", "120", "1", "0", "0"}, FactorLines("43,830.00000"), ""},
      {C, F, {"30000", "0.5", "1", "0", "0"}, FactorLines("182.62500"), ""},
      {C, F, {"30000", "0,5", "1", "0", "0"}, FactorLines("0.00000"), ""},  // not a number under "."
      {C, F, {"30000", "1234,5", "1", "0", "0"}, FactorLines("0.00000"), ""},
  };
  return examples;
}

}  // namespace orvik::examples
