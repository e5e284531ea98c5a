// SPDX-License-Identifier: MIT
// orvik chronik's subcommands over a Chronik in memory.
#include "commands/ChronikCommands.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "planner/Journey.h"
#include "planner/MomentJson.h"
#include "planner/Planner.h"
#include "text/Display.h"
#include "text/Json.h"
#include "text/Reading.h"

namespace orvik::commands {

namespace {

// The most a Chronik's jetzt moves on by one amount of vorstellen.
constexpr std::int32_t kMostAmount = 1000000;
// 1110 minutes, so `--kridan-tage 2` moves jetzt on by 2220 minutes.
constexpr std::int64_t kMinutesPerKridanDay = 18 * 60 + 30;

// Only builds the error. Callers throw it themselves or wrap it in a ChronikFieldError first.
CalcError InputError(std::string message) { return CalcError(ErrorKind::Input, std::move(message)); }

// What `read` returns; an error it raises as the error of the option `field`.
template <class Read>
auto InField(std::string_view field, Read&& read) {
  // An error that already names its field passes unchanged, so with nested calls the innermost
  // field wins. Other CalcErrors are rethrown with `field` attached.
  try {
    return read();
  } catch (const ChronikFieldError&) {
    throw;
  } catch (const CalcError& e) {
    throw ChronikFieldError(e, std::string(field));
  }
}

// The fallback applies only when the option is absent; a text that cannot be read is an error and
// does not fall back.
Moment MomentOr(const std::optional<std::string>& text, Moment fallback, const Environment& env) {
  return text ? ReadMomentText(*text, env.settings, env.clock) : fallback;
}

// --am, --am-jebeem or --am-kridan, read as plan reads --abreise,
// --abreise-jebeem or --abreise-kridan; none of them: `fallback`.
Moment BeginOf(const ChronikEntryRequest& r, Moment fallback, const Environment& env) {
  // Points into the request instead of copying its texts, so the table is valid only while `r`
  // lives.
  struct Option {
    const std::optional<std::string>* text;
    Calendar calendar;
    std::string_view field;
  };
  const Option options[] = {{&r.at, Calendar::Earth, "am"},
                            {&r.jebeemAt, Calendar::Jebeem, "am-jebeem"},
                            {&r.kridanAt, Calendar::Kridan, "am-kridan"}};
  std::optional<Moment> begin;
  for (const Option& o : options) {
    if (!*o.text) continue;
    // `begin` is set by the first option found, so a second one ends here whatever its text says.
    // The options are read in table order: an unreadable --am is reported before a --am-kridan
    // next to it is noticed.
    if (begin) throw UsageError{std::string(kOneBegin)};
    begin = InField(o.field, [&] {
      return ChosenMoment(RowsOfText(o.calendar, **o.text, env.settings, env.clock), env.settings);
    });
  }
  return begin.value_or(fallback);
}

// A new id, unique in the Chronik.
std::string NewId(const Chronik& chronik, std::mt19937_64& random) {
  // Draws again until no entry has the id. Each draw is compared with all entries, and the id is
  // unique within this Chronik only.
  for (;;) {
    std::string id = RandomUuid(random);
    if (std::none_of(chronik.entries.begin(), chronik.entries.end(),
                     [&id](const ChronikEntry& e) { return e.id == id; })) {
      return id;
    }
  }
}

// One amount of vorstellen in minutes: 0 to kMostAmount units of `unit`
// minutes; `units` names them in the message ("Tagen").
std::int64_t AmountMinutes(const std::string& text, std::int64_t unit, std::string_view units) {
  // Negative counts are refused, so amounts can only move jetzt forward; 0 is accepted and moves
  // nothing.
  const std::int32_t count = ReadIntegerField(text);
  if (count < 0 || count > kMostAmount) {
    throw InputError(
        QuotedMessage(text, " ist keine Zahl von " + std::string(units) + ": 0 bis " + IntegerText(kMostAmount)));
  }
  // `unit` is 64 bits wide, so the product is too: 1000000 Kridan days give 1110000000 minutes,
  // and several such amounts can be added without overflow.
  return count * unit;
}

}  // namespace

// Without a name the Chronik gets an empty one, and without a moment it starts at the planner's
// initial departure. It has no entries yet.
Chronik ChronikNeu(const ChronikNewRequest& r, const Environment& env) {
  return Chronik{.name = r.name.value_or(std::string()), .now = MomentOr(r.now, MomentRows{}.earth, env)};
}

// Gives the number of entries, not the entries themselves; ChronikListe finds those by their
// occurrences.
std::vector<std::string> ChronikZeige(const Chronik& chronik, const RegionalSettings& rs) {
  return {"Name: " + chronik.name, "Jetzt: " + CalendarsRow(TextsOfMoment(chronik.now, rs)),
          "Einträge: " + std::to_string(chronik.entries.size())};
}

// `json` writes into `line` by reference, so End() has to come before the return.
std::string ChronikZeigeJson(const Chronik& chronik, const RegionalSettings& rs) {
  std::string line;
  JsonWriter json(line);
  json.Integer("eintraege", static_cast<std::int64_t>(chronik.entries.size()));
  WriteMoment(json, "jetzt", chronik.now, rs);
  json.Text("name", chronik.name).End();
  return line;
}

// Words must match exactly, including case. The calendar words are built from CalendarName, so
// they follow the names used there.
Repetition ReadRepetitionWord(const std::string& text) {
  for (const Calendar calendar : kCalendars) {
    const std::string name(CalendarName(calendar));
    if (text == name + "-jaehrlich") return Repetition::In(calendar, RepetitionPeriod::Yearly);
    if (text == name + "-monatlich") return Repetition::In(calendar, RepetitionPeriod::Monthly);
  }
  const std::string_view prefix = "alle-", suffix = "-tage";
  // The strict size test demands at least one character between prefix and suffix. It also stops
  // the two from sharing a hyphen: "alle-tage" starts and ends correctly but has 9 characters, not
  // more than 10. Reading *first below relies on this.
  if (text.size() > prefix.size() + suffix.size() && text.starts_with(prefix) && text.ends_with(suffix)) {
    const char* first = text.data() + prefix.size();
    const char* last = text.data() + text.size() - suffix.size();
    std::int32_t days = 0;
    const auto [end, error] = std::from_chars(first, last, days);
    // For "alle-14-tage" the range covers "14" and days becomes 14. `end == last` refuses trailing
    // characters as in "alle-14x-tage", and a number too large for 32 bits sets `error`. Leading
    // zeros pass, so "alle-07-tage" means 7 days.
    if (error == std::errc() && end == last && *first != '-' && *first != '+' && days >= kFewestRepetitionDays &&
        days <= kMostRepetitionDays) {
      return Repetition::EveryDays(days);
    }
  }
  throw InputError(QuotedMessage(text,
                                 " ist keine Wiederholung: erde-jaehrlich, erde-monatlich, jebeem-jaehrlich, "
                                 "jebeem-monatlich, kridan-jaehrlich, kridan-monatlich oder alle-N-tage "
                                 "(N 1 bis 1000000)"));
}

namespace {

// The entry the request describes, without an id; its beginning `begin`
// when the request gives none.
ChronikEntry EntryOfRequest(const ChronikEntryRequest& r, Moment begin, const Environment& env) {
  // A missing title is a mistake in the command line, while a blank one is an error of the field
  // "titel". A title that passes is stored as given, with any surrounding spaces.
  if (!r.title) throw UsageError{"chronik eintrag braucht --titel"};
  if (r.title->find_first_not_of(" \t\r\n") == std::string::npos) {
    throw ChronikFieldError(InputError("Ein Eintrag braucht einen Titel."), "titel");
  }
  // The beginning has to be settled before the end is read, because the check below compares the
  // two. An end equal to the beginning is accepted.
  ChronikEntry entry{.title = *r.title, .begin = BeginOf(r, begin, env)};
  if (r.until) {
    entry.end = InField("bis", [&] { return ReadMomentText(*r.until, env.settings, env.clock); });
    if (*entry.end < entry.begin) throw ChronikFieldError(InputError("Das Ende liegt vor dem Beginn."), "bis");
  }
  if (r.repetition) entry.repetition = InField("wiederholung", [&] { return ReadRepetitionWord(*r.repetition); });
  entry.category = r.category;
  entry.note = r.note;
  if (r.gameMasterOnly) entry.visibility = Visibility::gameMaster;
  return entry;
}

// Throws instead of returning end(), so callers may use the iterator at once. It is valid only
// until entries are added or removed.
std::vector<ChronikEntry>::iterator EntryWithId(Chronik& chronik, const std::string& id) {
  const auto it = std::find_if(chronik.entries.begin(), chronik.entries.end(),
                               [&id](const ChronikEntry& e) { return e.id == id; });
  if (it == chronik.entries.end()) throw InputError("Die Chronik hat keinen Eintrag " + QuotedMessage(id, "."));
  return it;
}

}  // namespace

std::string ChronikEintrag(Chronik& chronik, const ChronikEntryRequest& r, const Environment& env,
                           std::mt19937_64& random) {
  // Everything that can refuse the request runs before push_back, so a refused entry leaves the
  // Chronik as it was. Without an option for the beginning, the entry begins at the Chronik's
  // jetzt.
  ChronikEntry entry = EntryOfRequest(r, chronik.now, env);
  entry.id = NewId(chronik, random);
  chronik.entries.push_back(std::move(entry));
  return chronik.entries.back().id;
}

// Replaces the entry rather than merging into it: an end, repetition, category, note or visibility
// the request omits is not carried over. Only the id, the journey, the source and, if not given,
// the beginning survive. The entry keeps its place in the list, which decides the order of
// occurrences with equal beginnings.
void ChronikAendern(Chronik& chronik, const std::string& id, const ChronikEntryRequest& r, const Environment& env) {
  const auto it = EntryWithId(chronik, id);
  ChronikEntry entry = EntryOfRequest(r, it->begin, env);
  // The moves empty fields of the old entry, so they must follow EntryOfRequest: if that throws,
  // the old entry is still whole.
  entry.id = std::move(it->id);
  entry.journey = std::move(it->journey);
  entry.source = std::move(it->source);
  *it = std::move(entry);
}

// Four draws from the random device are mixed into the engine's seed. The functions that need ids
// take the engine by reference, so one seeded engine can serve many of them.
std::mt19937_64 IdRandom() {
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device()};
  return std::mt19937_64(seed);
}

