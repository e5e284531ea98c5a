// SPDX-License-Identifier: MIT
#include "sheet/SheetWindowForm.h"

#include <string>
#include <vector>

#include "jebeem/JebeemCalendar.h"

namespace orvik {

namespace {

// Describes the sheet window's controls as a form and translates between a sheet, the choice its
// calendar's row holds, and the plain indexes of that row's lists. SheetWindowForm takes the radio
// buttons' names from SheetRowNamesOf and the lists' items from SheetRowListsOf, but spells out
// the names of lists and year fields itself, so a renamed control has to change in both places.
// The functions keep no state between calls. The constant here is the group name that the three
// radio buttons share.
constexpr const char* kChoices = "kb_kalender";

}  // namespace

// The array takes its size from kSheetColumnCaptions: a fifth caption without a fifth value here
// would still compile and leave that cell an empty string.
std::array<std::string, kSheetColumnCaptions.size()> SheetRowTexts(const SheetRow& row) {
  return {row.earth, row.weekday, row.jebeem, row.kridan};
}

SheetRowNames SheetRowNamesOf(Calendar calendar) {
  switch (calendar) {
    case Calendar::Jebeem: return {"rdb_kb_jebeem", "cmb_kb_jb_monat1", "cmb_kb_jb_monat2", "inp_kb_jb_jahr"};
    case Calendar::Kridan: return {"rdb_kb_kridan", "cmb_kb_kr_monat", "", "inp_kb_kr_jahr"};
    // Earth leaves the switch for the return below it, so every path returns a row; a value
    // outside the enum would get Earth's names too.
    case Calendar::Earth: break;
  }
  return {"rdb_kb_erde", "cmb_kb_erde_monat", "", "inp_kb_erde_jahr"};
}

SheetRowLists SheetRowListsOf(Calendar calendar) {
  switch (calendar) {
    case Calendar::Jebeem:
      return {JebeemNameItems(JebeemNamePosition::First), JebeemNameItems(JebeemNamePosition::Second)};
    case Calendar::Kridan: return {KridanMonthItems(), {}};
    case Calendar::Earth: break;
  }
  return {{kGermanMonthNames.begin(), kGermanMonthNames.end()}, {}};
}

SheetRowChoice RowOfSheet(const SheetId& sheet) {
  // J'ebeem names are table indexes already; months count from 1.
  const bool jebeem = sheet.calendar == Calendar::Jebeem;
  // Only the fields the calendar uses are filled, the others stay 0. Month 8 of an Earth sheet
  // becomes index 7, while J'ebeem names 1 and 6 pass unchanged.
  return {.calendar = sheet.calendar,
          .monthIndex = jebeem ? 0 : sheet.month - 1,
          .firstNameIndex = jebeem ? sheet.firstName : 0,
          .secondNameIndex = jebeem ? sheet.secondName : 0,
          .year = std::to_string(sheet.year)};
}

// Zeroes the unused indexes just as RowOfSheet does, so both give the same row for the same sheet:
// Kridan with first 10 gives monthIndex 10, and `second` is dropped for every calendar but
// J'ebeem.
SheetRowChoice RowOfLists(Calendar calendar, std::int32_t first, std::int32_t second, std::string year) {
  const bool jebeem = calendar == Calendar::Jebeem;
  return {.calendar = calendar,
          .monthIndex = jebeem ? 0 : first,
          .firstNameIndex = jebeem ? first : 0,
          .secondNameIndex = jebeem ? second : 0,
          .year = std::move(year)};
}

// Undoes RowOfLists for its `first` argument, whichever field that went into.
std::int32_t FirstListIndex(const SheetRowChoice& row) {
  return row.calendar == Calendar::Jebeem ? row.firstNameIndex : row.monthIndex;
}

Form SheetWindowForm() {
  const Calendar initial = kInitialSheet.calendar;
  const auto choice = [&](Calendar calendar, const char* text) {
    // Comparing with kInitialSheet's calendar checks exactly one button of the group.
    return Radio(std::string(SheetRowNamesOf(calendar).choice), text, kChoices, calendar == initial);
  };
  const SheetRowLists earth = SheetRowListsOf(Calendar::Earth);
  const SheetRowLists jebeem = SheetRowListsOf(Calendar::Jebeem);
  const SheetRowLists kridan = SheetRowListsOf(Calendar::Kridan);
  return {"frm_kalenderblatt",
          {
              choice(Calendar::Earth, "Erde"),
              List("cmb_kb_erde_monat", earth.month).Named("Erde Monat"),
              Field("inp_kb_erde_jahr", "").Named("Erde Jahr"),
              choice(Calendar::Jebeem, "J'ebeem"),
              List("cmb_kb_jb_monat1", jebeem.month).Named("J'ebeem Name 1"),
              List("cmb_kb_jb_monat2", jebeem.secondName).Named("J'ebeem Name 2"),
              Field("inp_kb_jb_jahr", "").Named("J'ebeem Jahr"),
              choice(Calendar::Kridan, "Kridan"),
              List("cmb_kb_kr_monat", kridan.month).Named("Kridan Monat"),
              Field("inp_kb_kr_jahr", "").Named("Kridan Jahr"),
              Button("cmd_kb_zurueck", "◀")
                  .Named("voriges Blatt")
                  .ToolTip("Zeigt den vorigen Monat des gewählten Kalenders"),
              Button("cmd_kb_heute", "Heute").ToolTip("Zeigt das Blatt des gewählten Kalenders, das heute enthält"),
              Button("cmd_kb_vor", "▶")
                  .Named("nächstes Blatt")
                  .ToolTip("Zeigt den nächsten Monat des gewählten Kalenders"),
              // The sheet's title, or the error in its place, names the table.
              Caption("Label_kb_titel", ""),
              Table("tbl_kb_blatt", {kSheetColumnCaptions.begin(), kSheetColumnCaptions.end()}, {})
                  .NamedBy({"Label_kb_titel"}),
              Button("cmd_kb_kopieren", "Kopieren").ToolTip("Kopiert das ganze Blatt als Text in die Zwischenablage"),
              Button("cmd_kb_drucken", "Drucken…").ToolTip("Druckt das Blatt auf eine A4-Seite"),
              Button("cmd_kb_pdf", "Als PDF speichern…")
                  .ToolTip("Speichert das Blatt als PDF-Datei mit einer A4-Seite"),
          },
          "Kalenderblatt"};
}

}  // namespace orvik
