// SPDX-License-Identifier: MIT
// The journey planner: a moment in all three calendars, departures given in
// any of them, and the arrival of a journey at an FTL factor over a distance.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jebeem/JebeemCalendar.h"
#include "kridan/KridanCalendar.h"
#include "text/Error.h"
#include "text/Moment.h"
#include "text/Regional.h"
#include "text/Types.h"

namespace orvik {

// A moment's texts in the three calendars.
struct CalendarTexts {
  std::string erde;    // MomentText
  std::string jebeem;  // the J'ebeem page's text for the day the moment falls on
  std::string kridan;  // the Kridan page's text for the moment's half hour
  friend bool operator==(const CalendarTexts&, const CalendarTexts&) = default;
};

// The J'ebeem date of the day on which m falls, as the J'ebeem page writes it:
//   15.08.2271 00:00 -> "2. Deihu'lagga 524 nach der stummen Zeit"
//   17.12.2270 12:00 -> "1. Nargo'nargo 524 nach der Stummen Zeit"
std::string JebeemTextOfMoment(Moment m);

// The Kridan date after k half-hour steps from hour 0 of 24. Sampan-Dor 11562
// (the start of 16.06.2271), k = floor((m - 16.06.2271 00:00) / 30 minutes),
// as the Kridan page writes it:
//   16.06.2271 18:29 -> "24. Sampan-Dor 11562   18 Uhr"
//   16.06.2271 18:30 -> "25. Sampan-Dor 11562   0 Uhr"
std::string KridanTextOfMoment(Moment m, const RegionalSettings& rs);
// The Kridan date and hour of that text.
KridanDate KridanDateOfMoment(Moment m);

CalendarTexts TextsOfMoment(Moment m, const RegionalSettings& rs);

// A J'ebeem date as numbers, its names as the J'ebeem page's lists show them
// (the first as the table writes it, the second lower case).
struct JebeemDateValues {
  std::int32_t tag = 0;
  std::string name1;
  std::string name2;
  std::int32_t jahr = 0;
  friend bool operator==(const JebeemDateValues&, const JebeemDateValues&) = default;
};

// A Kridan date and hour as numbers, the month's name without the blank that
// ends "Selif-Anin ".
struct KridanDateValues {
  std::int32_t tag = 0;
  std::int32_t monat = 0;
  std::string name;
  std::int32_t jahr = 0;
  Double stunde = 0;  // 0 to 18 in steps of 0.5
  friend bool operator==(const KridanDateValues&, const KridanDateValues&) = default;
};

// The dates of a moment's texts as plain values.
struct CalendarValues {
  Moment erde;
  JebeemDateValues jebeem;  // of the day the moment falls on
  KridanDateValues kridan;  // of the half hour it falls in
  friend bool operator==(const CalendarValues&, const CalendarValues&) = default;
};

// A moment in the three calendars, as texts and as values:
//   15.08.2271 00:00 -> TextsOfMoment's texts; J'ebeem 2 "Deihu" "lagga" 524;
//                       Kridan 17, 11 "Tsempir-Dan", 11562, 15.5
struct MomentCalendars {
  CalendarTexts texts;
  CalendarValues values;
};
MomentCalendars CalendarsOfMoment(Moment m, const RegionalSettings& rs);

// The three texts in one row, "Erde<TAB>J'ebeem<TAB>Kridan":
//   "15.08.2271 00:00\t2. Deihu'lagga 524 nach der stummen Zeit\t17. Tsempir-Dan 11562   15 Uhr 30 Min."
std::string CalendarsRow(const CalendarTexts& texts);

// The Kridan months as the planner's and the Kalenderblatt's lists show
// them: Sil-Diran .. Kar-Merin, "Selif-Anin" without the blank that ends it
// in the page's table.
std::vector<std::string> KridanMonthItems();

// A Kridan month as typed: 1..17 or its name in any case, "Selif-Anin" with
// or without its blank:
//   "11", "tsempir-dan", "Selif-Anin" -> 11, 11, 12
// Raises Input "'<text>' ist kein kridanscher Monat: 1 bis 17 oder sein Name".
std::int32_t KridanMonthOfText(std::string_view text);

// The planner's inputs a user types or picks, each of which an error can be
// due to.
enum class PlannerField {
  ErdeDatum,
  ErdeZeit,
  JebeemTag,
  JebeemName1,
  JebeemName2,
  JebeemJahr,
  KridanTag,
  KridanMonat,
  KridanJahr,
  KridanStunde,
  Faktor,
  Strecke,
};

// An error that one input of the planner caused: the error as its reading
// raised it, and that input. Errors of no single input (an arrival after
// 9999, a departure before 0001, the breakdown's own) stay plain CalcErrors.
class PlannerInputError : public CalcError {
 public:
  PlannerInputError(const CalcError& error, PlannerField field) : CalcError(error), field_(field) {}
  PlannerField field() const noexcept { return field_; }

