// SPDX-License-Identifier: MIT
// orvik's subcommands over typed requests, one function each, for orvik and
// the JavaScript module alike: the faces only marshal their arguments, options
// or keys into a request and write what comes back. A request's fields are
// the subcommand's options and arguments as texts; a field left out takes the
// page's initial text. Functions raise CalcError for a wrong value and
// UsageError for a request whose fields do not fit together; the Try forms of
// the batch subcommands return the error of a text they cannot read.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/CommandTable.h"
#include "jebeem/JebeemOperations.h"
#include "planner/Planner.h"
#include "sheet/Sheet.h"
#include "text/Error.h"
#include "text/LineSink.h"
#include "text/Moment.h"
#include "text/Regional.h"

namespace orvik::commands {

// What every subcommand reads with: the regional settings and the clock (the
// current year and today, for dates without a year and "heute").
struct Environment {
  RegionalSettings settings;
  Clock clock;
};

// One text field of a request and its name: orvik's option ("abreise-jebeem"),
// or the module's key for what orvik takes as an argument ("tag").
template <class Request>
struct Field {
  std::string_view name;
  std::optional<std::string> Request::*text;
};

// A request from `textOf(name)`, the text of each field's name or nullopt.
template <class Request, class TextOf>
Request RequestOf(const TextOf& textOf) {
  Request request;
  for (const Field<Request>& field : Request::kFields) request.*field.text = textOf(field.name);
  return request;
}

// The module's key of a name: "abreise-jebeem" -> "abreiseJebeem", "kridan-erde" -> "kridanErde".
std::string ModuleKey(std::string_view name);

// ---- reisedauer, strecke, faktor: the travel page's fields

struct TravelRequest {
  std::optional<std::string> factor{}, distance{}, days{}, hours{}, minutes{};
  static constexpr std::array<Field<TravelRequest>, 5> kFields = {{{"faktor", &TravelRequest::factor},
                                                                   {"strecke", &TravelRequest::distance},
                                                                   {"tage", &TravelRequest::days},
                                                                   {"stunden", &TravelRequest::hours},
                                                                   {"minuten", &TravelRequest::minutes}}};
};

// Each writes the memo's lines into `memo` as the button does: what it
// appended before an error stays.
void Reisedauer(const TravelRequest& request, LineSink& memo, const RegionalSettings& rs);
void Strecke(const TravelRequest& request, LineSink& memo, const RegionalSettings& rs);
void Faktor(const TravelRequest& request, LineSink& memo, const RegionalSettings& rs);

// ---- jebeem, kridan, alle: one Earth date or moment each; nullopt: the
// page's initial one. The error of a text that is no date or moment comes
// back; other errors raise.

std::optional<CalcError> TryJebeem(std::optional<std::string_view> date, const Environment& env,
                                   JebeemForward& result);
std::optional<CalcError> TryKridan(std::optional<std::string_view> date, const Environment& env, std::string& text);
std::optional<CalcError> TryAlle(std::optional<std::string_view> moment, const Environment& env, Moment& m);

// ---- erde: a J'ebeem date as one text, or as its parts with the two names
// or, without name2, their pair in name1

struct JebeemDateRequest {
  std::optional<std::string> text{}, day{}, firstName{}, secondName{}, year{};
  static constexpr std::array<Field<JebeemDateRequest>, 5> kFields = {{{"text", &JebeemDateRequest::text},
                                                                       {"tag", &JebeemDateRequest::day},
                                                                       {"name1", &JebeemDateRequest::firstName},
                                                                       {"name2", &JebeemDateRequest::secondName},
                                                                       {"jahr", &JebeemDateRequest::year}}};
};

// orvik erde's arguments: "TEXT"; TAG NAME1'NAME2 JAHR; TAG NAME1 NAME2 JAHR.
// Raises UsageError for any other count.
JebeemDateRequest JebeemDateOfArguments(const std::vector<std::string>& args);

// The Earth date as the J'ebeem page writes it, of any year whose Earth day
// exists, as plan --abreise-jebeem reads it: "6 Vriha vriha 524" -> "15.08.2271"
std::string Erde(const JebeemDateRequest& request, const RegionalSettings& rs);

// ---- kridan-erde: a Kridan date and hour as one text, or as its parts

struct KridanDateRequest {
  std::optional<std::string> text{}, day{}, month{}, year{}, hour{};
  static constexpr std::array<Field<KridanDateRequest>, 5> kFields = {{{"text", &KridanDateRequest::text},
                                                                       {"tag", &KridanDateRequest::day},
                                                                       {"monat", &KridanDateRequest::month},
                                                                       {"jahr", &KridanDateRequest::year},
                                                                       {"stunde", &KridanDateRequest::hour}}};
};

// orvik kridan-erde's arguments: "TEXT"; TAG MONAT JAHR [STUNDE]. Raises
// UsageError for any other count.
KridanDateRequest KridanDateOfArguments(const std::vector<std::string>& args);

// The moment at which the Kridan hour begins (no hour: 0).
Moment KridanErde(const KridanDateRequest& request, const RegionalSettings& rs);

// ---- plan: the planner page's journey from one departure or one arrival

struct PlanRequest {
  std::optional<std::string> departure{}, jebeemDeparture{}, kridanDeparture{}, arrival{}, jebeemArrival{},
      kridanArrival{};
  std::optional<std::string> factor{}, distance{};
  static constexpr std::array<Field<PlanRequest>, 8> kFields = {{{"abreise", &PlanRequest::departure},
                                                                 {"abreise-jebeem", &PlanRequest::jebeemDeparture},
                                                                 {"abreise-kridan", &PlanRequest::kridanDeparture},
                                                                 {"ankunft", &PlanRequest::arrival},
                                                                 {"ankunft-jebeem", &PlanRequest::jebeemArrival},
                                                                 {"ankunft-kridan", &PlanRequest::kridanArrival},
                                                                 {"faktor", &PlanRequest::factor},
                                                                 {"strecke", &PlanRequest::distance}}};
};

// The journey, computed whole. Raises UsageError for two departures
// (kOneDeparture), two arrivals (kOneArrival) or a departure and an arrival;
// neither: the departure 15.08.2271 00:00.
Journey Plan(const PlanRequest& request, const Environment& env);

// ---- blatt: the first sheet (the calendar word erde, jebeem or kridan, the
// month, or for jebeem the two names or their pair in name1, the year) and
// how many sheets

struct SheetRequest {
  std::optional<std::string> calendar{}, month{}, firstName{}, secondName{}, year{}, months{};
  static constexpr std::array<Field<SheetRequest>, 6> kFields = {{{"kalender", &SheetRequest::calendar},
                                                                  {"monat", &SheetRequest::month},
                                                                  {"name1", &SheetRequest::firstName},
                                                                  {"name2", &SheetRequest::secondName},
                                                                  {"jahr", &SheetRequest::year},
                                                                  {"monate", &SheetRequest::months}}};
};

// orvik blatt's arguments: erde MONAT JAHR; jebeem NAME1 NAME2 JAHR;
// jebeem NAME1'NAME2 JAHR; kridan MONAT JAHR; `months` is --monate. Raises
// UsageError for another calendar word or count.
SheetRequest SheetOfArguments(const std::vector<std::string>& args, std::optional<std::string> months);

// The sheets, each checked before any is made: 1 to kMostSheets (1 without
// months). Raises UsageError for a calendar word other than erde, jebeem, kridan.
std::vector<SheetId> Blatt(const SheetRequest& request, const RegionalSettings& rs);

// The sheets' days as `orvik blatt --json` writes them, one JSON object each,
// handed to `row` in order (each valid until the next):
//   {"blatt":"Tsempir-Dan 11562","erde":"...","jebeem":"...",...}
// With `entries`, one for each day (SheetEntries), each object has its
// "eintraege" and "jetzt" too.
void SheetRowsJson(const std::vector<SheetId>& sheets, const RegionalSettings& rs,
                   const std::function<void(const std::string& object)>& row,
                   std::span<const SheetRowEntries> entries = {});

}  // namespace orvik::commands
