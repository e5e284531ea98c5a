// SPDX-License-Identifier: MIT
// Tests of the travel calculator: constants, speeds, duration reading and the
// three operations' memo lines, stored values and errors.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "text/Arithmetic.h"
#include "text/Error.h"
#include "text/LineSink.h"
#include "text/Regional.h"
#include "travel/TravelCalc.h"

namespace orvik {
namespace {

using Lines = std::vector<std::string>;

const RegionalSettings kGerman = RegionalSettings::German();
// "." as decimal and "," as thousands separator.
const RegionalSettings kDot = RegionalSettings::Fallback();

// What the memo held before an operation; it must survive every failure that
// happens before the memo is emptied.
const std::string kPrevious = "vorherige Ausgabe";

// The memo after an operation that began with the speed block: untouched when
// memoKept, else the speed block followed by afterSpeedBlock.
void ExpectMemo(const LineBuffer& memo, bool memoKept, const Lines& afterSpeedBlock) {
  if (memoKept) {
    EXPECT_EQ(memo.lines, Lines{kPrevious});
    return;
  }
  ASSERT_EQ(memo.lines.size(), 5 + afterSpeedBlock.size());
  EXPECT_EQ(memo.lines[0], "Geschwindigkeit pro Std:");
  EXPECT_EQ(Lines(memo.lines.begin() + 5, memo.lines.end()), afterSpeedBlock);
}

// A number right-aligned in the 30 characters of the "%30.5n" column.
std::string Col(const std::string& number) {
  return std::string(number.size() < 30 ? 30 - number.size() : 0, ' ') + number;
}

// The message of the CalcError that op raises, "" when it raises none.
template <class Op>
std::string ErrorOf(Op&& op) {
  try {
    op();
  } catch (const CalcError& e) {
    return e.message();
  }
  return "";
}

constexpr const char* kIntOverflow = "Integerüberlauf";
constexpr const char* kRange = "Fehler bei Bereichsprüfung";
constexpr const char* kInvalid = "Ungültige Gleitkommaoperation";
constexpr const char* kDivZero = "Gleitkommadivision durch Null";
constexpr const char* kFpOverflow = "Gleitkommaüberlauf";

const Lines kSpeedBlock30000 = {
    "Geschwindigkeit pro Std:",
    Col("32.377.585.464.000,00000") + " km/Std",
    Col("3,42231") + " Lj/Std",
    Col("1,04929") + " Parsec/Std",
    Col("216.427,71032") + " AE/Std",
};

// ---------------------------------------------------------------- constants

TEST(TravelConstants, KeepTheirStoragePrecision) {
  // The Double light year is not 9460730472580.8 but the Double next to it.
  EXPECT_EQ(static_cast<Extended>(LightYearKm), Extended(2421947000980685) / 256);  // ...580.80078125
  EXPECT_EQ(LightMinuteKm, fpu::ToDouble(static_cast<Extended>(LightSpeedKmPerSecond) * 60));
  // The Extended constants carry more than a Double's 53 bits.
  EXPECT_NE(LightYearsPerParsec, static_cast<Extended>(LightYearsPerParsec.ToDouble()));
  EXPECT_NE(AstronomicalUnitsPerLightYear,
            static_cast<Extended>(AstronomicalUnitsPerLightYear.ToDouble()));
  EXPECT_NE(RestThresholdKm, static_cast<Extended>(RestThresholdKm.ToDouble()));
}

#if ORVIK_X87
TEST(TravelConstants, AreTheX87ValuesOfTheirDecimals) {
  EXPECT_EQ(ToX87(LightYearsPerParsec), 3.2615668L);
  EXPECT_EQ(ToX87(AstronomicalUnitsPerLightYear), 63240.176955754010695L);
  EXPECT_EQ(ToX87(RestThresholdKm), 0.001L);
}
#endif

// ----------------------------------------------------------- speed per hour

struct SpeedRow {
  Double factor;
  SpeedPerHour expected;
};

TEST(ComputeSpeedPerHour, StoresEachSpeedAsDouble) {
  const SpeedRow rows[] = {
      {30000, {32377585464000.0, 3.422313483915126, 1.049285111657111, 216427.71032085558}},
      {-30000, {-32377585464000.0, -3.422313483915126, -1.049285111657111, -216427.71032085558}},
      {1, {1079252848.8, 0.00011407711613050421, 3.4976170388570364e-05, 7.214257010695186}},
      // Multiplied through in Extended and rounded once: a Double chain of
      // products gives 107925284.88000001.
      {0.1, {107925284.88, 1.140771161305042e-05, 3.4976170388570364e-06, 0.72142570106951864}},
      {0, {0, 0, 0, 0}},
  };
  for (const SpeedRow& row : rows) {
    SCOPED_TRACE(row.factor);
    const SpeedPerHour s = ComputeSpeedPerHour(row.factor);
    EXPECT_EQ(s.kmPerHour, row.expected.kmPerHour);
    EXPECT_EQ(s.lightYearsPerHour, row.expected.lightYearsPerHour);
    EXPECT_EQ(s.parsecsPerHour, row.expected.parsecsPerHour);
    EXPECT_EQ(s.astronomicalUnitsPerHour, row.expected.astronomicalUnitsPerHour);
  }
}

TEST(ComputeSpeedPerHour, OverflowsBeyondTheDoubleRange) {
  EXPECT_EQ(ErrorOf([] { ComputeSpeedPerHour(2e299); }), kFpOverflow);
  EXPECT_EQ(ErrorOf([] { ComputeSpeedPerHour(-2e299); }), kFpOverflow);
  EXPECT_EQ(ErrorOf([] { ComputeSpeedPerHour(1.6e299); }), "");
}

TEST(AppendSpeedBlock, WritesFiveLinesInTheThirtyCharacterColumn) {
  LineBuffer memo;
  memo.lines = {kPrevious};
  AppendSpeedBlock(ComputeSpeedPerHour(30000), memo, kGerman);
  Lines expected = {kPrevious};
  expected.insert(expected.end(), kSpeedBlock30000.begin(), kSpeedBlock30000.end());
  EXPECT_EQ(memo.lines, expected);
  EXPECT_EQ(memo.lines[2], "      32.377.585.464.000,00000 km/Std");

  memo.Clear();
  AppendSpeedBlock(ComputeSpeedPerHour(1), memo, kGerman);
  EXPECT_EQ(memo.lines, (Lines{"Geschwindigkeit pro Std:", Col("1.079.252.848,80000") + " km/Std",
                               Col("0,00011") + " Lj/Std", Col("0,00003") + " Parsec/Std",
                               Col("7,21426") + " AE/Std"}));

  memo.Clear();
  AppendSpeedBlock(ComputeSpeedPerHour(-30000), memo, kDot);
  EXPECT_EQ(memo.lines, (Lines{"Geschwindigkeit pro Std:", Col("-32,377,585,464,000.00000") + " km/Std",
                               Col("-3.42231") + " Lj/Std", Col("-1.04929") + " Parsec/Std",
                               Col("-216,427.71032") + " AE/Std"}));
}

// ------------------------------------------------------- duration in minutes

TEST(ReadDurationMinutes, AddsDaysHoursAndMinutesWithOverflowCheck) {
  struct Row {
    const char* days;
    const char* hours;
    const char* minutes;
    std::int32_t expected;
    const char* error;
  };
  const Row rows[] = {
      {"1", "0", "0", 1440, ""},
      {"365", "6", "0", 525960, ""},
      {"", "", "", 0, ""},
      {"1,5", "0", "0", 1440, ""},  // the digits before the comma
      {"abc", "2", "3", 123, ""},
      {"0", "25", "61", 1561, ""},  // hours and minutes not limited
      {"-1", "0", "0", -1440, ""},
      {"1", "-30", "-5", 1440 - 1800 - 5, ""},
      {"1491308", "0", "0", 2147483520, ""},
      {"1491308", "2", "7", 2147483647, ""},
      {"1491309", "0", "0", 0, kIntOverflow},          // days x 60 overflows
      {"1491308", "2", "8", 0, kIntOverflow},          // the last sum overflows
      {"0", "35791395", "0", 0, kIntOverflow},         // hours x 60
      {"-1491308", "-2", "-9", 0, kIntOverflow},       // below the range
      {"-1491308", "-2", "-8", -2147483647 - 1, ""},
      {"89478486", "0", "0", 0, kIntOverflow},         // days x 24 already
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.days) + " / " + row.hours + " / " + row.minutes);
    std::int32_t minutes = 0;
    EXPECT_EQ(ErrorOf([&] { minutes = ReadDurationMinutes(row.days, row.hours, row.minutes); }),
              row.error);
    if (*row.error == '\0') {
      EXPECT_EQ(minutes, row.expected);
    }
  }
}

