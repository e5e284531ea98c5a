// SPDX-License-Identifier: MIT
// The "Reisegeschwindigkeit" page: ÜL-Faktor, Reisestrecke and Reisedauer,
// three buttons, each calling the operation the window's button calls with
// the texts of all five fields, and the memo with the lines it writes. When
// an operation fails, the memo keeps the lines it holds at that moment, as
// the window's does, and the error box shows. Return in a field does nothing
// here, as in the window; on a button it presses the button.
import { PageError, button, edit, group, label, memo, memoLines, row, setMemo, setTabOrder } from "./ui.mjs";

export function build(panel, ctx) {
  const form = group(panel, { className: "reise" });

  const line1 = row(form);
  const caption1 = label(line1, "Label_re_1", "ÜL-Fakor");
  const factor = edit(line1, "inp_re_uel", "30000", { label: caption1 });
  const uelfaktor = button(line1, "cmd_re_uelfaktor", "berechne ÜL-Faktor", {
    title: "Aus der Reisestrecke und der Reisedauer wird der entsprechende ÜL-Faktor errechnet",
    onClick: () => compute("travelPageFaktor"),
  });

  const line2 = row(form);
  const caption2 = label(line2, "Label_re_2", "Reisestrecke in Lichtjahre");
  const distance = edit(line2, "inp_re_rs", "120", { label: caption2 });
  const berechne = button(line2, "cmd_re_berechne", "berechne Reisedauer", {
    title: "Aus dem ÜL-Faktor und der Reisestrecke wird die benötigte Reisedauer errechnet",
    onClick: () => compute("travelPageReisedauer"),
  });

  // "Reisedauer" names the row; each field is named by it and its unit.
  const line3 = row(form, { className: "dauer" });
  const caption3 = label(line3, "Label_re_3", "Reisedauer");
  const days = edit(line3, "inp_re_tage", "1", { label: caption3 });
  const caption4 = label(line3, "Label_re_4", "Tage", days);
  const hours = edit(line3, "inp_re_stunden", "0");
  const caption5 = label(line3, "Label_re_5", "Stunden", hours);
  const minutes = edit(line3, "inp_re_minuten", "0");
  const caption6 = label(line3, "Label_re_6", "Minuten", minutes);
  for (const [field, unit] of [
    [days, caption4],
    [hours, caption5],
    [minutes, caption6],
  ]) {
    field.setAttribute("aria-labelledby", `${caption3.id} ${unit.id}`);
  }
  const strecke = button(line3, "cmd_re_berechne_tage", "berechne Strecke", {
    title: "Aus der Reisedauer und dem ÜL-Faktor wird die Reisestrecke errechnet die zurück gelegt wird.",
    onClick: () => compute("travelPageStrecke"),
  });

  // The output has no caption of its own: it is the page's result.
  const output = memo(panel, "mem_re_anzeige", [], { ariaLabel: "Reisegeschwindigkeit" });

  setTabOrder(panel, [factor, distance, days, hours, minutes, berechne, strecke, output, uelfaktor]);

  function compute(binding) {
    const page = {
      faktor: factor.value,
      strecke: distance.value,
      tage: days.value,
      stunden: hours.value,
      minuten: minutes.value,
      memo: memoLines(output),
    };
    try {
      setMemo(output, ctx.call(binding, page));
    } catch (error) {
      if (error instanceof PageError) setMemo(output, error.lines);
      throw error;
    }
  }
}
