// SPDX-License-Identifier: MIT
// The "Reisegeschwindigkeit" page: ÜL-Faktor, Reisestrecke and Reisedauer,
// three buttons, each calling the operation the window's button calls with
// the texts of all five fields, and the memo with the lines it writes. When
// an operation fails, the memo keeps the lines it holds at that moment, as
// the window's does, and the error box shows. Return in a field does nothing
// here, as in the window; on a button it presses the button.
import { travel } from "./forms.mjs";
import { PageError } from "./errors.mjs";
import { buildForm, memoLines, setMemo } from "./ui.mjs";

export function build(panel, ctx) {
  const c = buildForm(panel, travel);
  const output = c.mem_re_anzeige;
  const buttons = {
    cmd_re_uelfaktor: "travelPageFaktor",
    cmd_re_berechne: "travelPageReisedauer",
    cmd_re_berechne_tage: "travelPageStrecke",
  };
  for (const [name, binding] of Object.entries(buttons)) {
    c[name].addEventListener("click", () => ctx.run(() => compute(binding)));
  }

  function compute(binding) {
    const page = {
      faktor: c.inp_re_uel.value,
      strecke: c.inp_re_rs.value,
      tage: c.inp_re_tage.value,
      stunden: c.inp_re_stunden.value,
      minuten: c.inp_re_minuten.value,
      memo: memoLines(output),
    };
    try {
      setMemo(output, ctx.call(binding, page));
    } catch (error) {
      if (error instanceof PageError) setMemo(output, error.lines);
      throw error;
    }
  }

  // What the other pages may do here: the J'ebeem page sets the days.
  return { setDays: (text) => (c.inp_re_tage.value = text) };
}
