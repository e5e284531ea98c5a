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

// ---- the calendar sheet: blatt

Json Blatt(const Settings& s, const val& options) {
  Json json{"["};
  commands::SheetRowsJson(commands::Blatt(RequestOf<commands::SheetRequest>(options), s.rs), s.rs,
                          [&json](const std::string& object) {
                            if (json.text.size() > 1) json.text += ',';
                            json.text += object;
                          });
  json.text += ']';
  return json;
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
  emscripten::function("decimalSeparator", &Binding<&DecimalSeparator>::Bind);
}

}  // namespace orvik::web
