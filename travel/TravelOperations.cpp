// SPDX-License-Identifier: MIT
// The travel calculator: constants, speed block and the page's three operations.
#include "travel/TravelOperations.h"

#include <utility>

#include "text/Arithmetic.h"
#include "text/Display.h"
#include "text/Reading.h"

namespace orvik {

namespace {

// The seconds line's decimals: "50,40 Sekunde(n)".
constexpr int kSecondsDecimals = 2;

// "%30.5n": the number right-aligned in 30 characters, 5 decimals.
std::string Column(Double value, const RegionalSettings& rs) { return NumberText(value, 30, 5, rs); }

// One step of the travel-time breakdown: the whole units of unitKm in rest.
// A count above 0 is written as "<count><unitWord>" and taken off rest; a
// count of 0 or below writes nothing and leaves rest as it is.
// rest 358225605573696, unit 32377585464000 -> 11, rest 2072165469696
std::int32_t TakeWholeUnits(Double& rest, Double unitKm, const char* unitWord, LineSink& sink) {
  // A unit of 0 km or a count outside the range raises here, before a line for this unit is
  // written.
  const std::int32_t count = NarrowToInt32(TruncToInteger(fpu::Div(rest, unitKm)));
  if (count > 0) {
    sink.Append(IntegerText(count) + unitWord);
    // The product enters the subtraction unrounded; rounding to Double happens once, on the new
    // rest.
    rest = fpu::ToDouble(fpu::Sub(rest, fpu::Mul(count, unitKm)));
  }
  // Counts of 0 or below are returned too, so the TravelTime records them although the sink got no
  // line.
  return count;
}

// The breakdown of a distance in light years into the units' counts, written
// from "Reisezeit:" on.
TravelTime AppendTravelTime(Double lightYears, const UnitDistances& unit, LineSink& sink,
                            const RegionalSettings& rs) {
  TravelTime time;
  // rest is an alias of time.restKm, so each unit taken off updates the result directly and the
  // early returns need no further store.
  Double& rest = time.restKm;
  rest = fpu::ToDouble(fpu::Mul(lightYears, LightYearKm));
  sink.Append("Reisezeit:");

  time.years = TakeWholeUnits(rest, unit.kmPerYear, " Jahr(e)", sink);
  time.days = TakeWholeUnits(rest, unit.kmPerDay, " Tag(e)", sink);
  // Ends the breakdown with the smaller counts at 0 and seconds empty. A negative rest ends it
  // here as well, since the threshold is compared without taking the absolute value.
  if (rest <= RestThresholdKm) return time;
  time.hours = TakeWholeUnits(rest, unit.kmPerHour, " Stunde(n)", sink);
  if (rest <= RestThresholdKm) return time;
  time.minutes = TakeWholeUnits(rest, unit.kmPerMinute, " Minute(n)", sink);
  if (rest <= RestThresholdKm) return time;

  // Written whatever its value: "0,00 Sekunde(n)", "-126.230,40 Sekunde(n)".
  const Double seconds = fpu::ToDouble(fpu::Div(rest, unit.kmPerSecond));
  // With a negative factor and a positive distance the counts above are 0 or below and take
  // nothing off, so the whole distance arrives here: 120 light years at -30000 give -126230.4
  // seconds.
  time.seconds = seconds;
  sink.Append(TrimBlanks(NumberText(seconds, 9, kSecondsDecimals, rs) + " Sekunde(n)"));
  return time;
}

}  // namespace

// Shares kSecondsDecimals with the seconds line, so the number and the text cannot drift apart.
Double ShownSeconds(Double seconds) { return ShownNumber(seconds, kSecondsDecimals); }

SpeedPerHour ComputeSpeedPerHour(Double factor) {
  SpeedPerHour speed;
  // Rounds once, after the last product, whereas ComputeUnitDistances rounds at every unit.
  // Replacing one by the other could change last digits.
  speed.kmPerHour = fpu::ToDouble(fpu::Mul(fpu::Mul(fpu::Mul(LightSpeedKmPerSecond, factor), 60), 60));
  speed.lightYearsPerHour = fpu::ToDouble(fpu::Div(speed.kmPerHour, LightYearKm));
  speed.parsecsPerHour = fpu::ToDouble(fpu::Div(speed.lightYearsPerHour, LightYearsPerParsec));
  speed.astronomicalUnitsPerHour = fpu::ToDouble(fpu::Mul(AstronomicalUnitsPerLightYear, speed.lightYearsPerHour));
  return speed;
}

void AppendSpeedBlock(const SpeedPerHour& speed, LineSink& sink, const RegionalSettings& rs) {
  sink.Append("Geschwindigkeit pro Std:");
  sink.Append(Column(speed.kmPerHour, rs) + " km/Std");
  sink.Append(Column(speed.lightYearsPerHour, rs) + " Lj/Std");
  sink.Append(Column(speed.parsecsPerHour, rs) + " Parsec/Std");
  sink.Append(Column(speed.astronomicalUnitsPerHour, rs) + " AE/Std");
}

std::int32_t ReadDurationMinutes(std::string_view days, std::string_view hours, std::string_view minutes) {
  std::int32_t total = 0;
  std::int32_t value = 0;
  // The result of the call can be ignored because ReadInteger stores a value on failure too. An
  // empty hours field sets value to 0, so the days do not carry over into it.
  TryReadIntegerField(days, value);
  // 1491308 days make 2147483520 minutes and fit; one day more makes 2147484960 and raises.
  // Negative hours cannot make up for that, since they are added later.
  total = CheckedAdd(total, CheckedMul(CheckedMul(value, 24), 60));
  TryReadIntegerField(hours, value);
  total = CheckedAdd(total, CheckedMul(value, 60));
  TryReadIntegerField(minutes, value);
  total = CheckedAdd(total, value);
  return total;
}

UnitDistances ComputeUnitDistances(Double factor) {
  UnitDistances d;
  d.kmPerSecond = fpu::ToDouble(fpu::Mul(LightSpeedKmPerSecond, factor));
  d.kmPerMinute = fpu::ToDouble(fpu::Mul(d.kmPerSecond, 60));
  d.kmPerHour = fpu::ToDouble(fpu::Mul(d.kmPerMinute, 60));
  d.kmPerDay = fpu::ToDouble(fpu::Mul(d.kmPerHour, 24));
  d.kmPerYear = fpu::ToDouble(fpu::Mul(d.kmPerDay, 365.25));
  return d;
}

TravelTime ComputeTravelDuration(const TravelFields& fields, LineSink& sink, const RegionalSettings& rs) {
  Double factor = 0;
  // An unreadable text leaves factor at the 0 set above.
  TryReadDecimalField(fields.factor, factor, rs);
  const SpeedPerHour speed = ComputeSpeedPerHour(factor);
  // Both computations stay ahead of Clear so that an overflow in either leaves the previous output
  // standing.
  const UnitDistances unit = ComputeUnitDistances(factor);

  sink.Clear();
  AppendSpeedBlock(speed, sink, rs);

  Double distance = 0;
  // The distance is read after the speed block is written, so one beyond the Double range raises
  // with that block already in the sink.
  TryReadDecimalField(fields.distance, distance, rs);
  return AppendTravelTime(distance, unit, sink, rs);
}

TravelBreakdown ComputeTravelTime(Double factor, Double lightYears, const RegionalSettings& rs) {
  const UnitDistances unit = ComputeUnitDistances(factor);
  LineBuffer lines;
  TravelBreakdown breakdown;
  // Runs the same code as the page's operation into a local buffer, which keeps the lines of both
  // identical.
  breakdown.time = AppendTravelTime(lightYears, unit, lines, rs);
  breakdown.lines = std::move(lines.lines);
  return breakdown;
}

DistanceCovered ComputeDistance(const TravelFields& fields, LineSink& sink, const RegionalSettings& rs) {
  const std::int32_t minutes = ReadDurationMinutes(fields.days, fields.hours, fields.minutes);
  Double factor = 0;
  TryReadDecimalField(fields.factor, factor, rs);
  const SpeedPerHour speed = ComputeSpeedPerHour(factor);

  sink.Clear();
  AppendSpeedBlock(speed, sink, rs);
  sink.Append("Zurückgelegte Strecke:");

  DistanceCovered d;
  // One day at factor 30000: 1440 x 17987547.48 x 30000 = 777062051136000 km, rounded to Double
  // after the last product.
  d.km = fpu::ToDouble(fpu::Mul(fpu::Mul(minutes, LightMinuteKm), factor));
  sink.Append(Column(d.km, rs) + " km");
  d.lightYears = fpu::ToDouble(fpu::Div(d.km, LightYearKm));
  sink.Append(Column(d.lightYears, rs) + " Lj.");
  // Parsecs and astronomical units both start from the stored Double of light years, not from the
  // km.
  d.parsecs = fpu::ToDouble(fpu::Div(d.lightYears, LightYearsPerParsec));
  d.astronomicalUnits = fpu::ToDouble(fpu::Mul(AstronomicalUnitsPerLightYear, d.lightYears));
  sink.Append(Column(d.parsecs, rs) + " Parsec");
  sink.Append(Column(d.astronomicalUnits, rs) + " AE");
  return d;
}

Double ComputeFactor(const TravelFields& fields, LineSink& sink, const RegionalSettings& rs) {
  // An unreadable distance counts as 0, as in the page's other operations.
  Double distance = 0;
  TryReadDecimalField(fields.distance, distance, rs);
  const std::int32_t minutes = ReadDurationMinutes(fields.days, fields.hours, fields.minutes);
  // The product in seconds narrows the permitted duration: 35791394 minutes, about 68 years, is
  // the most that fits, although ReadDurationMinutes accepts more.
  const std::int32_t seconds = CheckedMul(minutes, 60);
  const Double lightKm = fpu::ToDouble(fpu::Mul(seconds, LightSpeedKmPerSecond));
  const Double km = fpu::ToDouble(fpu::Mul(LightYearKm, distance));
  // Divides the distance by what light covers in the same time: 120 light years in one day need
  // 120 x 365.25 = 43830. A duration of 0 raises here, before the sink is cleared.
  const Double factor = fpu::ToDouble(fpu::Div(km, lightKm));

  sink.Clear();
  sink.Append("ÜL-Faktor des Raumschiffs:");
  sink.Append(Column(factor, rs) + " ÜL");
  return factor;
}

}  // namespace orvik
