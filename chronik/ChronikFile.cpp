// SPDX-License-Identifier: MIT
// A Chronik file: reading, its rules, writing.
#include "chronik/ChronikFile.h"

#include <cmath>
#include <set>
#include <unordered_map>
#include <utility>

namespace orvik {

namespace {

using Json = nlohmann::ordered_json;

// More levels of nested arrays and objects than this are refused (the
// writer recurses); the file's object is the first.
constexpr int kMostDepth = 100;

// A rule the text breaks, in the messages' words: "Eintrag 3: kein Titel".
struct Refused {
  std::string reason;
};

// A file of a later format than kChronikFormat.
struct LaterFormat {
  std::int64_t version;
};

[[noreturn]] void Refuse(std::string reason) { throw Refused{std::move(reason)}; }

// A key as the messages name it: version -> "version" (in double quotes).
std::string Key(std::string_view key) { return "\"" + std::string(key) + "\""; }

const Json* Find(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// A whole number, also one written as 1.0; none for any other value.
std::optional<std::int64_t> WholeNumber(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(n);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_float()) {
    const double d = value.get<double>();
    if (d == std::trunc(d) && std::fabs(d) <= 1e15) return static_cast<std::int64_t>(d);
  }
  return std::nullopt;
}

// The text of a key that is optional (absent or null: none) and a text when given.
std::optional<std::string> OptionalText(const Json& object, const char* key) {
  const Json* value = Find(object, key);
  if (!value || value->is_null()) return std::nullopt;
  if (!value->is_string()) Refuse(Key(key) + " ist kein Text");
  return value->get<std::string>();
}

// The text of a required key; `missing` is the reason for an absent, null or
// (after trimming blanks, with `blankIsMissing`) empty one.
const std::string& RequiredText(const Json& object, const char* key, const char* missing, bool blankIsMissing) {
  const Json* value = Find(object, key);
  if (!value || value->is_null()) Refuse(missing);
  if (!value->is_string()) Refuse(Key(key) + " ist kein Text");
  const auto& text = value->get_ref<const std::string&>();
  const std::size_t first = text.find_first_not_of(blankIsMissing ? " \t\r\n" : "");
  if (first == std::string::npos) Refuse(missing);
  return text;
}

// "beginn": "2271-08-15T11:03" -> 15.08.2271 11:03
Moment MomentValue(const Json& value, const char* key) {
  if (!value.is_string()) Refuse(Key(key) + " ist kein Text");
  const auto& text = value.get_ref<const std::string&>();
  Moment m;
  if (!TryReadIsoMoment(text, m))
    Refuse(Key(key) + ": " + QuotedMessage(text, " ist kein gültiger Zeitpunkt wie 2271-08-15T11:03"));
  return m;
}

Repetition ReadRepetition(const Json* value) {
  if (!value || value->is_null()) return Repetition::Once();
  if (!value->is_object()) Refuse(Key("wiederholung") + " ist weder null noch ein Objekt");
  if (const Json* days = Find(*value, "alle_tage")) {
    if (Find(*value, "kalender") || Find(*value, "art")) {
      Refuse(Key("wiederholung") + " hat " + Key("alle_tage") + " und " + Key("kalender") + " oder " + Key("art"));
    }
    const std::optional<std::int64_t> n = WholeNumber(*days);
    if (!n || *n < kFewestRepetitionDays || *n > kMostRepetitionDays)
      Refuse(Key("alle_tage") + " ist keine ganze Zahl von 1 bis 1000000");
    return Repetition::EveryDays(static_cast<std::int32_t>(*n));
  }
  const Json* name = Find(*value, "kalender");
  const std::optional<Calendar> calendar =
      name && name->is_string() ? CalendarNamed(name->get_ref<const std::string&>()) : std::nullopt;
  if (!calendar) Refuse(Key("kalender") + " ist weder \"erde\", \"jebeem\" noch \"kridan\"");
  const Json* kind = Find(*value, "art");
  if (kind && *kind == "jaehrlich") return Repetition::In(*calendar, RepetitionPeriod::Yearly);
  if (kind && *kind == "monatlich") return Repetition::In(*calendar, RepetitionPeriod::Monthly);
  Refuse(Key("art") + " ist weder \"jaehrlich\" noch \"monatlich\"");
}

Visibility ReadVisibility(const Json* value) {
  if (!value || value->is_null() || *value == "alle") return Visibility::all;
  if (*value == "spielleitung") return Visibility::gameMaster;
  Refuse(Key("sichtbar") + " ist weder \"alle\" noch \"spielleitung\"");
}

std::optional<JourneyTexts> ReadJourney(const Json* value) {
  if (!value || value->is_null()) return std::nullopt;
  const Json* factor = value->is_object() ? Find(*value, "faktor") : nullptr;
  const Json* distance = value->is_object() ? Find(*value, "strecke") : nullptr;
  if (!factor || !factor->is_string() || !distance || !distance->is_string()) {
    Refuse(Key("reise") + " hat nicht die Texte " + Key("faktor") + " und " + Key("strecke"));
  }
  return JourneyTexts{factor->get<std::string>(), distance->get<std::string>()};
}

// The entry read from its object, which it takes as its source.
ChronikEntry ReadEntry(Json& object) {
  if (!object.is_object()) Refuse("kein Objekt");
  ChronikEntry entry;
  entry.id = RequiredText(object, "id", "keine id", false);
  entry.title = RequiredText(object, "titel", "kein Titel", true);
  const Json* begin = Find(object, "beginn");
  if (!begin || begin->is_null()) Refuse("kein Beginn");
  entry.begin = MomentValue(*begin, "beginn");
  if (const Json* end = Find(object, "ende"); end && !end->is_null()) {
    entry.end = MomentValue(*end, "ende");
    if (*entry.end < entry.begin) Refuse("das Ende liegt vor dem Beginn");
  }
  entry.repetition = ReadRepetition(Find(object, "wiederholung"));
  entry.category = OptionalText(object, "kategorie");
  entry.visibility = ReadVisibility(Find(object, "sichtbar"));
  entry.note = OptionalText(object, "notiz");
  entry.journey = ReadJourney(Find(object, "reise"));
  entry.source = std::move(object);
  return entry;
}

// The Chronik of a parsed file, which it takes apart.
Chronik ReadRoot(Json& root) {
  if (!root.is_object()) Refuse("kein JSON-Objekt");
  const Json* name = Find(root, "format");
  if (!name) Refuse(Key("format") + " fehlt");
  if (*name != "orvik-chronik") Refuse(Key("format") + " ist nicht \"orvik-chronik\"");
  const Json* version = Find(root, "version");
  if (!version) Refuse(Key("version") + " fehlt");
  const std::optional<std::int64_t> format = WholeNumber(*version);
  if (!format || *format < 1) Refuse(Key("version") + " ist keine Formatnummer");
  if (*format > kChronikFormat) throw LaterFormat{*format};

  Chronik chronik;
  chronik.name = OptionalText(root, "name").value_or("");
  const Json* now = Find(root, "jetzt");
  if (!now) Refuse(Key("jetzt") + " fehlt");
  chronik.now = MomentValue(*now, "jetzt");
  const auto list = root.find("eintraege");
  if (list == root.end()) Refuse(Key("eintraege") + " fehlt");
  if (!list->is_array()) Refuse(Key("eintraege") + " ist keine Liste");

  std::unordered_map<std::string, std::size_t> numbers;  // id -> its entry's number
  chronik.entries.reserve(list->size());
  for (Json& object : *list) {
    const std::size_t number = chronik.entries.size() + 1;
    const std::string prefix = "Eintrag " + std::to_string(number) + ": ";
    try {
      chronik.entries.push_back(ReadEntry(object));
    } catch (Refused& refused) {
      refused.reason.insert(0, prefix);
      throw;
    }
    const auto [first, fresh] = numbers.emplace(chronik.entries.back().id, number);
    if (!fresh) {
      Refuse(prefix + QuotedMessage(first->first, " ist schon die id von Eintrag " + std::to_string(first->second)));
    }
  }
  *list = Json::array();
  chronik.source = std::move(root);
  return chronik;
}

// Line and column, from 1, of the character at `offset`; a column counts
// characters, not bytes.
std::pair<std::size_t, std::size_t> Position(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++column;
    }
  }
  return {line, column};
}

