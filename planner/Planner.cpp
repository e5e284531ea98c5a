// SPDX-License-Identifier: MIT
// The journey planner's rows.
#include "planner/Planner.h"

#include "text/DateField.h"
#include "text/Display.h"
#include "text/Error.h"
#include "text/Reading.h"

namespace orvik {

Departure RowsOfText(Calendar calendar, std::string_view text, const RegionalSettings& rs,
                     const Clock& clock) {
  Departure rows;
  rows.calendar = calendar;
  switch (calendar) {
    case Calendar::Earth: rows.erde = ReadMomentText(text, rs, clock); break;
    case Calendar::Jebeem: rows.jebeem = JebeemDateFieldsOfText(text); break;
    case Calendar::Kridan: rows.kridan = KridanDepartureFieldsOfText(text); break;
  }
  return rows;
}

void ReadEarthRow(Departure& rows, std::string_view date, std::string_view time, std::string_view format) {
  const std::optional<std::int32_t> day = ReadDateFieldText(date, format).day;
  const std::optional<int> minute = ReadTimeFieldText(time);
  rows.erdeError.reset();
  if (!day) {
    rows.erdeError.emplace(CalcError::DateConversion(date), PlannerField::ErdeDatum);
  } else if (!minute) {
    rows.erdeError.emplace(NoMomentError(time), PlannerField::ErdeZeit);
  } else {
    rows.erde = MomentOf(*day, *minute / 60, *minute % 60);
  }
}

Departure DepartureAt(Moment m, const RegionalSettings& rs) {
  Departure d;
  d.erde = m;
  const JebeemDateValues jb = ValuesOfJebeemDate(JebeemDateOfMoment(m));
  d.jebeem = {
      .day = IntegerText(jb.tag), .firstName = jb.name1, .secondName = jb.name2, .year = IntegerText(jb.jahr)};
  const KridanDate kr = KridanDateOfMoment(m);
  d.kridan = {.day = IntegerText(kr.tag),
              .month = KridanMonthItem(kr.monat),
              .year = IntegerText(kr.jahr),
              .hour = FixedPointText(kr.stunden, rs)};
  return d;
}

Departure WithCalendar(const Departure& rows, Calendar to, const RegionalSettings& rs) {
  Departure result = rows;
  result.calendar = to;
  const std::optional<Moment> m = MomentOfRows(rows, rs);
  if (!m) return result;
  const Departure shown = DepartureAt(*m, rs);
  switch (to) {
    case Calendar::Earth:
      result.erde = shown.erde;
      result.erdeError.reset();
      break;
    case Calendar::Jebeem: result.jebeem = shown.jebeem; break;
    case Calendar::Kridan: result.kridan = shown.kridan; break;
  }
  return result;
}

Moment DepartureMoment(const Departure& d, const RegionalSettings& rs) {
  Moment m;
  RaiseIf(TryDepartureMoment(d, rs, m));
  return m;
}

std::optional<PlannerInputError> TryDepartureMoment(const Departure& d, const RegionalSettings& rs, Moment& m) {
  switch (d.calendar) {
    case Calendar::Jebeem: {
      const JebeemDepartureFields& j = d.jebeem;
      return TryJebeemDepartureMoment(j.day, j.firstName, j.secondName, j.year, rs, m);
    }
    case Calendar::Kridan: {
      const KridanDepartureFields& k = d.kridan;
      return TryKridanDepartureMoment(k.day, k.month, k.year, k.hour, rs, m);
    }
    case Calendar::Earth: break;
  }
  if (d.erdeError) return d.erdeError;
  if (std::optional<CalcError> error = MomentRangeProblem(d.erde, rs)) {
    return PlannerInputError(*error, PlannerField::ErdeDatum);
  }
  m = d.erde;
  return std::nullopt;
}

std::optional<Moment> MomentOfRows(const Departure& rows, const RegionalSettings& rs) {
  Moment m;
  if (TryDepartureMoment(rows, rs, m)) return std::nullopt;
  return m;
}

Journey ComputeArrival(const Departure& departure, const JourneyFields& fields, const RegionalSettings& rs) {
  return PlanJourney(DepartureMoment(departure, rs), fields, rs);
}

Journey ComputeDeparture(const Departure& arrival, const JourneyFields& fields, const RegionalSettings& rs) {
  return PlanJourneyTo(DepartureMoment(arrival, rs), fields, rs);
}

Journey ComputeJourney(GivenMoment given, const Departure& rows, const JourneyFields& fields,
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

Departure InitialRows(const RegionalSettings& rs) { return DepartureAt(Departure{}.erde, rs); }

}  // namespace orvik
