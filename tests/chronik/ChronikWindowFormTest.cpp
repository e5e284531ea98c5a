// SPDX-License-Identifier: MIT
// The window "Chronik"'s form: the repetition list's words both ways, the
// menus' names, the title.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "chronik/ChronikWindowForm.h"

namespace orvik {
namespace {

// Each row is checked both ways. Index 7 with days "14" gives "alle-14-tage", and that word splits
// back into 7 and "14". The days travel as plain text, so even "x" survives the round trip unread.
TEST(ChronikRepetitionWord, EachItemGivesItsWordAndBack) {
  struct Case {
    std::size_t index;
    const char* days;
    const char* word;
  };
  const Case cases[] = {{0, "", ""},
                        {1, "", "erde-jaehrlich"},
                        {4, "", "jebeem-monatlich"},
                        {6, "", "kridan-monatlich"},
                        {7, "14", "alle-14-tage"},
                        {7, "x", "alle-x-tage"}};  // ReadRepetitionWord refuses it
  const std::vector<std::string> items = ChronikRepetitionItems();
  // An index counts in the item list and in the word table alike, so both need the same length
  // before the rows are used.
  ASSERT_EQ(items.size(), kChronikRepetitionWords.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(items.at(c.index));
    EXPECT_EQ(ChronikRepetitionWord(c.index, c.days), c.word);
    const RepetitionChoice back = ChronikRepetitionChoice(c.word);
    EXPECT_EQ(back.index, c.index);
    EXPECT_EQ(back.days, c.days);
  }
  EXPECT_EQ(items[5], "jährlich (Kridan)");
}

// One set collects the names of all four forms and the menus, so a name used in a dialog and again
// in a menu fails too.
TEST(ChronikWindowForm, NamesEachControlAndMenuItemOnce) {
  std::set<std::string> names;
  for (const Form& form : {ChronikWindowForm(), ChronikEntryForm(), ChronikAdvanceForm(), ChronikJourneyForm()}) {
    for (const Control& c : form.controls) EXPECT_TRUE(names.insert(c.name).second) << c.name;
  }
  for (const Menu& menu : ChronikMenus()) {
    EXPECT_TRUE(names.insert(menu.name).second) << menu.name;
    for (const MenuItem& item : menu.items) {
      // A menu item has both a name and a text or neither. Those with neither stay out of the set,
      // where a second empty name would count as a duplicate.
      EXPECT_EQ(item.name.empty(), item.text.empty());
      if (!item.name.empty()) {
        EXPECT_TRUE(names.insert(item.name).second) << item.name;
      }
    }
  }
  const Form window = ChronikWindowForm();
  EXPECT_EQ(window.name, "frm_chronik");
  EXPECT_EQ(window.title, "Chronik");
  EXPECT_EQ(window.At("tbl_ch_liste").lines,
            (std::vector<std::string>{"Erde", "J'ebeem", "Kridan", "Titel", "Kategorie"}));
  EXPECT_EQ(ChronikEntryForm().AccessibleName(ChronikEntryForm().At("chk_ce_spielleitung")), "");
}

TEST(WithControlBefore, PutsTheControlBeforeTheOneNamed) {
  const Form form = WithControlBefore(ChronikJourneyForm(), "Label_cr_titel", ChronikButton("cmd_x"));
  std::vector<std::string> names;
  for (const Control& c : form.controls) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Label_cr_faktor", "inp_cr_faktor", "Label_cr_strecke", "inp_cr_strecke",
                                             "cmd_x", "Label_cr_titel", "inp_cr_titel"}));
  EXPECT_EQ(form.At("cmd_x").text, "Chronik…");
  // An unknown neighbour throws instead of putting the control at some other place.
  EXPECT_THROW(WithControlBefore(form, "nichts", ChronikButton("cmd_y")), std::out_of_range);
}

// "[*]" is Qt's placeholder in a window title: it shows as a star only while the window counts as
// modified.
TEST(ChronikWindowTitle, TheNameElseTheFileElseUnbenannt) {
  EXPECT_EQ(ChronikWindowTitle("Die lange Reise", "a.chronik.json"), "Die lange Reise[*] – Chronik");
  EXPECT_EQ(ChronikWindowTitle("", "a.chronik.json"), "a.chronik.json[*] – Chronik");
  EXPECT_EQ(ChronikWindowTitle("", ""), "Unbenannt[*] – Chronik");
}

}  // namespace
}  // namespace orvik
