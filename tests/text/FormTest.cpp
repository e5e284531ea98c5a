// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <stdexcept>

#include "text/Form.h"

namespace orvik {
namespace {

// Checks how a form, given as a name and a list of controls, is written as JSON and how its
// controls get their accessible names. The first and the last test share Sample, so a change to it
// has to suit both. Its inp_a is named by Label_b, which stands later in the list, so a name may
// refer forward.
Form Sample() {
  return {"tab_probe",
          {
              Caption("Label_a", "Reisedauer"),
              Field("inp_a", "1").NamedBy({"Label_a", "Label_b"}),
              Caption("Label_b", "Tage"),
              Button("cmd_a", "berechne \"Strecke\"").ToolTip("Tipp").Hint("verborgen"),
              Memo("mem_a", {"Zeile 1", ""}).Named("Ausgabe").ReadOnly(),
              CheckBox("chk_a", "verschiedene Längen", true).Hidden(),
          }};
}

TEST(Form, TheJsonHoldsTheOrderAndEachControlWithTheMembersItSets) {
  // The whole text is compared, so the order of members counts too. Members left at their defaults
  // are absent: inp_a has no readOnly or hidden. In the raw strings \" is two characters, the JSON
  // escape of a quote.
  EXPECT_EQ(FormJson(Sample()),
            R"({"name":"tab_probe","order":["Label_a","inp_a","Label_b","cmd_a","mem_a","chk_a"],"controls":{)"
            R"("Label_a":{"kind":"caption","text":"Reisedauer"},)"
            R"("inp_a":{"kind":"field","text":"1","namedBy":["Label_a","Label_b"]},)"
            R"("Label_b":{"kind":"caption","text":"Tage"},)"
            R"("cmd_a":{"kind":"button","text":"berechne \"Strecke\"","toolTip":"Tipp","hint":"verborgen"},)"
            R"("mem_a":{"kind":"memo","lines":["Zeile 1",""],"accessibleName":"Ausgabe","readOnly":true},)"
            R"("chk_a":{"kind":"checkBox","text":"verschiedene Längen","hidden":true,"checked":true}}})");
}

TEST(Form, RadioButtonsTablesAndAWindowsTitleInTheJson) {
  const Form form{"frm_probe",
                  {
                      Radio("rdb_a", "Erde", "kalender", true),
                      Radio("rdb_b", "Kridan", "kalender", false),
                      Table("tbl_a", {"Abreise", "Ankunft"}, {"Erde"}).Named("Ergebnis"),
                      TimeControl("dtp_a").Named("Uhrzeit"),
                      Caption("Label_a", "Uhr").Buddy("dtp_a"),
                  },
                  "Probe"};
  // An unselected radio button has no "checked" member, and a table's column headings appear as
  // "lines".
  EXPECT_EQ(FormJson(form),
            R"({"name":"frm_probe","title":"Probe","order":["rdb_a","rdb_b","tbl_a","dtp_a","Label_a"],)"
            R"("controls":{"rdb_a":{"kind":"radio","text":"Erde","checked":true,"group":"kalender"},)"
            R"("rdb_b":{"kind":"radio","text":"Kridan","group":"kalender"},)"
            R"("tbl_a":{"kind":"table","lines":["Abreise","Ankunft"],"accessibleName":"Ergebnis",)"
            R"("rowHeaders":["Erde"]},)"
            R"("dtp_a":{"kind":"time","accessibleName":"Uhrzeit"},)"
            R"("Label_a":{"kind":"caption","text":"Uhr","buddy":"dtp_a"}}})");
  EXPECT_TRUE(form.At("tbl_a").TakesFocus());
}

TEST(Form, AControlIsNamedByItsCaptionsElseByItsOwnName) {
  const Form form = Sample();
  // The texts of both captions are joined by a blank, in the order given to NamedBy.
  EXPECT_EQ(form.AccessibleName(form.At("inp_a")), "Reisedauer Tage");
  EXPECT_EQ(form.AccessibleName(form.At("mem_a")), "Ausgabe");
  // With neither captions nor a name of its own, the result is empty; the button's text is not
  // used instead.
  EXPECT_EQ(form.AccessibleName(form.At("cmd_a")), "");
  EXPECT_FALSE(form.At("Label_a").TakesFocus());
  // Being hidden does not change the answer: chk_a still counts as a control that takes focus.
  EXPECT_TRUE(form.At("chk_a").TakesFocus());
  EXPECT_THROW(form.At("inp_b"), std::out_of_range);
}

}  // namespace
}  // namespace orvik