// --------------------------------------------------------- unit distances

TEST(ComputeUnitDistances, StoresEachFromThePreviousDouble) {
  const UnitDistances one = ComputeUnitDistances(1);
  EXPECT_EQ(one.kmPerSecond, 299792.458);
  EXPECT_EQ(one.kmPerMinute, 17987547.48);
  EXPECT_EQ(one.kmPerHour, 1079252848.8);
  EXPECT_EQ(one.kmPerDay, 25902068371.199997);
  // A year at light speed falls a Double short of the light year.
  EXPECT_EQ(one.kmPerYear, 9460730472580.7988);
  EXPECT_LT(one.kmPerYear, LightYearKm);

  // Per hour from the stored per minute, unlike the speed block's one product.
  const UnitDistances tenth = ComputeUnitDistances(0.1);
  EXPECT_EQ(tenth.kmPerMinute, 1798754.7480000001);
  EXPECT_EQ(tenth.kmPerHour, 107925284.88000001);
  EXPECT_NE(tenth.kmPerHour, ComputeSpeedPerHour(0.1).kmPerHour);
  EXPECT_EQ(tenth.kmPerYear, 946073047258.08008);

  EXPECT_EQ(ErrorOf([] { ComputeUnitDistances(1e296); }), kFpOverflow);  // per year
}

