// SPDX-License-Identifier: MIT
// The regional settings of the example tables, and an Earth date of a table
// as each program takes it. Plain C++: the core tests use it too.
#pragma once

#include <string>

#include "text/Dates.h"
#include "text/Regional.h"

namespace orvik::examples {

// German: the window's settings under de_DE; C: RegionalSettings::Fallback(),
// the settings under the C locale ("." decimal, "," thousands, "m/d/yy");
// English: the settings under en_US ("." decimal, "," thousands, "M/d/yyyy").
enum class ExampleSettings { German, C, English };

// The LANG orvik runs under for those settings.
inline std::string LangOf(ExampleSettings s) {
  if (s == ExampleSettings::English) return "en_US.UTF-8";
  return s == ExampleSettings::German ? "de_DE.UTF-8" : "C";
}

inline RegionalSettings RegionalSettingsOf(ExampleSettings s) {
  if (s == ExampleSettings::English) return {".", ",", "/", "M/d/yyyy"};
  return s == ExampleSettings::German ? RegionalSettings::German() : RegionalSettings::Fallback();
}

inline const char* NameOf(ExampleSettings s) {
  if (s == ExampleSettings::English) return "English";
  return s == ExampleSettings::German ? "German" : "C";
}

// "30.04.2272" -> {2272, 4, 30}: an Earth date of a table, as a user picks it
// in a month calendar.
inline CivilDate CivilOf(const std::string& ddmmyyyy) {
  return {std::stoi(ddmmyyyy.substr(6)), std::stoi(ddmmyyyy.substr(3, 2)), std::stoi(ddmmyyyy.substr(0, 2))};
}

inline std::int32_t DayOf(const std::string& ddmmyyyy) { return DayFromCivil(CivilOf(ddmmyyyy)); }

// The date as typed on orvik's command line under the settings:
//   German "30.04.2272" -> "30.04.2272"   C "30.04.2272" -> "2272-04-30"
inline std::string DateArgument(const std::string& ddmmyyyy, ExampleSettings s) {
  if (s == ExampleSettings::German) return ddmmyyyy;
  return ddmmyyyy.substr(6) + "-" + ddmmyyyy.substr(3, 2) + "-" + ddmmyyyy.substr(0, 2);
}

}  // namespace orvik::examples
