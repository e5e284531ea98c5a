// SPDX-License-Identifier: MIT
// The planner page's form and the rules between its rows' controls and the
// planner's values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "planner/Planner.h"
#include "planner/PlannerPageForm.h"

namespace orvik {
namespace {

// Checks the planner page's form description and row values as plain data, without creating a
// widget. Forms come from PlannerPageForm and GivenMomentForm and are searched by control name,
// while InitialRows gives the starting texts that RowFieldText reaches field by field.
// PlannerRowFields drives most of the loops, so the form, the row texts and the list items are
// checked against the same fields.
const RegionalSettings kGerman = RegionalSettings::German();

TEST(PlannerPageForm, TheRowsNamesAndTheButtonFollowTheGivenMoment) {
  struct Row {
    GivenMoment given;
    const char* caption;
    const char* date;
    const char* hour;
    const char* button;
  };
  const Row rows[] = {
      {GivenMoment::Departure, "Abreise", "Abreise Erde Datum", "Abreise Kridan Stunde", "berechne Ankunft"},
      {GivenMoment::Arrival, "Ankunft", "Ankunft Erde Datum", "Ankunft Kridan Stunde", "berechne Abreise"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.caption);
    const Form form = PlannerPageForm(r.given);
    EXPECT_EQ(form.At("Label_rp_1").text, r.caption);
    EXPECT_EQ(form.AccessibleName(form.At("dtp_rp_datum")), r.date);
    EXPECT_EQ(form.AccessibleName(form.At("inp_rp_kr_stunde")), r.hour);
    EXPECT_EQ(form.At("cmd_rp_ankunft").text, r.button);
    EXPECT_EQ(form.At("cmd_rp_ankunft").toolTip, TextsOfGivenMoment(r.given).toolTip);
    // The controls that follow it: the caption, the ten row fields, the button.
    std::vector<std::string> following;
    for (const Control& c : GivenMomentForm(r.given).controls) {
      following.push_back(c.name);
      // The smaller form must agree with the whole page's form for the same given moment.
      EXPECT_EQ(c.accessibleName, form.At(c.name).accessibleName);
    }
    // Comparing whole vectors fixes the order and the number of the controls as well as their
    // names.
    EXPECT_EQ(following,
              (std::vector<std::string>{"Label_rp_1", "dtp_rp_datum", "dtp_rp_zeit", "cmb_rp_jb_tag",
                                        "cmb_rp_jb_monat1", "cmb_rp_jb_monat2", "inp_rp_jb_jahr", "inp_rp_kr_tag",
                                        "cmb_rp_kr_monat", "inp_rp_kr_jahr", "inp_rp_kr_stunde", "cmd_rp_ankunft"}));
  }
}

TEST(PlannerPageForm, EachRowsFieldsFollowItsChoiceInTheTabOrder) {
  const Form form = PlannerPageForm();
  // A missing name returns controls.size(), which is greater than any real index and would satisfy
  // the EXPECT_GT below, so ADD_FAILURE is what reports it.
  const auto indexOf = [&](std::string_view name) {
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
      if (form.controls[i].name == name) return i;
    }
    ADD_FAILURE() << name;
    return form.controls.size();
  };
  for (const auto calendar : {Calendar::Earth, Calendar::Jebeem, Calendar::Kridan}) {
    std::size_t at = indexOf(PlannerCalendarChoice(calendar));
    EXPECT_EQ(form.controls[at].checked, calendar == Calendar::Earth);
    for (const PlannerField field : PlannerRowFields(calendar)) {
      const std::size_t next = indexOf(PlannerFieldName(field));
      EXPECT_GT(next, at) << PlannerFieldName(field);
      // Moving on to the field just found makes the next one compare with its predecessor, not
      // only with the row's choice.
      at = next;
    }
  }
  EXPECT_EQ(form.At(PlannerFieldName(PlannerField::Factor)).text, JourneyFields{}.factor);
}

TEST(RowFieldText, TheTextsOfTheJebeemAndKridanRows) {
  MomentRows rows = InitialRows(kGerman);
  std::vector<std::string> texts;
  for (const auto calendar : {Calendar::Jebeem, Calendar::Kridan}) {
    // The dereference relies on these two rows having a text for each field; the Earth date,
    // checked below, gives nullptr instead.
    for (const PlannerField field : PlannerRowFields(calendar)) texts.push_back(*RowFieldText(rows, field));
  }
  // The first four texts are the J'ebeem row, the last four the Kridan row; the comma in "15,5"
  // comes with the German settings.
  EXPECT_EQ(texts, (std::vector<std::string>{"2", "Deihu", "lagga", "524", "17", "Tsempir-Dan", "11562", "15,5"}));
  std::string* hour = RowFieldText(rows, PlannerField::KridanHour);
  // Stops the test before the write below could go through a null pointer; that write must then
  // show up in rows.kridan.hour, proving the pointer leads into rows itself.
  ASSERT_NE(hour, nullptr);
  *hour = std::string(1, '3');
  EXPECT_EQ(rows.kridan.hour, "3");
  EXPECT_EQ(RowFieldText(rows, PlannerField::EarthDate), nullptr);
  EXPECT_EQ(RowFieldText(rows, PlannerField::Factor), nullptr);
}

TEST(PlannerListItems, EachListHoldsTheTextItsRowStartsWith) {
  MomentRows rows = InitialRows(kGerman);
  const Form form = PlannerPageForm();
  int lists = 0;
  for (const auto calendar : {Calendar::Jebeem, Calendar::Kridan}) {
    for (const PlannerField field : PlannerRowFields(calendar)) {
      const Control& control = form.At(PlannerFieldName(field));
      // Typed fields have no fixed choices to compare.
      if (control.kind != ControlKind::kList) continue;
      ++lists;
      EXPECT_EQ(control.lines, PlannerListItems(field)) << control.name;
      EXPECT_NE(std::find(control.lines.begin(), control.lines.end(), *RowFieldText(rows, field)),
                control.lines.end())
          << control.name;
    }
  }
  // Without this count the test would also pass if no control were a list.
  EXPECT_EQ(lists, 4);  // the J'ebeem day and names, the Kridan month
  EXPECT_EQ(PlannerListItems(PlannerField::JebeemDay).size(), 15U);
  // Index 11 is the twelfth month, and at() throws if the list is shorter.
  EXPECT_EQ(PlannerListItems(PlannerField::KridanMonth).at(11), "Selif-Anin");
}

}  // namespace
}  // namespace orvik
