// SPDX-License-Identifier: MIT
#include "commands/ChronikRows.h"

#include <algorithm>
#include <set>
#include <utility>

#include "planner/MomentCalendars.h"
#include "planner/Planner.h"
#include "text/Display.h"

namespace orvik::commands {

namespace {

// `text` with A-Z, Ä, Ö and Ü in lower case: "ÜBER Alles" -> "über alles".
std::string Folded(std::string_view text) {
  std::string folded = LowerCaseAscii(text);
  // Ä Ö Ü are C3 84, C3 96, C3 9C in UTF-8; ä ö ü C3 A4, C3 B6, C3 BC.
  for (std::size_t i = 0; i + 1 < folded.size(); ++i) {
    const auto next = static_cast<unsigned char>(folded[i + 1]);
    // Other letters after C3 stay as they are, so "É" and "é" differ to the filter.
    if (static_cast<unsigned char>(folded[i]) == 0xC3 && (next == 0x84 || next == 0x96 || next == 0x9C)) {
      folded[i + 1] = static_cast<char>(next + 0x20);
      ++i;
    }
  }
  return folded;
}

// The word ReadRepetitionWord reads back as `repetition`; "" for none.
std::string RepetitionWord(const Repetition& repetition) {
  // The words have to be those ReadRepetitionWord takes, or an entry opened in the dialog could
  // not be stored again. A repetition in a calendar leaves the switch and is put together from
  // calendar and period.
  switch (repetition.kind) {
    case RepetitionKind::Once: return "";
    case RepetitionKind::EveryDays: return "alle-" + std::to_string(repetition.days) + "-tage";
    case RepetitionKind::InCalendar: break;
  }
  return std::string(CalendarName(repetition.calendar)) +
         (repetition.period == RepetitionPeriod::Yearly ? "-jaehrlich" : "-monatlich");
}

}  // namespace

bool EntryMatches(const ChronikEntry& entry, std::string_view filter) {
  if (filter.empty()) return true;
  const std::string wanted = Folded(filter);
  const auto holds = [&wanted](std::string_view text) { return Folded(text).find(wanted) != std::string::npos; };
  // The fields are searched one by one, so a filter running from the title into the note finds
  // nothing.
  return holds(entry.title) || (entry.category && holds(*entry.category)) || (entry.note && holds(*entry.note));
}

std::vector<ChronikRow> ChronikRows(const Chronik& chronik, const ChronikRangeRequest& range, std::string_view filter,
                                    const Environment& env) {
  std::vector<ChronikRow> rows;
  for (const ListedOccurrence& listed : ChronikListe(chronik, range, env)) {
    // The filter looks at the entry, not the date: a repeating entry that matches keeps all its
    // occurrences in the range, their rows sharing one entry pointer.
    if (!EntryMatches(*listed.entry, filter)) continue;
    CalendarTexts texts = TextsOfMoment(listed.occurrence.begin, env.settings);
    rows.push_back({{std::move(texts.earth), std::move(texts.jebeem), std::move(texts.kridan), listed.entry->title,
                     listed.entry->category.value_or(std::string())},
                    listed.entry});
  }
  return rows;
}

ChronikEntryRequest RequestOfEntry(const ChronikEntry& entry, const RegionalSettings& rs) {
  ChronikEntryRequest request{.title = entry.title, .at = MomentText(entry.begin, rs)};
  if (entry.end) request.until = MomentText(*entry.end, rs);
  // Left unset for a single entry, since ReadRepetitionWord raises for an empty text.
  if (std::string word = RepetitionWord(entry.repetition); !word.empty()) request.repetition = std::move(word);
  request.category = entry.category;
  // Being set is what counts; an empty text in other entries would hide them from the players.
  if (entry.visibility == Visibility::gameMaster) request.gameMasterOnly = "";
  request.note = entry.note;
  return request;
}

std::string MomentTextIn(Calendar from, std::string_view text, Calendar to, const Environment& env) {
  // The way between calendars leads through a Moment. A J'ebeem text names the day alone, so going
  // to J'ebeem and back does not keep the time of day.
  const Moment m = ChosenMoment(RowsOfText(from, text, env.settings, env.clock), env.settings);
  CalendarTexts texts = TextsOfMoment(m, env.settings);
  switch (to) {
    case Calendar::Jebeem: return std::move(texts.jebeem);
    case Calendar::Kridan: return std::move(texts.kridan);
    case Calendar::Earth: break;
  }
  return std::move(texts.earth);
}

std::vector<std::string> ChronikCategories(const Chronik& chronik) {
  // The set drops duplicates and sorts by bytes: "Ball" and "ball" are two categories, and "Ärger"
  // comes after "Zoll".
  std::set<std::string> categories;
  for (const ChronikEntry& e : chronik.entries) {
    if (e.category && !e.category->empty()) categories.insert(*e.category);
  }
  return {categories.begin(), categories.end()};
}

}  // namespace orvik::commands