// Builds the parsed value as nlohmann's own parser does, and refuses a key
// twice in one object (the second would be lost) and a nesting deeper than
// kMostDepth. (nlohmann's parser with a callback would check these too, but
// looks through all the members before each object's end: quadratic in the
// number of entries.)
class Builder {
 public:
  explicit Builder(Json& root) : root_(root) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(Json::number_integer_t value) { return Put(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
  bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
  bool string(std::string& value) { return Put(std::move(value)); }
  bool binary(Json::binary_t&) { return false; }  // JSON text has none
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& key) {
    Level& level = open_.back();
    if (!level.keys.insert(key).second)
      Refuse("der Schlüssel " + QuotedMessage(key, " steht zweimal in einem Objekt"));
    level.key = std::move(key);
    return true;
  }
  // A text that is no JSON: the byte the parser stopped at, from 1 (none for
  // a number too large for a double).
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    const auto* syntax = dynamic_cast<const Json::parse_error*>(&e);
    failedAt_ = syntax ? std::optional<std::size_t>(syntax->byte) : std::nullopt;
    return false;
  }
  const std::optional<std::size_t>& FailedAt() const { return failedAt_; }

 private:
  struct Level {
    Json* value;
    std::set<std::string> keys{};  // an object's keys so far
    std::string key{};             // the key of its next member
  };

