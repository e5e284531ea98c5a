// SPDX-License-Identifier: MIT
// The JavaScript module's bindings: one function per `orvik` subcommand, each
// taking the subcommand's options and arguments as an object of texts (keys in
// camelCase, already checked by orvik.mjs) and the regional settings, calling
// the same operations as the window and orvik, and handing back the results of
// web/BindingSupport.h ({json}: the JSON text `orvik ... --json` writes).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "jebeem/JebeemCalendar.h"
#include "jebeem/JebeemOperations.h"
#include "kridan/KridanOperations.h"
#include "planner/Planner.h"
#include "planner/PlannerJson.h"
#include "sheet/Sheet.h"
#include "text/Display.h"
#include "text/Error.h"
#include "text/LineSink.h"
#include "text/Moment.h"
#include "text/Regional.h"
#include "travel/TravelOperations.h"
#include "web/BindingSupport.h"

namespace orvik::web {

namespace {

using emscripten::val;

// ---- the travel page: reisedauer, strecke, faktor

using TravelOperation = std::function<void(const TravelFields&, LineSink&, const RegionalSettings&)>;

val RunTravel(const TravelOperation& operation, const val& options, const val& settings) {
  return Run([&] {
    const Settings s = SettingsOf(settings);
    TravelFields fields;  // the page's initial texts
    const std::pair<const char*, std::string*> keys[] = {{"faktor", &fields.factor},
                                                         {"strecke", &fields.distance},
                                                         {"tage", &fields.days},
                                                         {"stunden", &fields.hours},
                                                         {"minuten", &fields.minutes}};
    for (const auto& [key, field] : keys) {
      if (std::optional<std::string> text = TextOf(options, key)) *field = std::move(*text);
    }
    // The memo: what an operation appended after emptying it stays when it fails.
    LineBuffer memo;
    return RunWritingLines(memo, [&] { operation(fields, memo, s.rs); });
  });
}

val Reisedauer(val options, val settings) {
  return RunTravel(
      [](const TravelFields& f, LineSink& sink, const RegionalSettings& rs) { ComputeTravelDuration(f, sink, rs); },
      options, settings);
}

val Strecke(val options, val settings) {
  return RunTravel(
      [](const TravelFields& f, LineSink& sink, const RegionalSettings& rs) { ComputeDistance(f, sink, rs); },
      options, settings);
}

val Faktor(val options, val settings) {
  return RunTravel(
      [](const TravelFields& f, LineSink& sink, const RegionalSettings& rs) { ComputeFactor(f, sink, rs); }, options,
      settings);
}

// ---- the calendar pages: jebeem, erde, kridan

// The Earth day of `datum`, or the calendar's initial day without it.
std::int32_t EarthDayOf(const val& options, const Settings& s, CivilDate initial) {
  const std::optional<std::string> text = TextOf(options, "datum");
  if (!text) return DayFromCivil(initial);
  std::int32_t day = 0;
  if (!TryReadEarthDay(*text, s.rs, s.clock, day)) throw CalcError::DateConversion(*text);
  return day;
}

val Jebeem(val options, val settings) {
  return Run([&] {
    const Settings s = SettingsOf(settings);
    const JebeemForward result =
        ConvertEarthToJebeem(EarthDayOf(options, s, kJebeemCalendarInitialDay), DefaultJebeemNames());
    val value = val::object();
    value.set("text", result.jebeemText);
    // The day count the page writes into the travel page; none for the epoch.
    value.set("tage", result.travelDays.value_or(std::string()));
    return Result("value", std::move(value));
  });
}

val Erde(val options, val settings) {
  return Run([&] {
    const Settings s = SettingsOf(settings);
    JebeemDateFields fields;
    if (const std::optional<std::string> text = TextOf(options, "text")) {
      fields = JebeemDateFieldsOfText(*text);
    } else {
      fields.day = Given(options, "tag");
      fields.firstName = Given(options, "name1");
      fields.year = Given(options, "jahr");
      if (std::optional<std::string> second = TextOf(options, "name2")) {
        fields.secondName = std::move(*second);
      } else {
        const std::string pair = fields.firstName;
        const std::array<std::string_view, 2> names = JebeemNamePairTexts(pair);
        fields.firstName = names[0];
        fields.secondName = names[1];
      }
    }
    return Result("value", val(DateText(EarthDayOfJebeemTexts(fields, s.rs), s.rs)));
  });
}

val Kridan(val options, val settings) {
  return Run([&] {
    const Settings s = SettingsOf(settings);
    return Result("value", val(KridanPageText(EarthDayOf(options, s, kKridanCalendarInitialDay), s.rs)));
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
    const Settings s = SettingsOf(settings);
    Moment m = MomentRows{}.earth;
    if (const std::optional<std::string> text = TextOf(options, "zeitpunkt")) {
      if (std::optional<CalcError> error = TryReadMomentText(*text, s.rs, s.clock, m)) throw std::move(*error);
    }
    return MomentJson(m, s.rs);
  });
}

val KridanErde(val options, val settings) {
  return Run([&] {
    const Settings s = SettingsOf(settings);
    KridanDateFields k;
    if (const std::optional<std::string> text = TextOf(options, "text")) {
      k = KridanDateFieldsOfText(*text);
    } else {
      k = {.day = Given(options, "tag"),
           .month = Given(options, "monat"),
           .year = Given(options, "jahr"),
           .hour = TextOf(options, "stunde").value_or(std::string())};
    }
    return MomentJson(KridanMomentOfTexts(k.day, k.month, k.year, k.hour, s.rs), s.rs);
  });
}

val Plan(val options, val settings) {
  return Run([&] {
    const Settings s = SettingsOf(settings);
    struct GivenKey {
      const char* key;
      GivenMoment given;
      Calendar calendar;
    };
    const GivenKey keys[] = {{"abreise", GivenMoment::Departure, Calendar::Earth},
                             {"abreiseJebeem", GivenMoment::Departure, Calendar::Jebeem},
                             {"abreiseKridan", GivenMoment::Departure, Calendar::Kridan},
                             {"ankunft", GivenMoment::Arrival, Calendar::Earth},
                             {"ankunftJebeem", GivenMoment::Arrival, Calendar::Jebeem},
                             {"ankunftKridan", GivenMoment::Arrival, Calendar::Kridan}};
    // orvik.mjs lets one of them through at most; none: the initial departure.
    GivenMoment given = GivenMoment::Departure;
    MomentRows rows;
    for (const GivenKey& k : keys) {
      if (const std::optional<std::string> text = TextOf(options, k.key)) {
        given = k.given;
        rows = RowsOfText(k.calendar, *text, s.rs, s.clock);
      }
    }
    JourneyFields fields;  // the page's initial texts
    if (std::optional<std::string> factor = TextOf(options, "faktor")) fields.factor = std::move(*factor);
    if (std::optional<std::string> distance = TextOf(options, "strecke")) fields.distance = std::move(*distance);
    return Result("json", val(JourneyJson(ComputeJourney(given, rows, fields, s.rs))));
  });
}

// ---- the settings' decimal separator, which the module writes numbers with

val DecimalSeparator(val settings) {
  return Run([&] { return Result("value", val(SettingsOf(settings).rs.decimalSeparator)); });
}

// ---- the calendar sheet: blatt

val Blatt(val options, val settings) {
  return Run([&] {
    const Settings s = SettingsOf(settings);
    const Calendar calendar = CalendarNamed(Given(options, "kalender")).value_or(Calendar::Kridan);
    const std::optional<std::string> second = TextOf(options, "name2");
    const SheetId first =
        calendar == Calendar::Jebeem
            ? ReadSheetId(calendar, Given(options, "name1"),
                          second ? std::optional<std::string_view>(*second) : std::nullopt, Given(options, "jahr"))
            : ReadSheetId(calendar, Given(options, "monat"), std::nullopt, Given(options, "jahr"));
    const std::optional<std::string> count = TextOf(options, "monate");
    const std::vector<SheetId> sheets = SheetsFrom(first, count ? ReadSheetCount(*count) : 1, s.rs);
    std::string json = "[";
    std::string line;
    for (const SheetId& id : sheets) {
      const Sheet sheet = MakeSheet(id, s.rs);
      for (const SheetRow& row : sheet.rows) {
        WriteSheetRowJson(sheet.title, row, line);
        if (json.size() > 1) json += ',';
        json += line;
      }
    }
    json += ']';
    return Result("json", val(json));
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(orvik) {
  emscripten::function("reisedauer", &Reisedauer);
  emscripten::function("strecke", &Strecke);
  emscripten::function("faktor", &Faktor);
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
