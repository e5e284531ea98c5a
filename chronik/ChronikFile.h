// SPDX-License-Identifier: MIT
// A Chronik file: a campaign's name, its "jetzt" and its entries, read from
// and written to the file's JSON text. What the program does not know of a
// file (keys at any level) is kept where it was when the file is written
// again.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "chronik/Repetition.h"
#include "text/Error.h"
#include "text/Moment.h"

namespace orvik {

// The format number this program reads and writes ("version").
inline constexpr std::int64_t kChronikFormat = 1;

// An entry's "wiederholung":
//   null or absent                              -> none
//   {"kalender": "kridan", "art": "jaehrlich"}  -> calendarYearly, kridan
//   {"kalender": "erde", "art": "monatlich"}    -> calendarMonthly, earth
//   {"alle_tage": 7}                            -> everyNDays, days 7
// "sichtbar": "alle" (the default) or "spielleitung".
enum class Visibility { all, gameMaster };

// "reise": the factor and distance texts a journey was planned with.
struct JourneyTexts {
  std::string factor;    // "faktor"
  std::string distance;  // "strecke"
  friend bool operator==(const JourneyTexts&, const JourneyTexts&) = default;
};

struct ChronikEntry {
  std::string id{};                       // non-empty, unique in its Chronik
  std::string title{};                    // "titel", not blank
  Moment begin{};                         // "beginn"
  std::optional<Moment> end{};            // "ende", at or after begin
  Repetition repetition{};                // "wiederholung"
  std::optional<std::string> category{};  // "kategorie"
  Visibility visibility = Visibility::all;
  std::optional<std::string> note{};      // "notiz"
  std::optional<JourneyTexts> journey{};  // "reise"
  // The entry as read, the keys this program does not know included; null
  // for a new entry. Writing puts the fields above into it.
  nlohmann::ordered_json source{};
  friend bool operator==(const ChronikEntry&, const ChronikEntry&) = default;
};

struct Chronik {
  std::string name{};                   // "name"; written when not empty or when the file had it
  Moment now{};                         // "jetzt"
  std::vector<ChronikEntry> entries{};  // "eintraege", in the file's order
  // The file's object as read, without its entries (written from `entries`);
  // null for a new Chronik.
  nlohmann::ordered_json source{};
  friend bool operator==(const Chronik&, const Chronik&) = default;
};

// Reads a Chronik from a file's text; `file` is the file's name, which the
// messages quote. None when `chronik` holds what was read, else the refusal
// (ErrorKind::Input), `chronik` unchanged:
//   a text that is no JSON: "'F' ist keine Chronik: kein gültiges JSON (Zeile 3, Spalte 7)"
//   a rule broken:          "'F' ist keine Chronik: Eintrag 3: kein Titel"
//   a later format:         "Die Chronik 'F' hat das Format 2; dieses Programm kennt Format 1."
std::optional<CalcError> TryReadChronik(std::string_view text, std::string_view file, Chronik& chronik);
// As TryReadChronik, raising the refusal.
Chronik ReadChronik(std::string_view text, std::string_view file);

// The file's text: two-blank indentation and a final newline, the keys in the
// order they were read (known keys a Chronik or an entry did not have
// appended after them), the entries in their order. A new entry's keys come
// in the order id, titel, beginn, ende, wiederholung, kategorie, sichtbar,
// notiz, reise. A text of invalid UTF-8 is written with U+FFFD in its place.
std::string ChronikText(const Chronik& chronik);
// As ChronikText, taking the Chronik apart rather than copying it: for a
// Chronik written and then dropped. What it leaves is only to be destroyed.
std::string ChronikText(Chronik&& chronik);

// A version 4 UUID (RFC 9562) of 128 random bits, lower case, with its
// version and variant bits set:
//   (0, 0)   -> "00000000-0000-4000-8000-000000000000"
//   (~0, ~0) -> "ffffffff-ffff-4fff-bfff-ffffffffffff"
std::string UuidV4(std::uint64_t high, std::uint64_t low);

// A new entry's id from a 64-bit random source (seeded from
// std::random_device; a fixed seed in tests): UuidV4 of its next two numbers.
std::string RandomUuid(std::mt19937_64& random);

}  // namespace orvik
