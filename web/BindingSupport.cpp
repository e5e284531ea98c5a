// SPDX-License-Identifier: MIT
// What every bindings file shares.
#include "web/BindingSupport.h"

#include <climits>
#include <exception>
#include <utility>

#include "text/Moment.h"

namespace orvik::web {

using emscripten::val;

namespace {

// `expected` brings its own negation, since the sentence is only joined together: "jahr" and "kein
// Text" give "'jahr' ist kein Text."
[[noreturn]] void ThrowWrongType(const char* what, const char* expected) {
  throw WrongType("'" + std::string(what) + "' ist " + expected + ".");
}

}  // namespace

std::string TextValue(const val& v, const char* what) {
  if (!v.isString()) ThrowWrongType(what, "kein Text");
  return v.as<std::string>();
}

std::int32_t IntegerValue(const val& v, const char* what) {
  if (!v.isNumber()) ThrowWrongType(what, "keine Zahl");
  // NaN fails both comparisons.
  const double d = v.as<double>();
  // The range test must come first: casting a double outside the 32-bit range is undefined, and ||
  // skips the cast then. The cast drops a fraction, so 2.5 becomes 2, differs from 2.5 and is
  // refused, while 7.0 passes.
  if (!(d >= INT32_MIN && d <= INT32_MAX) || static_cast<double>(static_cast<std::int32_t>(d)) != d) {
    ThrowWrongType(what, "keine ganze Zahl im Bereich von 32 Bit");
  }
  return static_cast<std::int32_t>(d);
}

// A key the object lacks comes back as undefined without an error; the callers decide whether that
// is allowed.
val Field(const val& object, const char* key) {
  if (object.isNull() || object.isUndefined()) ThrowWrongType(key, "ohne Objekt gegeben");
  return object[key];
}

Settings SettingsOf(const val& s) {
  const int year = IntegerOf(s, "currentYear");
  Settings settings{RegionalSettings::Fallback(), Clock(year)};
  if (const std::optional<std::string> today = TextOf(s, "today")) {
    std::int32_t day = 0;
    // Read with the fallback settings, so the notation of `today` does not depend on the name or
    // formats handed over, which are only taken below.
    if (!TryReadEarthDay(*today, RegionalSettings::Fallback(), Clock(year), day))
      ThrowWrongType("today", "kein Datum");
    settings.clock = Clock::Today(day);
  }
  if (const std::optional<std::string> name = TextOf(s, "name")) {
    // An unknown name quietly gives the fallback settings; separators and date format handed over
    // beside a name are not read.
    settings.rs = KnownRegionalSettings(*name).value_or(RegionalSettings::Fallback());
  } else {
    TakeNumberSeparators(settings.rs, Given(s, "decimalPoint"), Given(s, "groupSeparator"));
    TakeShortDateFormat(settings.rs, Given(s, "shortDateFormat"));
  }
  return settings;
}

// Only undefined counts as left out. An empty text is returned as a text, and null or a number
// throws WrongType.
std::optional<std::string> TextOf(const val& options, const char* key) {
  const val v = Field(options, key);
  if (v.isUndefined()) return std::nullopt;
  return TextValue(v, key);
}

std::string Given(const val& options, const char* key) { return TextValue(Field(options, key), key); }

std::int32_t IntegerOf(const val& object, const char* key) { return IntegerValue(Field(object, key), key); }

val Lines(const std::vector<std::string>& lines) {
  val array = val::array();
  for (const std::string& line : lines) array.call<void>("push", line);
  return array;
}

// A value that is no array gives no lines, but an element that is no text still throws.
std::vector<std::string> LinesOf(const val& array) {
  std::vector<std::string> lines;
  if (!array.isArray()) return lines;
  const auto count = array["length"].as<unsigned>();
  lines.reserve(count);
  for (unsigned i = 0; i < count; ++i) lines.push_back(TextValue(array[i], "Zeile"));
  return lines;
}

// Unlike LinesOf, this throws for anything but an array; an element's error names the whole array
// by `what`, without its index.
std::vector<int> IntegersOf(const val& array, const char* what) {
  if (!array.isArray()) ThrowWrongType(what, "kein Array");
  std::vector<int> integers;
  const auto count = array["length"].as<unsigned>();
  for (unsigned i = 0; i < count; ++i) integers.push_back(IntegerValue(array[i], what));
  return integers;
}

val Result(const char* key, val value) {
  val result = val::object();
  result.set(key, std::move(value));
  return result;
}

namespace {

// The kind's name in camelCase: ErrorKind::DivisionByZero -> "divisionByZero".
const char* KindName(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::IntegerConversion: return "integerConversion";
    case ErrorKind::DecimalConversion: return "decimalConversion";
    case ErrorKind::DateConversion: return "dateConversion";
    case ErrorKind::IntegerOverflow: return "integerOverflow";
    case ErrorKind::RangeError: return "rangeError";
    case ErrorKind::InvalidOperation: return "invalidOperation";
    case ErrorKind::DivisionByZero: return "divisionByZero";
    case ErrorKind::Overflow: return "overflow";
    case ErrorKind::JebeemNameMissing: return "jebeemNameMissing";
    case ErrorKind::Input: return "input";
  }
  // The switch has no default, so a compiler can warn when a new kind lacks its case; until then
  // such a kind reads as "input".
  return "input";
}

// {error: {message, kind, lines[, field]}}
val ErrorResult(const CalcError& e, const LineBuffer* memo, const char* field) {
  val error = val::object();
  error.set("message", MessageBoxText(e.message()));
  error.set("kind", std::string(KindName(e.kind())));
  // Without a memo this is an empty array, so `lines` is there in every error.
  error.set("lines", Lines(memo ? memo->lines : std::vector<std::string>{}));
  if (field) error.set("field", std::string(field));
  return Result("error", std::move(error));
}

}  // namespace

// `operation` writes to the memo through its own reference; the lines are read only after it
// returns or throws, so both results show what it left.
val RunWritingLines(const LineBuffer& memo, const std::function<void()>& operation) {
  return Run(
      [&] {
        operation();
        return Result("value", Lines(memo.lines));
      },
      &memo);
}

// The order of the handlers matters: a PlannerInputError is also a CalcError, and caught as one it
// would lose its field. WrongType is no CalcError and ends as {failure}.
val Run(const std::function<val()>& operation, const LineBuffer* memo, FieldNames fieldNames) {
  try {
    return operation();
  } catch (const PlannerInputError& e) {
    return ErrorResult(e, memo, fieldNames ? fieldNames(e.field()) : nullptr);
  } catch (const CalcError& e) {
    return ErrorResult(e, memo, nullptr);
  } catch (const std::exception& e) {
    return Result("failure", val(std::string(e.what())));
  } catch (...) {
    return Result("failure", val(std::string("Unbekannter Fehler im Rechenkern.")));
  }
}

std::string IsoDayText(CivilDate day) {
  // "2272-04-30T00:00" without its time.
  return IsoMomentText(MomentOf(DayFromCivil(day), 0, 0)).substr(0, 10);
}

}  // namespace orvik::web
