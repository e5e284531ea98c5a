// SPDX-License-Identifier: MIT
// Tests of the travel calculator: constants, speeds, duration reading and the
// three operations' memo lines, stored values and errors.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/RaisedError.h"
#include "tests/support/TravelExamples.h"
#include "text/Arithmetic.h"
#include "text/Error.h"
#include "text/LineSink.h"
#include "text/Regional.h"
#include "travel/TravelOperations.h"

namespace orvik {
namespace {

using test::ErrorRaisedBy;

using examples::Column;
using Lines = std::vector<std::string>;

const RegionalSettings kGerman = RegionalSettings::German();
// "." as decimal and "," as thousands separator.
const RegionalSettings kDot = RegionalSettings::Fallback();

// What the memo held before an operation; it must survive every failure that
// happens before the memo is emptied.
const std::string kPrevious = "vorherige Ausgabe";

constexpr const char* kIntOverflow = "Integerüberlauf";
constexpr const char* kFpOverflow = "Gleitkommaüberlauf";

// ---------------------------------------------------------------- constants

TEST(TravelConstants, KeepTheirStoragePrecision) {
  // The Double light year is not 9460730472580.8 but the Double next to it.
  EXPECT_EQ(static_cast<Extended>(LightYearKm), Extended(2421947000980685) / 256);  // ...580.80078125
  EXPECT_EQ(LightMinuteKm, fpu::ToDouble(static_cast<Extended>(LightSpeedKmPerSecond) * 60));
  // The Extended constants carry more than a Double's 53 bits.
  EXPECT_NE(LightYearsPerParsec, static_cast<Extended>(LightYearsPerParsec.ToDouble()));
  EXPECT_NE(AstronomicalUnitsPerLightYear, static_cast<Extended>(AstronomicalUnitsPerLightYear.ToDouble()));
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
  EXPECT_EQ(ErrorRaisedBy([] { ComputeSpeedPerHour(2e299); }).message, kFpOverflow);
  EXPECT_EQ(ErrorRaisedBy([] { ComputeSpeedPerHour(-2e299); }).message, kFpOverflow);
  EXPECT_EQ(ErrorRaisedBy([] { ComputeSpeedPerHour(1.6e299); }).message, "");
}

TEST(AppendSpeedBlock, WritesFiveLinesInTheThirtyCharacterColumn) {
  LineBuffer memo;
  memo.lines = {kPrevious};
  AppendSpeedBlock(ComputeSpeedPerHour(30000), memo, kGerman);
  EXPECT_EQ(memo.lines, examples::Joined({kPrevious}, examples::travel_lines::kSpeed30000));
  EXPECT_EQ(memo.lines[2], "      32.377.585.464.000,00000 km/Std");

  memo.Clear();
  AppendSpeedBlock(ComputeSpeedPerHour(1), memo, kGerman);
  EXPECT_EQ(memo.lines,
            (Lines{"Geschwindigkeit pro Std:", Column("1.079.252.848,80000") + " km/Std",
                   Column("0,00011") + " Lj/Std", Column("0,00003") + " Parsec/Std", Column("7,21426") + " AE/Std"}));

  memo.Clear();
  AppendSpeedBlock(ComputeSpeedPerHour(-30000), memo, kDot);
  EXPECT_EQ(memo.lines, (Lines{"Geschwindigkeit pro Std:", Column("-32,377,585,464,000.00000") + " km/Std",
                               Column("-3.42231") + " Lj/Std", Column("-1.04929") + " Parsec/Std",
                               Column("-216,427.71032") + " AE/Std"}));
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
      {"1491309", "0", "0", 0, kIntOverflow},     // days x 60 overflows
      {"1491308", "2", "8", 0, kIntOverflow},     // the last sum overflows
      {"0", "35791395", "0", 0, kIntOverflow},    // hours x 60
      {"-1491308", "-2", "-9", 0, kIntOverflow},  // below the range
      {"-1491308", "-2", "-8", -2147483647 - 1, ""},
      {"89478486", "0", "0", 0, kIntOverflow},  // days x 24 already
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.days) + " / " + row.hours + " / " + row.minutes);
    std::int32_t minutes = 0;
    EXPECT_EQ(ErrorRaisedBy([&] { minutes = ReadDurationMinutes(row.days, row.hours, row.minutes); }).message,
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

  EXPECT_EQ(ErrorRaisedBy([] { ComputeUnitDistances(1e296); }).message, kFpOverflow);  // per year
}

// ------------------------------------------------------ berechne Reisedauer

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

// The planner's breakdown is the duration button's: the same counts and rest,
// its lines from "Reisezeit:" on, and the same error where the button fails.
TEST(ComputeTravelTime, IsTheDurationButtonsBreakdownWithoutTheSpeedBlock) {
  const struct {
    const char* factor;
    const char* distance;
    Double factorValue, lightYears;
  } rows[] = {
      {"30000", "120", 30000, 120}, {"1", "1", 1, 1}, {"1", "0,5", 1, 0.5}, {"3", "2000000", 3, 2000000},  // years
      {"1", "2000000000", 1, 2e9},  // a year count beyond 32 bits
      {"1e296", "1", 1e296, 1},     // the km per year beyond the Double range
      {"1e300", "1", 1e300, 1},     // the km per hour as well
      {"1", "1e300", 1, 1e300},     // the distance in km
      {"0", "120", 0, 120},         // division by zero after "Reisezeit:"
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.factor) + " / " + row.distance);
    LineBuffer memo;
    TravelTime button;
    const std::string buttonError = ErrorRaisedBy([&] {
                                      button = ComputeTravelDuration({row.factor, row.distance}, memo, kGerman);
                                    }).message;
    TravelBreakdown breakdown;
    EXPECT_EQ(ErrorRaisedBy([&] { breakdown = ComputeTravelTime(row.factorValue, row.lightYears, kGerman); }).message,
              buttonError);
    if (!buttonError.empty()) continue;
    ASSERT_GT(memo.lines.size(), 5u);
    EXPECT_EQ(breakdown.lines, Lines(memo.lines.begin() + 5, memo.lines.end()));
    EXPECT_EQ(breakdown.lines.front(), "Reisezeit:");
    EXPECT_TRUE(breakdown.time == button);
  }
}

