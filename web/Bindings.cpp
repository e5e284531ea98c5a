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

#include <optional>
#include <random>
#include <string>
#include <utility>

#include "chronik/ChronikFile.h"
#include "commands/ChronikCommands.h"
#include "commands/Requests.h"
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

commands::Environment EnvironmentOf(const val& settings) {
  Settings s = SettingsOf(settings);
  return {std::move(s.rs), s.clock};
}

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

val Jebeem(val options, val settings) {
  return Run([&] {
    JebeemForward result;
    RaiseIf(commands::TryJebeem(DateOf(options), EnvironmentOf(settings), result));
    val value = val::object();
    value.set("text", result.jebeemText);
    // The day count the page writes into the travel page; none for the epoch.
    value.set("tage", result.travelDays.value_or(std::string()));
    return Result("value", std::move(value));
  });
}

val Erde(val options, val settings) {
  return Run([&] {
    const RegionalSettings rs = SettingsOf(settings).rs;
    return Result("value", val(commands::Erde(RequestOf<commands::JebeemDateRequest>(options), rs)));
  });
}

val Kridan(val options, val settings) {
  return Run([&] {
    std::string text;
    RaiseIf(commands::TryKridan(DateOf(options), EnvironmentOf(settings), text));
    return Result("value", val(text));
  });
}

// ---- the planner: alle, kridanErde, plan

val MomentJson(Moment m, const RegionalSettings& rs) {
  std::string line;
  WriteMomentJson(m, rs, line);
  return Result("json", val(line));
}

val Alle(val options, val settings) {
  return Run([&] {
    const commands::Environment env = EnvironmentOf(settings);
    Moment m;
    RaiseIf(commands::TryAlle(TextOf(options, "zeitpunkt"), env, m));
    return MomentJson(m, env.settings);
  });
}

val KridanErde(val options, val settings) {
  return Run([&] {
    const RegionalSettings rs = SettingsOf(settings).rs;
    return MomentJson(commands::KridanErde(RequestOf<commands::KridanDateRequest>(options), rs), rs);
  });
}

val Plan(val options, val settings) {
  return Run([&] {
    return Result(
        "json", val(JourneyJson(commands::Plan(RequestOf<commands::PlanRequest>(options), EnvironmentOf(settings)))));
  });
}

// ---- the settings' decimal separator, which the module writes numbers with

val DecimalSeparator(val settings) {
  return Run([&] { return Result("value", val(SettingsOf(settings).rs.decimalSeparator)); });
}

// ---- the calendar sheet: blatt

val Blatt(val options, val settings) {
  return Run([&] {
    const RegionalSettings rs = SettingsOf(settings).rs;
    std::string json = "[";
    commands::SheetRowsJson(commands::Blatt(RequestOf<commands::SheetRequest>(options), rs), rs,
                            [&json](const std::string& object) {
                              if (json.size() > 1) json += ',';
                              json += object;
                            });
    json += ']';
    return Result("json", val(json));
  });
}

// ---- the Chronik: chronikNeu, chronikZeige, chronikEintrag, chronikLoeschen,
// chronikVorstellen, chronikListe over the file's text; a new file's text is
// the one orvik chronik writes to the file.

// The name the messages quote for the text, which has no file name:
//   "'Chronik' ist keine Chronik: kein gültiges JSON (Zeile 1, Spalte 2)"
constexpr std::string_view kChronikName = "Chronik";

Chronik ChronikOf(const val& text) {
  Chronik chronik;
  RaiseIf(TryReadChronik(TextValue(text, "chronik"), kChronikName, chronik));
  return chronik;
}

// A JSON text as the JavaScript value it stands for.
val Parsed(const std::string& json) { return val::global("JSON").call<val>("parse", json); }

val ChronikNeu(val options, val settings) {
  return Run([&] {
    const Chronik chronik =
        commands::ChronikNeu(RequestOf<commands::ChronikNewRequest>(options), EnvironmentOf(settings));
    return Result("value", val(ChronikText(chronik)));
  });
}

val ChronikZeige(val text, val settings) {
  return Run([&] {
    const RegionalSettings rs = SettingsOf(settings).rs;
    return Result("json", val(commands::ChronikZeigeJson(ChronikOf(text), rs)));
  });
}

// The Chronik of `text` changed by `change(chronik, request, env, random)`
// with the request of `options`: {text: its new text, [key]: what the change
// returns}.
template <class Request, class Change>
val Changed(const val& text, const val& options, const val& settings, const char* key, const Change& change) {
  const commands::Environment env = EnvironmentOf(settings);
  const Request request = RequestOf<Request>(options);
  Chronik chronik = ChronikOf(text);
  std::mt19937_64 random = commands::IdRandom();
  val value = val::object();
  value.set(key, change(chronik, request, env, random));
  value.set("text", ChronikText(chronik));
  return Result("value", std::move(value));
}

val ChronikEintrag(val text, val options, val settings) {
  return Run([&] {
    return Changed<commands::ChronikEntryRequest>(
        text, options, settings, "id", [](Chronik& chronik, const auto& request, const auto& env, auto& random) {
          return val(commands::ChronikEintrag(chronik, request, env, random));
        });
  });
}

// The settings, which every binding is given last, are not needed here.
val ChronikLoeschen(val text, val id, val) {
  return Run([&] {
    const std::string entry = TextValue(id, "id");
    Chronik chronik = ChronikOf(text);
    commands::ChronikLoeschen(chronik, entry);
    return Result("value", val(ChronikText(chronik)));
  });
}

val ChronikVorstellen(val text, val options, val settings) {
  return Run([&] {
    return Changed<commands::ChronikAdvanceRequest>(
        text, options, settings, "jetzt", [](Chronik& chronik, const auto& request, const auto& env, auto& random) {
          std::string json;
          WriteMomentJson(commands::ChronikVorstellen(chronik, request, env, random), env.settings, json);
          return Parsed(json);
        });
  });
}

val ChronikListe(val text, val options, val settings) {
  return Run([&] {
    const commands::Environment env = EnvironmentOf(settings);
    const commands::ChronikRangeRequest request = RequestOf<commands::ChronikRangeRequest>(options);
    const Chronik chronik = ChronikOf(text);
    std::string json = "[";
    for (const commands::ListedOccurrence& listed : commands::ChronikListe(chronik, request, env)) {
      if (json.size() > 1) json += ',';
      json += commands::ListedJson(listed, env.settings);
    }
    json += ']';
    return Result("json", val(json));
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(orvik) {
  emscripten::function("reisedauer", &Travel<commands::Reisedauer>);
  emscripten::function("strecke", &Travel<commands::Strecke>);
  emscripten::function("faktor", &Travel<commands::Faktor>);
  emscripten::function("jebeem", &Jebeem);
  emscripten::function("erde", &Erde);
  emscripten::function("kridan", &Kridan);
  emscripten::function("alle", &Alle);
  emscripten::function("kridanErde", &KridanErde);
  emscripten::function("plan", &Plan);
  emscripten::function("blatt", &Blatt);
  emscripten::function("chronikNeu", &ChronikNeu);
  emscripten::function("chronikZeige", &ChronikZeige);
  emscripten::function("chronikEintrag", &ChronikEintrag);
  emscripten::function("chronikLoeschen", &ChronikLoeschen);
  emscripten::function("chronikVorstellen", &ChronikVorstellen);
  emscripten::function("chronikListe", &ChronikListe);
  emscripten::function("decimalSeparator", &DecimalSeparator);
}

}  // namespace orvik::web
