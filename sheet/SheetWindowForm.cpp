// SPDX-License-Identifier: MIT
#include "sheet/SheetWindowForm.h"

#include <string>
#include <vector>

#include "jebeem/JebeemCalendar.h"

namespace orvik {

namespace {

constexpr const char* kChoices = "kb_kalender";

}  // namespace

std::array<std::string, kSheetColumnCaptions.size()> SheetRowTexts(const SheetRow& row) {
  return {row.erde, row.wochentag, row.jebeem, row.kridan};
}

SheetRowNames SheetRowNamesOf(SheetCalendar calendar) {
  switch (calendar) {
    case SheetCalendar::Jebeem: return {"rdb_kb_jebeem", "cmb_kb_jb_monat1", "cmb_kb_jb_monat2", "inp_kb_jb_jahr"};
    case SheetCalendar::Kridan: return {"rdb_kb_kridan", "cmb_kb_kr_monat", "", "inp_kb_kr_jahr"};
    case SheetCalendar::Erde: break;
  }
  return {"rdb_kb_erde", "cmb_kb_erde_monat", "", "inp_kb_erde_jahr"};
}

SheetRowLists SheetRowListsOf(SheetCalendar calendar) {
  switch (calendar) {
    case SheetCalendar::Jebeem:
      return {JebeemNameItems(JebeemNamePosition::First), JebeemNameItems(JebeemNamePosition::Second)};
    case SheetCalendar::Kridan: return {KridanMonthItems(), {}};
    case SheetCalendar::Erde: break;
  }
  return {{kGermanMonthNames.begin(), kGermanMonthNames.end()}, {}};
}

SheetRowChoice RowOfSheet(const SheetId& sheet) {
  // J'ebeem names are table indexes already; months count from 1.
  const bool jebeem = sheet.calendar == SheetCalendar::Jebeem;
  return {sheet.calendar, jebeem ? sheet.month : sheet.month - 1, jebeem ? sheet.secondName : 0,
          std::to_string(sheet.year)};
}

Form SheetWindowForm() {
  const SheetCalendar initial = kInitialSheet.calendar;
  const auto choice = [&](SheetCalendar calendar, const char* text) {
    return Radio(std::string(SheetRowNamesOf(calendar).choice), text, kChoices, calendar == initial);
  };
  const SheetRowLists earth = SheetRowListsOf(SheetCalendar::Erde);
  const SheetRowLists jebeem = SheetRowListsOf(SheetCalendar::Jebeem);
  const SheetRowLists kridan = SheetRowListsOf(SheetCalendar::Kridan);
  return {"frm_kalenderblatt",
          {
              choice(SheetCalendar::Erde, "Erde"),
              List("cmb_kb_erde_monat", earth.month).Named("Erde Monat"),
              Field("inp_kb_erde_jahr", "").Named("Erde Jahr"),
              choice(SheetCalendar::Jebeem, "J'ebeem"),
              List("cmb_kb_jb_monat1", jebeem.month).Named("J'ebeem Name 1"),
              List("cmb_kb_jb_monat2", jebeem.secondName).Named("J'ebeem Name 2"),
              Field("inp_kb_jb_jahr", "").Named("J'ebeem Jahr"),
              choice(SheetCalendar::Kridan, "Kridan"),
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
