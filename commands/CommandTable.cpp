// SPDX-License-Identifier: MIT
// orvik's command table.
#include "commands/CommandTable.h"

namespace orvik::commands {

// Describes orvik's commands as data and finds them by name. CommandTable builds the table once;
// FindCommand returns a command from it, which FindSubcommand and SubcommandSynopsis then take to
// get at one subcommand. A command's forms stand in one synopsis text, and SubcommandSynopsis cuts
// it up by its line breaks and leading blanks, so the layout of those strings is part of how the
// code works. Names are compared exactly, upper and lower case being different.
std::span<const CommandSpec> CommandTable() {
  // Static, so the rows are built at the first call and stay in place until the program ends; the
  // returned span and FindCommand's pointers depend on that. In an option, true goes with a value
  // in the synopsis ("--faktor T") and false with a bare flag ("--json"). This is set per command:
  // --tage is a flag for jebeem but takes a value for strecke. Chronik's subcommands list option
  // names alone, so a new option of theirs belongs in chronik's option list, in the subcommand's
  // list and in the synopsis.
  static const std::vector<CommandSpec> table = {
      // ---- the travel page's three buttons
      {"reisedauer",
       "reisedauer [--faktor T] [--strecke T]",
       "Reisedauer aus ÜL-Faktor und Reisestrecke in Lichtjahren (\"berechne Reisedauer\")",
       "reisedauer --faktor 30000 --strecke 120",
       {{"faktor", true}, {"strecke", true}}},
      {"strecke",
       "strecke [--faktor T] [--tage T] [--stunden T] [--minuten T]",
       "zurückgelegte Strecke aus Reisedauer und ÜL-Faktor (\"berechne Strecke\")",
       "strecke --faktor 1 --tage 365 --stunden 6",
       {{"faktor", true}, {"tage", true}, {"stunden", true}, {"minuten", true}}},
      {"faktor",
       "faktor [--strecke T] [--tage T] [--stunden T] [--minuten T]",
       "ÜL-Faktor aus Reisestrecke und Reisedauer (\"berechne ÜL-Faktor\")",
       "faktor --strecke 120 --tage 1",
       {{"strecke", true}, {"tage", true}, {"stunden", true}, {"minuten", true}}},
      // ---- the J'ebeem page's two buttons and the Kridan page's one
      {"jebeem",
       "jebeem [--tage] [DATUM ...]",
       "j'ebeemsches Datum je Erddatum; --tage hängt nach einem Tabulator die Tageszahl an,\n"
       "die die Seite ins Feld \"Tage\" schreibt",
       "jebeem --tage 2272-04-30",
       {{"tage", false}}},
      {"erde",
       "erde TAG NAME1 NAME2 JAHR | TAG NAME1'NAME2 JAHR | \"J'EBEEM-DATUM\"",
       "Erddatum eines j'ebeemschen Datums; Namen wie in den Listen, in beliebiger Schreibung;\n"
       "ein Argument allein ist das ganze Datum in einem Text, etwa wie jebeem es schreibt",
       "erde 6 Vriha vriha 524",
       {}},
      {"kridan", "kridan [DATUM ...]", "kridansches Datum und Stunde je Erddatum", "kridan 2271-08-15", {}},
      // ---- the journey planner
      {"alle",
       "alle [--json] [ZEITPUNKT ...]",
       "ein Zeitpunkt in allen drei Kalendern: Erde, J'ebeem und Kridan, durch Tabulatoren getrennt;\n"
       "--json schreibt je Zeitpunkt ein JSON-Objekt mit \"erde\", \"jebeem\" und \"kridan\"",
       "alle 2271-08-16T11:03",
       {{"json", false}}},
      {"kridan-erde",
       "kridan-erde [--json] TAG MONAT JAHR [STUNDE] | \"KRIDAN-DATUM\"",
       "der Zeitpunkt, an dem eine kridansche Stunde beginnt; MONAT als Zahl 1 bis 17 oder Name,\n"
       "STUNDE wie unten (fehlt sie: 0); ein Argument allein ist das ganze Datum in einem Text",
       "kridan-erde 17 Tsempir-Dan 11562 15,5",
       {{"json", false}}},
      {"plan",
       "plan [--json] [--abreise ZEITPUNKT | --abreise-jebeem \"J'EBEEM-DATUM\" |\n"
       "             --abreise-kridan \"KRIDAN-DATUM\" | --ankunft ZEITPUNKT |\n"
       "             --ankunft-jebeem \"J'EBEEM-DATUM\" | --ankunft-kridan \"KRIDAN-DATUM\"]\n"
       "             [--faktor T] [--strecke T]",
       "Reisezeit, Abreise und Ankunft in allen drei Kalendern (die Seite \"Reiseplaner\"): die Ankunft\n"
       "zur Abreise, mit --ankunft... die Abreise zur Ankunft; ohne beide die Abreise\n"
       "15.08.2271 00:00, ohne Faktor und Strecke 30000 und 120",
       "plan --abreise 2271-08-15T00:00 --faktor 30000 --strecke 120",
       {{"json", false},
        {"abreise", true, kOneDeparture},
        {"abreise-jebeem", true, kOneDeparture},
        {"abreise-kridan", true, kOneDeparture},
        {"ankunft", true, kOneArrival},
        {"ankunft-jebeem", true, kOneArrival},
        {"ankunft-kridan", true, kOneArrival},
        {"faktor", true},
        {"strecke", true}}},
      // ---- the calendar sheet
      {"blatt",
       "blatt [--json] [--monate N] erde MONAT JAHR\n"
       "        orvik blatt [--json] [--monate N] jebeem NAME1 NAME2 JAHR | NAME1'NAME2 JAHR\n"
       "        orvik blatt [--json] [--monate N] kridan MONAT JAHR\n"
       "        orvik blatt [--json] [--monate N] --chronik DATEI [--fuer-spieler] erde|jebeem|kridan ...",
       "ein Kalenderblatt: der Titel, dann je Tag Erde, Wochentag, J'ebeem und Kridan durch\n"
       "Tabulatoren getrennt; MONAT der Erde 1 bis 12 oder sein Name, der Kridan wie bei\n"
       "kridan-erde; --monate N (1 bis 1200) schreibt N Blätter nacheinander, getrennt durch\n"
       "eine leere Zeile; --json schreibt je Tag ein JSON-Objekt mit \"blatt\", \"erde\",\n"
       "\"wochentag\", \"jebeem\", \"kridan\" und den Zahlen von alle --json; --chronik gibt jedem Tag\n"
       "die Titel der Vorkommen der Chronik-Datei an ihm als fünfte Spalte (getrennt durch \"; \";\n"
       "in JSON \"eintraege\" und \"jetzt\", wahr am Tag des Jetzt), --fuer-spieler ohne die Einträge\n"
       "nur für die Spielleitung",
       "blatt kridan Tsempir-Dan 11562",
       {{"json", false}, {"monate", true}, {"chronik", true}, {"fuer-spieler", false}}},
      // ---- the campaign's Chronik file
      {"chronik",
       "chronik neu DATEI [--name NAME] [--jetzt ZEITPUNKT]\n"
       "        orvik chronik zeige [--json] DATEI\n"
       "        orvik chronik eintrag DATEI --titel T [--am ZEITPUNKT | --am-jebeem \"J'EBEEM-DATUM\" |\n"
       "                      --am-kridan \"KRIDAN-DATUM\"] [--bis ZEITPUNKT] [--wiederholung W]\n"
       "                      [--kategorie K] [--nur-spielleitung] [--notiz N]\n"
       "        orvik chronik loeschen DATEI ID\n"
       "        orvik chronik vorstellen [--json] DATEI [--tage N] [--stunden N] [--minuten N] [--kridan-tage N]\n"
       "        orvik chronik vorstellen [--json] DATEI --auf ZEITPUNKT\n"
       "        orvik chronik vorstellen [--json] DATEI --reise [--faktor T] [--strecke T] [--titel T]\n"
       "        orvik chronik liste [--json] DATEI [--von ZEITPUNKT] [--bis ZEITPUNKT] [--fuer-spieler]\n"
       "        orvik chronik ics DATEI [--von ZEITPUNKT] [--bis ZEITPUNKT] [--fuer-spieler]\n"
       "        orvik chronik csv DATEI [--von ZEITPUNKT] [--bis ZEITPUNKT] [--fuer-spieler]",
       "eine Chronik-Datei (JSON): jetzt, der Zeitpunkt einer Kampagne, und ihre Einträge, auch\n"
       "wiederkehrende in allen drei Kalendern; --fuer-spieler lässt die Einträge nur für die\n"
       "Spielleitung aus",
       "chronik liste kampagne.json --von 2271-08-15",
       {{"json", false},
        {"name", true},
        {"jetzt", true},
        {"titel", true},
        {"am", true, kOneBegin},
        {"am-jebeem", true, kOneBegin},
        {"am-kridan", true, kOneBegin},
        {"bis", true},
        {"wiederholung", true},
        {"kategorie", true},
        {"nur-spielleitung", false},
        {"notiz", true},
        {"von", true},
        {"fuer-spieler", false},
        {"tage", true},
        {"stunden", true},
        {"minuten", true},
        {"kridan-tage", true},
        {"auf", true},
        {"reise", false},
        {"faktor", true},
        {"strecke", true}},
       {{"neu",
         "legt die Datei an, nie über eine bestehende; --jetzt ohne Angabe 15.08.2271 00:00",
         {"name", "jetzt"}},
        {"zeige", "schreibt Name, Jetzt in allen drei Kalendern und die Zahl der Einträge", {"json"}},
        {"eintrag",
         "hängt einen Eintrag an und schreibt seine Kennung; --am... wie plan --abreise..., ohne\n"
         "Angabe das Jetzt; W: erde-jaehrlich, erde-monatlich, jebeem-jaehrlich, jebeem-monatlich,\n"
         "kridan-jaehrlich, kridan-monatlich oder alle-N-tage (N 1 bis 1000000)",
         {"titel", "am", "am-jebeem", "am-kridan", "bis", "wiederholung", "kategorie", "nur-spielleitung", "notiz"}},
        {"loeschen", "entfernt den Eintrag ID", {}},
        {"vorstellen",
         "rückt das Jetzt um ganze Tage, Stunden, Minuten und Kridan-Tage vor (je 0 bis 1000000,\n"
         "ein Kridan-Tag 18 Stunden 30 Minuten), setzt es --auf einen Zeitpunkt oder tritt eine\n"
         "--reise an (wie plan --abreise ab dem Jetzt: trägt sie ein und setzt das Jetzt auf die\n"
         "Ankunft); schreibt das neue Jetzt wie alle",
         {"json", "tage", "stunden", "minuten", "kridan-tage", "auf", "reise", "faktor", "strecke", "titel"}},
        {"liste",
         "schreibt je Vorkommen von --von (ohne Angabe das Jetzt) bis --bis (ohne Angabe 365 Tage\n"
         "später) Erde, J'ebeem, Kridan und Titel durch Tabulatoren getrennt",
         {"json", "von", "bis", "fuer-spieler"}},
        {"ics",
         "schreibt die Vorkommen wie liste als iCalendar-Kalender (RFC 5545), je Vorkommen ein\n"
         "Termin in Ortszeit, DTSTAMP die Zeit der Ausgabe oder SOURCE_DATE_EPOCH",
         {"von", "bis", "fuer-spieler"}},
        {"csv",
         "schreibt die Vorkommen wie liste als Tabelle (RFC 4180) mit Beginn, Ende, Erde, J'ebeem,\n"
         "Kridan, Titel, Kategorie, Sichtbar und Notiz, getrennt durch \";\" (\",\" wo das\n"
         "Dezimaltrennzeichen kein Komma ist)",
         {"von", "bis", "fuer-spieler"}}}},
  };
  // The span refers to the vector's rows and copies none of them.
  return table;
}

// Returns null for an unknown name, so a caller has to test the result before using it. Shortened
// names are not found: "chron" gives null.
const CommandSpec* FindCommand(std::string_view name) {
  // A reference, because the address of a loop copy would be invalid once the function returns.
  for (const CommandSpec& c : CommandTable()) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

// The pointer leads into `command` and is valid as long as that is. A command without subcommands,
// such as plan, has an empty list and gives null for whatever name is asked.
const SubcommandSpec* FindSubcommand(const CommandSpec& command, std::string_view name) {
  for (const SubcommandSpec& sub : command.subcommands) {
    if (sub.name == name) return &sub;
  }
  return nullptr;
}

// Collects the forms of one subcommand from the command's synopsis, with the lines that continue
// them. The first form starts at the command's name and later ones keep their indent and "orvik",
// so the result is laid out like a full synopsis. For "vorstellen" that makes three lines: the
// amounts, --auf and --reise. A name without a form gives an empty text.
std::string SubcommandSynopsis(const CommandSpec& command, std::string_view name) {
  // The blank at the end makes the name match as a whole word: "ein" does not find "chronik
  // eintrag". It also means that a form needs something after the subcommand's name, as DATEI or
  // [--json] in the table.
  const std::string head = std::string(command.name) + " " + std::string(name) + " ";
  // Has to equal the start of the later forms in the table, eight blanks and "orvik ".
  // Continuation lines are indented further, so they do not begin with it, and that is how the two
  // are told apart.
  const std::string_view later = "        orvik ";
  std::string synopsis;
  // Whether the form being read belongs to the subcommand; kept from line to line, because a
  // continuation line does not name its subcommand.
  bool in = false;
  for (std::string_view rest = command.synopsis; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    // The last line has no line break. Without this case npos + 1 would wrap round to 0, `rest`
    // would stay whole and the loop would not end.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // `line` is a view into the synopsis itself, so comparing addresses tells the first line,
    // which carries no "orvik" before the command's name.
    const bool first = line.data() == command.synopsis.data();
    // What follows "orvik " in a line that opens a form, and empty for a continuation line.
    const std::string_view words = first ? line : line.starts_with(later) ? line.substr(later.size()) : "";
    // Only a line that opens a form changes `in`. For "eintrag", the neu and zeige lines leave it
    // false, the eintrag line sets it, its two continuation lines keep it, and the loeschen line
    // clears it again.
    if (first || !words.empty()) in = words.starts_with(head);
    if (!in) continue;
    if (synopsis.empty()) {
      // `words` rather than `line`: a subcommand's first form is seldom the synopsis's first line,
      // and its indent and "orvik" are dropped here.
      synopsis = words;
    } else {
      // The whole line with its blanks, so that further forms and continuation lines stay aligned
      // as in the table.
      synopsis.append("\n").append(line);
    }
  }
  return synopsis;
}

}  // namespace orvik::commands
