// SPDX-License-Identifier: MIT
#include "chronik/ChronikWindowForm.h"

#include <string>
#include <vector>

namespace orvik {

namespace {

// Describes the Chronik window, its dialogs and its menus as data, and turns the choice of a
// repetition into its word and back. The forms and menus hold names, captions and hints;
// ChronikWindow gives its controls their places and connects them by name, so a name changed here
// has to change there too. ChronikRepetitionWord and ChronikRepetitionChoice are a pair: both
// count by the index in kChronikRepetitionWords, whose last word stands for a repetition by days.
constexpr std::string_view kEveryDays = "alle-N-tage";

}  // namespace

std::vector<std::string> ChronikCalendarItems() { return {"Erde", "J'ebeem", "Kridan"}; }

// The order matters: an item's index is meant as the index in kChronikRepetitionWords, and the
// days come last because ChronikRepetitionChoice gives the last index for them.
std::vector<std::string> ChronikRepetitionItems() {
  return {"keine",
          "jährlich (Erde)",
          "monatlich (Erde)",
          "jährlich (J'ebeem)",
          "monatlich (J'ebeem)",
          "jährlich (Kridan)",
          "monatlich (Kridan)",
          "alle N Tage"};
}

// Fixed words come back as they are and `days` is ignored. For the word with N the days are put
// in: "10" gives "alle-10-tage". `days` is not checked here, and an index past the end raises
// through at().
std::string ChronikRepetitionWord(std::size_t index, std::string_view days) {
  const std::string_view word = kChronikRepetitionWords.at(index);
  if (word != kEveryDays) return std::string(word);
  return "alle-" + std::string(days) + "-tage";
}

RepetitionChoice ChronikRepetitionChoice(std::string_view word) {
  // The last word is left out of the comparison: it is a pattern with N in the number's place,
  // handled below.
  for (std::size_t i = 0; i + 1 < kChronikRepetitionWords.size(); ++i) {
    if (word == kChronikRepetitionWords[i]) return {i, ""};
  }
  const std::string_view prefix = "alle-", suffix = "-tage";
  // The size check matters because prefix and suffix may share a hyphen: "alle-tage" has both but
  // only 9 characters, fewer than the 10 to be removed. "alle-10-tage" has 12 and leaves "10".
  // Whether the rest is a number is not checked.
  if (word.starts_with(prefix) && word.ends_with(suffix) && word.size() > prefix.size() + suffix.size()) {
    word.remove_prefix(prefix.size());
    word.remove_suffix(suffix.size());
    return {kChronikRepetitionWords.size() - 1, std::string(word)};
  }
  // A word that fits neither a fixed repetition nor the pattern gives the default choice and
  // raises nothing.
  return {};
}

Control ChronikButton(std::string name) {
  return Button(std::move(name), "Chronik…").ToolTip("Öffnet das Fenster Chronik");
}

// Works on its own copy of the form, so the caller's stays as it was unless moved in.
Form WithControlBefore(Form form, std::string_view before, Control control) {
  const Control& place = form.At(before);
  // The distance of `place` from the first control is its index: before the second of three
  // controls it is 1, and the new one becomes the second. This needs At to refer into
  // form.controls. After the insertion `place` must not be used, since the vector may have moved.
  form.controls.insert(form.controls.begin() + (&place - form.controls.data()), std::move(control));
  return form;
}

std::string ChronikWindowTitle(std::string_view name, std::string_view fileName) {
  // The Chronik's name goes before the file's: without a name, "Mond.chronik.json" gives
  // "Mond.chronik.json[*] – Chronik"; without both it is "Unbenannt".
  const std::string_view shown = !name.empty() ? name : !fileName.empty() ? fileName : "Unbenannt";
  // Qt shows "[*]" as an asterisk while the window is marked as modified and hides it otherwise;
  // without it setWindowModified would have no place to show the mark.
  return std::string(shown) + "[*] – Chronik";
}

// The names here are the keys of the places in ChronikWindow's constructor and of its lookups. The
// table has captions but no rows: the window puts a view over ChronikRowModel in its place, with
// captions from the same kChronikColumnCaptions.
Form ChronikWindowForm() {
  return {
      "frm_chronik",
      {
          Caption("Label_ch_name", "Name"),
          Field("inp_ch_name", "").NamedBy({"Label_ch_name"}).ToolTip("Der Name der Kampagne dieser Chronik"),
          Caption("Label_ch_jetzt", "Jetzt"),
          Caption("Label_ch_jetzt_erde", "").Buddy("cmd_ch_tag"),
          Caption("Label_ch_jetzt_jebeem", ""),
          Caption("Label_ch_jetzt_kridan", ""),
          Button("cmd_ch_tag", "+1 Tag").ToolTip("Stellt jetzt um einen Erdtag vor"),
          Button("cmd_ch_kridan_tag", "+1 Kridan-Tag").ToolTip("Stellt jetzt um einen Kridan-Tag (18 h 30 min) vor"),
          Button("cmd_ch_vorstellen", "Vorstellen…")
              .ToolTip("Stellt jetzt um Tage, Stunden, Minuten oder Kridan-Tage vor oder auf einen Zeitpunkt"),
          Button("cmd_ch_reise", "Reise antreten…")
              .ToolTip("Trägt eine Reise ab jetzt ein und stellt jetzt auf ihre Ankunft"),
          Caption("Label_ch_von", "Von"),
          Field("inp_ch_von", "")
              .NamedBy({"Label_ch_von"})
              .ToolTip("Der erste Zeitpunkt der Liste (Erde); leer: jetzt"),
          Caption("Label_ch_bis", "Bis"),
          Field("inp_ch_bis", "")
              .NamedBy({"Label_ch_bis"})
              .ToolTip("Der letzte Zeitpunkt der Liste (Erde); leer: ein Jahr nach dem ersten"),
          Caption("Label_ch_filter", "Filter"),
          Field("inp_ch_filter", "")
              .NamedBy({"Label_ch_filter"})
              .ToolTip("Zeigt nur die Einträge, deren Titel, Kategorie oder Notiz diesen Text enthält"),
          CheckBox("chk_ch_spieler", "Wie die Spieler", false)
              .ToolTip("Blendet die Einträge aus, die nur die Spielleitung sieht"),
          Caption("Label_ch_liste", "Einträge"),
          Table("tbl_ch_liste", {kChronikColumnCaptions.begin(), kChronikColumnCaptions.end()}, {})
              .NamedBy({"Label_ch_liste"}),
      },
      "Chronik"};
}

// The list of categories starts without items, as they depend on the Chronik and cannot stand in a
// fixed form. "inp_ce_tage" holds the N for the last item of the repetitions.
Form ChronikEntryForm() {
  return {"frm_ch_eintrag",
          {
              Caption("Label_ce_titel", "Titel"),
              Field("inp_ce_titel", "").NamedBy({"Label_ce_titel"}),
              Caption("Label_ce_beginn", "Beginn"),
              List("cmb_ce_beginn_kalender", ChronikCalendarItems()).Named("Beginn Kalender"),
              Field("inp_ce_beginn", "")
                  .Named("Beginn")
                  .ToolTip("Der Zeitpunkt im gewählten Kalender, wie der Reiseplaner ihn liest"),
              Caption("Label_ce_ende", "Ende"),
              Field("inp_ce_ende", "").NamedBy({"Label_ce_ende"}).ToolTip("Leer: ein Zeitpunkt ohne Dauer (Erde)"),
              Caption("Label_ce_wiederholung", "Wiederholung"),
              List("cmb_ce_wiederholung", ChronikRepetitionItems()).NamedBy({"Label_ce_wiederholung"}),
              Field("inp_ce_tage", "").Named("Wiederholung Tage").ToolTip("Alle wie viele Tage (1 bis 1000000)"),
              Caption("Label_ce_kategorie", "Kategorie"),
              List("cmb_ce_kategorie", {})
                  .NamedBy({"Label_ce_kategorie"})
                  .ToolTip("Eine Kategorie der Chronik oder eine neue"),
              CheckBox("chk_ce_spielleitung", "Nur für die Spielleitung", false),
              Caption("Label_ce_notiz", "Notiz"),
              Memo("mem_ce_notiz", {}).NamedBy({"Label_ce_notiz"}),
          },
          "Eintrag"};
}

// The two radio buttons share the group "cv_art", so choosing one clears the other; "Um" is chosen
// at the start. The four amounts belong to "Um", the single moment to "Auf".
Form ChronikAdvanceForm() {
  return {"frm_ch_vorstellen",
          {
              Radio("rdb_cv_um", "Um", "cv_art", true),
              Caption("Label_cv_tage", "Tage"),
              Field("inp_cv_tage", "").NamedBy({"Label_cv_tage"}),
              Caption("Label_cv_stunden", "Stunden"),
              Field("inp_cv_stunden", "").NamedBy({"Label_cv_stunden"}),
              Caption("Label_cv_minuten", "Minuten"),
              Field("inp_cv_minuten", "").NamedBy({"Label_cv_minuten"}),
              Caption("Label_cv_kridan_tage", "Kridan-Tage"),
              Field("inp_cv_kridan_tage", "").NamedBy({"Label_cv_kridan_tage"}),
              Radio("rdb_cv_auf", "Auf", "cv_art", false),
              Field("inp_cv_auf", "").Named("Auf").ToolTip("Ein Zeitpunkt der Erde, auch ein früherer"),
          },
          "Vorstellen"};
}

// The title starts as "Reise", while factor and distance start empty and are left to the user.
Form ChronikJourneyForm() {
  return {"frm_ch_reise",
          {
              Caption("Label_cr_faktor", "ÜL-Faktor"),
              Field("inp_cr_faktor", "").NamedBy({"Label_cr_faktor"}),
              Caption("Label_cr_strecke", "Strecke in Lichtjahren"),
              Field("inp_cr_strecke", "").NamedBy({"Label_cr_strecke"}),
              Caption("Label_cr_titel", "Titel"),
              Field("inp_cr_titel", "Reise").NamedBy({"Label_cr_titel"}),
          },
          "Reise antreten"};
}

// BuildMenus reads this: an empty item is a separator, and "mnu_ch_zuletzt" becomes a submenu. The
// action names are used again in BuildMenus and ShortcutOf: a name changed only here leaves Action
// with null, and its shortcut is lost.
std::vector<Menu> ChronikMenus() {
  return {{"mnu_ch_datei",
           "Datei",
           {{"act_ch_neu", "Neu", "Eine neue, leere Chronik"},
            {"act_ch_oeffnen", "Öffnen…", "Öffnet eine Chronik-Datei"},
            {"mnu_ch_zuletzt", "Zuletzt geöffnet", ""},
            {},
            {"act_ch_speichern", "Speichern", ""},
            {"act_ch_speichern_unter", "Speichern unter…", ""},
            {},
            {"act_ch_ics", "Exportieren als iCalendar…",
             "Speichert die Einträge im Zeitraum der Liste als iCalendar-Datei"},
            {"act_ch_csv", "Exportieren als CSV…", "Speichert die Einträge im Zeitraum der Liste als CSV-Datei"},
            {},
            {"act_ch_schliessen", "Schließen", ""}}},
          {"mnu_ch_bearbeiten",
           "Bearbeiten",
           {{"act_ch_rueckgaengig", "Rückgängig", ""},
            {"act_ch_wiederholen", "Wiederholen", ""},
            {},
            {"act_ch_eintrag_neu", "Neuer Eintrag…", ""},
            {"act_ch_eintrag_bearbeiten", "Eintrag bearbeiten…", ""},
            {"act_ch_eintrag_loeschen", "Eintrag löschen", ""}}}};
}

}  // namespace orvik