  // The place of the next value: the root, an array's new element or an object's member.
  Json& Place() {
    if (open_.empty()) return root_;
    Level& level = open_.back();
    if (level.value->is_array()) return level.value->emplace_back();
    return (*level.value)[level.key];
  }
  bool Put(Json value) {
    if (open_.size() >= kMostDepth) Refuse("mehr als " + std::to_string(kMostDepth) + " Ebenen geschachtelt");
    Place() = std::move(value);
    return true;
  }
  bool Open(Json value) {
    if (open_.size() >= kMostDepth) Refuse("mehr als " + std::to_string(kMostDepth) + " Ebenen geschachtelt");
    Json& placed = Place();
    placed = std::move(value);
    open_.push_back({&placed});
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  Json& root_;
  std::vector<Level> open_;  // the arrays and objects being read, the innermost last
  std::optional<std::size_t> failedAt_;
};

// The text parsed (Builder).
[[nodiscard]] Json Parse(std::string_view text) {
  Json root;
  Builder builder(root);
  if (Json::sax_parse(text.begin(), text.end(), &builder)) return root;
  const std::optional<std::size_t>& byte = builder.FailedAt();
  if (!byte) Refuse("kein gültiges JSON (eine Zahl ist zu groß)");
  const auto [line, column] = Position(text, *byte == 0 ? 0 : *byte - 1);
  Refuse("kein gültiges JSON (Zeile " + std::to_string(line) + ", Spalte " + std::to_string(column) + ")");
}

// Sets a key that is optional: to the value where there is one, else takes
// out the key (a null given stays).
template <class T, class ToJson>
void PutOptional(Json& object, const char* key, const std::optional<T>& value, ToJson toJson) {
  if (value) {
    object[key] = toJson(*value);
  } else if (const auto it = object.find(key); it != object.end() && !it->is_null()) {
    object.erase(it);
  }
}

Json CalendarRepetition(const Repetition& repetition) {
  return Json{{"kalender", std::string(CalendarName(repetition.calendar))},
              {"art", repetition.period == RepetitionPeriod::Yearly ? "jaehrlich" : "monatlich"}};
}

void PutRepetition(Json& object, const Repetition& repetition, bool isNew) {
  using Kind = RepetitionKind;
  const auto it = object.find("wiederholung");
  Json* given = it == object.end() ? nullptr : &*it;
  switch (repetition.kind) {
    case Kind::Once:
      if (given || isNew) object["wiederholung"] = nullptr;
      break;
    case Kind::EveryDays:
      if (given && given->is_object() && given->contains("alle_tage")) {
        (*given)["alle_tage"] = repetition.days;
      } else {
        object["wiederholung"] = Json{{"alle_tage", repetition.days}};
      }
      break;
    case Kind::InCalendar:
      if (given && given->is_object() && given->contains("kalender")) {
        const Json json = CalendarRepetition(repetition);
        for (const auto& [key, value] : json.items()) (*given)[key] = value;
      } else {
        object["wiederholung"] = CalendarRepetition(repetition);
      }
      break;
  }
}

// The entry's object over `object`, its source (copied or moved out).
Json EntryJson(const ChronikEntry& entry, Json object) {
  const bool isNew = !object.is_object();
  if (isNew) object = Json::object();
  const auto text = [](const std::string& s) { return Json(s); };
  object["id"] = entry.id;
  object["titel"] = entry.title;
  object["beginn"] = IsoMomentText(entry.begin);
  PutOptional(object, "ende", entry.end, IsoMomentText);
  PutRepetition(object, entry.repetition, isNew);
  PutOptional(object, "kategorie", entry.category, text);
  if (entry.visibility == Visibility::gameMaster) {
    object["sichtbar"] = "spielleitung";
  } else if (isNew || object.value("sichtbar", Json()) == "spielleitung") {
    object["sichtbar"] = "alle";
  }
  PutOptional(object, "notiz", entry.note, text);
  if (const auto it = object.find("reise"); entry.journey && it != object.end() && it->is_object()) {
    (*it)["faktor"] = entry.journey->factor;
    (*it)["strecke"] = entry.journey->distance;
  } else {
    PutOptional(object, "reise", entry.journey, [](const JourneyTexts& j) {
      return Json{{"faktor", j.factor}, {"strecke", j.distance}};
    });
  }
  return object;
}

}  // namespace