// An unknown id throws before erase is reached. The remaining entries keep their order.
void ChronikLoeschen(Chronik& chronik, const std::string& id) { chronik.entries.erase(EntryWithId(chronik, id)); }

// Moves jetzt by amounts, to a given moment, or to the arrival of a journey that is also recorded
// as an entry. The new moment is worked out in a local copy and stored at the end, so an error
// leaves the Chronik unchanged.
Moment ChronikVorstellen(Chronik& chronik, const ChronikAdvanceRequest& r, const Environment& env,
                         std::mt19937_64& random) {
  struct Amount {
    const std::optional<std::string>* text;
    std::int64_t unit;
    std::string_view units, field;
  };
  const Amount amounts[] = {{&r.days, kMinutesPerDay, "Tagen", "tage"},
                            {&r.hours, 60, "Stunden", "stunden"},
                            {&r.minutes, 1, "Minuten", "minuten"},
                            {&r.kridanDays, kMinutesPerKridanDay, "Kridan-Tagen", "kridan-tage"}};
  // All amounts together count as one way, so `--tage 1 --stunden 2` is allowed, while `--tage 1`
  // with --auf makes two ways and is refused.
  const bool byAmounts =
      std::any_of(std::begin(amounts), std::end(amounts), [](const Amount& a) { return a.text->has_value(); });
  const int ways = int{byAmounts} + int{r.to.has_value()} + int{r.journey.has_value()};
  if (ways != 1) {
    throw UsageError{
        "chronik vorstellen braucht genau eins: --tage, --stunden, --minuten oder --kridan-tage; --auf; --reise"};
  }
  if (!r.journey && (r.factor || r.distance || r.title)) {
    throw UsageError{"--faktor, --strecke und --titel nur mit --reise"};
  }
  Moment now = chronik.now;
  if (r.to) {
    // The moment is taken as it is and not compared with the current jetzt, so --auf can also go
    // back.
    now = InField("auf", [&] { return ReadMomentText(*r.to, env.settings, env.clock); });
  } else if (r.journey) {
    const JourneyFields initial;  // the planner page's initial texts
    const JourneyFields fields{.factor = r.factor.value_or(initial.factor),
                               .distance = r.distance.value_or(initial.distance)};
    // The journey departs at the current jetzt. Planning it comes before the entry is added, so a
    // journey that cannot be computed leaves no entry.
    const Journey journey = PlanJourney(chronik.now, fields, env.settings);
    // The factor and distance are stored as the texts used for planning, including initial texts
    // that stood in for missing options.
    ChronikEntry entry{.id = NewId(chronik, random),
                       .title = r.title.value_or("Reise"),
                       .begin = journey.departure,
                       .end = journey.arrival,
                       .category = "Reise",
                       .journey = JourneyTexts{.factor = fields.factor, .distance = fields.distance}};
    chronik.entries.push_back(std::move(entry));
    now = journey.arrival;
  } else {
    for (const Amount& a : amounts) {
      // The amounts add up: `--stunden 2 --minuten 30` moves on by 150 minutes. An error names the
      // option it came from.
      if (*a.text) now.minutes += InField(a.field, [&] { return AmountMinutes(**a.text, a.unit, a.units); });
    }
    // The range is checked once, on the sum, and before chronik.now is touched.
    CheckMomentRange(now, env.settings);
  }
  chronik.now = now;
  return now;
}

