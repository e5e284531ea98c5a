// SPDX-License-Identifier: MIT
// The window "Chronik"'s controls and menus, and its entry dialog's, as plain
// texts: the window builds its controls and menus from them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "text/Form.h"

namespace orvik {

// The list's columns, as its header shows them.
inline constexpr std::array<std::string_view, 5> kChronikColumnCaptions = {"Erde", "J'ebeem", "Kridan", "Titel",
                                                                           "Kategorie"};

// The window: the Chronik's name, jetzt in the three calendars, "+1 Tag",
// "+1 Kridan-Tag", "Vorstellen…", "Reise antreten…", the range ("Von",
// "Bis"), the filter, "Wie die Spieler" and the list, in the tab order.
Form ChronikWindowForm();

// The entry dialog: Titel, Beginn (its calendar and its text), Ende,
// Wiederholung (and its days), Kategorie, "Nur für die Spielleitung", Notiz,
// in the tab order.
Form ChronikEntryForm();

// The dialog "Vorstellen…": days, hours, minutes, Kridan days, or a moment
// ("Auf") in the chosen calendar.
Form ChronikAdvanceForm();
// The dialog "Reise antreten…": factor, distance and the entry's title.
Form ChronikJourneyForm();

// The items of the calendar lists of Beginn and "Auf": Erde, J'ebeem, Kridan.
std::vector<std::string> ChronikCalendarItems();

// One item of a menu: its objectName and text; a separator has neither.
struct MenuItem {
  std::string name;
  std::string text;
  std::string toolTip;
};
struct Menu {
  std::string name;
  std::string text;
  std::vector<MenuItem> items;
};

// "Datei" (Neu .. Schließen) and "Bearbeiten" (Rückgängig .. Eintrag
// löschen), with the separators between their groups.
std::vector<Menu> ChronikMenus();

// The items of the list "Wiederholung", in the order of kChronikRepetitionWords.
std::vector<std::string> ChronikRepetitionItems();
// The repetition word (as ChronikEintrag reads it) of each item; "" for
// "keine"; the last item's word takes the days field: "alle-N-tage".
//   0 -> "", 1 -> "erde-jaehrlich", ..., 7 -> "alle-N-tage"
inline constexpr std::array<std::string_view, 8> kChronikRepetitionWords = {"",
                                                                            "erde-jaehrlich",
                                                                            "erde-monatlich",
                                                                            "jebeem-jaehrlich",
                                                                            "jebeem-monatlich",
                                                                            "kridan-jaehrlich",
                                                                            "kridan-monatlich",
                                                                            "alle-N-tage"};

// The repetition word of the list's item `index` with the days field's text:
//   (0, "")  -> ""   (1, "") -> "erde-jaehrlich"   (7, "14") -> "alle-14-tage"
std::string ChronikRepetitionWord(std::size_t index, std::string_view days);

// The list item and days text of a repetition word, ChronikRepetitionWord's
// inverse: "kridan-monatlich" -> (6, ""), "alle-7-tage" -> (7, "7").
struct RepetitionChoice {
  std::size_t index = 0;
  std::string days;
};
RepetitionChoice ChronikRepetitionChoice(std::string_view word);

// "Chronik…", which opens the window "Chronik", for the planner page and the
// Kalenderblatt in the window program (the site's pages have no Chronik yet).
Control ChronikButton(std::string name);
// `form` with `control` standing before the control `before`, in the tab
// order too; std::out_of_range when there is no such control.
Form WithControlBefore(Form form, std::string_view before, Control control);

// The window's title: the Chronik's name, else its file's name, else
// "Unbenannt", with Qt's mark of unsaved changes:
//   ("Die lange Reise", "") -> "Die lange Reise[*] – Chronik"
std::string ChronikWindowTitle(std::string_view name, std::string_view fileName);

}  // namespace orvik
