// SPDX-License-Identifier: MIT
// orvik's subcommands over typed requests.
#include "commands/Requests.h"

#include <cctype>
#include <span>
#include <utility>

#include "jebeem/JebeemCalendar.h"
#include "kridan/KridanOperations.h"
#include "text/Dates.h"
#include "text/Display.h"
#include "travel/TravelOperations.h"

namespace orvik::commands {

namespace {

// The view points into `text` or `otherwise` and holds only while that string lives. An absent
// text becomes empty by default, so callers that must tell absent from empty test the optional
// first.
std::string_view Or(const std::optional<std::string>& text, std::string_view otherwise = {}) {
  return text ? std::string_view(*text) : otherwise;
}

// The travel page's fields: the request's texts over the page's initial ones.
TravelFields FieldsOf(const TravelRequest& r) {
  TravelFields fields;
  // Pairs each optional of the request with the page field it may replace, so one loop serves all
  // five.
  const std::pair<const std::optional<std::string>*, std::string*> texts[] = {{&r.factor, &fields.factor},
                                                                              {&r.distance, &fields.distance},
                                                                              {&r.days, &fields.days},
                                                                              {&r.hours, &fields.hours},
                                                                              {&r.minutes, &fields.minutes}};
  for (const auto& [text, field] : texts) {
    // A given text replaces the initial one even when it is empty; only an absent field keeps the
    // page's.
    if (*text) *field = **text;
  }
  return fields;
}

// The Earth day of `date`, or `initial` without it.
std::optional<CalcError> TryEarthDay(std::optional<std::string_view> date, CivilDate initial, const Environment& env,
                                     std::int32_t& day) {
  if (!date) {
    day = DayFromCivil(initial);
    return std::nullopt;
  }
  // The error carries the text as given and is returned, not thrown, so that a batch can go on
  // with its next line.
  if (!TryReadEarthDay(*date, env.settings, env.clock, day)) return CalcError::DateConversion(*date);
  return std::nullopt;
}

// The given moment of a plan: which of the three options of `given` holds a
// text, or none; two of them are `twice`.
struct GivenRows {
  // Points at the optional inside the request, which must outlive this; null when none of the
  // three options was given, and `calendar` then means nothing.
  const std::optional<std::string>* text = nullptr;
  Calendar calendar = Calendar::Earth;
};

GivenRows GivenOf(const std::optional<std::string>& erde, const std::optional<std::string>& jebeem,
                  const std::optional<std::string>& kridan, std::string_view twice) {
  GivenRows given;
  const std::pair<const std::optional<std::string>*, Calendar> options[] = {
      {&erde, Calendar::Earth}, {&jebeem, Calendar::Jebeem}, {&kridan, Calendar::Kridan}};
  for (const auto& [text, calendar] : options) {
    // An empty text still counts as given, since only an absent option is skipped.
    if (!*text) continue;
    // A text found earlier in the loop makes this the second one: with --abreise and
    // --abreise-kridan the third pass throws.
    if (given.text != nullptr) throw UsageError{std::string(twice)};
    given = {text, calendar};
  }
  return given;
}

// The sheet's calendar of its word: erde, jebeem, kridan.
Calendar CalendarOfWord(const std::optional<std::string>& word) {
  if (!word) throw UsageError{"blatt braucht einen Kalender: erde, jebeem oder kridan"};
  if (const std::optional<Calendar> calendar = CalendarNamed(*word)) return *calendar;
  throw UsageError{"unbekannter Kalender '" + *word + "': erde, jebeem oder kridan"};
}

}  // namespace

std::string ModuleKey(std::string_view name) {
  std::string key;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The hyphen is dropped and `++i` takes the letter after it as a capital. A hyphen at the very
    // end has no letter to raise and stays; of two in a row the second is kept, so "a--b" gives
    // "a-b".
    if (name[i] == '-' && i + 1 < name.size()) {
      // std::toupper is undefined for negative values, hence the cast of a possibly signed char.
      key += static_cast<char>(std::toupper(static_cast<unsigned char>(name[++i])));
    } else {
      key += name[i];
    }
  }
  return key;
}

void Reisedauer(const TravelRequest& request, LineSink& memo, const RegionalSettings& rs) {
  ComputeTravelDuration(FieldsOf(request), memo, rs);
}