// --------------------------------------------------------- berechne Strecke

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

TEST(ComputeFactor, ReturnsTheStoredFactor) {
  LineBuffer memo;
  EXPECT_EQ(ComputeFactor(TravelFields{}, memo, kGerman), 43830.00000000001);
  EXPECT_EQ(ComputeFactor({"", "1", "365", "6", "0"}, memo, kGerman), 1.0000000000000002);
  EXPECT_EQ(ComputeFactor({"", "1", "0", "0", "1"}, memo, kGerman), 525960.0);
  EXPECT_EQ(ComputeFactor({"", "120", "24855", "3", "14"}, memo, kGerman), 1.7634183234103706);
}

TEST(ComputeDistance, KmBeyondTheDoubleRangeFailAfterTheHeading) {
  // The km per hour still fit.
  LineBuffer memo;
  EXPECT_EQ(ErrorRaisedBy([&] {
              ComputeDistance({"1e299", "120", "2", "0", "0"}, memo, kGerman);
            }).message,
            kFpOverflow);
  ASSERT_EQ(memo.lines.size(), 6u);
  EXPECT_EQ(memo.lines[0], "Geschwindigkeit pro Std:");
  EXPECT_EQ(memo.lines[5], "Zurückgelegte Strecke:");
}

// ------------------------------------------------------------ the examples

void Press(examples::TravelButton button, const TravelFields& fields, LineSink& memo, const RegionalSettings& rs) {
  switch (button) {
    case examples::TravelButton::Duration: ComputeTravelDuration(fields, memo, rs); return;
    case examples::TravelButton::Distance: ComputeDistance(fields, memo, rs); return;
    case examples::TravelButton::Factor: ComputeFactor(fields, memo, rs); return;
  }
}

// Every example through the operation of its button, from the typed texts
// and, where they are the page's initial texts, from TravelFields' defaults.
TEST(TravelExamples, EachButtonWritesItsLinesOrKeepsTheMemo) {
  for (const examples::TravelExample& e : examples::TravelExamples()) {
    SCOPED_TRACE(examples::Describe(e));
    const TravelFields typed{e.texts.factor, e.texts.distance, e.texts.days, e.texts.hours, e.texts.minutes};
    std::vector<TravelFields> inputs = {typed};
    if (examples::IsInitial(e.texts)) inputs.push_back(TravelFields{});
    for (const TravelFields& fields : inputs) {
      LineBuffer memo;
      memo.lines = {kPrevious};
      const test::RaisedError error =
          ErrorRaisedBy([&] { Press(e.button, fields, memo, examples::RegionalSettingsOf(e.settings)); });
      EXPECT_EQ(error.kind ? MessageBoxText(error.message) : "", e.error);
      EXPECT_EQ(memo.lines, e.lines.empty() ? Lines{kPrevious} : e.lines);
    }
  }
}

}  // namespace
}  // namespace orvik
