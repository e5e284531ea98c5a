// SPDX-License-Identifier: MIT
// The calendar sheet.
#include "sheet/Sheet.h"

#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "jebeem/JebeemCalendar.h"
#include "kridan/KridanCalendar.h"
#include "kridan/KridanOperations.h"
#include "planner/MomentJson.h"
#include "text/Arithmetic.h"
#include "text/Dates.h"
#include "text/Display.h"
#include "text/Json.h"
#include "text/Reading.h"

namespace orvik {

namespace {

// Computes calendar sheets: from a SheetId come its title, length, range check, neighbours and
// rows. CheckFields guards the month and name indexes before they reach a table, and SheetInRange
// decides whether the days can be computed; FirstMoment and Holding rely on their callers for the
// range. MakeSheet turns the moments of SheetMoments into rows, which SheetText and
// WriteSheetRowJson write out. ViewOfRow joins these steps for the window and reports an
// unreadable year or a sheet out of range in its title instead of raising.
constexpr std::int64_t kMinutesPerHalfHour = 30;

// The fields of a sheet within their ranges; RangeError otherwise.
void CheckFields(const SheetId& s) {
  // Stays false for a calendar the switch does not list. Fields a calendar does not use must be 0,
  // so that two ids of one sheet compare equal; the year is not checked.
  bool valid = false;
  switch (s.calendar) {
    case Calendar::Earth: valid = s.month >= 1 && s.month <= 12 && s.firstName == 0 && s.secondName == 0; break;
    case Calendar::Jebeem:
      valid = s.month == 0 && s.firstName >= 0 && s.firstName <= 9 && s.secondName >= 0 && s.secondName <= 9;
      break;
    case Calendar::Kridan: valid = s.month >= 1 && s.month <= 17 && s.firstName == 0 && s.secondName == 0; break;
  }
  if (!valid) Raise(ErrorKind::RangeError);
}

const KridanPreparedRules& Kridan() { return KridanPagePreparedRules(); }

// A Kridan day's length in minutes: 18,5 hours.
std::int64_t KridanDayMinutes() {
  // Dividing by half the scale counts half hours in whole numbers: 18,5 hours give 37, and 37 * 30
  // is 1110 minutes. Dividing by the full scale would cut 18,5 to 18.
  return Kridan().Rules().dayLength.units / (Currency::kScale / 2) * kMinutesPerHalfHour;
}

// The moment at which hour 0 of day 1 of a Kridan month begins; none where
// its count leaves 64 bits.
std::optional<Moment> KridanMonthStart(const SheetId& s) {
  return MomentOfKridanDate(KridanDate{1, s.month, s.year, Currency{}});
}

// The first Earth day of a J'ebeem period; none where it leaves 32 bits, far
// outside the range.
std::optional<std::int32_t> JebeemPeriodStart(const SheetId& s) {
  return TryJebeemToEarthDay(JebeemDate{1, s.firstName, s.secondName, s.year}, kJebeemEpochDay);
}

// The position of a sheet among the sheets of its calendar.
std::int64_t Ordinal(const SheetId& s) {
  // Numbers a calendar's sheets without gaps, so that their order is a plain comparison:
  // Deihu'lagga 524 (1, 6) gives 52416. The year is widened before multiplying, since any 32-bit
  // year may come in.
  switch (s.calendar) {
    case Calendar::Jebeem: return std::int64_t{s.year} * 100 + s.firstName * 10 + s.secondName;
    case Calendar::Kridan: return std::int64_t{s.year} * 17 + (s.month - 1);
    case Calendar::Earth: break;
  }
  return std::int64_t{s.year} * 12 + (s.month - 1);
}

// The sheet `steps` (+1 or -1) sheets on.
SheetId Step(const SheetId& sheet, std::int32_t steps) {
  CheckFields(sheet);
  SheetId s = sheet;
  // Moves one field and wraps it at its ends; true means that it wrapped and the next larger field
  // must move too. Wrapping to the exact end is right only for steps of +1 or -1.
  const auto advance = [steps](std::int32_t& field, std::int32_t first, std::int32_t last) {
    field += steps;
    if (field > last) {
      field = first;
      return true;
    }
    if (field < first) {
      field = last;
      return true;
    }
    return false;
  };
  bool carry = false;
  switch (s.calendar) {
    case Calendar::Earth: carry = advance(s.month, 1, 12); break;
    // && moves the first name only when the second has wrapped: 1, 6 becomes 1, 7, while 9, 9
    // becomes 0, 0 and carries into the year.
    case Calendar::Jebeem: carry = advance(s.secondName, 0, 9) && advance(s.firstName, 0, 9); break;
    case Calendar::Kridan: carry = advance(s.month, 1, Kridan().Rules().monthsPerYear); break;
  }
  if (carry) s.year = CheckedAdd(s.year, steps);
  return s;
}

// The first row's moment of a sheet in range.
Moment FirstMoment(const SheetId& s) {
  // The optionals are dereferenced without a test, so the sheet must have passed SheetInRange
  // first.
  switch (s.calendar) {
    case Calendar::Jebeem: return MomentOf(*JebeemPeriodStart(s), 0, 0);
    case Calendar::Kridan: return *KridanMonthStart(s);
    case Calendar::Earth: break;
  }
  return MomentOf(DayFromCivil(s.year, s.month, 1), 0, 0);
}

// The sheet holding a moment in range.
SheetId Holding(Calendar calendar, Moment m) {
  const auto day = static_cast<std::int32_t>(DayOfMoment(m));
  switch (calendar) {
    case Calendar::Jebeem: {
      const JebeemDate jb = JebeemDateOfOffset(day - kJebeemEpochDay);
      return JebeemSheet(jb.firstName, jb.secondName, jb.year);
    }
    case Calendar::Kridan: {
      // Takes the whole moment, not its day: at 00:00 of the same Earth day an earlier Kridan day
      // may still be in progress.
      const KridanDate kr = KridanDateOfMoment(m);
      return KridanSheet(kr.month, kr.year);
    }
    case Calendar::Earth: break;
  }
  const CivilDate date = CivilFromDay(day);
  return EarthSheet(date.month, date.year);
}

}  // namespace

std::int32_t EarthMonthOfText(std::string_view text) {
  std::int32_t number = 0;
  if (TryReadIntegerField(text, number) && number >= 1 && number <= 12) return number;
  // The one letter beyond ASCII in the names: "Ä" of "MÄRZ".
  const auto lower = [](std::string_view t) {
    std::string lowered = LowerCaseAscii(t);
    // In UTF-8 "Ä" is C3 84 and "ä" is C3 A4, so changing the second byte lowers the letter in
    // place.
    for (std::size_t at = 0; (at = lowered.find("\xC3\x84", at)) != std::string::npos; at += 2) {
      lowered[at + 1] = '\xA4';
    }
    return lowered;
  };
  const std::string wanted = lower(text);
  for (std::size_t i = 0; i < kGermanMonthNames.size(); ++i) {
    if (wanted == lower(kGermanMonthNames[i])) return static_cast<std::int32_t>(i + 1);
  }
  throw CalcError(ErrorKind::Input, QuotedMessage(text, " ist kein Monat: 1 bis 12 oder sein Name"));
}

// Day 2, 01.01.1900, gives 7 mod 7 = 0, Montag. Earlier dates have negative numbers, hence
// FloorMod: day -6 gives 6, Sonntag, where % would give -1, an index outside the table.
std::string_view GermanWeekday(std::int64_t day) {
  // Day 0, 30.12.1899, was a Saturday.
  return kGermanWeekdays[static_cast<std::size_t>(FloorMod<std::int64_t>(day + 5, 7))];
}

std::string SheetTitle(const SheetId& s) {
  // Has to come first, because the table lookups below do not check their indexes.
  CheckFields(s);
  switch (s.calendar) {
    case Calendar::Jebeem:
      return JebeemNameItem(kJebeemNames[static_cast<std::size_t>(s.firstName)], JebeemNamePosition::First) + "'" +
             JebeemNameItem(kJebeemNames[static_cast<std::size_t>(s.secondName)], JebeemNamePosition::Second) + " " +
             IntegerText(s.year);
    case Calendar::Kridan:
      return TrimBlanks(kKridanMonthNames[static_cast<std::size_t>(s.month - 1)]) + " " + IntegerText(s.year);
    case Calendar::Earth: break;
  }
  return std::string(kGermanMonthNames[static_cast<std::size_t>(s.month - 1)]) + " " + IntegerText(s.year);
}

std::int32_t SheetLength(const SheetId& s) {
  CheckFields(s);
  switch (s.calendar) {
    case Calendar::Jebeem: return kJebeemDaysPerPeriod;
    case Calendar::Kridan: return Kridan().Rules().MonthLength(s.month, s.year);
    case Calendar::Earth: break;
  }
  // A year outside 1..9999 is out of range; its month has the Gregorian
  // length all the same.
  const std::int32_t year = static_cast<std::int32_t>(FloorMod<std::int64_t>(s.year, 400));
  // The leap rule repeats every 400 years, so the remainder can stand for the year: 2271 becomes
  // 271. 10000 becomes 0 and is replaced by 400, a leap year as well.
  return DaysInMonth(year == 0 ? 400 : year, s.month);
}

bool SheetInRange(const SheetId& s) {
  CheckFields(s);
  switch (s.calendar) {
    case Calendar::Jebeem: {
      const std::optional<std::int32_t> first = JebeemPeriodStart(s);
      return first && *first >= kFirstDay && *first <= kLastDay - (kJebeemDaysPerPeriod - 1);
    }
    case Calendar::Kridan: {
      const std::optional<Moment> first = KridanMonthStart(s);
      if (!first || *first < kFirstMoment) return false;
      // The last day ends 18,5 hours after its hour 0; its last minute must lie in range.
      const std::int64_t days = SheetLength(s);
      // The length is taken from the limit, not added to the start, because a start near the end
      // of 64 bits would overflow. A month of 11 days lasts 12210 minutes, so its last minute is
      // 12209 after its first.
      return first->minutes <= kLastMoment.minutes - (days * KridanDayMinutes() - 1);
    }
    case Calendar::Earth: break;
  }
  return s.year >= 1 && s.year <= 9999;
}

CalcError SheetRangeError(const RegionalSettings& rs) {
  return CalcError(ErrorKind::Input, "Das Blatt liegt nicht ganz zwischen " + DateText(kFirstDay, rs) + " und " +
                                         DateText(kLastDay, rs));
}

void CheckSheetRange(const SheetId& sheet, const RegionalSettings& rs) {
  if (!SheetInRange(sheet)) throw SheetRangeError(rs);
}

std::vector<Moment> SheetMoments(const SheetId& sheet, const RegionalSettings& rs) {
  CheckSheetRange(sheet, rs);
  const std::int32_t length = SheetLength(sheet);
  // Earth days follow each other by a day, Kridan days by 18,5 hours.
  const std::int64_t step = SheetDayMinutes(sheet.calendar);
  const Moment first = FirstMoment(sheet);
  std::vector<Moment> moments;
  moments.reserve(static_cast<std::size_t>(length));
  // On a Kridan sheet each row is 1110 minutes after the one before, so the time of day shifts
  // from row to row and two rows can fall on one Earth day.
  for (std::int32_t n = 0; n < length; ++n) moments.push_back(Moment{first.minutes + n * step});
  return moments;
}

std::int64_t SheetDayMinutes(Calendar calendar) {
  return calendar == Calendar::Kridan ? KridanDayMinutes() : kMinutesPerDay;
}

Sheet MakeSheet(const SheetId& id, const RegionalSettings& rs) {
  // The title is made first, so fields outside their ranges raise RangeError before the range of
  // the days is looked at.
  Sheet sheet{.id = id, .title = SheetTitle(id), .rows = {}};
  const std::vector<Moment> moments = SheetMoments(id, rs);
  sheet.rows.reserve(moments.size());
  for (const Moment m : moments) {
    MomentCalendars c = CalendarsOfMoment(m, rs);
    const std::int64_t day = DayOfMoment(m);
    // Kridan rows can begin at any time of day and keep the text with the time; the others begin
    // at 00:00 and show the date alone.
    sheet.rows.push_back({.earth = id.calendar == Calendar::Kridan ? std::move(c.texts.earth)
                                                                   : DateText(static_cast<TDateTime>(day), rs),
                          .weekday = std::string(GermanWeekday(day)),
                          .jebeem = std::move(c.texts.jebeem),
                          .kridan = std::move(c.texts.kridan),
                          .values = std::move(c.values)});
  }
  return sheet;
}

std::string SheetText(const Sheet& sheet, std::span<const SheetRowEntries> entries) {
  std::string text = sheet.title + '\n';
  for (std::size_t i = 0; i < sheet.rows.size(); ++i) {
    const SheetRow& row = sheet.rows[i];
    text += row.earth + '\t' + row.weekday + '\t' + row.jebeem + '\t' + row.kridan;
    // When not empty, `entries` must have an element for every row, as entries[i] is not checked.
    if (!entries.empty()) {
      text += '\t';
      std::string_view between;
      for (const std::string& title : entries[i].titles) {
        text.append(between).append(title);
        between = "; ";
      }
    }
    text += '\n';
  }
  return text;
}

void WriteSheetRowJson(const std::string& title, const SheetRow& row, std::string& line,
                       const SheetRowEntries* entries) {
  line.clear();
  JsonWriter json(line);
  json.Text("blatt", title);
  if (entries) json.Texts("eintraege", entries->titles);
  // The calendars are written in two calls so that "jetzt" can stand between J'ebeem and Kridan,
  // which keeps the keys in alphabetical order.
  WriteEarthJebeemMembers(json, row.earth, row.jebeem, row.values);
  if (entries) json.Boolean("jetzt", entries->holdsNow);
  WriteKridanMembers(json, row.kridan, row.values);
  json.Text("wochentag", row.weekday).Text("zeitpunkt", IsoMomentText(row.moment())).End();
}

SheetId ReadSheetId(Calendar calendar, std::string_view month, std::optional<std::string_view> secondName,
                    std::string_view year) {
  switch (calendar) {
    case Calendar::Earth: {
      // Read before the call, because function arguments have no fixed order of evaluation and the
      // year's error could otherwise come first.
      const std::int32_t m = EarthMonthOfText(month);
      return EarthSheet(m, ReadIntegerField(year));
    }
    case Calendar::Kridan: {
      const std::int32_t m = KridanMonthOfText(month);
      return KridanSheet(m, ReadIntegerField(year));
    }
    case Calendar::Jebeem: break;
  }
  const std::array<std::string_view, 2> names =
      secondName ? std::array<std::string_view, 2>{month, *secondName} : JebeemNamePairTexts(month);
  const std::int32_t first = JebeemNameIndex(names[0], JebeemNamePosition::First);
  const std::int32_t second = JebeemNameIndex(names[1], JebeemNamePosition::Second);
  return JebeemSheet(first, second, ReadIntegerField(year));
}

std::vector<SheetId> SheetsFrom(const SheetId& first, std::int32_t count, const RegionalSettings& rs) {
  std::vector<SheetId> sheets{first};
  for (std::int32_t n = 1;; ++n) {
    // Checking before the count is tested covers `first` and the last sheet too; a count below 1
    // still gives one sheet. Stepping only from a sheet in range keeps the year from overflowing.
    CheckSheetRange(sheets.back(), rs);
    if (n >= count) return sheets;
    sheets.push_back(NextSheet(sheets.back()));
  }
}

std::int32_t ReadSheetCount(std::string_view text) {
  const std::int32_t count = ReadIntegerField(text);
  if (count < 1 || count > kMostSheets) {
    throw CalcError(ErrorKind::Input,
                    QuotedMessage(text, " ist keine Zahl von Monaten: 1 bis " + IntegerText(kMostSheets)));
  }
  return count;
}

SheetId PreviousSheet(const SheetId& sheet) { return Step(sheet, -1); }
SheetId NextSheet(const SheetId& sheet) { return Step(sheet, 1); }

SheetId FirstSheetInRange(Calendar calendar) {
  if (calendar == Calendar::Earth) return EarthSheet(1, 1);
  // This sheet may have begun before the first moment; then the next one is the first that lies
  // wholly in range.
  const SheetId s = Holding(calendar, kFirstMoment);
  return SheetInRange(s) ? s : NextSheet(s);
}

SheetId LastSheetInRange(Calendar calendar) {
  if (calendar == Calendar::Earth) return EarthSheet(12, 9999);
  const SheetId s = Holding(calendar, kLastMoment);
  return SheetInRange(s) ? s : PreviousSheet(s);
}

bool HasSheetBefore(const SheetId& sheet) {
  CheckFields(sheet);
  // Works for sheets out of range too: Earth Januar of year 0 has ordinal 0, below the 12 of
  // Januar 1, so nothing lies before it.
  return Ordinal(FirstSheetInRange(sheet.calendar)) < Ordinal(sheet);
}

bool HasSheetAfter(const SheetId& sheet) {
  CheckFields(sheet);
  return Ordinal(sheet) < Ordinal(LastSheetInRange(sheet.calendar));
}

SheetId SheetHolding(Calendar calendar, Moment m, const RegionalSettings& rs) {
  CheckMomentRange(m, rs);
  return Holding(calendar, m);
}

SheetId SwitchedSheet(const SheetId& sheet, Calendar calendar, const RegionalSettings& rs) {
  CheckSheetRange(sheet, rs);
  if (sheet.calendar == calendar) return sheet;
  // Goes back to 00:00 because a Kridan sheet's first row can begin later in the day. That moment
  // is still in range, as the range itself begins at 00:00.
  return Holding(calendar, MomentOf(static_cast<std::int32_t>(DayOfMoment(FirstMoment(sheet))), 0, 0));
}

SheetId SteppedSheet(const SheetId& choice, bool forward) {
  if (SheetInRange(choice)) return forward ? NextSheet(choice) : PreviousSheet(choice);
  // The direction alone picks the end, not the side of the range on which the choice lies.
  return forward ? FirstSheetInRange(choice.calendar) : LastSheetInRange(choice.calendar);
}

std::optional<std::size_t> TodayRow(const Sheet& sheet, Moment now, const RegionalSettings& rs) {
  // The range test comes first, because SheetHolding raises for a moment out of range.
  if (!InMomentRange(now) || SheetHolding(sheet.id.calendar, now, rs) != sheet.id) return std::nullopt;
  std::optional<std::size_t> today;
  for (std::size_t i = 0; i < sheet.rows.size(); ++i) {
    const Moment m = sheet.rows[i].moment();
    // A Kridan day lasts from its row's moment to the next row's.
    const bool holds = sheet.id.calendar == Calendar::Kridan ? m <= now : DayOfMoment(m) == DayOfMoment(now);
    // Later rows replace earlier ones. With Kridan rows at minutes 0, 1110 and 2220 and now at
    // 1500, rows 0 and 1 pass the test and 1 is the result.
    if (holds) today = i;
  }
  return today;
}

namespace {

// The sheet a row's lists choose in `year`.
SheetId SheetOfRowIn(const SheetRowChoice& row, std::int32_t year) {
  // List indexes count from 0 and months from 1: index 7 is August, month 8. Indexes outside the
  // lists are not caught here but by CheckFields later.
  switch (row.calendar) {
    case Calendar::Jebeem: return JebeemSheet(row.firstNameIndex, row.secondNameIndex, year);
    case Calendar::Kridan: return KridanSheet(row.monthIndex + 1, year);
    case Calendar::Earth: break;
  }
  return EarthSheet(row.monthIndex + 1, year);
}

}  // namespace

SheetId SheetOfRow(const SheetRowChoice& row) { return SheetOfRowIn(row, ReadIntegerField(row.year)); }

SheetView ViewOfRow(const SheetRowChoice& row, Moment now, const RegionalSettings& rs) {
  SheetView view;
  std::int32_t year = 0;
  // Here choice and sheet stay empty and both steps closed.
  if (!TryReadIntegerField(row.year, year)) {
    view.title = CalcError::IntegerConversion(row.year).message();
    return view;
  }
  const SheetId& choice = view.choice.emplace(SheetOfRowIn(row, year));
  // Set before the range test, because a sheet out of range can still have sheets in range on one
  // side. CheckFields in this call raises for bad list indexes.
  view.hasBefore = HasSheetBefore(choice);
  view.hasAfter = HasSheetAfter(choice);
  // Returns before MakeSheet, which would raise for such a sheet.
  if (!SheetInRange(choice)) {
    view.title = SheetRangeError(rs).message();
    return view;
  }
  const Sheet& sheet = view.sheet.emplace(MakeSheet(choice, rs));
  view.title = sheet.title;
  view.today = TodayRow(sheet, now, rs);
  return view;
}

}  // namespace orvik
