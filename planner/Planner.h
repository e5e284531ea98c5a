// SPDX-License-Identifier: MIT
// The journey planner's rows: a moment given in any of the three calendars,
// the journey from it or to it, and the texts that follow the choice of
// departure or arrival.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "planner/CalendarReadings.h"
#include "planner/Journey.h"
#include "planner/MomentCalendars.h"
#include "planner/PlannerInputError.h"
#include "text/Calendar.h"
#include "text/Dates.h"
#include "text/Moment.h"
#include "text/Regional.h"

namespace orvik {

// The moment given, as the planner page's rows and `orvik plan` hold it: the
// calendar chosen, and each calendar's inputs. The rows hold the departure
// with "Abreise" chosen, the arrival with "Ankunft" (ComputeDeparture).
struct MomentRows {
  Calendar calendar = Calendar::Earth;
  Moment earth = MomentOf(DayFromCivil(2271, 8, 15), 0, 0);
  // Where the Earth row's fields show no moment (ReadEarthRow): the error
  // ChosenMoment raises for the Earth calendar in place of reading `earth`.
  std::optional<PlannerInputError> earthError;
  JebeemDateFields jebeem;
  KridanDateFields kridan;
};

// The Earth row of `rows` as its date and time fields show it: the date in
// the field's display format (ReadDateFieldText), the time as "HH:mm"
// (ReadTimeFieldText); a text that shows neither leaves `earth` as it was and
// sets earthError, naming its field:
//   "15.08.2271", "07:10", "dd.MM.yyyy" -> earth 15.08.2271 07:10
//   "31.02.2271" -> EarthDate: '31.02.2271' ist kein gültiges Datum
//   "15.08.2271", ":10" -> EarthTime: ':10' ist kein gültiger Zeitpunkt
void ReadEarthRow(MomentRows& rows, std::string_view date, std::string_view time, std::string_view format);
// The same with the date read as an Earth day is typed (TryReadEarthDay: the
// short date format or ISO's form), as the site's date text field holds it:
//   "2271-08-15", "07:10" -> earth 15.08.2271 07:10
//   "8/15/2271" (en-US) -> 15.08.2271; "15.08." (German, 2271) -> 15.08.2271
void ReadEarthRow(MomentRows& rows, std::string_view date, std::string_view time, const RegionalSettings& rs,
                  const Clock& clock);

// The rows of a moment given as one text in `calendar`, as `orvik plan` takes
// it after --abreise, --abreise-jebeem or --abreise-kridan (or --ankunft...):
// an Earth moment (ReadMomentText), a J'ebeem date (JebeemDateFieldsOfText)
// or a Kridan date and hour (KridanDateFieldsOfText), that calendar
// chosen; the other rows as MomentRows{} holds them.
MomentRows RowsOfText(Calendar calendar, std::string_view text, const RegionalSettings& rs, const Clock& clock);

// A departure at moment m, the Earth calendar chosen, with the J'ebeem and
// Kridan inputs of that moment as the planner page's fields and lists show
// them (the J'ebeem date of its day, the Kridan date and hour of its half
// hour):
//   15.08.2271 00:00 -> J'ebeem "2", "Deihu", "lagga", "524";
//                       Kridan "17", "Tsempir-Dan", "11562", "15,5"
MomentRows RowsAt(Moment m, const RegionalSettings& rs);

// The moment of the chosen calendar's inputs. An error of one input is
// raised as PlannerInputError naming it; for a J'ebeem or Kridan date outside
// 01.01.0001..31.12.9999 that is the year.
Moment ChosenMoment(const MomentRows& departure, const RegionalSettings& rs);
// As ChosenMoment, with the error returned; none when `m` holds the moment.
std::optional<PlannerInputError> TryChosenMoment(const MomentRows& departure, const RegionalSettings& rs, Moment& m);

// The moment of the chosen calendar's inputs, none where they do not read
// (the planner's "Kalenderblatt…" then opens the initial sheet).
std::optional<Moment> MomentOfRows(const MomentRows& rows, const RegionalSettings& rs);

// The rows with calendar `to` chosen, its inputs showing the moment of the
// inputs chosen before as far as they can hold it (RowsAt: the J'ebeem
// date of its day, the Kridan date and hour of its half hour); where those
// inputs do not read, the rows are left as they are but for the choice:
//   Earth 15.08.2271 07:10 -> Kridan "18", "Tsempir-Dan", "11562", "4"
//   Kridan "17", "Tsempir-Dan", "11562", "15,5" -> Earth 15.08.2271 00:00
MomentRows WithCalendar(const MomentRows& rows, Calendar to, const RegionalSettings& rs);

// "berechne Ankunft": the journey from the departure.
Journey ComputeArrival(const MomentRows& departure, const JourneyFields& fields, const RegionalSettings& rs);

// "berechne Abreise": the journey to the arrival the rows hold (PlanJourneyTo).
Journey ComputeDeparture(const MomentRows& arrival, const JourneyFields& fields, const RegionalSettings& rs);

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

// The rows the planner page opens with: the departure of MomentRows{}'s
// initial moment in every calendar (RowsAt), the Earth calendar chosen.
MomentRows InitialRows(const RegionalSettings& rs);

// The planner's button: ComputeArrival or ComputeDeparture as `given` says.
Journey ComputeJourney(GivenMoment given, const MomentRows& rows, const JourneyFields& fields,
                       const RegionalSettings& rs);

}  // namespace orvik