std::optional<CalcError> TryReadChronik(std::string_view text, std::string_view file, Chronik& chronik) {
  try {
    Json root = Parse(text);
    chronik = ReadRoot(root);
    return std::nullopt;
  } catch (const Refused& refused) {
    return CalcError(ErrorKind::Input, QuotedMessage(file, " ist keine Chronik: " + refused.reason));
  } catch (const LaterFormat& later) {
    return CalcError(ErrorKind::Input,
                     "Die Chronik " + QuotedMessage(file, " hat das Format " + std::to_string(later.version) +
                                                              "; dieses Programm kennt Format " +
                                                              std::to_string(kChronikFormat) + "."));
  }
}

Chronik ReadChronik(std::string_view text, std::string_view file) {
  Chronik chronik;
  RaiseIf(TryReadChronik(text, file, chronik));
  return chronik;
}

std::string ChronikText(const Chronik& chronik) { return ChronikText(Chronik(chronik)); }

std::string ChronikText(Chronik&& chronik) {
  Json root = std::move(chronik.source);
  if (!root.is_object()) root = Json::object();
  root["format"] = "orvik-chronik";
  root["version"] = kChronikFormat;
  if (!chronik.name.empty() || (root.contains("name") && !root["name"].is_null())) root["name"] = chronik.name;
  root["jetzt"] = IsoMomentText(chronik.now);
  Json& list = root["eintraege"] = Json::array();
  list.get_ref<Json::array_t&>().reserve(chronik.entries.size());
  for (ChronikEntry& entry : chronik.entries) {
    list.push_back(EntryJson(entry, std::move(entry.source)));
    entry = ChronikEntry{};  // its texts are in the object now: the Chronik is never more than once in memory
  }
  return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string UuidV4(std::uint64_t high, std::uint64_t low) {
  high = (high & ~std::uint64_t{0xF000}) | 0x4000;                     // version 4: "xxxxxxxx-xxxx-4xxx-"
  low = (low & ~(std::uint64_t{3} << 62)) | (std::uint64_t{1} << 63);  // variant 10: "-[89ab]xxx-"
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
    const std::uint64_t half = i < 16 ? high : low;
    text += kDigits[(half >> (60 - 4 * (i % 16))) & 0xF];
  }
  return text;
}

std::string RandomUuid(std::mt19937_64& random) {
  const std::uint64_t high = random();
  return UuidV4(high, random());
}

}  // namespace orvik
