// SPDX-License-Identifier: MIT
#include "jebeem/JebeemPageForm.h"

#include <string>
#include <vector>

#include "jebeem/JebeemCalendar.h"
#include "text/SpinField.h"

namespace orvik {

namespace {

// A memo's text as a screen reader is told it: its lines on one line, runs of
// blanks as one: {"Einfach ein Datum ", ">= 01.10.1752 "} -> "Einfach ein Datum >= 01.10.1752".
std::string Simplified(const std::vector<std::string>& lines) {
  std::string text;
  bool blank = false;
  for (const std::string& line : lines) {
    for (const char c : line + ' ') {
      if (c == ' ' || c == '\t') {
        blank = !text.empty();
        continue;
      }
      if (blank) text += ' ';
      blank = false;
      text += c;
    }
  }
  return text;
}

}  // namespace

Form JebeemPageForm() {
  const std::vector<std::string> upperHelp = {"Einfach ein Datum ", ">= 01.10.1752 ", "einstellen und auf ",
                                              "\"umrechnen\" ", "klicken."};
  const std::vector<std::string> lowerHelp = {"J'ebeemsches Datum ", "einstellen und \"umrechnen\" ", "klicken. ",
                                              "Rückwärtsgenauigkeit ", "unbekannt."};
  // The upper instructions explain the calendar beside them, the lower ones
  // the lists and the year field, whose names start with their first line.
  const std::string upperText = Simplified(upperHelp);
  const std::string jebeemDate = Simplified({lowerHelp.front()});
  const std::string unusedText = "inp_tage";
  return {
      "tab_jebeemrechner",
      {
          YearControl("spe_jb_jahr", SpinFieldText(kJebeemEpochYear, kJebeemYearField)).Named(jebeemDate + " Jahr"),
          Memo("Mem_jb_2", upperHelp).Named(upperText),
          Memo("mem_jb_22", lowerHelp).Named(Simplified(lowerHelp)),
          DateControl("kal_jb_kalender").Named(upperText),
          Caption("Label_jb_13", "entspricht dem"),
          Field("inp_jb_undwiederzurueck", "").NamedBy({"Label_jb_13"}),
          // No caption: it is named by the text it holds.
          Field("Edit1_jb_", unusedText).Named(unusedText).Hidden(),
          Caption("Label_jb_14", "das entspricht dem j'ebeemschen Datum"),
          Field("inp_jb_Jbeem", "").NamedBy({"Label_jb_14"}),
          List("cmb_jb_tag", JebeemDayItems()).Named(jebeemDate + " Tag"),
          List("cmb_jb_monat2", JebeemNameItems(JebeemNamePosition::Second)).Named(jebeemDate + " Monat 2"),
          List("cmb_jb_monat1", JebeemNameItems(JebeemNamePosition::First)).Named(jebeemDate + " Monat 1"),
          Button("cmd_jb_umrechnen2", "umrechnen")
              .Hint("Errechnet aus dem angegeben J'ebeemdatum das äquivalente Erddatum"),
          Button("cmd_jb_umrechnen1", "umrechnen").ToolTip("Errechnet aus dem angegebenen Erddatum das J'ebeemdatum"),
      }};
}

}  // namespace orvik
