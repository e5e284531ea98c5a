// SPDX-License-Identifier: MIT
// The journey planner's rows.
#include "planner/Planner.h"

#include "text/DateField.h"
#include "text/Display.h"
#include "text/Error.h"
#include "text/Reading.h"

namespace orvik {

// Turns the input of one of three calendars into a Moment, and a Moment back into the texts of
// each calendar's row. MomentRows carries the state: `calendar` decides which row counts, and
// `earthError` stands in for an Earth row that did not read. TryChosenMoment holds the rules for
// reading; ChosenMoment raises its error, MomentOfRows drops it. The journey functions take their
// moment from ChosenMoment and plan forward from it or back to it.
MomentRows RowsOfText(Calendar calendar, std::string_view text, const RegionalSettings& rs, const Clock& clock) {
  MomentRows rows;
  rows.calendar = calendar;
  switch (calendar) {
    case Calendar::Earth: rows.earth = ReadMomentText(text, rs, clock); break;
    case Calendar::Jebeem: rows.jebeem = JebeemDateFieldsOfText(text); break;
    case Calendar::Kridan: rows.kridan = KridanDateFieldsOfText(text); break;
  }
  return rows;
}

namespace {

// The Earth row of the day the date field shows (none: the date's error) and
// of the time field's text.
void TakeEarthRow(MomentRows& rows, std::optional<std::int32_t> day, std::string_view date, std::string_view time) {
  const std::optional<int> minute = ReadTimeFieldText(time);
  // An error from an earlier reading must not outlive it: TryChosenMoment would return it although
  // `earth` is new.
  rows.earthError.reset();
  // The date is checked first, so when neither text reads, the error names the date field.
  if (!day) {
    rows.earthError.emplace(CalcError::DateConversion(date), PlannerField::EarthDate);
  } else if (!minute) {
    rows.earthError.emplace(NoMomentError(time), PlannerField::EarthTime);
  } else {
    // `minute` counts from midnight: "07:10" is 430, which gives 430 / 60 = 7 hours and 430 % 60 =
    // 10 minutes.
    rows.earth = MomentOf(*day, *minute / 60, *minute % 60);
  }
}

}  // namespace

void ReadEarthRow(MomentRows& rows, std::string_view date, std::string_view time, std::string_view format) {
  TakeEarthRow(rows, ReadDateFieldText(date, format).day, date, time);
}

void ReadEarthRow(MomentRows& rows, std::string_view date, std::string_view time, const RegionalSettings& rs,
                  const Clock& clock) {
  std::int32_t day = 0;
  // `day` counts only when the reading succeeds; its starting 0 is never passed on as a day.
  TakeEarthRow(rows, TryReadEarthDay(date, rs, clock, day) ? std::optional(day) : std::nullopt, date, time);
}

MomentRows RowsAt(Moment m, const RegionalSettings& rs) {
  MomentRows d;
  d.earth = m;
  const JebeemDateValues jb = ValuesOfJebeemDate(JebeemDateOfMoment(m));
  d.jebeem = {.day = IntegerText(jb.day),
              .firstName = jb.firstName,
              .secondName = jb.secondName,
              .year = IntegerText(jb.year)};
  const KridanDate kr = KridanDateOfMoment(m);
  // Only the hour can have a fraction, so it alone is written with the regional settings: 15.5
  // becomes "15,5" with a decimal comma.
  d.kridan = {.day = IntegerText(kr.day),
              .month = KridanMonthItem(kr.month),
              .year = IntegerText(kr.year),
              .hour = FixedPointText(kr.hours, rs)};
  return d;
}

MomentRows WithCalendar(const MomentRows& rows, Calendar to, const RegionalSettings& rs) {
  // Starts from a copy so that the rows not converted keep their texts, even unreadable ones.
  MomentRows result = rows;
  result.calendar = to;
  // Reads `rows`, not `result`: `rows.calendar` still names the calendar the moment was entered
  // in.
  const std::optional<Moment> m = MomentOfRows(rows, rs);
  if (!m) return result;
  const MomentRows shown = RowsAt(*m, rs);
  switch (to) {
    case Calendar::Earth:
      result.earth = shown.earth;
      // Without the reset, an old error of the Earth fields would hide the moment just converted.
      result.earthError.reset();
      break;
    case Calendar::Jebeem: result.jebeem = shown.jebeem; break;
    case Calendar::Kridan: result.kridan = shown.kridan; break;
  }
  return result;
}

Moment ChosenMoment(const MomentRows& d, const RegionalSettings& rs) {
  Moment m;
  RaiseIf(TryChosenMoment(d, rs, m));
  return m;
}

std::optional<PlannerInputError> TryChosenMoment(const MomentRows& d, const RegionalSettings& rs, Moment& m) {
  switch (d.calendar) {
    case Calendar::Jebeem: {
      const JebeemDateFields& j = d.jebeem;
      return TryJebeemMomentOfTexts(j.day, j.firstName, j.secondName, j.year, rs, m);
    }
    case Calendar::Kridan: {
      const KridanDateFields& k = d.kridan;
      return TryKridanMomentOfTexts(k.day, k.month, k.year, k.hour, rs, m);
    }
    // Earth has no texts to read here; its row was read earlier, and the checks below the switch
    // apply to it alone.
    case Calendar::Earth: break;
  }
  // Comes before the range check because `earth` holds an older moment when its fields did not
  // read.
  if (d.earthError) return d.earthError;
  if (std::optional<CalcError> error = MomentRangeProblem(d.earth, rs)) {
    // Going out of range is put down to the date, as the time of day cannot be the cause of it.
    return PlannerInputError(*error, PlannerField::EarthDate);
  }
  m = d.earth;
  return std::nullopt;
}

std::optional<Moment> MomentOfRows(const MomentRows& rows, const RegionalSettings& rs) {
  Moment m;
  // A returned error means failure, so a filled optional here leads to an empty one for the
  // caller.
  if (TryChosenMoment(rows, rs, m)) return std::nullopt;
  return m;
}

Journey ComputeArrival(const MomentRows& departure, const JourneyFields& fields, const RegionalSettings& rs) {
  return PlanJourney(ChosenMoment(departure, rs), fields, rs);
}

Journey ComputeDeparture(const MomentRows& arrival, const JourneyFields& fields, const RegionalSettings& rs) {
  return PlanJourneyTo(ChosenMoment(arrival, rs), fields, rs);
}

Journey ComputeJourney(GivenMoment given, const MomentRows& rows, const JourneyFields& fields,
                       const RegionalSettings& rs) {
  return given == GivenMoment::Arrival ? ComputeDeparture(rows, fields, rs) : ComputeArrival(rows, fields, rs);
}

GivenMomentTexts TextsOfGivenMoment(GivenMoment given) {
  const bool arrival = given == GivenMoment::Arrival;
  const std::string moment = arrival ? "Ankunft" : "Abreise";
  const std::string other = arrival ? "Abreise" : "Ankunft";
  return {.rows = moment,
          .button = "berechne " + other,
          .toolTip = "Aus " + moment + ", ÜL-Faktor und Strecke werden Reisezeit und " + other +
                     " in allen drei Kalendern errechnet"};
}

// A default MomentRows fills only its Earth moment; RowsAt derives the other two rows from it.
MomentRows InitialRows(const RegionalSettings& rs) { return RowsAt(MomentRows{}.earth, rs); }

}  // namespace orvik
