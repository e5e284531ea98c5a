// SPDX-License-Identifier: MIT
// A moment in the three calendars.
#include "planner/MomentCalendars.h"

#include <utility>

#include "kridan/KridanOperations.h"
#include "text/Arithmetic.h"
#include "text/Dates.h"
#include "text/Display.h"

namespace orvik {

namespace {

// Converts a moment to its Kridan and J'ebeem dates, and a Kridan date back to a moment. The
// Kridan side counts half hours from a reference moment and lets the prepared calendar rules turn
// that count into a date or back; the J'ebeem side works from the Earth day alone. The same
// conversions supply both the texts and the plain values.
constexpr std::int64_t kMinutesPerHalfHour = 30;
constexpr std::int64_t kHalfHourUnits = Currency::kScale / 2;

const JebeemNames& Names() {
  // Built on the first call and shared by later ones, so the names are not set up again for each
  // conversion.
  static const JebeemNames names = DefaultJebeemNames();
  return names;
}

JebeemConversion JebeemOfMoment(Moment m) {
  // The narrowing to 32 bits expects a moment whose day count fits, as it does for years 1 to
  // 9999.
  return EarthDayToJebeem(static_cast<std::int32_t>(DayOfMoment(m)), kJebeemEpochDay, Names());
}

// A name of the table as the J'ebeem page's lists show it in its position.
std::string JebeemNameItemOf(std::int32_t index, JebeemNamePosition position) {
  return JebeemNameItem(kJebeemNames[static_cast<std::size_t>(index)], position);
}

// A Kridan hour, a multiple of 0,5, as a Double (exact).
Double HoursOf(Currency hours) { return static_cast<Double>(hours.units / kHalfHourUnits) / 2; }

// The start of 16.06.2271: hour 0 of the reference day.
Moment KridanReferenceMoment() { return MomentOf(DayFromCivil(kKridanReferenceDay), 0, 0); }

}  // namespace

std::string JebeemTextOfMoment(Moment m) { return JebeemOfMoment(m).text; }

JebeemDate JebeemDateOfMoment(Moment m) { return JebeemOfMoment(m).date; }

KridanDate KridanDateOfMoment(Moment m) {
  // Rounding down matters before the reference: one minute earlier is -1 / 30, which must be step
  // -1, while plain division would give 0. After it, 18:29 is 1109 / 30 = step 36, hour 18, and
  // 18:30 is step 37, hour 0 of the next day.
  const std::int64_t halfHours = FloorDiv(m.minutes - KridanReferenceMoment().minutes, kMinutesPerHalfHour);
  return KridanPagePreparedRules().AfterHalfHours(halfHours);
}

std::optional<Moment> MomentOfKridanDate(const KridanDate& date) {
  const std::optional<std::int64_t> halfHours = KridanPagePreparedRules().TryHalfHoursOf(date);
  Moment moment{};
  // Each step runs only if the one before succeeded, and an overflow gives none, not a wrapped
  // count. For 17. Tsempir-Dan 11562, 15,5 the count is 2880 half hours, or 86400 minutes: 60 days
  // after the reference.
  if (!halfHours || __builtin_mul_overflow(*halfHours, kMinutesPerHalfHour, &moment.minutes) ||
      __builtin_add_overflow(moment.minutes, KridanReferenceMoment().minutes, &moment.minutes)) {
    return std::nullopt;
  }
  return moment;
}

std::string KridanTextOfMoment(Moment m, const RegionalSettings& rs) {
  return KridanDateText(KridanDateOfMoment(m), KridanPageMonthName, rs);
}

CalendarTexts TextsOfMoment(Moment m, const RegionalSettings& rs) {
  return {MomentText(m, rs), JebeemTextOfMoment(m), KridanTextOfMoment(m, rs)};
}

JebeemDateValues ValuesOfJebeemDate(const JebeemDate& date) {
  return {.day = date.day,
          .firstName = JebeemNameItemOf(date.firstName, JebeemNamePosition::First),
          .secondName = JebeemNameItemOf(date.secondName, JebeemNamePosition::Second),
          .year = date.year};
}

MomentCalendars CalendarsOfMoment(Moment m, const RegionalSettings& rs) {
  // Each date is converted once and used for both text and values, so the two cannot disagree.
  JebeemConversion jebeem = JebeemOfMoment(m);
  const KridanDate kridan = KridanDateOfMoment(m);
  return {.texts = {MomentText(m, rs), std::move(jebeem.text), KridanDateText(kridan, KridanPageMonthName, rs)},
          .values = {.earth = m,
                     .jebeem = ValuesOfJebeemDate(jebeem.date),
                     .kridan = {.day = kridan.day,
                                .month = kridan.month,
                                .monthName = KridanMonthItem(kridan.month),
                                .year = kridan.year,
                                .hour = HoursOf(kridan.hours)}}};
}

std::string CalendarsRow(const CalendarTexts& texts) {
  return texts.earth + '\t' + texts.jebeem + '\t' + texts.kridan;
}

std::string KridanMonthItem(std::int32_t month) {
  // `month` must be 1..17, because it is used as a table position less 1 without a check.
  return TrimBlanks(kKridanMonthNames[static_cast<std::size_t>(month - 1)]);
}

std::vector<std::string> KridanMonthItems() {
  std::vector<std::string> items;
  for (std::int32_t month = 1; month <= 17; ++month) items.push_back(KridanMonthItem(month));
  return items;
}

}  // namespace orvik
