// SPDX-License-Identifier: MIT
// Fuzz targets of the readings that take back what orvik writes, one per
// definition of ORVIK_FUZZ_READBACK: 1 a J'ebeem date typed as one text, 2 a
// Kridan date and hour typed as one text, 3 a Kridan hour. Input: a settings
// byte (German or the fallback), then the text.
//
// A text that reads gives a date whose text reads back to it, and that text
// is the input's date written as the date text writes it; a text that does
// not read raises one of the errors the reading names, nothing else.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Whether e is the message that quotes `quoted` and goes on with `rest`.
bool Quotes(const CalcError& e, std::string_view quoted, std::string_view rest) {
  return e.message() == QuotedMessage(quoted, rest);
}

bool QuotesIntegerConversion(const CalcError& e, std::string_view text) {
  return e.kind() == ErrorKind::IntegerConversion && e.message() == fuzz::ConversionMessage(e.kind(), text);
}

// The text's words between runs of blanks, found again here without the
// reading's own helper: a word is a run of bytes other than " ".
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lowered;
}

// ---- J'ebeem -----------------------------------------------------------------------

[[maybe_unused]] void CheckJebeemText(std::string_view text, const RegionalSettings& rs) {
  JebeemDateFields f;
  std::int32_t day = 0;
  try {
    f = JebeemDateFieldsOfText(text);
  } catch (const CalcError& e) {
    const bool form = Quotes(e, text,
                             " ist kein j'ebeemsches Datum: TAG NAME1 NAME2 JAHR oder TAG. NAME1'NAME2 JAHR nach der "
                             "stummen Zeit");
    const bool pair = StartsWith(e.message(), "'") &&
                      EndsWith(e.message(), "' ist kein j'ebeemsches Namenspaar: NAME1'NAME2, etwa Deihu'lagga");
    Check(e.kind() == ErrorKind::Input && (form || pair), "a J'ebeem text raised " + e.message());
    const std::size_t words = Words(text).size();
    Check(!form || (words != 3 && words != 4), "a J'ebeem text of three or four words has no form");
    return;
  }
  try {
    day = EarthDayOfJebeemTexts(f, rs);
  } catch (const CalcError& e) {
    const bool input = e.kind() == ErrorKind::Input &&
                       (StartsWith(e.message(), "Den Tag ") || StartsWith(e.message(), "Das j'ebeemsche Datum ") ||
                        Quotes(e, f.firstName,
                               std::string(" ist kein j'ebeemscher Name: Nargo, Deihu, Menkha, ") +
                                   "Vriha, Auethn, Kahleh, Lagga, Haerth, Thalar, Noctro") ||
                        Quotes(e, f.secondName,
                               std::string(" ist kein j'ebeemscher Name: nargo, deihu, menkha, ") +
                                   "vriha, auethn, kahleh, lagga, haerth, thalar, noctro"));
    const bool conversion = QuotesIntegerConversion(e, f.day) || QuotesIntegerConversion(e, f.year);
    Check(input || conversion || e.kind() == ErrorKind::IntegerOverflow, "J'ebeem fields raised " + e.message());
    return;
  }
  Check(day >= kFirstDay && day <= kLastDay, "a J'ebeem text gave a day outside the Earth calendar");
  // The fields hold the words: the day (its "." dropped), the names or their pair, the year.
  const std::vector<std::string> words = Words(text);
  Check(!words.empty() && (words[0] == f.day || words[0] == f.day + "."), "the day's word");
  Check(std::find(words.begin(), words.end(), f.year) != words.end(), "the year's word");

  // text -> date -> text: the date's text is the input's date as the date text
  // writes it, and it reads back to the day.
  static const JebeemNames names = DefaultJebeemNames();
  const JebeemConversion c = EarthDayToJebeem(day, kJebeemEpochDay, names);
  const std::string asWritten = IntegerText(ReadIntegerField(f.day)) + ". " + f.firstName + "'" + f.secondName + " " +
                                IntegerText(ReadIntegerField(f.year)) + " nach der stummen Zeit";
  Check(Lowered(asWritten) == Lowered(c.text), QuotedMessage(text, " is written as " + c.text));
  Check(EarthDayOfJebeemTexts(JebeemDateFieldsOfText(c.text), rs) == day, "the text " + c.text + " reads back");
}

// ---- Kridan ------------------------------------------------------------------------

const std::string kNoHour = " ist keine kridansche Stunde: 0 bis 18 in Schritten von 0";
const std::string kNoHourEnd = "5 oder wie \"13 Uhr\" und \"13 Uhr 30 Min.\"";

bool IsNoHourOf(const CalcError& e, std::string_view hour, const RegionalSettings& rs) {
  return e.kind() == ErrorKind::Input && Quotes(e, hour, kNoHour + rs.decimalSeparator + kNoHourEnd);
}

// The hour as the date text writes it: "13 Uhr" or "13 Uhr 30 Min.".
std::string WrittenHour(Currency hours) {
  const std::int64_t whole = hours.units / Currency::kScale;
  return IntegerText(whole) + (hours.units % Currency::kScale == 0 ? " Uhr" : " Uhr 30 Min.");
}