// ------------------------------------------------------ berechne Reisedauer

// The lines after the speed block; error "" for none. memoKept: the failure
// comes before the memo is emptied.
struct DurationRow {
  const char* factor;
  const char* distance;
  Lines afterSpeedBlock;
  const char* error;
  bool memoKept = false;
};

void CheckDurationRows(const DurationRow* rows, std::size_t count, const RegionalSettings& rs) {
  for (std::size_t i = 0; i < count; ++i) {
    const DurationRow& row = rows[i];
    SCOPED_TRACE(std::string("factor '") + row.factor + "', distance '" + row.distance + "'");
    LineBuffer memo;
    memo.lines = {kPrevious};
    TravelFields fields;
    fields.factor = row.factor;
    fields.distance = row.distance;
    EXPECT_EQ(ErrorOf([&] { ComputeTravelDuration(fields, memo, rs); }), row.error);
    ExpectMemo(memo, row.memoKept, row.afterSpeedBlock);
  }
}

TEST(ComputeTravelDuration, InitialFieldsGiveTheWholeMemo) {
  LineBuffer memo;
  memo.lines = {kPrevious};
  ComputeTravelDuration(TravelFields{}, memo, kGerman);
  Lines expected = kSpeedBlock30000;
  expected.insert(expected.end(), {"Reisezeit:", "1 Tag(e)", "11 Stunde(n)", "3 Minute(n)",
                                   "50,40 Sekunde(n)"});
  EXPECT_EQ(memo.lines, expected);
}

