// SPDX-License-Identifier: MIT
// The "Reiseplaner" page: the moment given as departure or arrival, in one of
// three calendars (only the chosen row takes input; switching carries its
// moment over to the new row), factor and distance; "berechne Ankunft" (or
// "berechne Abreise") writes the travel time and the result table, "Kopieren"
// the result as text, "Kalenderblatt…" opens the sheet holding the rows'
// moment. The Earth row's date and time are text fields in the settings'
// notation ("15.08.2271", "00:00"), each with a button beside it that opens
// the browser's own picker and writes the day or time chosen into the field
// in that notation; a browser's date field would show the browser's
// language instead. Every field is handed to the core by its objectName; the core
// returns the texts to show. Return or keypad Enter in any field or choice of
// the page computes, as in the window.
import { planner, plannerArrival, plannerDeparture } from "./forms.mjs";
import { buildForm, checkedKey, copyText, edit, onEnter, pickerButton, setCell, setMemo, showTexts } from "./ui.mjs";

export function build(panel, ctx) {
  const start = ctx.call("plannerPageStart");
  const initial = start.fields;
  const pickers = [];
  // A text field named as the form names it, the browser's picker beside it.
  const withPicker = (type, name, { toPicker, fromPicker }) => (parent, control) => {
    const field = edit(parent, control.name, "");
    pickers.push(pickerButton(field, type, name, { toPicker, fromPicker }));
    return field;
  };
  const c = buildForm(panel, planner, {
    dtp_rp_datum: withPicker("date", "Datum wählen", {
      toPicker: (text) => ctx.call("pageIsoDay", text),
      fromPicker: (isoDay) => ctx.call("pageDayText", isoDay),
    }),
    // A time control's value, "HH:MM", is the settings' notation of a time.
    dtp_rp_zeit: withPicker("time", "Uhrzeit wählen", {
      toPicker: (text) => ctx.call("pageTime", text),
      fromPicker: (time) => time,
    }),
  });
  for (const [name, text] of Object.entries(initial)) if (c[name]) c[name].value = text;

  // Left with a day that reads, the field shows it in the settings' notation:
  // "2271-08-15" -> "15.08.2271".
  const earthDate = c.dtp_rp_datum;
  earthDate.addEventListener("change", () =>
    ctx.run(() => {
      const text = ctx.call("pageDayText", earthDate.value);
      if (text !== "" && text !== earthDate.value) earthDate.value = text;
    }),
  );

  // Each calendar's radio button and its row's fields, by the calendar's name.
  const calendarChoices = Object.fromEntries(Object.entries(start.choices).map(([key, name]) => [key, c[name]]));
  const rowFields = Object.fromEntries(Object.entries(start.rows).map(([key, names]) => [key, names.map((n) => c[n])]));
  const fields = [...Object.values(rowFields).flat(), c.inp_rp_faktor, c.inp_rp_strecke];
  const compute = c.cmd_rp_ankunft;
  compute.addEventListener("click", () => ctx.run(computeJourney));
  c.cmd_rp_kalenderblatt.addEventListener("click", () => ctx.run(openSheet));
  c.cmd_rp_kopieren.addEventListener("click", () => ctx.run(() => copyText(resultText)));
  onEnter([c.rdb_rp_abreise, c.rdb_rp_ankunft, ...Object.values(calendarChoices), ...fields], computeJourney);

  let resultText = "";
  let shownCalendar = initial.kalender;

  function chosenCalendar() {
    return checkedKey(calendarChoices, "erde");
  }

  function given() {
    return c.rdb_rp_ankunft.checked ? "ankunft" : "abreise";
  }

  // The page's fields by objectName, the row of `calendar` chosen.
  function pageFields(calendar = chosenCalendar()) {
    const page = { kalender: calendar, gegeben: given() };
    for (const field of fields) page[field.id] = field.value;
    return page;
  }

  // The chosen row enabled, the others not; the row chosen before carries
  // its moment over to it.
  function showCalendarRow() {
    const chosen = chosenCalendar();
    if (chosen !== shownCalendar) {
      for (const [name, value] of Object.entries(ctx.call("plannerPageCalendar", pageFields(shownCalendar), chosen))) {
        c[name].value = value;
      }
      shownCalendar = chosen;
    }
    for (const [calendar, controls] of Object.entries(rowFields)) {
      for (const control of controls) control.disabled = calendar !== chosen;
    }
    for (const picker of pickers) picker.disabled = chosen !== "erde";
  }

  // Captions, field names and the button follow "Abreise" or "Ankunft".
  function showGivenMoment() {
    showTexts(c, given() === "ankunft" ? plannerArrival : plannerDeparture);
  }

  function clearResult() {
    resultText = "";
    setMemo(c.mem_rp_reisezeit, []);
    for (let r = 0; r < 3; ++r) for (let col = 0; col < 2; ++col) setCell(c.tbl_rp_ergebnis, r, col, "");
    // Nothing to copy: the clipboard stays as it is.
    c.cmd_rp_kopieren.disabled = true;
  }

  function computeJourney() {
    // No stale result stands beside new inputs, not even after an error.
    clearResult();
    const journey = ctx.call("plannerPageCompute", pageFields());
    setMemo(c.mem_rp_reisezeit, journey.reisezeit);
    journey.ergebnis.forEach((cells, r) => cells.forEach((text, col) => setCell(c.tbl_rp_ergebnis, r, col, text)));
    resultText = journey.text;
    c.cmd_rp_kopieren.disabled = resultText === "";
  }

  function openSheet() {
    const { kalender, zeitpunkt } = ctx.call("plannerPageSheet", pageFields());
    ctx.openSheet(kalender, zeitpunkt);
  }

  for (const choice of Object.values(calendarChoices)) {
    choice.addEventListener("change", () => ctx.run(showCalendarRow));
  }
  for (const choice of [c.rdb_rp_abreise, c.rdb_rp_ankunft]) {
    choice.addEventListener("change", () => ctx.run(showGivenMoment));
  }
  showCalendarRow();
  showGivenMoment();
  clearResult();
}
