// SPDX-License-Identifier: MIT
// Fuzz targets of the journey planner's readings, one per definition of
// ORVIK_FUZZ_PLANNER: 1 the moment text, 2 the Kridan date and hour, 3 the
// J'ebeem departure, 4 the journey. Input: a settings byte (German or the
// fallback), then field texts cut at 0xFF; the journey takes a departure
// moment (4 bytes) before its two texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "jebeem/JebeemCalendar.h"
#include "kridan/KridanOperations.h"
#include "planner/Planner.h"
#include "tests/fuzz/FuzzSupport.h"
#include "text/Display.h"
#include "text/Moment.h"
#include "text/Reading.h"

using namespace orvik;
using orvik::fuzz::Check;

namespace {

// Zero point of the half-hour grid in CheckKridanDate: midnight starting 16 June 2271 on the Earth
// calendar.
const Moment kKridanReference = MomentOf(DayFromCivil(2271, 6, 16), 0, 0);

// The rfind from position 0 can match only at the start, so this tests a prefix: the message must
// open with the quoted text and a blank, while the wording after it stays open.
bool Quotes(const CalcError& e, std::string_view text) {
  return e.message().rfind(QuotedMessage(text, " "), 0) == 0;
}

bool IsRangeMessage(const CalcError& e) { return e.message().rfind("Der Zeitpunkt liegt nicht zwischen ", 0) == 0; }

// Each build calls just one of the four checks, chosen by ORVIK_FUZZ_PLANNER, so the attribute
// keeps the other three from raising unused warnings.
[[maybe_unused]] void CheckMomentText(std::string_view text, const RegionalSettings& rs) {
  Moment m;
  try {
    m = ReadMomentText(text, rs, 2026);
  } catch (const CalcError& e) {
    // An Input error must quote the text or name the range; a date conversion error passes with
    // whatever message it carries.
    const bool known = (e.kind() == ErrorKind::Input && (Quotes(e, text) || IsRangeMessage(e))) ||
                       e.kind() == ErrorKind::DateConversion;
    Check(known, "a moment's reading raised " + e.message());
    return;
  }
  Check(InMomentRange(m), "a moment outside the range was read");
  const std::string written = MomentText(m, rs);
  // Both readings get the same current year, 2026, so the outcome does not hang on the clock. This
  // one stands outside the try: an error here is not accepted as a refusal of the input.
  Check(ReadMomentText(written, rs, 2026) == m, "a moment's text reads back as another: " + written);
  const CalendarTexts texts = TextsOfMoment(m, rs);
  Check(texts.earth == written && !texts.jebeem.empty() && !texts.kridan.empty(), "the three texts of a moment");
}

// The fields are day, month, year and hour, in that order.
[[maybe_unused]] void CheckKridanDate(const std::array<std::string, 4>& f, const RegionalSettings& rs) {
  Moment m;
  try {
    m = KridanMomentOfTexts(f[0], f[1], f[2], f[3], rs);
  } catch (const CalcError& e) {
    // An integer conversion error must quote the day or the year; trouble with the month or the
    // hour has to arrive as an Input error.
    const bool known = e.kind() == ErrorKind::Input ||
                       (e.kind() == ErrorKind::IntegerConversion && (Quotes(e, f[0]) || Quotes(e, f[2])));
    Check(known, "a Kridan date raised " + e.message());
    return;
  }
  Check(InMomentRange(m), "a Kridan date gave a moment outside the range");
  // Before the reference the difference is negative and so is a nonzero remainder; comparing with
  // 0 holds on both sides, so -30 passes and -29 does not.
  Check((m.minutes - kKridanReference.minutes) % 30 == 0, "a Kridan hour that does not begin on a half hour");
  const orvik::KridanDate k = KridanDateOfMoment(m);
  Check(ReadIntegerField(f[0]) == k.day, "the Kridan day");
  Check(ReadIntegerField(f[2]) == k.year, "the Kridan year");
  // Rebuilds the moment from the calendar's own numbers, with the month as a number and the hour
  // as a decimal in the settings' notation, whatever form the input used.
  Check(KridanMomentOfTexts(IntegerText(k.day), IntegerText(k.month), IntegerText(k.year),
                            FixedPointText(k.hours, rs), rs) == m,
        "the Kridan date of the moment gives another moment");
  // The minute before must belong to another Kridan hour, which proves m is the first minute of
  // its own. The first moment is left out because the minute before it lies outside the range.
  if (m > kFirstMoment) Check(KridanDateOfMoment(Moment{m.minutes - 1}) != k, "the hour began earlier");
}

// The fields are day, first name, second name and year, so conversion errors may quote only f[0]
// or f[3].
[[maybe_unused]] void CheckJebeemDeparture(const std::array<std::string, 4>& f, const RegionalSettings& rs) {
  Moment m;
  try {
    m = JebeemMomentOfTexts(f[0], f[1], f[2], f[3], rs);
  } catch (const CalcError& e) {
    const bool known = e.kind() == ErrorKind::Input || e.kind() == ErrorKind::IntegerOverflow ||
                       (e.kind() == ErrorKind::IntegerConversion && (Quotes(e, f[0]) || Quotes(e, f[3])));
    Check(known, "a J'ebeem departure raised " + e.message());
    return;
  }
  Check(InMomentRange(m) && MinuteOfDay(m) == 0, "a J'ebeem departure is midnight within the range");
  const JebeemConversion c =
      EarthDayToJebeem(static_cast<std::int32_t>(DayOfMoment(m)), kJebeemEpochDay, DefaultJebeemNames());
  Check(c.date.day == ReadIntegerField(f[0]) && c.date.year == ReadIntegerField(f[3]), "day and year");
  // The converted date holds its names as indexes into kJebeemNames; both sides are lowered so
  // that the case of the typed names does not count.
  Check(LowerCaseAscii(kJebeemNames[static_cast<std::size_t>(c.date.firstName)]) == LowerCaseAscii(f[1]) &&
            LowerCaseAscii(kJebeemNames[static_cast<std::size_t>(c.date.secondName)]) == LowerCaseAscii(f[2]),
        "the names");
}

[[maybe_unused]] void CheckJourney(Moment departure, const std::array<std::string, 2>& f,
                                   const RegionalSettings& rs) {
  orvik::Journey j;
  try {
    j = PlanJourney(departure, {f[0], f[1]}, rs);
  } catch (const CalcError& e) {
    const bool conversion = e.kind() == ErrorKind::DecimalConversion && (Quotes(e, f[0]) || Quotes(e, f[1]));
    // Arithmetic failures of the calculation are accepted by kind alone, whereas a decimal
    // conversion error must quote one of the two fields.
    const bool breakdown = e.kind() == ErrorKind::RangeError || e.kind() == ErrorKind::InvalidOperation ||
                           e.kind() == ErrorKind::Overflow;
    Check(conversion || breakdown || e.kind() == ErrorKind::Input, "a journey raised " + e.message());
    return;
  }
  // Arrival may equal departure, but may not precede it or pass the last moment.
  Check(j.departure == departure && j.arrival >= departure && j.arrival <= kLastMoment, "the arrival");
  Check(!j.travelTime.empty() && j.travelTime.front() == "Reisezeit:", "the travel time's first line");
  Check(j.departureTexts == TextsOfMoment(departure, rs) && j.arrivalTexts == TextsOfMoment(j.arrival, rs),
        "the calendars' texts");
  Check(JourneyLines(j).size() == j.travelTime.size() + 2, "the journey's lines");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CheckUnderSettings(data, size, "the planner", [](fuzz::ByteReader& in, const RegionalSettings& rs) {
#if ORVIK_FUZZ_PLANNER == 1
    CheckMomentText(in.Rest(), rs);
#elif ORVIK_FUZZ_PLANNER == 2
    CheckKridanDate(fuzz::SplitFields<4>(in.Rest()), rs);
#elif ORVIK_FUZZ_PLANNER == 3
    CheckJebeemDeparture(fuzz::SplitFields<4>(in.Rest()), rs);
#else
    // The + 1 counts both ends: remainder 0 gives kFirstMoment and remainder span - 1 gives
    // kLastMoment, so the departure can reach either limit.
    const std::int64_t span = kLastMoment.minutes - kFirstMoment.minutes + 1;
    // The four bytes must be taken before Rest() hands over what remains as the two texts.
    const Moment departure{kFirstMoment.minutes + static_cast<std::int64_t>(in.Take(4)) % span};
    CheckJourney(departure, fuzz::SplitFields<2>(in.Rest()), rs);
#endif
  });
  return 0;
}