TEST(ComputeTravelDuration, BreaksTheTimeDownGerman) {
  const DurationRow rows[] = {
      {"30000", "120", {"Reisezeit:", "1 Tag(e)", "11 Stunde(n)", "3 Minute(n)", "50,40 Sekunde(n)"}, ""},
      // 2 mm of rest after the year: hours and minutes 0, seconds still shown.
      {"1", "1", {"Reisezeit:", "1 Jahr(e)", "0,00 Sekunde(n)"}, ""},
      // Below 1 m of rest after the hours: nothing more.
      {"1", "0,5", {"Reisezeit:", "182 Tag(e)", "15 Stunde(n)"}, ""},
      {"2", "1", {"Reisezeit:", "182 Tag(e)", "15 Stunde(n)", "0,00 Sekunde(n)"}, ""},
      // The rest is the Double 0.001, just above the Extended threshold.
      {"1", "1,0570008340246153e-16", {"Reisezeit:", "0,00 Sekunde(n)"}, ""},
      {"30000", "0", {"Reisezeit:"}, ""},
      {"30000", "-120", {"Reisezeit:"}, ""},
      {"1", "abc", {"Reisezeit:"}, ""},  // unreadable distance: 0
      // Negative counts write nothing and leave the rest to the seconds.
      {"-30000", "120", {"Reisezeit:", "-126.230,40 Sekunde(n)"}, ""},
      {"30000", " 1,2e2 ", {"Reisezeit:", "1 Tag(e)", "11 Stunde(n)", "3 Minute(n)", "50,40 Sekunde(n)"}, ""},
      {"abc", "120", {"Reisezeit:"}, kDivZero},  // unreadable factor: 0
      {"0", "120", {"Reisezeit:"}, kDivZero},
      {"0", "0", {"Reisezeit:"}, kInvalid},
      {"", "", {"Reisezeit:"}, kInvalid},
      {"1", "3000000000", {"Reisezeit:"}, kRange},   // the years count
      {"-1", "3000000000", {"Reisezeit:"}, kRange},  // below the 32-bit range
      {"-1", "10000000", {"Reisezeit:"}, kRange},    // -10^7 years fit, the days not
      {"1", "1e19", {"Reisezeit:"}, kInvalid},       // beyond 64 bits
      {"1", "1e296", {}, kFpOverflow},               // rest beyond Double: block only
      {"1", "1e400", {}, kFpOverflow},               // the distance reading itself
      {"2e299", "120", {}, kFpOverflow, true},       // km per hour
      {"1e296", "120", {}, kFpOverflow, true},       // km per year
  };
  CheckDurationRows(rows, std::size(rows), kGerman);
}

TEST(ComputeTravelDuration, FollowsDotSettings) {
  const DurationRow rows[] = {
      {"30000", "120", {"Reisezeit:", "1 Tag(e)", "11 Stunde(n)", "3 Minute(n)", "50.40 Sekunde(n)"}, ""},
      {"1", "0.5", {"Reisezeit:", "182 Tag(e)", "15 Stunde(n)"}, ""},
      {"-30000", "120", {"Reisezeit:", "-126,230.40 Sekunde(n)"}, ""},
      {"1", "0,5", {"Reisezeit:"}, ""},     // not a number under "."
      {"0,5", "1", {"Reisezeit:"}, kDivZero},
  };
  CheckDurationRows(rows, std::size(rows), kDot);
}

TEST(ComputeTravelDuration, ReturnsCountsAndTheExactRest) {
  struct Row {
    const char* factor;
    const char* distance;
    std::int32_t years, days, hours, minutes;
    Double rest;
    std::optional<Double> seconds;
  };
  // Each rest is rest - count x unit with product and difference in Extended,
  // stored once; rounding the product to Double first gives 0.0009765625 and
  // 0.001953125 in the third and fourth rows.
  const Row rows[] = {
      {"30000", "120", 0, 1, 11, 3, 453286196496.0, 50.4},
      {"1", "1", 1, 0, 0, 0, 0.001953125, 6.5149237343389072e-09},
      {"1", "0,5", 0, 182, 15, 0, 0.0009467601776123047, std::nullopt},
      {"2", "1", 0, 182, 15, 0, 0.0018935203552246094, 3.1580520201489018e-09},
      {"-30000", "120", 0, -1, -35, -2103, 1135287656709696.0, -126230.4},
      {"30000", "-120", 0, -1, 0, 0, -1135287656709696.0, std::nullopt},
      {"1", "1,0570008340246153e-16", 0, 0, 0, 0, 0.001, 3.3356409519815208e-09},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.factor) + " / " + row.distance);
    LineBuffer memo;
    TravelFields fields;
    fields.factor = row.factor;
    fields.distance = row.distance;
    const TravelTime t = ComputeTravelDuration(fields, memo, kGerman);
    EXPECT_EQ(t.years, row.years);
    EXPECT_EQ(t.days, row.days);
    EXPECT_EQ(t.hours, row.hours);
    EXPECT_EQ(t.minutes, row.minutes);
    EXPECT_EQ(t.restKm, row.rest);
    EXPECT_EQ(t.seconds, row.seconds);
  }
}

// --------------------------------------------------------- berechne Strecke

