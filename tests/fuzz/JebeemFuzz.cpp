// SPDX-License-Identifier: MIT
// Fuzz target: the J'ebeem page's two conversions. Input: a selector byte,
// then
//   0: Earth to J'ebeem for a calendar value: a day in 01.01.0001..31.12.9999
//      (4 bytes) and a time of day in milliseconds (4 bytes);
//   1: the Earth-to-J'ebeem core for any 32-bit day (4 bytes);
//   2: J'ebeem to Earth: the two name list indices in [-1, 9] (2 bytes; -1 is
//      no selection), then the day list's text and the year field's text, cut
//      at 0xFF.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "jebeem/JebeemCalendar.h"
#include "jebeem/JebeemOperations.h"
#include "tests/fuzz/FuzzSupport.h"
#include "text/Arithmetic.h"
#include "text/Dates.h"
#include "text/Display.h"
#include "text/Reading.h"

using namespace orvik;
using orvik::fuzz::Check;
using orvik::fuzz::Fail;

namespace {

const JebeemNames& Names() {
  static const JebeemNames names = DefaultJebeemNames();
  return names;
}

bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; }

// The forward conversion's result must describe `day`: fields in range, the
// text of the date, the step count, and the way back to the same day.
void CheckForward(std::int32_t day, std::int32_t epoch, const JebeemConversion& r) {
  const JebeemDate& d = r.date;
  Check(InRange(d.day, 1, 15) && InRange(d.firstName, 0, 9) && InRange(d.secondName, 0, 9),
        "J'ebeem date out of range");
  if (day == epoch) {
    Check(!r.steps && r.text == kJebeemEpochText, "the epoch day's text or step count");
  } else {
    const std::int64_t distance = static_cast<std::int64_t>(day) - epoch;
    Check(r.steps && *r.steps == (distance < 0 ? -distance : distance), "step count");
    Check(r.text == JebeemDateText(d, Names()), "text of the date");
  }
  // The way back, in 64 bits (the page's 32-bit way back is checked by the
  // reverse conversion, whose years are limited).
  const std::int64_t back = std::int64_t{epoch} + (std::int64_t{d.year} - kJebeemEpochYear) * kJebeemDaysPerYear +
                            d.firstName * kJebeemDaysPerFirstName + d.secondName * kJebeemDaysPerPeriod + d.day - 1;
  Check(back == day, "the way back gives another day");
}

// The page's forward button: its fields describe the same date as the core's
// conversion of the calendar value's day.
void ForwardOnThePage(TDateTime value, std::int32_t day) {
  JebeemForward shown;
  try {
    shown = ConvertEarthToJebeem(value, Names());
  } catch (const CalcError& e) {
    Fail("the page's forward conversion raised " + e.message());
  }
  const JebeemConversion core = EarthDayToJebeem(day, kJebeemEpochDay, Names());
  Check(shown.jebeemText == core.text, "the page's J'ebeem text");
  Check(shown.travelDays == (core.steps ? std::optional(IntegerText(*core.steps)) : std::nullopt),
        "the page's day count");
  const JebeemDate shownDate{
      .day = shown.dayIndex + 1, .firstName = shown.firstName, .secondName = shown.secondName, .year = shown.year};
  Check(shownDate == core.date, "the page's list choices");
}

void Forward(std::int32_t day, bool anyDay) {
  const std::int32_t epoch = kJebeemEpochDay;
  JebeemConversion result;
  try {
    result = EarthDayToJebeem(day, epoch, Names());
  } catch (const CalcError& e) {
    // Only a step count beyond 32 bits can fail, and no calendar day has one.
    Check(anyDay && e.kind() == ErrorKind::IntegerOverflow && e.message() == "Integerüberlauf",
          "Earth to J'ebeem raised " + e.message());
    const std::int64_t distance = static_cast<std::int64_t>(day) - epoch;
    Check(distance < -2147483647 || distance > 2147483647, "overflow with a 32-bit step count");
    return;
  }
  CheckForward(day, epoch, result);
}

