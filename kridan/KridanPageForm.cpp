// SPDX-License-Identifier: MIT
#include "kridan/KridanPageForm.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "kridan/KridanOperations.h"

namespace orvik {

namespace {

// Describes the page's controls as plain data: names, captions, starting texts, and which are
// hidden or read-only. Parameter texts come from KridanInitialParameters and the memos from the
// constant tables, the same sources KridanPageRules reads, so display and calculation cannot drift
// apart. The helper here copies a table into owned strings, one memo line per month. KridanPage
// looks controls up by the names given here.
std::vector<std::string> Lines(const std::array<std::string_view, 17>& table) { return {table.begin(), table.end()}; }

}  // namespace

// A control's name is used in three places: here, in NamedBy and in KridanPage's table of places,
// so renaming one means changing them all. They are plain strings, and the compiler does not
// notice a mismatch.
Form KridanPageForm() {
  // Fetched once and spread over the hidden controls below; the fixed month length of 30 is listed
  // too, although with varying lengths switched on the month tables decide.
  const KridanParameterTexts initial = KridanInitialParameters();
  // The order of entries is the tab order, so moving one changes keyboard navigation. Each caption
  // stands before the control it names. The result field starts empty and gets its text only from
  // a click. In the memos line n is month n, so the tenth line reads 1 for even years and 11 for
  // odd ones.
  return {"Tab_kridan",
          {
              Button("cmd_kr_umrechnen", "umrechnen"),
              // The calendar's parameters: never shown, never changed.
              CheckBox("chk_kr_monat_dynamisch", "verschiedene Längen", initial.varyingMonthLengths).Hidden(),
              Caption("lbl_kr_Referenzdatum", "Referenzdatum Erde").Hidden(),
              DateTimeControl("dtp_kr_ref").NamedBy({"lbl_kr_Referenzdatum"}).Hidden(),
              Caption("Label_kr_5", "Anzahl Monate pro Jahr").Hidden(),
              Field("inp_kr_mon", initial.monthsPerYear).NamedBy({"Label_kr_5"}).Hidden(),
              Caption("Label_kr_7", "Referenzdatum Jahr").Hidden(),
              Field("inp_kr_refjahr", initial.referenceYear).NamedBy({"Label_kr_7"}).Hidden(),
              Caption("Label_kr_8", "Referenzdatum Monat").Hidden(),
              Field("inp_kr_refmonat", initial.referenceMonth).NamedBy({"Label_kr_8"}).Hidden(),
              Caption("Label_kr_6", "Referenzdatum Tag").Hidden(),
              Field("inp_kr_reftag", initial.referenceDay).NamedBy({"Label_kr_6"}).Hidden(),
              Caption("Label_kr_3", "Tageslänge in Erdstunden").Hidden(),
              Field("inp_kr_std", initial.dayLength).NamedBy({"Label_kr_3"}).Hidden(),
              Caption("Label_kr_4", "Monatslänge in Tage").Hidden(),
              Field("inp_kr_tag", initial.fixedMonthLength).NamedBy({"Label_kr_4"}).Hidden(),
              Caption("Label_kr_2", "Ergibt folgendes Datum"),
              Field("inp_kr_zieltag", "").NamedBy({"Label_kr_2"}).ReadOnly(),
              Caption("Label_kr_9", "Zieldatum"),
              Caption("Label_kr_1", "0:00 Uhr"),
              DateControl("kal_kr_kalender").NamedBy({"Label_kr_9", "Label_kr_1"}),
              // "Monatslängen" stands over the two tables of lengths and names both.
              Caption("Label_kr_11", "Monatslängen"),
              Caption("Label_kr_10", "gerade Jahre"),
              Memo("mem_kr_monatslaengen", Lines(kKridanEvenYearLengths))
                  .NamedBy({"Label_kr_11", "Label_kr_10"})
                  .ReadOnly(),
              Caption("Label_kr_12", "ungerade Jahre"),
              Memo("mem_kr_monatslaengen_ungerade", Lines(kKridanOddYearLengths))
                  .NamedBy({"Label_kr_11", "Label_kr_12"})
                  .ReadOnly(),
              Caption("Label_kr_13", "Monatsnamen"),
              Memo("mem_kr_monatsnamen", Lines(kKridanMonthNames)).NamedBy({"Label_kr_13"}).ReadOnly(),
          }};
}

}  // namespace orvik