struct DistanceRow {
  const char* factor;
  const char* days;
  const char* hours;
  const char* minutes;
  Lines afterSpeedBlock;  // from "Zurückgelegte Strecke:" on
  const char* error;
  bool memoKept = false;
};

TEST(ComputeDistance, WritesTheFourDistances) {
  const Lines zero = {"Zurückgelegte Strecke:", Col("0,00000") + " km", Col("0,00000") + " Lj.",
                      Col("0,00000") + " Parsec", Col("0,00000") + " AE"};
  const Lines oneDay = {"Zurückgelegte Strecke:", Col("777.062.051.136.000,00000") + " km",
                        Col("82,13552") + " Lj.", Col("25,18284") + " Parsec",
                        Col("5.194.265,04770") + " AE"};
  const DistanceRow rows[] = {
      {"30000", "1", "0", "0", oneDay, ""},
      {"30000", "1,5", "0", "0", oneDay, ""},  // the days count 1
      {"30000", "0", "24", "0", oneDay, ""},
      {"30000", "0", "0", "1440", oneDay, ""},
      // The Double light year: ",80078", not ",80000".
      {"1", "365", "6", "0",
       {"Zurückgelegte Strecke:", Col("9.460.730.472.580,80078") + " km", Col("1,00000") + " Lj.",
        Col("0,30660") + " Parsec", Col("63.240,17696") + " AE"},
       ""},
      {"30000", "-1", "0", "0",
       {"Zurückgelegte Strecke:", Col("-777.062.051.136.000,00000") + " km",
        Col("-82,13552") + " Lj.", Col("-25,18284") + " Parsec", Col("-5.194.265,04770") + " AE"},
       ""},
      {"1", "24856", "0", "0",
       {"Zurückgelegte Strecke:", Col("643.821.811.434.547,25000") + " km",
        Col("68,05202") + " Lj.", Col("20,86482") + " Parsec", Col("4.303.621,73419") + " AE"},
       ""},
      {"30000", "", "", "", zero, ""},
      {"0", "1", "0", "0", zero, ""},
      {"abc", "1", "0", "0", zero, ""},
      {"1", "1491309", "0", "0", {}, kIntOverflow, true},
      {"abc", "0", "35791395", "0", {}, kIntOverflow, true},
      {"2e299", "1", "0", "0", {}, kFpOverflow, true},
      {"1e400", "1", "0", "0", {}, kFpOverflow, true},  // the factor reading itself
      // km per hour fits, the distance in km does not.
      {"1e299", "2", "0", "0", {"Zurückgelegte Strecke:"}, kFpOverflow},
  };
  for (const DistanceRow& row : rows) {
    SCOPED_TRACE(std::string("factor '") + row.factor + "', " + row.days + " d " + row.hours +
                 " h " + row.minutes + " min");
    LineBuffer memo;
    memo.lines = {kPrevious};
    const TravelFields fields{row.factor, "120", row.days, row.hours, row.minutes};
    EXPECT_EQ(ErrorOf([&] { ComputeDistance(fields, memo, kGerman); }), row.error);
    ExpectMemo(memo, row.memoKept, row.afterSpeedBlock);
  }
}

TEST(ComputeDistance, InitialFieldsGiveTheWholeMemoUnderDotSettings) {
  LineBuffer memo;
  ComputeDistance(TravelFields{}, memo, kDot);
  ASSERT_EQ(memo.lines.size(), 10u);
  EXPECT_EQ(memo.lines[1], Col("32,377,585,464,000.00000") + " km/Std");
  EXPECT_EQ(Lines(memo.lines.begin() + 5, memo.lines.end()),
            (Lines{"Zurückgelegte Strecke:", Col("777,062,051,136,000.00000") + " km",
                   Col("82.13552") + " Lj.", Col("25.18284") + " Parsec",
                   Col("5,194,265.04770") + " AE"}));
}

