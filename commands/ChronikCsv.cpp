// SPDX-License-Identifier: MIT
// orvik chronik csv.
#include "commands/ChronikCsv.h"

#include <initializer_list>
#include <string_view>

#include "planner/MomentCalendars.h"

namespace orvik::commands {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A field as it is, or in quotes with each quote doubled when it holds the
// separator, a quote, CR or LF.
void AppendCsvField(std::string_view text, char separator, std::string& out) {
  const char special[] = {separator, '"', '\r', '\n'};
  if (text.find_first_of(std::string_view(special, sizeof special)) == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// Fields joined by the separator, and the line's end.
void AppendCsvLine(std::initializer_list<std::string_view> fields, char separator, std::string& out) {
  bool first = true;
  for (const std::string_view field : fields) {
    if (!first) out += separator;
    first = false;
    AppendCsvField(field, separator, out);
  }
  out += kLineEnd;
}

}  // namespace

std::string ChronikCsv(const Chronik& chronik, const ChronikRangeRequest& request, const Environment& env) {
  const char separator = env.settings.decimalSeparator == "," ? ';' : ',';
  std::string out;
  AppendCsvLine({"Beginn", "Ende", "Erde", "J'ebeem", "Kridan", "Titel", "Kategorie", "Sichtbar", "Notiz"}, separator,
                out);
  for (const ListedOccurrence& listed : ChronikListe(chronik, request, env)) {
    const ChronikEntry& e = *listed.entry;
    const Occurrence& o = listed.occurrence;
    const CalendarTexts texts = TextsOfMoment(o.begin, env.settings);
    AppendCsvLine({IsoMomentText(o.begin), o.end ? IsoMomentText(*o.end) : std::string(), texts.earth, texts.jebeem,
                   texts.kridan, e.title, e.category.value_or(std::string()),
                   e.visibility == Visibility::gameMaster ? "spielleitung" : "alle", e.note.value_or(std::string())},
                  separator, out);
  }
  return out;
}

}  // namespace orvik::commands
