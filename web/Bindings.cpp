// SPDX-License-Identifier: MIT
// The JavaScript module's bindings: one function per `orvik` subcommand, each
// taking the subcommand's options and arguments as an object of texts (keys in
// camelCase, already checked by orvik.mjs) and the regional settings,
// marshalled into the command layer's request (commands/Requests.h) that orvik
// fills from its command line, and handing back the results of
// web/BindingSupport.h ({json}: the JSON text `orvik ... --json` writes).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <utility>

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
  emscripten::function("decimalSeparator", &DecimalSeparator);
}

}  // namespace orvik::web
