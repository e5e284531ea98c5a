// SPDX-License-Identifier: MIT
// The window "Kalenderblatt"'s controls, for the window and the site, and the
// rule between a sheet and the controls of its calendar's row.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/Sheet.h"
#include "text/Form.h"

namespace orvik {

// The table's columns, as its header and the printout's show them.
inline constexpr std::array<std::string_view, 4> kSheetColumnCaptions = {"Erde", "Wochentag", "J'ebeem", "Kridan"};

// How a screen reader describes the row marked as today.
inline constexpr std::string_view kTodayRowDescription = "heute";

// A row's cells, in the columns' order: Erde, Wochentag, J'ebeem, Kridan.
std::array<std::string, kSheetColumnCaptions.size()> SheetRowTexts(const SheetRow& row);

// The three calendars' rows (radio button, lists, year field), the step
// buttons "◀" "Heute" "▶", the sheet's title and table, "Kopieren",
// "Drucken…" and "Als PDF speichern…", in the tab order; the Earth row
// chosen, the year fields empty until the window puts a sheet in.
Form SheetWindowForm();

// The controls of a calendar's row by objectName: its radio button, its month
// list (J'ebeem: the first name's), the second name's list (J'ebeem; "" for
// the others) and its year field.
struct SheetRowNames {
  std::string_view choice;
  std::string_view month;
  std::string_view secondName;
  std::string_view year;
};
SheetRowNames SheetRowNamesOf(Calendar calendar);

// The items of a calendar's lists: the Earth months, the J'ebeem first and
// second names, the Kridan months; `secondName` empty but for J'ebeem.
struct SheetRowLists {
  std::vector<std::string> month;
  std::vector<std::string> secondName;
};
SheetRowLists SheetRowListsOf(Calendar calendar);

// What the controls of a sheet's row show for it, SheetOfRow's inverse:
//   Erde August 2271 -> Erde, 7, 0, "2271"
//   J'ebeem Deihu'lagga 524 (1, 6, 524) -> J'ebeem, 1, 6, "524"
//   Kridan Tsempir-Dan 11562 -> Kridan, 10, 0, "11562"
SheetRowChoice RowOfSheet(const SheetId& sheet);

// A row as its lists' indexes give it: the first list's (a month, or the
// J'ebeem first name) and the second's (the J'ebeem second name, else 0).
SheetRowChoice RowOfLists(Calendar calendar, std::int32_t first, std::int32_t second, std::string year);
// The index of the row's first list: its month's, the J'ebeem first name's.
std::int32_t FirstListIndex(const SheetRowChoice& row);

}  // namespace orvik