std::vector<ListedOccurrence> ChronikListe(const Chronik& chronik, const ChronikRangeRequest& r,
                                           const Environment& env) {
  const Moment from = MomentOr(r.from, chronik.now, env);
  // The default end lies 365 days after `from`, not after jetzt, and is cut at kLastMoment. An end
  // given by the request is not cut here.
  const Moment to = MomentOr(r.to, std::min(Moment{from.minutes + 365 * kMinutesPerDay}, kLastMoment), env);
  return ChronikOccurrences(chronik, from, to, r.forPlayers.has_value());
}

// Collects the occurrences entry by entry, then sorts them by beginning. A repeating entry can
// appear several times. The results point into chronik.entries, so the Chronik must outlive them
// and its entries must not be added, removed or reordered while they are in use.
std::vector<ListedOccurrence> ChronikOccurrences(const Chronik& chronik, Moment from, Moment to, bool forPlayers) {
  std::vector<ListedOccurrence> listed;
  for (const ChronikEntry& e : chronik.entries) {
    if (forPlayers && e.visibility == Visibility::gameMaster) continue;
    VisitOccurrences({e.begin, e.end, e.repetition}, from, to, [&](const Occurrence& o) {
      listed.push_back({o, &e});
    });
  }
  // The sort is stable, so occurrences with the same beginning stay in the order of their entries.
  std::stable_sort(listed.begin(), listed.end(), [](const ListedOccurrence& x, const ListedOccurrence& y) {
    return x.occurrence.begin < y.occurrence.begin;
  });
  return listed;
}