// The page's reverse handler on its inputs; the error it ends with, if any.
void Reverse(std::int32_t firstName, std::int32_t secondName, const std::string& tagText,
             const std::string& yearText) {
  const RegionalSettings& rs = RegionalSettings::German();
  std::string written;
  std::int32_t earthDay = 0;
  try {
    written = ConvertJebeemToEarth(JebeemBackFields{tagText, firstName, secondName, yearText}, rs);
    // The button's steps, checked one by one.
    const std::int32_t day = ReadIntegerField(tagText);
    const std::int32_t epoch = kJebeemEpochDay;
    const std::int32_t year = JebeemYearOfFieldText(yearText);
    Check(InRange(year, 0, 1000), "year field outside its limits");
    const JebeemDate chosen{.day = day, .firstName = firstName, .secondName = secondName, .year = year};
    earthDay = JebeemToEarthDay(chosen, epoch);
    Check(written == DateText(earthDay, rs), "the page's Earth date text");
    // A day of the list gives a calendar day whose J'ebeem date is the one chosen.
    if (InRange(day, 1, 15)) {
      Check(InRange(earthDay, kFirstDay, kLastDay), "a listed J'ebeem date outside the calendar");
      Check(EarthDayToJebeem(earthDay, epoch, Names()).date == chosen,
            "J'ebeem to Earth and back gives another date");
    }
  } catch (const CalcError& e) {
    if (e.kind() == ErrorKind::JebeemNameMissing) {
      Check(firstName < 0 || secondName < 0, "the missing-name message with both names chosen");
      Check(e.message() == "Bitte beide j'ebeemschen Monatsnamen auswählen", "the missing-name message");
      return;
    }
    Check(firstName >= 0 && secondName >= 0, "a missing name not reported first");
    fuzz::CheckOneOfTheEight(e, std::array<std::string, 1>{tagText});
    return;
  } catch (...) {
    Fail("J'ebeem to Earth raised a foreign exception");
  }
  // A calendar day reads back from its text; before the first calendar day the
  // text is 00.00.0000, after the last it has a longer year (or is 00.00.0000
  // as well, where the day is too large for a date at all).
  if (earthDay < kFirstDay) {
    Check(written == "00.00.0000", "date text before the calendar: " + written);
  } else if (earthDay > kLastDay) {
    static const std::regex form(R"([0-9]{2}\.[0-9]{2}\.[0-9]{4,})");
    Check(std::regex_match(written, form), "date text after the calendar: " + written);
  } else {
    Check(ReadDateText(written, rs, 2026) == earthDay, "date text does not read back: " + written);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ByteReader in(data, size);
  switch (in.Take(1) % 3) {
    case 0: {
      const std::int32_t day = kFirstDay + static_cast<std::int32_t>(in.Take(4) % (kLastDay - kFirstDay + 1));
      const std::int32_t ms = static_cast<std::int32_t>(in.Take(4) % 86400000);
      const TDateTime value =
          ComposeDateTime(day, TimeOfDay(ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000));
      // As the page: the whole day of the calendar's value.
      std::int32_t whole = 0;
      try {
        whole = NarrowToInt32(TruncToInteger(value));
      } catch (const CalcError& e) {
        Fail("a calendar value's day: " + e.message());
      }
      Check(whole == day, "the calendar value's day");
      Forward(whole, false);
      ForwardOnThePage(value, day);
      break;
    }
    case 1: Forward(static_cast<std::int32_t>(in.Take(4)), true); break;
    default: {
      const std::int32_t firstName = static_cast<std::int32_t>(in.Take(1) % 11) - 1;
      const std::int32_t secondName = static_cast<std::int32_t>(in.Take(1) % 11) - 1;
      const auto texts = fuzz::SplitFields<2>(in.Rest());
      Reverse(firstName, secondName, texts[0], texts[1]);
      break;
    }
  }
  return 0;
}