// Checks the moment m read from fields f: the start of a Kridan hour whose
// date has the fields' day and year, whose text reads back to m through the
// text reading and with its hour as written.
void CheckKridanMoment(Moment m, const KridanDateFields& f, const RegionalSettings& rs) {
  Check(InMomentRange(m), "a Kridan date gave a moment outside the range");
  const orvik::KridanDate k = KridanDateOfMoment(m);
  Check(ReadIntegerField(f.day) == k.day && ReadIntegerField(f.year) == k.year, "the Kridan day and year");
  std::int32_t number = 0;
  const std::string name(kKridanMonthNames[static_cast<std::size_t>(k.month - 1)]);
  Check((TryReadIntegerField(f.month, number) && number == k.month) || Lowered(f.month) == Lowered(name) ||
            Lowered(f.month) == Lowered(TrimBlanks(name)),
        "the Kridan month");
  Check(m == kFirstMoment || KridanDateOfMoment(Moment{m.minutes - 1}) != k, "the hour began earlier");
  const std::string text = KridanTextOfMoment(m, rs);
  const KridanDateFields back = KridanDateFieldsOfText(text);
  Check(KridanMomentOfTexts(back.day, back.month, back.year, back.hour, rs) == m, "the text " + text + " reads back");
  Check(back.hour == WrittenHour(k.hours), "the hour of " + text);
  Check(KridanMomentOfTexts(f.day, f.month, f.year, WrittenHour(k.hours), rs) == m, "the hour as written");
}

[[maybe_unused]] void CheckKridanText(std::string_view text, const RegionalSettings& rs) {
  KridanDateFields f;
  Moment m;
  try {
    f = KridanDateFieldsOfText(text);
  } catch (const CalcError& e) {
    const bool form = Quotes(e, text,
                             " ist kein kridansches Datum: TAG MONAT JAHR [STUNDE] oder wie \"19. Tsempir-Dan 11562 "
                             "13 Uhr 30 Min.\"");
    Check(e.kind() == ErrorKind::Input && form, "a Kridan text raised " + e.message());
    Check(Words(text).size() < 3, "a Kridan text of three words or more has no form");
    return;
  }
  try {
    m = KridanMomentOfTexts(f.day, f.month, f.year, f.hour, rs);
  } catch (const CalcError& e) {
    const bool input =
        e.kind() == ErrorKind::Input &&
        (StartsWith(e.message(), "Den Tag ") || StartsWith(e.message(), "Der Zeitpunkt liegt nicht zwischen ") ||
         Quotes(e, f.month, " ist kein kridanscher Monat: 1 bis 17 oder sein Name") || IsNoHourOf(e, f.hour, rs));
    const bool conversion = QuotesIntegerConversion(e, f.day) || QuotesIntegerConversion(e, f.year);
    Check(input || conversion, "Kridan fields raised " + e.message());
    return;
  }
  const std::vector<std::string> words = Words(text);
  Check(words.size() >= 3 && (words[0] == f.day || words[0] == f.day + ".") && words[2] == f.year,
        "the day's and the year's words");
  CheckKridanMoment(m, f, rs);
  // text -> date -> text: a text with its numbers, month name and hour as the
  // date text writes them is the text of its date, but for case and blanks.
  const orvik::KridanDate k = KridanDateOfMoment(m);
  std::int32_t number = 0;
  if (words[0] == IntegerText(k.day) + "." && words[2] == IntegerText(k.year) &&
      !TryReadIntegerField(f.month, number) && words.size() > 4 && Lowered(words[4]) == "uhr") {
    const std::string written = KridanTextOfMoment(m, rs);
    Check(Words(Lowered(text)) == Words(Lowered(written)), QuotedMessage(text, " is written as " + written));
  }
}

// The hour alone, on a day that holds every hour.
[[maybe_unused]] void CheckKridanHour(std::string_view hour, const RegionalSettings& rs) {
  const KridanDateFields f{.day = "17", .month = "Tsempir-Dan", .year = "11562", .hour = std::string(hour)};
  Moment m;
  try {
    m = KridanMomentOfTexts(f.day, f.month, f.year, f.hour, rs);
  } catch (const CalcError& e) {
    Check(IsNoHourOf(e, hour, rs), "a Kridan hour raised " + e.message());
    return;
  }
  CheckKridanMoment(m, f, rs);
  const orvik::KridanDate k = KridanDateOfMoment(m);
  // An hour as written is one: its words, in any case, are those of its hours.
  const std::vector<std::string> words = Words(hour);
  if (words.size() >= 2 && Lowered(words[1]) == "uhr") {
    std::string joined;
    for (const std::string& w : words) {
      if (!joined.empty()) joined += ' ';
      joined += Lowered(w);
    }
    Check(joined == Lowered(WrittenHour(k.hours)), QuotedMessage(hour, " is written otherwise"));
  }
  Check(KridanMomentOfTexts(f.day, f.month, f.year, FixedPointText(k.hours, rs), rs) == m, "the hour as a number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CheckUnderSettings(data, size, "a reading of what orvik writes",
                           [](fuzz::ByteReader& in, const RegionalSettings& rs) {
#if ORVIK_FUZZ_READBACK == 1
                             CheckJebeemText(in.Rest(), rs);
#elif ORVIK_FUZZ_READBACK == 2
                             CheckKridanText(in.Rest(), rs);
#else
                             CheckKridanHour(in.Rest(), rs);
#endif
                           });
  return 0;
}