// Writes the beginning of this occurrence, which for a repeating entry can differ from the entry's
// own. An end is not shown.
std::string ListedLine(const ListedOccurrence& listed, const RegionalSettings& rs) {
  return CalendarsRow(TextsOfMoment(listed.occurrence.begin, rs)) + "\t" + listed.entry->title;
}

std::string ListedJson(const ListedOccurrence& listed, const RegionalSettings& rs) {
  const ChronikEntry& e = *listed.entry;
  std::string line;
  JsonWriter json(line);
  // Missing texts are written as null instead of being left out, so every object has the same
  // keys.
  const auto textOrNull = [&json](std::string_view key, const std::optional<std::string>& text) {
    if (text) {
      json.Text(key, *text);
    } else {
      json.Null(key);
    }
  };
  WriteMoment(json, "beginn", listed.occurrence.begin, rs);
  if (listed.occurrence.end) {
    WriteMoment(json, "ende", *listed.occurrence.end, rs);
  } else {
    json.Null("ende");
  }
  json.Text("id", e.id);
  textOrNull("kategorie", e.category);
  textOrNull("notiz", e.note);
  json.Text("sichtbar", e.visibility == Visibility::gameMaster ? "spielleitung" : "alle")
      .Text("titel", e.title)
      .Boolean("wiederholt", e.repetition.kind != RepetitionKind::Once)
      .End();
  return line;
}

}  // namespace orvik::commands
