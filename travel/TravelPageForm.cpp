// SPDX-License-Identifier: MIT
#include "travel/TravelPageForm.h"

#include "travel/TravelOperations.h"

namespace orvik {

// Describes the travel page as a list of named captions, fields, buttons and a memo, without any
// positions. TravelPage looks the controls up by these names and places them, so renaming one here
// means changing it there as well. A field may be named by a caption that comes later in the list,
// as the days field is by "Tage". The list order is not the visual order: the ÜL-Faktor button
// stands last, after the memo.
Form TravelPageForm() {
  // The starting texts come from the defaults of TravelFields, such as 30000 and 120, so they are
  // kept in one place.
  const TravelFields initial;
  return {"tab_Reisegeschwindigkeit",
          {
              Caption("Label_re_1", "ÜL-Fakor"),
              Field("inp_re_uel", initial.factor).NamedBy({"Label_re_1"}),
              Caption("Label_re_2", "Reisestrecke in Lichtjahre"),
              Field("inp_re_rs", initial.distance).NamedBy({"Label_re_2"}),
              // "Reisedauer" names the row; each field is named by it and its unit.
              Caption("Label_re_3", "Reisedauer"),
              Field("inp_re_tage", initial.days).NamedBy({"Label_re_3", "Label_re_4"}),
              Caption("Label_re_4", "Tage"),
              Field("inp_re_stunden", initial.hours).NamedBy({"Label_re_3", "Label_re_5"}),
              Caption("Label_re_5", "Stunden"),
              Field("inp_re_minuten", initial.minutes).NamedBy({"Label_re_3", "Label_re_6"}),
              Caption("Label_re_6", "Minuten"),
              Button("cmd_re_berechne", "berechne Reisedauer")
                  .ToolTip("Aus dem ÜL-Faktor und der Reisestrecke wird die benötigte Reisedauer errechnet"),
              Button("cmd_re_berechne_tage", "berechne Strecke")
                  .ToolTip("Aus der Reisedauer und dem ÜL-Faktor wird die Reisestrecke errechnet die zurück gelegt "
                           "wird."),
              // The output has no caption of its own: it is the page's result.
              Memo("mem_re_anzeige", {}).Named("Reisegeschwindigkeit"),
              Button("cmd_re_uelfaktor", "berechne ÜL-Faktor")
                  .ToolTip("Aus der Reisestrecke und der Reisedauer wird der entsprechende ÜL-Faktor errechnet"),
          }};
}

}  // namespace orvik
