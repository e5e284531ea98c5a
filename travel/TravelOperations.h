// SPDX-License-Identifier: MIT
// The travel calculator: constants, speed block and the page's three operations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/LineSink.h"
#include "text/Regional.h"
#include "text/Types.h"

namespace orvik {

// The storage precision of each constant is part of its value: a Double
// constant enters every computation as that Double, an Extended one with its
// full 64-bit mantissa.
inline constexpr Double LightSpeedKmPerSecond = 299792.458;
// The Double nearest LightSpeedKmPerSecond x 60.
inline constexpr Double LightMinuteKm = 17987547.48;
// The Julian light year, 299792.458 km/s x 86400 s x 365.25; as a Double
// exactly 9460730472580.80078125.
inline constexpr Double LightYearKm = 9460730472580.8;
// The Extended constants are the 64-bit values nearest their decimal values,
// written as bits.
// 3.2615668
inline constexpr Extended LightYearsPerParsec = 0x1.a17b0559dc14686cp+1_x;
// 9460730472580.8 km / 149600000 km, written 63240.176955754010695.
inline constexpr Extended AstronomicalUnitsPerLightYear = 0x1.ee105a99f1d0a142p+15_x;
// A rest distance at or below 1 metre ends the travel-time breakdown: 0.001.
inline constexpr Extended RestThresholdKm = 0x1.0624dd2f1a9fbe76p-10_x;

// The four speeds of the speed block.
struct SpeedPerHour {
  Double kmPerHour = 0;
  Double lightYearsPerHour = 0;
  Double parsecsPerHour = 0;
  Double astronomicalUnitsPerHour = 0;
};

// The speeds at FTL factor f (a multiple of the speed of light):
//   30000 -> 32377585464000 km, 3.422313483915126 Lj, 1.049285111657111 Parsec,
//            216427.71032085558 AE per hour
// Raises Overflow when the km per hour exceed the Double range (f above about
// 1.67e299).
SpeedPerHour ComputeSpeedPerHour(Double factor);

// Appends the five lines of the speed block, each number right-aligned in 30
// characters; German, factor 30000:
//   "Geschwindigkeit pro Std:"
//   "      32.377.585.464.000,00000 km/Std"
//   "                       3,42231 Lj/Std"
//   "                       1,04929 Parsec/Std"
//   "                 216.427,71032 AE/Std"
void AppendSpeedBlock(const SpeedPerHour& speed, LineSink& sink, const RegionalSettings& rs);

// The travel duration in minutes from the texts of the days, hours and minutes
// fields: days x 24 x 60 + hours x 60 + minutes, each text read tolerantly
// (a failed reading counts with its partial value: "" -> 0, "1,5" -> 1).
// Hours and minutes are not limited to a day or an hour; negative values
// reduce the total. Raises IntegerOverflow when a product or sum leaves the
// 32-bit range (days "1491309" with hours and minutes "0").
std::int32_t ReadDurationMinutes(std::string_view days, std::string_view hours, std::string_view minutes);

// The distance covered per time unit at an FTL factor, each stored from the
// one before (per hour can differ in the last bit from the speed block's).
struct UnitDistances {
  Double kmPerSecond = 0;
  Double kmPerMinute = 0;
  Double kmPerHour = 0;
  Double kmPerDay = 0;
  Double kmPerYear = 0;  // a year of 365.25 days
};

// Raises Overflow when a distance exceeds the Double range (factor above about
// 1.9e295).
UnitDistances ComputeUnitDistances(Double factor);

// The texts of the travel page's five fields, as typed (no blanks removed).
// The defaults are the page's initial texts.
struct TravelFields {
  std::string factor = "30000";  // FTL factor, decimal
  std::string distance = "120";  // light years, decimal
  std::string days = "1";        // whole numbers, any sign
  std::string hours = "0";
  std::string minutes = "0";
};

// How a travel-duration breakdown ended: the counts of the units (those <= 0
// got no line), the rest in km when it stopped, and the seconds when the
// seconds line was written.
struct TravelTime {
  std::int32_t years = 0;
  std::int32_t days = 0;
  std::int32_t hours = 0;
  std::int32_t minutes = 0;
  Double restKm = 0;
  std::optional<Double> seconds;
  friend bool operator==(const TravelTime&, const TravelTime&) = default;
};

// The seconds of a breakdown as its seconds line shows them (two decimals),
// the Double nearest that decimal: 50.402968... ("50,40 Sekunde(n)") -> 50.4
Double ShownSeconds(Double seconds);

// "berechne Reisedauer": reads factor and distance (an unreadable text counts
// as 0), clears the sink, writes the speed block, "Reisezeit:" and the travel
// time in years, days, hours, minutes and seconds. German, initial fields:
//   speed block, "Reisezeit:", "1 Tag(e)", "11 Stunde(n)", "3 Minute(n)",
//   "50,40 Sekunde(n)"
// Errors end it where they are raised, the lines written so far stay:
// factor overflow before the sink is cleared; factor 0 -> DivisionByZero (or
// InvalidOperation for distance 0) after "Reisezeit:"; a count outside 32 bits
// -> RangeError, outside 64 bits -> InvalidOperation.
TravelTime ComputeTravelDuration(const TravelFields& fields, LineSink& sink, const RegionalSettings& rs);

// The travel time of "berechne Reisedauer" and its lines from "Reisezeit:" on.
struct TravelBreakdown {
  TravelTime time;
  std::vector<std::string> lines;
};

// The breakdown "berechne Reisedauer" writes below the speed block, for a
// factor and a distance in light years already read. German, 30000 and 120:
//   1 day, 11 hours, 3 minutes, 50.4 seconds; "Reisezeit:", "1 Tag(e)",
//   "11 Stunde(n)", "3 Minute(n)", "50,40 Sekunde(n)"
// Raises the errors of ComputeTravelDuration, the lines then being lost:
// Overflow for a factor whose distances per unit leave the Double range.
TravelBreakdown ComputeTravelTime(Double factor, Double lightYears, const RegionalSettings& rs);

// The distance covered, each value stored as Double.
struct DistanceCovered {
  Double km = 0;
  Double lightYears = 0;
  Double parsecs = 0;
  Double astronomicalUnits = 0;
};

// "berechne Strecke": reads the duration, then the factor (unreadable: 0),
// clears the sink, writes the speed block, "Zurückgelegte Strecke:" and the
// distance in km, light years, parsecs and astronomical units. German,
// initial fields (1 day, factor 30000), after the speed block:
//   "Zurückgelegte Strecke:"
//   "     777.062.051.136.000,00000 km"
//   "                      82,13552 Lj."
//   "                      25,18284 Parsec"
//   "               5.194.265,04770 AE"
// Duration and speed errors leave the sink untouched; a distance in km beyond
// the Double range raises Overflow after "Zurückgelegte Strecke:".
DistanceCovered ComputeDistance(const TravelFields& fields, LineSink& sink, const RegionalSettings& rs);

// "berechne ÜL-Faktor": reads the distance (unreadable: 0) and the duration,
// computes the factor, then clears the sink and writes
//   "ÜL-Faktor des Raumschiffs:", "                  43.830,00000 ÜL"
// (German, initial fields; the factor is 43830.00000000001). Every error
// (duration overflow, duration 0, distance overflow) leaves the sink
// untouched. Returns the factor.
Double ComputeFactor(const TravelFields& fields, LineSink& sink, const RegionalSettings& rs);

}  // namespace orvik
