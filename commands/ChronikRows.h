// SPDX-License-Identifier: MIT
// The rows of the window "Chronik"'s list: a range's occurrences (as chronik
// liste lists them) in the columns Erde, J'ebeem, Kridan, Titel, Kategorie,
// filtered by a text; and what the entry dialog shows of an entry.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "commands/ChronikCommands.h"

namespace orvik::commands {

struct ChronikRow {
  std::array<std::string, 5> cells;  // Erde, J'ebeem, Kridan (the beginning's texts), Titel, Kategorie
  const ChronikEntry* entry;         // into the Chronik listed
};

// Whether an entry's title, category or note holds `filter`, letters of
// either case alike (A-Z, Ä, Ö, Ü as a-z, ä, ö, ü); an empty filter matches
// every entry:
//   "ball" in the title "Großer Ball" -> true;  "ÜBER" in the note "über" -> true
bool EntryMatches(const ChronikEntry& entry, std::string_view filter);

// The rows of the occurrences in the request's range (ChronikListe: --von,
// --bis, --fuer-spieler) of the entries EntryMatches `filter`, in the list's
// order. Valid while `chronik` is unchanged.
std::vector<ChronikRow> ChronikRows(const Chronik& chronik, const ChronikRangeRequest& range, std::string_view filter,
                                    const Environment& env);

// An entry as the request that ChronikAendern takes to change nothing of it
// (the Earth texts of its beginning and end in the settings' notation, its
// repetition's word):
//   {titel "Ball", beginn 2271-08-15T20:00, jährlich (Kridan), spielleitung}
//   -> {titel "Ball", am "15.08.2271 20:00", wiederholung "kridan-jaehrlich", nur-spielleitung ""}
ChronikEntryRequest RequestOfEntry(const ChronikEntry& entry, const RegionalSettings& rs);

// A moment's text in the calendar `to`, read from its text in `from` as
// ChronikEintrag reads --am, --am-jebeem and --am-kridan, written as the
// list shows it (J'ebeem: the day alone); raises as the reading does:
//   (Erde, "16.08.2271 11:03", Kridan) -> "19. Tsempir-Dan 11562   13 Uhr 30 Min."
std::string MomentTextIn(Calendar from, std::string_view text, Calendar to, const Environment& env);

// The categories the Chronik's entries have, each once, sorted.
std::vector<std::string> ChronikCategories(const Chronik& chronik);

}  // namespace orvik::commands