TEST(ComputeDistance, StoresTheDistancesAsDoubles) {
  LineBuffer memo;
  const DistanceCovered year = ComputeDistance({"1", "", "365", "6", "0"}, memo, kGerman);
  EXPECT_EQ(year.km, 9460730472580.80078125);  // the same Double as LightYearKm
  EXPECT_EQ(year.lightYears, 1.0);
  EXPECT_EQ(year.parsecs, 0.30660110962620785);
  EXPECT_EQ(year.astronomicalUnits, 63240.17695575401);

  // Through the Double light minute: the Extended 299792.458 x 60 gives
  // 89937737.399999991.
  EXPECT_EQ(ComputeDistance({"1", "", "0", "0", "5"}, memo, kGerman).km, 89937737.400000006);

  // Divided by the Extended parsec; the Double constant gives ...662.
  const DistanceCovered day = ComputeDistance(TravelFields{}, memo, kGerman);
  EXPECT_EQ(day.km, 777062051136000.0);
  EXPECT_EQ(day.lightYears, 82.135523613963031);
  EXPECT_EQ(day.parsecs, 25.182842679770665);
  EXPECT_EQ(day.astronomicalUnits, 5194265.0477005346);
}

// ------------------------------------------------------- berechne ÜL-Faktor

TEST(ComputeFactor, WritesTheFactor) {
  struct Row {
    const char* distance;
    const char* days;
    const char* hours;
    const char* minutes;
    const char* factorText;  // the number of the second line; "" on error
    const char* error;
  };
  const Row rows[] = {
      {"120", "1", "0", "0", "43.830,00000", ""},
      {"1", "365", "6", "0", "1,00000", ""},
      {"1", "0", "0", "1", "525.960,00000", ""},
      {"120", "1,5", "0", "0", "43.830,00000", ""},
      {"-120", "1", "0", "0", "-43.830,00000", ""},
      {"120", "-1", "0", "0", "-43.830,00000", ""},
      {"0", "1", "0", "0", "0,00000", ""},
      {"abc", "1", "0", "0", "0,00000", ""},  // unreadable distance: 0
      {"120", "24855", "3", "14", "1,76342", ""},
      {"120", "24855", "3", "15", "", kIntOverflow},  // seconds beyond 32 bits
      {"120", "24856", "0", "0", "", kIntOverflow},
      {"120", "1491309", "0", "0", "", kIntOverflow},  // already the minutes
      {"120", "0", "0", "0", "", kDivZero},
      {"120", "", "", "", "", kDivZero},
      {"0", "0", "0", "0", "", kInvalid},
      {"abc", "0", "0", "0", "", kInvalid},
      {"2e296", "1", "0", "0", "", kFpOverflow},
      {"1e400", "1", "0", "0", "", kFpOverflow},  // the distance reading itself
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("distance '") + row.distance + "', " + row.days + " d " + row.hours +
                 " h " + row.minutes + " min");
    LineBuffer memo;
    memo.lines = {kPrevious};
    const TravelFields fields{"30000", row.distance, row.days, row.hours, row.minutes};
    EXPECT_EQ(ErrorOf([&] { ComputeFactor(fields, memo, kGerman); }), row.error);
    if (*row.error != '\0') {
      EXPECT_EQ(memo.lines, Lines{kPrevious});
    } else {
      EXPECT_EQ(memo.lines, (Lines{"ÜL-Faktor des Raumschiffs:", Col(row.factorText) + " ÜL"}));
    }
  }
}

TEST(ComputeFactor, ReturnsTheStoredFactor) {
  LineBuffer memo;
  EXPECT_EQ(ComputeFactor(TravelFields{}, memo, kGerman), 43830.00000000001);
  EXPECT_EQ(ComputeFactor({"", "1", "365", "6", "0"}, memo, kGerman), 1.0000000000000002);
  EXPECT_EQ(ComputeFactor({"", "1", "0", "0", "1"}, memo, kGerman), 525960.0);
  EXPECT_EQ(ComputeFactor({"", "120", "24855", "3", "14"}, memo, kGerman), 1.7634183234103706);

  ComputeFactor({"", "1234,5", "1", "0", "0"}, memo, kDot);  // unreadable under "."
  EXPECT_EQ(memo.lines, (Lines{"ÜL-Faktor des Raumschiffs:", Col("0.00000") + " ÜL"}));
  ComputeFactor({"", "120", "1", "0", "0"}, memo, kDot);
  EXPECT_EQ(memo.lines, (Lines{"ÜL-Faktor des Raumschiffs:", Col("43,830.00000") + " ÜL"}));
}

}  // namespace
}  // namespace orvik