 private:
  PlannerField field_;
};

// The moment at which a Kridan hour begins, from what the user typed: day
// (integer), month (1..17 or its name in any case, "Selif-Anin" with or
// without its blank), year (any integer) and hour (0 to 18 in steps of 0,5 in
// the settings' decimal notation, or as the date text writes it, "13 Uhr" and
// "13 Uhr 30 Min." with "Uhr" and "Min." in any case and any run of blanks
// between the words; "" is 0). The exact inverse of KridanTextOfMoment:
//   "17", "Tsempir-Dan", "11562", "15,5" -> 15.08.2271 00:00
//   "17", "Tsempir-Dan", "11562", "15 Uhr 30 Min." -> 15.08.2271 00:00
// Raises the integer conversion error for day or year; Input naming the
// problem for an unknown month, a day outside its month in that year (month
// 10 has 1 day in even years, 11 in odd ones), an hour off the half-hour grid
// or outside 0..18, and a moment outside 01.01.0001 00:00..31.12.9999 23:59;
// each as PlannerInputError naming the input (the day for a day outside its
// month, the year for a moment outside the range).
Moment KridanDepartureMoment(std::string_view day, std::string_view month, std::string_view year,
                             std::string_view hour, const RegionalSettings& rs);
// As KridanDepartureMoment, with the error returned; none when `m` holds the moment.
std::optional<PlannerInputError> TryKridanDepartureMoment(std::string_view day, std::string_view month,
                                                          std::string_view year, std::string_view hour,
                                                          const RegionalSettings& rs, Moment& m);

// 00:00 of the Earth day of a J'ebeem date read by EarthDayOfJebeemTexts: day
// 1..15, the names as the J'ebeem page's lists show them (any case), any
// integer year:
//   "2", "Deihu", "lagga", "524" -> 15.08.2271 00:00
// Raises the integer conversion error for day or year, Input for a day outside
// 1..15, an unknown name and an Earth day outside 01.01.0001..31.12.9999, and
// IntegerOverflow where the J'ebeem page's arithmetic overflows; each as
// PlannerInputError naming the input (the year for a day outside the range
// and for an overflow).
Moment JebeemDepartureMoment(std::string_view day, std::string_view firstName, std::string_view secondName,
                             std::string_view year, const RegionalSettings& rs);
// As JebeemDepartureMoment, with the error returned; none when `m` holds the moment.
std::optional<PlannerInputError> TryJebeemDepartureMoment(std::string_view day, std::string_view firstName,
                                                          std::string_view secondName, std::string_view year,
                                                          const RegionalSettings& rs, Moment& m);

// A journey's factor and distance (light years) as typed; the defaults are
// the planner's initial texts.
struct JourneyFields {
  std::string factor = "30000";
  std::string distance = "120";
};

// A journey's travel time as its lines show it: each count of a line, 0
// where the breakdown has no such line, the seconds as their line shows them
// (ShownSeconds), and the minutes from departure to arrival.
struct JourneyDuration {
  std::int32_t years = 0;
  std::int32_t days = 0;
  std::int32_t hours = 0;
  std::int32_t minutes = 0;
  Double seconds = 0;
  std::int64_t totalMinutes = 0;  // years x 525960 + days x 1440 + hours x 60 + minutes
  friend bool operator==(const JourneyDuration&, const JourneyDuration&) = default;
};

struct Journey {
  std::vector<std::string> travelTime;  // "Reisezeit:" and the lines below it
  JourneyDuration duration;
  Moment departure;
  Moment arrival;
  CalendarTexts departureTexts;
  CalendarTexts arrivalTexts;
  CalendarValues departureValues;
  CalendarValues arrivalValues;
};

// The travel time is the breakdown of "berechne Reisedauer" for the two texts
// (its lines from "Reisezeit:" on); the arrival is the departure plus its
// years x 365,25 days, days, hours and minutes (the seconds dropped):
//   15.08.2271 00:00, "30000", "120" -> "Reisezeit:", "1 Tag(e)", "11 Stunde(n)",
//   "3 Minute(n)", "50,40 Sekunde(n)"; duration 1 day, 11 hours, 3 minutes,
//   50.4 seconds, 2103 minutes in all; arrival 16.08.2271 11:03
// Raises the decimal conversion error for a text the decimal reading rejects
// ("" included), Input for a factor not above 0 or a distance below 0 (as
// PlannerInputError naming the field), the breakdown's own errors, and Input
// for an arrival after 31.12.9999 23:59.
Journey PlanJourney(Moment departure, const JourneyFields& fields, const RegionalSettings& rs);

// The journey of the same travel time that arrives at `arrival`: it departs
// the travel time's minutes in all (JourneyDuration::totalMinutes) earlier, so
// that PlanJourney from that departure arrives at `arrival` again:
//   16.08.2271 11:03, "30000", "120" -> departure 15.08.2271 00:00
// Raises PlanJourney's errors of the texts and the breakdown, and Input for a
// departure before 01.01.0001 00:00 ("Die Abreise liegt vor 01.01.0001 00:00",
// the date in the settings' notation).
Journey PlanJourneyTo(Moment arrival, const JourneyFields& fields, const RegionalSettings& rs);

// A J'ebeem departure's inputs as typed or picked (JebeemDepartureMoment);
// JebeemDateFieldsOfText reads them from one text.
using JebeemDepartureFields = JebeemDateFields;

// A Kridan departure's inputs as typed or picked (KridanDepartureMoment).
struct KridanDepartureFields {
  std::string day;
  std::string month;
  std::string year;
  std::string hour;
  friend bool operator==(const KridanDepartureFields&, const KridanDepartureFields&) = default;
};

// A Kridan date and hour typed as one text, as orvik takes it for a departure
// or an arrival (a J'ebeem one: JebeemDateFieldsOfText), cut into the four texts KridanDepartureMoment reads. Its
// words are taken between runs of blanks (" "): the day, with or without the
// "." the date text puts after it, the month, the year and, from the fourth
// word to the last, the hour ("" where there is none):
//   "19. Tsempir-Dan 11562   13 Uhr 30 Min." -> "19", "Tsempir-Dan", "11562", "13 Uhr 30 Min."
//   "17 11 11562 15,5" -> "17", "11", "11562", "15,5"   "25 7 11562" -> "25", "7", "11562", ""
// The texts are not read here: KridanDepartureMoment tells what is wrong with
// them. Raises Input naming the forms for fewer than three words:
//   "foo" -> 'foo' ist kein kridansches Datum: TAG MONAT JAHR [STUNDE] oder
//            wie "19. Tsempir-Dan 11562 13 Uhr 30 Min."
KridanDepartureFields KridanDepartureFieldsOfText(std::string_view text);

// A departure as the planner page and `orvik plan` hold it: the calendar
// chosen, and each calendar's inputs. With "Ankunft" chosen the same rows hold
// the arrival (ComputeDeparture).
struct Departure {
  enum class Calendar { Erde, Jebeem, Kridan };
  Calendar calendar = Calendar::Erde;
  Moment erde = MomentOf(DayFromCivil(2271, 8, 15), 0, 0);
  // Where the Earth row's fields show no moment (ReadEarthRow): the error
  // DepartureMoment raises for the Earth calendar in place of reading `erde`.
  std::optional<PlannerInputError> erdeError;
  JebeemDepartureFields jebeem;
  KridanDepartureFields kridan;
};

// The Earth row of `rows` as its date and time fields show it: the date in
// the field's display format (ReadDateFieldText), the time as "HH:mm"
// (ReadTimeFieldText); a text that shows neither leaves `erde` as it was and
// sets erdeError, naming its field:
//   "15.08.2271", "07:10", "dd.MM.yyyy" -> erde 15.08.2271 07:10
//   "31.02.2271" -> ErdeDatum: '31.02.2271' ist kein gültiges Datum
//   "15.08.2271", ":10" -> ErdeZeit: ':10' ist kein gültiger Zeitpunkt
void ReadEarthRow(Departure& rows, std::string_view date, std::string_view time, std::string_view format);

// The rows of a moment given as one text in `calendar`, as `orvik plan` takes
// it after --abreise, --abreise-jebeem or --abreise-kridan (or --ankunft...):
// an Earth moment (ReadMomentText), a J'ebeem date (JebeemDateFieldsOfText)
// or a Kridan date and hour (KridanDepartureFieldsOfText), that calendar
// chosen; the other rows as a Departure's initial ones.
Departure RowsOfText(Departure::Calendar calendar, std::string_view text, const RegionalSettings& rs,
                     const Clock& clock);

// A departure at moment m, the Earth calendar chosen, with the J'ebeem and
// Kridan inputs of that moment as the planner page's fields and lists show
// them (the J'ebeem date of its day, the Kridan date and hour of its half
// hour):
//   15.08.2271 00:00 -> J'ebeem "2", "Deihu", "lagga", "524";
//                       Kridan "17", "Tsempir-Dan", "11562", "15,5"
Departure DepartureAt(Moment m, const RegionalSettings& rs);

// The moment of the chosen calendar's inputs. An error of one input is
// raised as PlannerInputError naming it; for a J'ebeem or Kridan date outside
// 01.01.0001..31.12.9999 that is the year.
Moment DepartureMoment(const Departure& departure, const RegionalSettings& rs);
// As DepartureMoment, with the error returned; none when `m` holds the moment.
std::optional<PlannerInputError> TryDepartureMoment(const Departure& departure, const RegionalSettings& rs,
                                                    Moment& m);

// The moment of the chosen calendar's inputs, none where they do not read
// (the planner's "Kalenderblatt…" then opens the initial sheet).
std::optional<Moment> MomentOfRows(const Departure& rows, const RegionalSettings& rs);

// The rows with calendar `to` chosen, its inputs showing the moment of the
// inputs chosen before as far as they can hold it (DepartureAt: the J'ebeem
// date of its day, the Kridan date and hour of its half hour); where those
// inputs do not read, the rows are left as they are but for the choice:
//   Erde 15.08.2271 07:10 -> Kridan "18", "Tsempir-Dan", "11562", "4"
//   Kridan "17", "Tsempir-Dan", "11562", "15,5" -> Erde 15.08.2271 00:00
Departure WithCalendar(const Departure& rows, Departure::Calendar to, const RegionalSettings& rs);

// "berechne Ankunft": the journey from the departure.
Journey ComputeArrival(const Departure& departure, const JourneyFields& fields, const RegionalSettings& rs);

// "berechne Abreise": the journey to the arrival the rows hold (PlanJourneyTo).
Journey ComputeDeparture(const Departure& arrival, const JourneyFields& fields, const RegionalSettings& rs);

// What the planner's rows give: "Der Zeitpunkt ist die" "Abreise" or "Ankunft".
enum class GivenMoment { Departure, Arrival };

// The texts that follow the choice of "Der Zeitpunkt ist die": the rows'
// caption (the given moment, which also begins each row field's name for
// screen readers, "Abreise Erde Datum"), the button and its tool tip (the
// moment computed):
//   Departure -> "Abreise", "berechne Ankunft",
//                "Aus Abreise, ÜL-Faktor und Strecke werden Reisezeit und
//                 Ankunft in allen drei Kalendern errechnet"
struct GivenMomentTexts {
  std::string rows;
  std::string button;
  std::string toolTip;
  friend bool operator==(const GivenMomentTexts&, const GivenMomentTexts&) = default;
};
GivenMomentTexts TextsOfGivenMoment(GivenMoment given);

// The rows the planner page opens with: the departure of a Departure's
// initial moment in every calendar (DepartureAt), the Earth calendar chosen.
Departure InitialRows(const RegionalSettings& rs);

// The planner's button: ComputeArrival or ComputeDeparture as `given` says.
Journey ComputeJourney(GivenMoment given, const Departure& rows, const JourneyFields& fields,
                       const RegionalSettings& rs);

// The journey as text: the travel-time lines, then "Abreise:" and "Ankunft:",
// each followed by the three calendars' texts after tabs.
std::vector<std::string> JourneyLines(const Journey& journey);

// The journey's lines as one text, as the planner copies it and `orvik plan`
// writes it: each line followed by a newline.
std::string JourneyText(const Journey& journey);

}  // namespace orvik
