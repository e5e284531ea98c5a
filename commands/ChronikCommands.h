// SPDX-License-Identifier: MIT
// orvik chronik's subcommands over a Chronik in memory, for orvik and the
// JavaScript module alike: orvik reads the file, calls one of these and
// writes the file back safely; the module does the same over the file's
// text. A request's fields are the subcommand's options as texts (a flag: any
// text when given); a field left out takes its default.
#pragma once

#include <array>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "chronik/ChronikFile.h"
#include "chronik/Occurrences.h"
#include "commands/Requests.h"

namespace orvik::commands {

// An error of one option's text: the error its reading raised, and the
// option ("titel", "am", "am-jebeem", "am-kridan", "bis", "wiederholung";
// "tage", "stunden", "minuten", "kridan-tage", "auf"), so that a window puts
// the focus on its field.
class ChronikFieldError : public CalcError {
 public:
  ChronikFieldError(const CalcError& error, std::string field) : CalcError(error), field_(std::move(field)) {}
  const std::string& field() const noexcept { return field_; }

 private:
  std::string field_;
};

// ---- chronik neu

struct ChronikNewRequest {
  std::optional<std::string> name{}, now{};
  static constexpr std::array<Field<ChronikNewRequest>, 2> kFields = {
      {{"name", &ChronikNewRequest::name}, {"jetzt", &ChronikNewRequest::now}}};
};

// A new Chronik: the name (none: empty), jetzt read as a ZEITPUNKT (none:
// the planner's initial moment, 15.08.2271 00:00), no entries.
Chronik ChronikNeu(const ChronikNewRequest& request, const Environment& env);

// ---- chronik zeige

// Its name, jetzt in the three calendars and the number of entries:
//   "Name: Die lange Reise", "Jetzt: 15.08.2271 00:00<TAB>2. Deihu'lagga ...<TAB>17. Tsempir-Dan ...",
//   "Einträge: 3"
std::vector<std::string> ChronikZeige(const Chronik& chronik, const RegionalSettings& rs);
// The same as one JSON object: {"eintraege":3,"jetzt":{...as alle --json},"name":"Die lange Reise"}
std::string ChronikZeigeJson(const Chronik& chronik, const RegionalSettings& rs);

// ---- chronik eintrag

struct ChronikEntryRequest {
  std::optional<std::string> title{}, at{}, jebeemAt{}, kridanAt{}, until{}, repetition{}, category{},
      gameMasterOnly{}, note{};
  static constexpr std::array<Field<ChronikEntryRequest>, 9> kFields = {
      {{"titel", &ChronikEntryRequest::title},
       {"am", &ChronikEntryRequest::at},
       {"am-jebeem", &ChronikEntryRequest::jebeemAt},
       {"am-kridan", &ChronikEntryRequest::kridanAt},
       {"bis", &ChronikEntryRequest::until},
       {"wiederholung", &ChronikEntryRequest::repetition},
       {"kategorie", &ChronikEntryRequest::category},
       {"nur-spielleitung", &ChronikEntryRequest::gameMasterOnly},
       {"notiz", &ChronikEntryRequest::note}}};
};

// Appends the entry the request describes to the Chronik's entries and
// returns its id, a new random UUID. Its beginning is --am, --am-jebeem or
// --am-kridan, read as plan reads --abreise, --abreise-jebeem or
// --abreise-kridan (none: jetzt; two: UsageError kOneBegin). Raises UsageError
// without a title, and Input for a blank title ("Ein Eintrag braucht einen
// Titel."), an end before the beginning ("Das Ende liegt vor dem Beginn.") or
// a repetition that is none of the words ReadRepetitionWord reads.
std::string ChronikEintrag(Chronik& chronik, const ChronikEntryRequest& request, const Environment& env,
                           std::mt19937_64& random);

// Replaces the fields of the entry of id `id` with those the request
// describes, as ChronikEintrag reads them (its beginning kept when the
// request gives none), keeping its id, its journey and the keys this program
// does not know. Raises as ChronikEintrag does, and Input for an id no entry
// has ("Die Chronik hat keinen Eintrag 'x'."); the Chronik is unchanged then.
void ChronikAendern(Chronik& chronik, const std::string& id, const ChronikEntryRequest& request,
                    const Environment& env);

// The random source of new ids that eintrag and vorstellen --reise take,
// seeded with 128 bits from std::random_device (in the JavaScript module:
// crypto.getRandomValues).
std::mt19937_64 IdRandom();

// A repetition as orvik chronik eintrag --wiederholung takes it:
//   "erde-jaehrlich" .. "kridan-monatlich" -> that calendar and period
//   "alle-7-tage"                          -> every 7 days (1 to 1000000)
// Raises Input for any other text:
//   "'x' ist keine Wiederholung: erde-jaehrlich, ..., kridan-monatlich oder alle-N-tage (N 1 bis 1000000)"
Repetition ReadRepetitionWord(const std::string& text);

// ---- chronik loeschen

// Removes the entry of id `id`. Raises Input for an id no entry has:
//   "Die Chronik hat keinen Eintrag 'x'."
void ChronikLoeschen(Chronik& chronik, const std::string& id);

// ---- chronik vorstellen

struct ChronikAdvanceRequest {
  std::optional<std::string> days{}, hours{}, minutes{}, kridanDays{}, to{}, journey{}, factor{}, distance{}, title{};
  static constexpr std::array<Field<ChronikAdvanceRequest>, 9> kFields = {
      {{"tage", &ChronikAdvanceRequest::days},
       {"stunden", &ChronikAdvanceRequest::hours},
       {"minuten", &ChronikAdvanceRequest::minutes},
       {"kridan-tage", &ChronikAdvanceRequest::kridanDays},
       {"auf", &ChronikAdvanceRequest::to},
       {"reise", &ChronikAdvanceRequest::journey},
       {"faktor", &ChronikAdvanceRequest::factor},
       {"strecke", &ChronikAdvanceRequest::distance},
       {"titel", &ChronikAdvanceRequest::title}}};
};

// Moves jetzt on and returns it:
// - by the amounts, whole numbers 0 to 1000000 that add up (a Kridan day is
//   18 h 30 min): "--tage 1 --kridan-tage 2" -> 61 hours later;
// - to --auf, any moment, earlier ones too;
// - by the journey of --reise from jetzt, planned as plan --abreise plans it
//   from --faktor and --strecke (their page's initial texts without them):
//   an entry is appended (titel --titel or "Reise", beginn the departure,
//   ende the arrival, reise the two texts, kategorie "Reise") and jetzt set
//   to the arrival.
// Raises UsageError for none of the three ways or more than one, and for
// --faktor, --strecke or --titel without --reise; Input for an amount out of
// range ("'x' ist keine Zahl von Tagen: 0 bis 1000000"), the journey's
// errors, and a jetzt outside 01.01.0001 00:00..31.12.9999 23:59 (the
// moment's range error). The Chronik is unchanged when it raises.
Moment ChronikVorstellen(Chronik& chronik, const ChronikAdvanceRequest& request, const Environment& env,
                         std::mt19937_64& random);

// ---- chronik liste, and the exports

struct ChronikRangeRequest {
  std::optional<std::string> from{}, to{}, forPlayers{};
  static constexpr std::array<Field<ChronikRangeRequest>, 3> kFields = {
      {{"von", &ChronikRangeRequest::from},
       {"bis", &ChronikRangeRequest::to},
       {"fuer-spieler", &ChronikRangeRequest::forPlayers}}};
};

// One occurrence of an entry, as the list shows it.
struct ListedOccurrence {
  Occurrence occurrence;
  const ChronikEntry* entry;  // into the Chronik listed
};

// The occurrences in [--von, --bis] (--von none: jetzt; --bis none: --von
// plus 365 days, at most 31.12.9999 23:59), ordered by beginning and then by
// the entries' order; --fuer-spieler leaves out the entries seen only by the
// game master. Valid while `chronik` is unchanged.
std::vector<ListedOccurrence> ChronikListe(const Chronik& chronik, const ChronikRangeRequest& request,
                                           const Environment& env);

// The occurrences in [from, to] in that order, without the game master's
// entries when `forPlayers`: ChronikListe over moments.
std::vector<ListedOccurrence> ChronikOccurrences(const Chronik& chronik, Moment from, Moment to, bool forPlayers);

// A listed occurrence as orvik chronik liste writes it:
//   "Erde<TAB>J'ebeem<TAB>Kridan<TAB>Titel", the three texts of its beginning
std::string ListedLine(const ListedOccurrence& listed, const RegionalSettings& rs);
// ... and with --json, keys in alphabetical order:
//   {"beginn":{...},"ende":{...}|null,"id":"...","kategorie":"..."|null,
//    "notiz":"..."|null,"sichtbar":"alle"|"spielleitung","titel":"...","wiederholt":false}
std::string ListedJson(const ListedOccurrence& listed, const RegionalSettings& rs);

}  // namespace orvik::commands
