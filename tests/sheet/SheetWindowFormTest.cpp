// SPDX-License-Identifier: MIT
// The Kalenderblatt's form and the rule between a sheet and its row's controls.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sheet/Sheet.h"
#include "sheet/SheetWindowForm.h"

namespace orvik {
namespace {

TEST(RowOfSheet, ShowsTheSheetThatTheRowChoosesAgain) {
  // The sheet, and its row's calendar, first list's index (month or J'ebeem
  // first name), second list's index (J'ebeem second name) and year.
  struct Row {
    SheetId sheet;
    Calendar calendar;
    std::int32_t first, second;
    std::string year;
  };
  const Row rows[] = {
      {EarthSheet(8, 2271), Calendar::Earth, 7, 0, "2271"},
      {EarthSheet(1, 1), Calendar::Earth, 0, 0, "1"},
      {JebeemSheet(1, 6, 524), Calendar::Jebeem, 1, 6, "524"},
      {JebeemSheet(0, 9, -3), Calendar::Jebeem, 0, 9, "-3"},
      {KridanSheet(11, 11562), Calendar::Kridan, 10, 0, "11562"},
      {KridanSheet(17, 11562), Calendar::Kridan, 16, 0, "11562"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(SheetTitle(r.sheet));
    const SheetRowChoice row = RowOfSheet(r.sheet);
    EXPECT_EQ(row.calendar, r.calendar);
    EXPECT_EQ(FirstListIndex(row), r.first);
    EXPECT_EQ(row.secondNameIndex, r.second);
    EXPECT_EQ(row.year, r.year);
    EXPECT_EQ(SheetOfRow(row), r.sheet);
    EXPECT_EQ(SheetOfRow(RowOfLists(r.calendar, r.first, r.second, r.year)), r.sheet);
  }
}

TEST(SheetWindowForm, EachRowsControlsStandInTheFormOfTheirKind) {
  const Form form = SheetWindowForm();
  for (const Calendar calendar : {Calendar::Earth, Calendar::Jebeem, Calendar::Kridan}) {
    const SheetRowNames names = SheetRowNamesOf(calendar);
    EXPECT_EQ(form.At(names.choice).kind, ControlKind::kRadio);
    EXPECT_EQ(form.At(names.choice).checked, calendar == kInitialSheet.calendar);
    EXPECT_EQ(form.At(names.month).kind, ControlKind::kList);
    EXPECT_EQ(form.At(names.year).kind, ControlKind::kField);
    EXPECT_EQ(names.secondName.empty(), calendar != Calendar::Jebeem);
  }
  // The lists hold what the row's indexes count in.
  EXPECT_EQ(form.At("cmb_kb_erde_monat").lines.size(), 12U);
  EXPECT_EQ(form.At("cmb_kb_kr_monat").lines.size(), 17U);
  EXPECT_EQ(form.At("cmb_kb_jb_monat1").lines.at(1) + "'" + form.At("cmb_kb_jb_monat2").lines.at(6) + " 524",
            SheetTitle(JebeemSheet(1, 6, 524)));
  EXPECT_EQ(form.AccessibleName(form.At("cmd_kb_zurueck")), "voriges Blatt");
  EXPECT_EQ(form.title, "Kalenderblatt");
}

}  // namespace
}  // namespace orvik
