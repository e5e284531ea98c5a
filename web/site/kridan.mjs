// SPDX-License-Identifier: MIT
// The "Kridanscher Datumsrechner" page: the Earth date in the date field
// ("Zieldatum", 0:00 Uhr) to the Kridan date and hour; beside the field its
// day as the settings write it. The calendar's
// parameters sit in hidden fields and its tables in read-only memos, as in the
// window; they show the texts of the calendar "umrechnen" converts with, which
// writes only the result field. Return in a field does nothing here, as in
// the window; on the button it presses it.
import { kridan } from "./forms.mjs";
import { buildForm, dateField, dayBeside, memo } from "./ui.mjs";

export function build(panel, ctx) {
  // The window's month calendar carries the time of day at which it was made.
  const built = new Date();
  const timeOfDay = [built.getHours(), built.getMinutes(), built.getSeconds(), built.getMilliseconds()];
  const start = ctx.call("kridanPageStart");
  // A table shows all its lines.
  const table = (parent, control) => {
    const element = memo(parent, control.name, control.lines);
    element.rows = control.lines.length;
    return element;
  };
  const c = buildForm(panel, kridan, {
    dtp_kr_ref: (parent, control) => {
      const picker = document.createElement("input");
      picker.id = control.name;
      picker.type = "datetime-local";
      picker.step = "0.001";
      picker.min = "0001-01-01T00:00";
      picker.max = "9999-12-31T23:59:59.999";
      picker.value = start.referenz;
      parent.append(picker);
      return picker;
    },
    kal_kr_kalender: (parent, control) => {
      const field = dateField(parent, control.name, start.kalender);
      dayBeside(field, (isoDay) => ctx.call("pageDayText", isoDay));
      return field;
    },
    mem_kr_monatslaengen: table,
    mem_kr_monatslaengen_ungerade: table,
    mem_kr_monatsnamen: table,
  });
  c.cmd_kr_umrechnen.addEventListener("click", () => ctx.run(convertToKridan));

  function convertToKridan() {
    const page = { kalender: c.kal_kr_kalender.value, uhrzeit: timeOfDay };
    c.inp_kr_zieltag.value = ctx.call("kridanPageUmrechnen", page);
  }
}
