// SPDX-License-Identifier: MIT
// Moments: text and reading.
#include "text/Moment.h"

#include <utility>

#include "text/Display.h"
#include "text/Error.h"
#include "text/Reading.h"

namespace orvik {
// Writes moments in the settings' notation or in ISO form, and reads both back. TryReadMomentText
// splits a typed text into date and time, leaves the date to TryReadEarthDay and joins the two
// with MomentOf. TryReadEarthDay tries "heute", then the ISO form, then the short date format. The
// readers that raise wrap the ones that report, so both accept the same texts. A reader that fails
// leaves the caller's result untouched.
inline namespace ORVIK_ARITHMETIC {

namespace {

// v must lie in [0, 99]: 7 gives "07", while 100 would give a first character beyond '9'.
std::string TwoDigits(std::int64_t v) {
  return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

std::string_view WithoutBlanks(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

// One or two digits, [0, limit]; -1 otherwise.
int SmallNumber(std::string_view t, int limit) {
  // The limit of two characters also turns away a time with seconds: for "11:03:20" the minute
  // part is "03:20".
  if (t.empty() || t.size() > 2) return -1;
  int v = 0;
  for (const char c : t) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v <= limit ? v : -1;
}

// `count` decimal digits from `from` as a number; -1 for any other character.
int Digits(std::string_view t, std::size_t from, std::size_t count) {
  // Reads t[i] without a bounds check, so callers compare the text's length first.
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (t[i] < '0' || t[i] > '9') return -1;
    value = value * 10 + (t[i] - '0');
  }
  return value;
}

// Exactly "yyyy-mm-dd", a day of 0001..9999.
bool TryReadIsoDay(std::string_view iso, std::int32_t& day) {
  if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-') return false;
  const int y = Digits(iso, 0, 4), m = Digits(iso, 5, 2), d = Digits(iso, 8, 2);
  // A -1 from Digits fails the lower bounds here. The month is checked before DaysInMonth is asked
  // about it.
  if (y < 1 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return false;
  day = DayFromCivil(y, m, d);
  return true;
}

CalcError MomentRangeError(const RegionalSettings& rs) {
  return CalcError(ErrorKind::Input, "Der Zeitpunkt liegt nicht zwischen " + MomentText(kFirstMoment, rs) + " und " +
                                         MomentText(kLastMoment, rs));
}

}  // namespace

CalcError NoMomentError(std::string_view text) {
  return CalcError(ErrorKind::Input, QuotedMessage(text, " ist kein gültiger Zeitpunkt"));
}

std::string MomentText(Moment m, const RegionalSettings& rs) {
  // Days are floored, so the minute is not negative even before day 0: minute -1 is 29.12.1899
  // 23:59. TwoDigits relies on that.
  const std::int64_t minute = MinuteOfDay(m);
  return DateText(static_cast<TDateTime>(DayOfMoment(m)), rs) + " " + TwoDigits(minute / 60) + ":" +
         TwoDigits(minute % 60);
}

std::string IsoMomentText(Moment m) {
  const CivilDate date = CivilFromDay(static_cast<std::int32_t>(DayOfMoment(m)));
  const auto minute = static_cast<int>(MinuteOfDay(m));
  // The zeros are the padding: put writes a value's own digits and leaves the rest, so month 8
  // becomes "08" and midnight stays "00:00". A year of more than four digits would run off the
  // front, hence the need for a moment in range.
  std::string text = "0000-00-00T00:00";
  const auto put = [&text](std::size_t end, int value) {  // value's digits right-aligned before end
    for (std::size_t i = end; value > 0; value /= 10) text[--i] = static_cast<char>('0' + value % 10);
  };
  put(4, date.year);
  put(7, date.month);
  put(10, date.day);
  put(13, minute / 60);
  put(16, minute % 60);
  return text;
}

bool TryReadIsoMoment(std::string_view text, Moment& m) {
  std::int32_t day = 0;
  // The length is compared first, which makes the fixed positions below valid.
  if (text.size() != 16 || text[10] != 'T' || text[13] != ':' || !TryReadIsoDay(text.substr(0, 10), day))
    return false;
  const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return false;
  m = MomentOf(day, hour, minute);
  return true;
}

bool IsTodayWord(std::string_view text) {
  static constexpr std::string_view kToday = "heute";
  const std::string_view t = WithoutBlanks(text);
  if (t.size() != kToday.size()) return false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if ((t[i] >= 'A' && t[i] <= 'Z' ? t[i] - 'A' + 'a' : t[i]) != kToday[i]) return false;
  }
  return true;
}

std::int32_t ReadEarthDay(std::string_view text, const RegionalSettings& rs, const Clock& clock) {
  std::int32_t day = 0;
  if (!TryReadEarthDay(text, rs, clock, day)) throw CalcError::DateConversion(text);
  return day;
}

bool TryReadEarthDay(std::string_view text, const RegionalSettings& rs, const Clock& clock, std::int32_t& day) {
  // Without a known today the word falls through to the date readings, which fail on it.
  if (clock.today && IsTodayWord(text)) {
    day = *clock.today;
    return true;
  }
  // Not a valid ISO date: the short date format decides.
  return TryReadIsoDay(WithoutBlanks(text), day) || TryReadDateText(text, rs, clock.currentYear, day);
}

Moment ReadMomentText(std::string_view text, const RegionalSettings& rs, const Clock& clock) {
  Moment m;
  RaiseIf(TryReadMomentText(text, rs, clock, m));
  return m;
}

std::optional<CalcError> TryReadMomentText(std::string_view text, const RegionalSettings& rs, const Clock& clock,
                                           Moment& m) {
  const std::string_view t = WithoutBlanks(text);
  // The time, if any, follows the last blank or an ISO "T" (a short date
  // format may hold blanks itself, never a colon).
  int hour = 0, minute = 0;
  std::string_view date = t;
  if (const std::size_t colon = t.find(':'); colon != std::string_view::npos) {
    // Searches backwards from the first colon. In "15.08.2271 11:03" the colon is at 13 and the
    // split at 10, so the hour is "11" and the minute "03". A bare "11:03" has no split and is no
    // moment.
    const std::size_t split = t.find_last_of(" T", colon);
    if (split == std::string_view::npos) return NoMomentError(text);
    hour = SmallNumber(t.substr(split + 1, colon - split - 1), 23);
    minute = SmallNumber(t.substr(colon + 1), 59);
    if (hour < 0 || minute < 0) return NoMomentError(text);
    date = WithoutBlanks(t.substr(0, split));
    // "T" belongs to the ISO form alone: "15.08.2271T11:03" and "heuteT11:03" are refused here.
    if (t[split] == 'T' && (date.size() != 10 || date[4] != '-')) return NoMomentError(text);
  }
  const bool digitFirst = !date.empty() && date.front() >= '0' && date.front() <= '9';
  // Decides which error the user sees: "abc" is no moment, whereas "31.02.2271" starts like a date
  // and gets the conversion error, which quotes the date part only.
  if (!digitFirst && !(clock.today && IsTodayWord(date))) return NoMomentError(text);
  std::int32_t day = 0;
  if (!TryReadEarthDay(date, rs, clock, day)) return CalcError::DateConversion(date);
  const Moment read = MomentOf(day, hour, minute);
  // Both date readings keep to the years 1 to 9999; clock.today is the one day that arrives
  // unchecked.
  if (!InMomentRange(read)) return MomentRangeError(rs);
  m = read;
  return std::nullopt;
}

void CheckMomentRange(Moment m, const RegionalSettings& rs) { RaiseIf(MomentRangeProblem(m, rs)); }

std::optional<CalcError> MomentRangeProblem(Moment m, const RegionalSettings& rs) {
  if (!InMomentRange(m)) return MomentRangeError(rs);
  return std::nullopt;
}

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
