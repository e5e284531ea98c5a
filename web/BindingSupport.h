// SPDX-License-Identifier: MIT
// What every bindings file shares: the regional settings handed over from
// JavaScript, the texts of an options object, and the results a binding hands
// back:
//   {value}   the result as JavaScript values (lines, texts, objects),
//   {json}    a JSON text for the JavaScript side to parse,
//   {error}   {message, kind, lines}: the error box's text with its period,
//             the error's kind, the lines a travel operation wrote before it,
//   {failure} the text of any other exception (a value of the wrong type
//             among them, or memory that ran out).
// No exception ever leaves a binding: each runs its work through Run. Every
// value a binding takes is an emscripten::val whose type it checks before it
// converts it (the accessors below): embind's own conversion of a value of the
// wrong type throws in JavaScript, past the C++ destructors, and leaks the
// memory and the handles the binding holds.
#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "planner/Planner.h"
#include "text/Calendar.h"
#include "text/Dates.h"
#include "text/Error.h"
#include "text/LineSink.h"
#include "text/Moment.h"
#include "text/Regional.h"

namespace orvik::web {

// The settings the JavaScript side hands over: {name, currentYear, today} for
// a locale every face knows (KnownRegionalSettings), else {decimalPoint,
// groupSeparator, shortDateFormat, currentYear, today} from the runtime's
// locale data. today ("2271-08-15", the local date) is optional: with it the
// clock knows the day the word "heute" reads as, without it only the year.
// The module's readings take the clock; the page's only its year.
struct Settings {
  RegionalSettings rs;
  Clock clock;
};

Settings SettingsOf(const emscripten::val& s);

// A value of the wrong type: "'jahr' ist kein Text.", handed back as {failure}.
class WrongType : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// A value checked for its type ("what" names it in the WrongType): a text, a
// 32-bit integer (a number without fraction in range).
std::string TextValue(const emscripten::val& v, const char* what);
std::int32_t IntegerValue(const emscripten::val& v, const char* what);

// object[key]; an object that is null or undefined is a WrongType.
emscripten::val Field(const emscripten::val& object, const char* key);

// The text of a key, or nullopt when the object leaves it out.
std::optional<std::string> TextOf(const emscripten::val& options, const char* key);

// The text or integer of a key that the JavaScript side has made sure is there.
std::string Given(const emscripten::val& options, const char* key);
std::int32_t IntegerOf(const emscripten::val& object, const char* key);

// The calendar of a name as the page writes it (CalendarNamed); any other
// name is Earth.
inline Calendar CalendarOf(std::string_view name) { return CalendarNamed(name).value_or(Calendar::Earth); }

// The page's name of a calendar (CalendarName): "erde", "jebeem", "kridan".
inline std::string CalendarKey(Calendar calendar) { return std::string(CalendarName(calendar)); }

// An Earth day as a browser's date field holds it: "2272-04-30".
std::string IsoDayText(CivilDate day);

// A JavaScript array of texts, and the texts of one (anything else: none);
// the integers of an array.
emscripten::val Lines(const std::vector<std::string>& lines);
std::vector<std::string> LinesOf(const emscripten::val& array);
std::vector<int> IntegersOf(const emscripten::val& array, const char* what);

// {key: value}
emscripten::val Result(const char* key, emscripten::val value);

// A page's objectName of a planner field, which error.field names.
using FieldNames = const char* (*)(PlannerField field);

// Runs one binding's work: its result; a CalcError as {error: {message, kind,
// lines}} with the lines `memo` holds then (none without a memo) and, where
// `fieldNames` is given, for a PlannerInputError also field, the objectName
// of its field; any other exception (std::bad_alloc too) as {failure}.
emscripten::val Run(const std::function<emscripten::val()>& operation, const LineBuffer* memo = nullptr,
                    FieldNames fieldNames = nullptr);

// A JSON text for the JavaScript side to parse, which a binding hands back
// as {json}.
struct Json {
  std::string text;
};

// A work's result as a binding hands it back: {json} for a Json, else
// {value}.
inline emscripten::val Handed(Json json) { return Result("json", emscripten::val(std::move(json.text))); }
template <class Value>
emscripten::val Handed(Value value) {
  return Result("value", emscripten::val(std::move(value)));
}

// The binding of `Work`, which does its work: the binding takes Work's
// arguments and then the settings, as JavaScript calls it, and hands back
// what Work returns (Handed), run through Run (with `Names`, for the field of
// a PlannerInputError). A Work whose first parameter is the settings gets
// them read; one without leaves them unread.
//   val SheetShow(const Settings& s, val choice, val now);
//   emscripten::function("sheetShow", &Binding<&SheetShow>::Bind);
//     -> sheetShow(choice, now, settings)
template <auto Work, FieldNames Names = nullptr>
struct Binding;

template <class Value, class... Args, Value (*Work)(const Settings&, Args...), FieldNames Names>
struct Binding<Work, Names> {
  static emscripten::val Bind(Args... args, emscripten::val settings) {
    return Run([&] { return Handed(Work(SettingsOf(settings), args...)); }, nullptr, Names);
  }
};

template <class Value, class... Args, Value (*Work)(Args...), FieldNames Names>
struct Binding<Work, Names> {
  static emscripten::val Bind(Args... args, emscripten::val /*settings*/) {
    return Run([&] { return Handed(Work(args...)); }, nullptr, Names);
  }
};

// Runs an operation that writes into `memo` (a LineBuffer holding what the
// memo showed before): {value: the memo's lines}, or for a CalcError {error}
// with the lines the memo keeps (written before the error, or untouched when
// it came before the memo was emptied).
emscripten::val RunWritingLines(const LineBuffer& memo, const std::function<void()>& operation);

}  // namespace orvik::web
