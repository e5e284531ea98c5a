// SPDX-License-Identifier: MIT
// What every bindings file shares.
#include "web/BindingSupport.h"

#include <exception>
#include <utility>

#include "text/Moment.h"

namespace orvik::web {

using emscripten::val;

Settings SettingsOf(const val& s) {
  Settings settings{RegionalSettings::Fallback(), s["currentYear"].as<int>()};
  // A name takes precedence: the separators and the date format are then not read at all, and a
  // name that KnownRegionalSettings does not know gives the fallback settings. The current year is
  // read in both cases.
  if (const val name = s["name"]; !name.isUndefined()) {
    settings.rs = KnownRegionalSettings(name.as<std::string>()).value_or(RegionalSettings::Fallback());
  } else {
    TakeNumberSeparators(settings.rs, s["decimalPoint"].as<std::string>(), s["groupSeparator"].as<std::string>());
    TakeShortDateFormat(settings.rs, s["shortDateFormat"].as<std::string>());
  }
  return settings;
}

std::optional<std::string> TextOf(const val& options, const char* key) {
  const val v = options[key];
  // Only a key that is left out counts as missing. An empty text is a given text and comes back as
  // "", so it can replace a default.
  if (v.isUndefined()) return std::nullopt;
  return v.as<std::string>();
}

// Nothing is checked here, so a key that may be left out has to go through TextOf instead.
std::string Given(const val& options, const char* key) { return options[key].as<std::string>(); }

const char* KindName(ErrorKind kind) {
  // Without a default case a compiler can warn when a new ErrorKind has no name here. The return
  // after the switch covers a value outside the enum.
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
  return "input";
}

val Lines(const std::vector<std::string>& lines) {
  val array = val::array();
  for (const std::string& line : lines) array.call<void>("push", line);
  return array;
}

std::vector<std::string> LinesOf(const val& array) {
  std::vector<std::string> lines;
  if (!array.isArray()) return lines;
  const auto count = array["length"].as<unsigned>();
  lines.reserve(count);
  for (unsigned i = 0; i < count; ++i) lines.push_back(array[i].as<std::string>());
  return lines;
}

val Result(const char* key, val value) {
  val result = val::object();
  result.set(key, std::move(value));
  return result;
}

val ErrorResult(const CalcError& e, const std::vector<std::string>& lines) {
  val error = val::object();
  error.set("message", MessageBoxText(e.message()));
  error.set("kind", std::string(KindName(e.kind())));
  error.set("lines", Lines(lines));
  return Result("error", std::move(error));
}

val RunWritingLines(const LineBuffer& memo, const std::function<void()>& operation) {
  try {
    // The memo is held by reference and read only after the operation has returned or thrown, so
    // both results show its final state. Other exceptions pass through, so this has to run inside
    // Run, which turns them into {failure}.
    operation();
  } catch (const CalcError& e) {
    return ErrorResult(e, memo.lines);
  }
  return Result("value", Lines(memo.lines));
}

val Run(const std::function<val()>& operation) {
  try {
    return operation();
  } catch (const CalcError& e) {
    // The lines are empty because no memo is known here. An operation that writes into a memo has
    // its CalcError caught earlier, in RunWritingLines, and its {error} arrives as an ordinary
    // result.
    return ErrorResult(e, {});
  } catch (const std::exception& e) {
    return Result("failure", val(std::string(e.what())));
  }
}

std::string IsoDayText(CivilDate day) {
  // "2272-04-30T00:00" without its time.
  return IsoMomentText(MomentOf(DayFromCivil(day), 0, 0)).substr(0, 10);
}

}  // namespace orvik::web
