// SPDX-License-Identifier: MIT
// The J'ebeem page's examples, both ways: an Earth day picked in the calendar
// and what the upper "umrechnen" writes; a J'ebeem date picked in the lists and
// typed into the year field and the Earth date the lower "umrechnen" writes,
// and what `orvik erde` makes of the same texts. The core test, the page test
// and orvik's test each run every row.
#pragma once

#include <string>
#include <vector>

#include "tests/support/ExampleSettings.h"

namespace orvik::examples {

// The texts do not depend on the settings.
struct JebeemForwardExample {
  const char* earth;       // the calendar's day, "dd.mm.yyyy"
  const char* jebeem;      // inp_jb_Jbeem
  const char* travelDays;  // the travel page's days field; "": it keeps its text (the epoch day)
  // The lower half set to the same date, as its lists and the year field show it.
  const char* day;
  const char* firstName;
  const char* secondName;
  const char* year;
};

inline const std::vector<JebeemForwardExample>& JebeemForwardExamples() {
  static const std::vector<JebeemForwardExample> examples = {
      {"17.12.2270", "1. Nargo'nargo 524 nach der Stummen Zeit", "", "1", "Nargo", "nargo", "524"},
      {"18.12.2270", "2. Nargo'nargo 524 nach der stummen Zeit", "1", "2", "Nargo", "nargo", "524"},
      {"31.12.2270", "15. Nargo'nargo 524 nach der stummen Zeit", "14", "15", "Nargo", "nargo", "524"},
      {"01.01.2271", "1. Nargo'deihu 524 nach der stummen Zeit", "15", "1", "Nargo", "deihu", "524"},
      {"15.05.2271", "15. Nargo'noctro 524 nach der stummen Zeit", "149", "15", "Nargo", "noctro", "524"},
      {"16.05.2271", "1. Deihu'nargo 524 nach der stummen Zeit", "150", "1", "Deihu", "nargo", "524"},
      {"24.01.2275", "15. Noctro'noctro 524 nach der stummen Zeit", "1499", "15", "Noctro", "noctro", "524"},
      {"25.01.2275", "1. Nargo'nargo 525 nach der stummen Zeit", "1500", "1", "Nargo", "nargo", "525"},
      {"16.12.2270", "15. Noctro'noctro 523 nach der stummen Zeit", "1", "15", "Noctro", "noctro", "523"},
      {"30.04.2272", "6. Vriha'vriha 524 nach der stummen Zeit", "500", "6", "Vriha", "vriha", "524"},
      {"01.01.2000", "5. Nargo'menkha 458 nach der stummen Zeit", "98966", "5", "Nargo", "menkha", "458"},
      {"01.10.1752", "14. Thalar'deihu 397 nach der stummen Zeit", "189272", "14", "Thalar", "deihu", "397"},
      // The year field puts a year outside 0..1000 to the nearer limit.
      {"07.12.4229", "1. Nargo'nargo 1001 nach der stummen Zeit", "715500", "1", "Nargo", "nargo", "1000"},
      {"31.12.9999", "4. Noctro'thalar 2405 nach der stummen Zeit", "2822973", "4", "Noctro", "thalar", "1000"},
      {"01.01.0001", "11. Menkha'haerth -29 nach der stummen Zeit", "829085", "11", "Menkha", "haerth", "0"},
  };
  return examples;
}

struct JebeemBackExample {
  ExampleSettings settings;
  // As picked in the lists and typed into the year field.
  const char* day;
  const char* firstName;
  const char* secondName;
  const char* year;
  const char* yearAfterClick;  // the year field once the click took its focus
  const char* earth;           // inp_jb_undwiederzurueck
  // orvik erde, which has no year field and takes any integer year whose day
  // exists on Earth: its date, or "" and its message (exit 1).
  const char* orvikEarth;
  const char* orvikError;
};

inline const std::vector<JebeemBackExample>& JebeemBackExamples() {
  constexpr ExampleSettings G = ExampleSettings::German;
  constexpr const char* kOutsideTheEarthCalendar =
      "Das j'ebeemsche Datum liegt nicht zwischen 01.01.0001 und 31.12.9999.";
  static const std::vector<JebeemBackExample> examples = {
      {G, "6", "Vriha", "vriha", "524", "524", "30.04.2272", "30.04.2272", ""},
      {G, "14", "Thalar", "deihu", "397", "397", "01.10.1752", "01.10.1752", ""},
      {G, "2", "Nargo", "nargo", "524", "524", "18.12.2270", "18.12.2270", ""},
      {G, "1", "Nargo", "nargo", "+524", "+524", "17.12.2270", "17.12.2270", ""},
      // The year field's limits, typed or put there when the field loses the
      // focus; orvik takes the year as typed.
      {G, "1", "Nargo", "nargo", "0", "0", "19.12.0118", "19.12.0118", ""},
      {G, "15", "Noctro", "noctro", "1000", "1000", "06.12.4229", "06.12.4229", ""},
      {G, "15", "Noctro", "noctro", "2000", "1000", "06.12.4229", "16.10.8336", ""},
      {G, "1", "Nargo", "nargo", "2000", "1000", "29.10.4225", "08.09.8332", ""},
      {G, "1", "Nargo", "nargo", "-5", "0", "19.12.0118", "06.06.0098", ""},
      {G, "1", "Nargo", "nargo", "-40", "0", "19.12.0118", "", kOutsideTheEarthCalendar},
      // A text that is no integer stays and reads as year 0; orvik rejects it.
      {G, "1", "Nargo", "nargo", "", "", "19.12.0118", "", "'' ist kein gültiger Integerwert."},
      {G, "1", "Nargo", "nargo", "-", "-", "19.12.0118", "", "'-' ist kein gültiger Integerwert."},
      {G, "1", "Nargo", "nargo", "1,5", "1,5", "19.12.0118", "", "'1,5' ist kein gültiger Integerwert."},
      {G, "1", "Nargo", "nargo", "524,5", "524,5", "19.12.0118", "", "'524,5' ist kein gültiger Integerwert."},
      {ExampleSettings::C, "6", "Vriha", "vriha", "524", "524", "4/30/2272", "4/30/2272", ""},
  };
  return examples;
}

// "German: erde '6' 'Vriha' 'vriha' '524'"
inline std::string Describe(const JebeemBackExample& e) {
  return std::string(NameOf(e.settings)) + ": erde '" + e.day + "' '" + e.firstName + "' '" + e.secondName + "' '" +
         e.year + "'";
}

}  // namespace orvik::examples
