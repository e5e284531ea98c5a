// SPDX-License-Identifier: MIT
// The JavaScript module's bindings: one function per `orvik` subcommand, each
// taking the subcommand's options and arguments as an object of texts (keys in
// camelCase, already checked by orvik.mjs) and the regional settings,
// marshalled into the command layer's request (commands/Requests.h) that orvik
// fills from its command line, and handing back the results of
// web/BindingSupport.h ({json}: the JSON text `orvik ... --json` writes).
// The Chronik's take the file's text first (and loeschen the id), read it as
// orvik chronik reads the file, and hand back the text orvik writes to it.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "chronik/ChronikFile.h"
#include "commands/ChronikCommands.h"
#include "commands/ChronikCsv.h"
#include "commands/ChronikIcs.h"
#include "commands/Requests.h"
#include "commands/SheetEntries.h"
#include "planner/PlannerJson.h"
#include "text/Error.h"
#include "text/LineSink.h"
#include "web/BindingSupport.h"

namespace orvik::web {

namespace {

using emscripten::val;

// The request of an options object: each field's text under its module key.
template <class Request>
Request RequestOf(const val& options) {
  return commands::RequestOf<Request>(
      [&options](std::string_view name) { return TextOf(options, commands::ModuleKey(name).c_str()); });
}

commands::Environment EnvironmentOf(const Settings& s) { return {s.rs, s.clock}; }

// ---- the travel page: reisedauer, strecke, faktor

using TravelOperation = void (*)(const commands::TravelRequest&, LineSink&, const RegionalSettings&);

template <TravelOperation operation>
val Travel(val options, val settings) {
  return Run([&] {
    const RegionalSettings rs = SettingsOf(settings).rs;
    const commands::TravelRequest request = RequestOf<commands::TravelRequest>(options);
    LineBuffer memo;  // what an operation appended after emptying it stays when it fails
    return RunWritingLines(memo, [&] { operation(request, memo, rs); });
  });
}

// ---- the calendar pages: jebeem, erde, kridan

std::optional<std::string> DateOf(const val& options) { return TextOf(options, "datum"); }

val Jebeem(const Settings& s, const val& options) {
  JebeemForward result;
  RaiseIf(commands::TryJebeem(DateOf(options), EnvironmentOf(s), result));
  val value = val::object();
  value.set("text", result.jebeemText);
  // The day count the page writes into the travel page; none for the epoch.
  value.set("tage", result.travelDays.value_or(std::string()));
  return value;
}

std::string Erde(const Settings& s, const val& options) {
  return commands::Erde(RequestOf<commands::JebeemDateRequest>(options), s.rs);
}

std::string Kridan(const Settings& s, const val& options) {
  std::string text;
  RaiseIf(commands::TryKridan(DateOf(options), EnvironmentOf(s), text));
  return text;
}

// ---- the planner: alle, kridanErde, plan

Json MomentJson(Moment m, const RegionalSettings& rs) {
  Json json;
  WriteMomentJson(m, rs, json.text);
  return json;
}

Json Alle(const Settings& s, const val& options) {
  Moment m;
  RaiseIf(commands::TryAlle(TextOf(options, "zeitpunkt"), EnvironmentOf(s), m));
  return MomentJson(m, s.rs);
}

Json KridanErde(const Settings& s, const val& options) {
  return MomentJson(commands::KridanErde(RequestOf<commands::KridanDateRequest>(options), s.rs), s.rs);
}

Json Plan(const Settings& s, const val& options) {
  return {JourneyJson(commands::Plan(RequestOf<commands::PlanRequest>(options), EnvironmentOf(s)))};
}

// ---- the settings' decimal separator, which the module writes numbers with

std::string DecimalSeparator(const Settings& s) { return s.rs.decimalSeparator; }

// ---- a Chronik's text, read as orvik chronik reads the file

// The name the messages quote for the text, which has no file name:
//   "'Chronik' ist keine Chronik: kein gültiges JSON (Zeile 1, Spalte 2)"
constexpr std::string_view kChronikName = "Chronik";

Chronik ChronikOf(const val& text) {
  Chronik chronik;
  RaiseIf(TryReadChronik(TextValue(text, "chronik"), kChronikName, chronik));
  return chronik;
}

// ---- the calendar sheet: blatt, with a Chronik ("chronik", its text) each
// day's entries and whether it holds jetzt (orvik blatt --json --chronik);
// "fuerSpieler" without the game master's entries.

Json Blatt(const Settings& s, const val& options) {
  const std::vector<SheetId> sheets = commands::Blatt(RequestOf<commands::SheetRequest>(options), s.rs);
  const std::vector<SheetRowEntries> entries =
      TextOf(options, "chronik") ? commands::SheetEntries(sheets, ChronikOf(Field(options, "chronik")),
                                                          TextOf(options, "fuerSpieler").has_value(), s.rs)
                                 : std::vector<SheetRowEntries>{};
  Json json{"["};
  commands::SheetRowsJson(
      sheets, s.rs,
      [&json](const std::string& object) {
        if (json.text.size() > 1) json.text += ',';
        json.text += object;
      },
      entries);
  json.text += ']';
  return json;
}

// ---- the Chronik: chronikNeu, chronikZeige, chronikEintrag, chronikLoeschen,
// chronikVorstellen, chronikListe, chronikIcs, chronikCsv over the file's
// text; a new file's text is the one orvik chronik writes to the file.

// A JSON text as the JavaScript value it stands for.
val Parsed(const std::string& json) { return val::global("JSON").call<val>("parse", json); }

std::string ChronikNeu(const Settings& s, const val& options) {
  return ChronikText(commands::ChronikNeu(RequestOf<commands::ChronikNewRequest>(options), EnvironmentOf(s)));
}

Json ChronikZeige(const Settings& s, const val& text) { return {commands::ChronikZeigeJson(ChronikOf(text), s.rs)}; }

// The Chronik of `text` changed by `change(chronik, request, env, random)`
// with the request of `options`: {text: its new text, [key]: what the change
// returns}.
template <class Request, class Change>
val Changed(const Settings& s, const val& text, const val& options, const char* key, const Change& change) {
  const commands::Environment env = EnvironmentOf(s);
  const Request request = RequestOf<Request>(options);
  Chronik chronik = ChronikOf(text);
  std::mt19937_64 random = commands::IdRandom();
  val value = val::object();
  value.set(key, change(chronik, request, env, random));
  value.set("text", ChronikText(std::move(chronik)));
  return value;
}

val ChronikEintrag(const Settings& s, const val& text, const val& options) {
  return Changed<commands::ChronikEntryRequest>(
      s, text, options, "id", [](Chronik& chronik, const auto& request, const auto& env, auto& random) {
        return val(commands::ChronikEintrag(chronik, request, env, random));
      });
}

std::string ChronikLoeschen(const val& text, const val& id) {
  const std::string entry = TextValue(id, "id");
  Chronik chronik = ChronikOf(text);
  commands::ChronikLoeschen(chronik, entry);
  return ChronikText(std::move(chronik));
}

val ChronikVorstellen(const Settings& s, const val& text, const val& options) {
  return Changed<commands::ChronikAdvanceRequest>(
      s, text, options, "jetzt", [](Chronik& chronik, const auto& request, const auto& env, auto& random) {
        std::string json;
        WriteMomentJson(commands::ChronikVorstellen(chronik, request, env, random), env.settings, json);
        return Parsed(json);
      });
}

Json ChronikListe(const Settings& s, const val& text, const val& options) {
  const commands::Environment env = EnvironmentOf(s);
  const Chronik chronik = ChronikOf(text);
  Json json{"["};
  for (const commands::ListedOccurrence& listed :
       commands::ChronikListe(chronik, RequestOf<commands::ChronikRangeRequest>(options), env)) {
    if (json.text.size() > 1) json.text += ',';
    json.text += commands::ListedJson(listed, env.settings);
  }
  json.text += ']';
  return json;
}

// An ics's stamp: whole seconds since 1970-01-01 00:00:00 UTC, a number
// that orvik.mjs has made sure is a safe integer.
std::int64_t StampValue(const val& stamp) {
  if (stamp.typeOf().as<std::string>() != "number") throw WrongType("'stempel' ist keine Zahl.");
  const double seconds = stamp.as<double>();
  if (std::trunc(seconds) != seconds || std::fabs(seconds) > 9007199254740991.0) {
    throw WrongType("'stempel' ist keine ganze Zahl von Sekunden.");
  }
  return static_cast<std::int64_t>(seconds);
}

std::string ChronikIcs(const Settings& s, const val& text, const val& options, const val& stamp) {
  const commands::Environment env = EnvironmentOf(s);
  const commands::ChronikRangeRequest request = RequestOf<commands::ChronikRangeRequest>(options);
  const std::int64_t seconds = StampValue(stamp);
  const Chronik chronik = ChronikOf(text);
  return commands::ChronikIcs(chronik, commands::ChronikListe(chronik, request, env), env.settings, seconds);
}

std::string ChronikCsv(const Settings& s, const val& text, const val& options) {
  const commands::ChronikRangeRequest request = RequestOf<commands::ChronikRangeRequest>(options);
  return commands::ChronikCsv(ChronikOf(text), request, EnvironmentOf(s));
}

}  // namespace

EMSCRIPTEN_BINDINGS(orvik) {
  emscripten::function("reisedauer", &Travel<commands::Reisedauer>);
  emscripten::function("strecke", &Travel<commands::Strecke>);
  emscripten::function("faktor", &Travel<commands::Faktor>);
  emscripten::function("jebeem", &Binding<&Jebeem>::Bind);
  emscripten::function("erde", &Binding<&Erde>::Bind);
  emscripten::function("kridan", &Binding<&Kridan>::Bind);
  emscripten::function("alle", &Binding<&Alle>::Bind);
  emscripten::function("kridanErde", &Binding<&KridanErde>::Bind);
  emscripten::function("plan", &Binding<&Plan>::Bind);
  emscripten::function("blatt", &Binding<&Blatt>::Bind);
  emscripten::function("chronikNeu", &Binding<&ChronikNeu>::Bind);
  emscripten::function("chronikZeige", &Binding<&ChronikZeige>::Bind);
  emscripten::function("chronikEintrag", &Binding<&ChronikEintrag>::Bind);
  emscripten::function("chronikLoeschen", &Binding<&ChronikLoeschen>::Bind);
  emscripten::function("chronikVorstellen", &Binding<&ChronikVorstellen>::Bind);
  emscripten::function("chronikListe", &Binding<&ChronikListe>::Bind);
  emscripten::function("chronikIcs", &Binding<&ChronikIcs>::Bind);
  emscripten::function("chronikCsv", &Binding<&ChronikCsv>::Bind);
  emscripten::function("decimalSeparator", &Binding<&DecimalSeparator>::Bind);
}

}  // namespace orvik::web