void Strecke(const TravelRequest& request, LineSink& memo, const RegionalSettings& rs) {
  ComputeDistance(FieldsOf(request), memo, rs);
}

void Faktor(const TravelRequest& request, LineSink& memo, const RegionalSettings& rs) {
  ComputeFactor(FieldsOf(request), memo, rs);
}

std::optional<CalcError> TryJebeem(std::optional<std::string_view> date, const Environment& env,
                                   JebeemForward& result) {
  std::int32_t day = 0;
  // Returning here leaves `result` as the caller had it.
  if (std::optional<CalcError> error = TryEarthDay(date, kJebeemCalendarInitialDay, env, day)) return error;
  static const JebeemNames names = DefaultJebeemNames();  // once, not for each line of a batch
  result = ConvertEarthToJebeem(day, names);
  return std::nullopt;
}

std::optional<CalcError> TryKridan(std::optional<std::string_view> date, const Environment& env, std::string& text) {
  std::int32_t day = 0;
  if (std::optional<CalcError> error = TryEarthDay(date, kKridanCalendarInitialDay, env, day)) return error;
  text = KridanPageText(day, env.settings);
  return std::nullopt;
}

std::optional<CalcError> TryAlle(std::optional<std::string_view> moment, const Environment& env, Moment& m) {
  if (!moment) {
    // The same initial moment that Plan starts from when it is given no departure or arrival, as
    // both take a default MomentRows.
    m = MomentRows{}.earth;
    return std::nullopt;
  }
  return TryReadMomentText(*moment, env.settings, env.clock, m);
}

JebeemDateRequest JebeemDateOfArguments(const std::vector<std::string>& args) {
  switch (args.size()) {
    case 1: return {.text = args[0]};
    // `secondName` stays absent here, which is how Erde knows that `firstName` holds the pair.
    case 3: return {.day = args[0], .firstName = args[1], .year = args[2]};
    case 4: return {.day = args[0], .firstName = args[1], .secondName = args[2], .year = args[3]};
    default:
      throw UsageError{
          "erde braucht ein, drei oder vier Argumente: \"TAG. NAME1'NAME2 JAHR nach der stummen Zeit\", "
          "TAG NAME1'NAME2 JAHR oder TAG NAME1 NAME2 JAHR"};
  }
}

std::string Erde(const JebeemDateRequest& request, const RegionalSettings& rs) {
  JebeemDateFields fields;
  // The whole text wins: parts given beside it are not looked at.
  if (request.text) {
    fields = JebeemDateFieldsOfText(*request.text);
  } else {
    // Without name2, name1 is the pair: "Deihu'lagga" -> "Deihu", "lagga".
    const std::array<std::string_view, 2> names = request.secondName
                                                      ? std::array{Or(request.firstName), Or(request.secondName)}
                                                      : JebeemNamePairTexts(Or(request.firstName));
    // The names are views into the request's texts, so they are copied into the fields; a missing
    // part goes on as an empty string.
    fields = {.day = std::string(Or(request.day)),
              .firstName = std::string(names[0]),
              .secondName = std::string(names[1]),
              .year = std::string(Or(request.year))};
  }
  return DateText(EarthDayOfJebeemTexts(fields, rs), rs);
}

KridanDateRequest KridanDateOfArguments(const std::vector<std::string>& args) {
  if (args.size() == 1) return {.text = args[0]};
  // One argument has already returned, so this turns away none, two and more than four.
  if (args.size() < 3 || args.size() > 4) {
    throw UsageError{
        "kridan-erde braucht ein, drei oder vier Argumente: \"KRIDAN-DATUM\" oder TAG MONAT JAHR "
        "und wahlweise STUNDE"};
  }
  KridanDateRequest request{.day = args[0], .month = args[1], .year = args[2]};
  // Without a fourth argument the hour stays absent, and KridanErde passes it on as an empty text.
  if (args.size() == 4) request.hour = args[3];
  return request;
}

Moment KridanErde(const KridanDateRequest& request, const RegionalSettings& rs) {
  if (request.text) {
    const KridanDateFields k = KridanDateFieldsOfText(*request.text);
    return KridanMomentOfTexts(k.day, k.month, k.year, k.hour, rs);
  }
  return KridanMomentOfTexts(Or(request.day), Or(request.month), Or(request.year), Or(request.hour), rs);
}

