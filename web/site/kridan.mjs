// SPDX-License-Identifier: MIT
// The "Kridanscher Datumsrechner" page: the Earth date in the date field
// ("Zieldatum", 0:00 Uhr) to the Kridan date and hour; beside the field its
// day as the settings write it. The calendar's
// parameters sit in hidden fields and its tables in read-only memos, as in the
// window; they show the texts of the calendar "umrechnen" converts with, which
// writes only the result field. Return in a field does nothing here, as in
// the window; on the button it presses it.
import { button, checkbox, dateField, dayBeside, edit, group, label, memo, row, setHidden, setTabOrder } from "./ui.mjs";

export function build(panel, ctx) {
  // The window's month calendar carries the time of day at which it was made.
  const built = new Date();
  const timeOfDay = [built.getHours(), built.getMinutes(), built.getSeconds(), built.getMilliseconds()];
  const start = ctx.call("kridanPageStart");

  const page = group(panel, { className: "kridan" });
  const upper = row(page, { className: "oben" });

  // The target date, "umrechnen" and the result.
  const target = group(upper, { className: "spalte" });
  const captions = row(target, { className: "ziel" });
  const targetCaption = label(captions, "Label_kr_9", "Zieldatum");
  const timeCaption = label(captions, "Label_kr_1", "0:00 Uhr");
  const calendar = dateField(target, "kal_kr_kalender", start.kalender, { label: targetCaption });
  timeCaption.htmlFor = calendar.id;
  dayBeside(calendar, (isoDay) => ctx.call("pageDayText", isoDay));
  const convert = button(target, "cmd_kr_umrechnen", "umrechnen", { onClick: convertToKridan });
  const resultCaption = label(target, "Label_kr_2", "Ergibt folgendes Datum");
  const result = edit(target, "inp_kr_zieltag", "", { label: resultCaption, readOnly: true });

  // The calendar's parameters: never shown, never changed.
  const parameters = group(upper, { className: "parameter" });
  const hidden = [];
  function parameter(captionId, caption, makeField) {
    const line = row(parameters);
    const text = label(line, captionId, caption);
    const field = makeField(line);
    text.htmlFor = field.id;
    hidden.push(line, text, field);
    return field;
  }
  const referencePicker = parameter("lbl_kr_Referenzdatum", "Referenzdatum Erde", (line) => {
    const picker = document.createElement("input");
    picker.id = "dtp_kr_ref";
    picker.type = "datetime-local";
    picker.step = "0.001";
    picker.min = "0001-01-01T00:00";
    picker.max = "9999-12-31T23:59:59.999";
    picker.value = start.referenz;
    line.append(picker);
    return picker;
  });
  const parameterField = (id, value) => (line) => edit(line, id, value);
  const dayLength = parameter("Label_kr_3", "Tageslänge in Erdstunden", parameterField("inp_kr_std", start.tageslaenge));
  const fixedMonthLength = parameter(
    "Label_kr_4",
    "Monatslänge in Tage",
    parameterField("inp_kr_tag", start.monatslaenge),
  );
  const varyingLengths = checkbox(parameters, "chk_kr_monat_dynamisch", "verschiedene Längen", start.dynamisch);
  hidden.push(varyingLengths.parentElement, varyingLengths);
  const monthsPerYear = parameter("Label_kr_5", "Anzahl Monate pro Jahr", parameterField("inp_kr_mon", start.monate));
  const referenceDay = parameter("Label_kr_6", "Referenzdatum Tag", parameterField("inp_kr_reftag", start.reftag));
  const referenceMonth = parameter(
    "Label_kr_8",
    "Referenzdatum Monat",
    parameterField("inp_kr_refmonat", start.refmonat),
  );
  const referenceYear = parameter("Label_kr_7", "Referenzdatum Jahr", parameterField("inp_kr_refjahr", start.refjahr));
  setHidden([parameters, ...hidden], true);

  // The tables, one line a month; "Monatslängen" stands over the first two.
  const tables = row(page, { className: "tabellen" });
  const lengths = group(tables, { className: "laengen" });
  const lengthsCaption = label(lengths, "Label_kr_11", "Monatslängen");
  const lengthColumns = row(lengths);
  function table(parent, captionId, caption, id, lines, over) {
    const column = group(parent, { className: "tabelle" });
    const text = label(column, captionId, caption);
    const memoField = memo(column, id, lines, { readOnly: true, label: text });
    memoField.rows = lines.length;
    if (over) {
      over.htmlFor = over.htmlFor || id;
      memoField.setAttribute("aria-labelledby", `${over.id} ${text.id}`);
    }
    return memoField;
  }
  const evenYearLengths = table(
    lengthColumns,
    "Label_kr_10",
    "gerade Jahre",
    "mem_kr_monatslaengen",
    start.gerade,
    lengthsCaption,
  );
  const oddYearLengths = table(
    lengthColumns,
    "Label_kr_12",
    "ungerade Jahre",
    "mem_kr_monatslaengen_ungerade",
    start.ungerade,
    lengthsCaption,
  );
  const monthNames = table(tables, "Label_kr_13", "Monatsnamen", "mem_kr_monatsnamen", start.namen);

  setTabOrder(panel, [
    convert,
    varyingLengths,
    referencePicker,
    monthsPerYear,
    referenceYear,
    referenceMonth,
    referenceDay,
    dayLength,
    fixedMonthLength,
    result,
    calendar,
    evenYearLengths,
    oddYearLengths,
    monthNames,
  ]);

  function convertToKridan() {
    result.value = ctx.call("kridanPageUmrechnen", { kalender: calendar.value, uhrzeit: timeOfDay });
  }
}
