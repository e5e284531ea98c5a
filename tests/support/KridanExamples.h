// SPDX-License-Identifier: MIT
// The Kridan page's examples: an Earth day picked in the calendar and the
// date "umrechnen" writes for it with the page's own parameters and tables.
// The core test, the page test and orvik's test each run every row.
#pragma once

#include <string>
#include <vector>

#include "tests/support/ExampleSettings.h"

namespace orvik::examples {

struct KridanExample {
  ExampleSettings settings;  // never changes the text
  const char* earth;         // the calendar's day, "dd.mm.yyyy"
  const char* kridan;        // inp_kr_zieltag
};

inline const std::vector<KridanExample>& KridanExamples() {
  constexpr ExampleSettings G = ExampleSettings::German;
  constexpr ExampleSettings C = ExampleSettings::C;
  static const std::vector<KridanExample> examples = {
      {G, "15.08.2271", "17. Tsempir-Dan 11562   15 Uhr 30 Min."},  // the calendar's initial day
      {G, "16.06.2271", "24. Sampan-Dor 11562   0 Uhr"},            // the reference day
      {G, "17.06.2271", "25. Sampan-Dor 11562   5 Uhr 30 Min."},
      {G, "15.06.2271", "22. Sampan-Dor 11562   13 Uhr"},
      {G, "26.06.2271", "5. Bal-Ten 11562   18 Uhr"},  // the last half-hour of a day
      {G, "13.07.2271", "5. Kartim-Nur 11562   0 Uhr 30 Min."},
      {G, "02.08.2271", "1. Janun-Din 11562   18 Uhr"},  // month 10 of an even year has one day
      {G, "03.08.2271", "2. Tsempir-Dan 11562   5 Uhr"},
      {G, "26.08.2271", "1. Selif-Anin  11562   2 Uhr"},  // month 12's name ends in a blank
      {G, "11.01.2272", "31. Kar-Merin 11562   2 Uhr 30 Min."},
      {G, "12.01.2272", "1. Sil-Diran 11563   8 Uhr"},
      {G, "31.07.2272", "11. Janun-Din 11563   3 Uhr 30 Min."},
      {G, "20.01.2271", "1. Sil-Diran 11562   5 Uhr 30 Min."},
      {G, "19.01.2271", "31. Kar-Merin 11561   0 Uhr"},
      {G, "10.08.2270", "11. Janun-Din 11561   15 Uhr 30 Min."},
      {C, "15.08.2271", "17. Tsempir-Dan 11562   15 Uhr 30 Min."},
      {C, "26.08.2271", "1. Selif-Anin  11562   2 Uhr"},
  };
  return examples;
}

inline std::string Describe(const KridanExample& e) { return std::string(NameOf(e.settings)) + ": " + e.earth; }

}  // namespace orvik::examples