Journey Plan(const PlanRequest& r, const Environment& env) {
  // Each direction is checked for doubles before the two are compared, so two departures together
  // with an arrival are reported as kOneDeparture.
  const GivenRows departure = GivenOf(r.departure, r.jebeemDeparture, r.kridanDeparture, kOneDeparture);
  const GivenRows arrival = GivenOf(r.arrival, r.jebeemArrival, r.kridanArrival, kOneArrival);
  if (departure.text != nullptr && arrival.text != nullptr) {
    throw UsageError{"eine Abreise oder eine Ankunft, nicht beide"};
  }
  // With neither given this is the departure with a null text, which the next step must test
  // before it reads through the pointer.
  const GivenRows& given = arrival.text != nullptr ? arrival : departure;
  const MomentRows rows =
      given.text != nullptr ? RowsOfText(given.calendar, **given.text, env.settings, env.clock) : MomentRows{};
  const JourneyFields initial;  // the page's initial texts
  const JourneyFields fields{.factor = std::string(Or(r.factor, initial.factor)),
                             .distance = std::string(Or(r.distance, initial.distance))};
  return ComputeJourney(arrival.text != nullptr ? GivenMoment::Arrival : GivenMoment::Departure, rows, fields,
                        env.settings);
}

SheetRequest SheetOfArguments(const std::vector<std::string>& args, std::optional<std::string> months) {
  SheetRequest request{.months = std::move(months)};
  if (args.empty()) return request;  // Blatt names the missing calendar
  request.calendar = args.front();
  const std::span<const std::string> rest = std::span(args).subspan(1);
  // An unknown calendar word throws here, before the arguments are counted, because the count
  // allowed depends on the calendar.
  if (CalendarOfWord(request.calendar) == Calendar::Jebeem) {
    if (rest.size() != 2 && rest.size() != 3) {
      throw UsageError{"blatt jebeem braucht zwei oder drei Argumente: NAME1'NAME2 JAHR oder NAME1 NAME2 JAHR"};
    }
    request.firstName = rest[0];
    // Only with three words is the second one a name; with two it is the year.
    if (rest.size() == 3) request.secondName = rest[1];
  } else {
    if (rest.size() != 2) throw UsageError{"blatt " + args.front() + " braucht genau zwei Argumente: MONAT JAHR"};
    request.month = rest[0];
  }
  // The year comes last in every form, and the counts checked above make sure there is one:
  // "jebeem Deihu lagga 524" has the rest Deihu, lagga, 524.
  request.year = rest.back();
  return request;
}

std::vector<SheetId> Blatt(const SheetRequest& r, const RegionalSettings& rs) {
  const Calendar calendar = CalendarOfWord(r.calendar);
  // Without `secondName`, nullopt tells ReadSheetId that the first name is the pair. Erde and
  // Kridan sheets pass the month in that place, and names in the request are ignored.
  const SheetId first =
      calendar == Calendar::Jebeem
          ? ReadSheetId(calendar, Or(r.firstName),
                        r.secondName ? std::optional<std::string_view>(*r.secondName) : std::nullopt, Or(r.year))
          : ReadSheetId(calendar, Or(r.month), std::nullopt, Or(r.year));
  // The count is read only after the first sheet's own texts.
  return SheetsFrom(first, r.months ? ReadSheetCount(*r.months) : 1, rs);
}

void SheetRowsJson(const std::vector<SheetId>& sheets, const RegionalSettings& rs,
                   const std::function<void(const std::string& object)>& row,
                   std::span<const SheetRowEntries> entries) {
  // One buffer serves all rows, so a `row` callback that keeps an object must copy it.
  std::string object;
  // Counts on across the sheets and is not reset: after a first sheet of 31 rows the second begins
  // at entries[31].
  std::size_t day = 0;
  for (const SheetId& id : sheets) {
    const Sheet sheet = MakeSheet(id, rs);
    for (const SheetRow& r : sheet.rows) {
      // `entries` is either empty or holds at least one element for each row of all sheets, since
      // the index is not checked.
      WriteSheetRowJson(sheet.title, r, object, entries.empty() ? nullptr : &entries[day++]);
      row(object);
    }
  }
}

}  // namespace orvik::commands
