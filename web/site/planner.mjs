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
import {
  button,
  checkedKey,
  copyText,
  edit,
  group,
  label,
  memo,
  onEnter,
  pickerButton,
  radio,
  row,
  select,
  setCell,
  setMemo,
  setTabOrder,
  table,
} from "./ui.mjs";

// The names the window gives each row field for screen readers, after the
// given moment ("Abreise Erde Datum").
const FIELD_NAMES = {
  dtp_rp_datum: "Erde Datum",
  dtp_rp_zeit: "Erde Uhrzeit",
  cmb_rp_jb_tag: "J'ebeem Tag",
  cmb_rp_jb_monat1: "J'ebeem Name 1",
  cmb_rp_jb_monat2: "J'ebeem Name 2",
  inp_rp_jb_jahr: "J'ebeem Jahr",
  inp_rp_kr_tag: "Kridan Tag",
  cmb_rp_kr_monat: "Kridan Monat",
  inp_rp_kr_jahr: "Kridan Jahr",
  inp_rp_kr_stunde: "Kridan Stunde",
};

export function build(panel, ctx) {
  const start = ctx.call("plannerPageStart");
  const initial = start.fields;
  const form = group(panel, { className: "planer" });

  // "Der Zeitpunkt ist die" Abreise / Ankunft
  const givenRow = row(form, { className: "gegeben" });
  label(givenRow, "Label_rp_8", "Der Zeitpunkt ist die");
  const departureGiven = radio(givenRow, "rdb_rp_abreise", "rp_gegeben", "Abreise", true);
  const arrivalGiven = radio(givenRow, "rdb_rp_ankunft", "rp_gegeben", "Ankunft", false);
  departureGiven.setAttribute("aria-label", "Der Zeitpunkt ist die Abreise");
  arrivalGiven.setAttribute("aria-label", "Der Zeitpunkt ist die Ankunft");

  const rows = group(form, { className: "zeilen" });
  const rowsCaption = label(row(rows, { className: "zeilenkopf" }), "Label_rp_1", "Abreise");

  // The name of each row field; the time and the Kridan hour have the
  // caption "Uhr" beside them as well.
  const named = (id) => ({ ariaLabel: `Abreise ${FIELD_NAMES[id]}` });

  const earthRow = row(rows, { className: "kalender" });
  const earth = radio(earthRow, "rdb_rp_erde", "rp_kalender", "Erde", initial.kalender === "erde");
  const earthDate = edit(earthRow, "dtp_rp_datum", initial.dtp_rp_datum, named("dtp_rp_datum"));
  const datePicker = pickerButton(earthDate, "date", "Datum wählen", {
    toPicker: (text) => ctx.call("pageIsoDay", text),
    fromPicker: (isoDay) => ctx.call("pageDayText", isoDay),
  });
  // Left with a day that reads, the field shows it in the settings' notation:
  // "2271-08-15" -> "15.08.2271".
  earthDate.addEventListener("change", () =>
    ctx.run(() => {
      const text = ctx.call("pageDayText", earthDate.value);
      if (text !== "" && text !== earthDate.value) earthDate.value = text;
    }),
  );
  const earthTime = edit(earthRow, "dtp_rp_zeit", initial.dtp_rp_zeit, named("dtp_rp_zeit"));
  // A time control's value, "HH:MM", is the settings' notation of a time.
  const timePicker = pickerButton(earthTime, "time", "Uhrzeit wählen", {
    toPicker: (text) => ctx.call("pageTime", text),
    fromPicker: (time) => time,
  });
  label(earthRow, "Label_rp_2", "Uhr", earthTime);

  const jebeemRow = row(rows, { className: "kalender" });
  const jebeem = radio(jebeemRow, "rdb_rp_jebeem", "rp_kalender", "J'ebeem", initial.kalender === "jebeem");
  const listField = (parent, id) => {
    const list = select(parent, id, start.lists[id], named(id));
    list.value = initial[id];
    return list;
  };
  const jebeemDay = listField(jebeemRow, "cmb_rp_jb_tag");
  const jebeemFirstName = listField(jebeemRow, "cmb_rp_jb_monat1");
  const jebeemSecondName = listField(jebeemRow, "cmb_rp_jb_monat2");
  const jebeemYear = edit(jebeemRow, "inp_rp_jb_jahr", initial.inp_rp_jb_jahr, named("inp_rp_jb_jahr"));

  const kridanRow = row(rows, { className: "kalender" });
  const kridan = radio(kridanRow, "rdb_rp_kridan", "rp_kalender", "Kridan", initial.kalender === "kridan");
  const kridanDay = edit(kridanRow, "inp_rp_kr_tag", initial.inp_rp_kr_tag, named("inp_rp_kr_tag"));
  const kridanMonth = listField(kridanRow, "cmb_rp_kr_monat");
  const kridanYear = edit(kridanRow, "inp_rp_kr_jahr", initial.inp_rp_kr_jahr, named("inp_rp_kr_jahr"));
  const kridanHour = edit(kridanRow, "inp_rp_kr_stunde", initial.inp_rp_kr_stunde, named("inp_rp_kr_stunde"));
  label(kridanRow, "Label_rp_3", "Uhr", kridanHour);

  // Factor and distance, the button beside them.
  const journey = group(form, { className: "reise" });
  const journeyFields = group(journey, { className: "reisefelder" });
  const factorRow = row(journeyFields);
  const factorCaption = label(factorRow, "Label_rp_4", "ÜL-Faktor");
  const factor = edit(factorRow, "inp_rp_faktor", initial.inp_rp_faktor, { label: factorCaption });
  const distanceRow = row(journeyFields);
  const distanceCaption = label(distanceRow, "Label_rp_5", "Strecke in Lichtjahren");
  const distance = edit(distanceRow, "inp_rp_strecke", initial.inp_rp_strecke, { label: distanceCaption });
  const compute = button(journey, "cmd_rp_ankunft", "berechne Ankunft", { onClick: computeJourney });

  // The result: travel time, table, the buttons below.
  const result = group(form, { className: "ergebnis" });
  const travelCaption = label(result, "Label_rp_6", "Reisezeit");
  const travelTime = memo(result, "mem_rp_reisezeit", [], { readOnly: true, label: travelCaption });
  label(result, "Label_rp_7", "Ergebnis");
  const resultTable = table(result, "tbl_rp_ergebnis", ["Abreise", "Ankunft"], ["Erde", "J'ebeem", "Kridan"]);
  resultTable.setAttribute("aria-labelledby", "Label_rp_7");
  resultTable.tabIndex = 0;
  const buttons = row(result, { className: "knoepfe" });
  const sheet = button(buttons, "cmd_rp_kalenderblatt", "Kalenderblatt…", {
    title: "Öffnet das Kalenderblatt des gewählten Kalenders, das den Zeitpunkt enthält",
    onClick: openSheet,
  });
  const copy = button(buttons, "cmd_rp_kopieren", "Kopieren", {
    title: "Kopiert das ganze Ergebnis als Text in die Zwischenablage",
    onClick: () => copyText(resultText),
  });

  const rowFields = {
    erde: [earthDate, earthTime],
    jebeem: [jebeemDay, jebeemFirstName, jebeemSecondName, jebeemYear],
    kridan: [kridanDay, kridanMonth, kridanYear, kridanHour],
  };
  const calendarChoices = { erde: earth, jebeem, kridan };
  const fields = [...Object.values(rowFields).flat(), factor, distance];

  setTabOrder(panel, [
    departureGiven,
    arrivalGiven,
    earth,
    earthDate,
    datePicker,
    earthTime,
    timePicker,
    jebeem,
    jebeemDay,
    jebeemFirstName,
    jebeemSecondName,
    jebeemYear,
    kridan,
    kridanDay,
    kridanMonth,
    kridanYear,
    kridanHour,
    factor,
    distance,
    compute,
    travelTime,
    resultTable,
    sheet,
    copy,
  ]);
  onEnter([departureGiven, arrivalGiven, earth, jebeem, kridan, ...fields], computeJourney);

  let resultText = "";
  let shownCalendar = initial.kalender;

  function chosenCalendar() {
    return checkedKey(calendarChoices, "erde");
  }

  function given() {
    return arrivalGiven.checked ? "ankunft" : "abreise";
  }

  // The page's fields by objectName, the row of `calendar` chosen.
  function pageFields(calendar = chosenCalendar()) {
    const page = { kalender: calendar, gegeben: given() };
    for (const field of fields) page[field.id] = field.value;
    return page;
  }

  function showFields(values) {
    for (const [id, value] of Object.entries(values)) ctx.element(id).value = value;
  }

  // The chosen row enabled, the others not; the row chosen before carries
  // its moment over to it.
  function showCalendarRow() {
    const chosen = chosenCalendar();
    if (chosen !== shownCalendar) {
      showFields(ctx.call("plannerPageCalendar", pageFields(shownCalendar), chosen));
      shownCalendar = chosen;
    }
    for (const [calendar, controls] of Object.entries(rowFields)) {
      for (const control of controls) control.disabled = calendar !== chosen;
    }
    datePicker.disabled = timePicker.disabled = chosen !== "erde";
  }

  // Captions, field names and the button follow "Abreise" or "Ankunft".
  function showGivenMoment() {
    const texts = ctx.call("plannerPageGiven", given());
    rowsCaption.textContent = texts.caption;
    for (const [id, name] of Object.entries(FIELD_NAMES)) {
      const text = `${texts.caption} ${name}`;
      ctx.element(id).setAttribute("aria-label", text);
      const unseen = panel.querySelector(`label.unsichtbar[for="${id}"]`);
      if (unseen) unseen.textContent = text;
    }
    compute.textContent = texts.button;
    compute.title = texts.toolTip;
  }

  function clearResult() {
    resultText = "";
    setMemo(travelTime, []);
    for (let r = 0; r < 3; ++r) for (let c = 0; c < 2; ++c) setCell(resultTable, r, c, "");
    // Nothing to copy: the clipboard stays as it is.
    copy.disabled = true;
  }

  function computeJourney() {
    // No stale result stands beside new inputs, not even after an error.
    clearResult();
    const journeyResult = ctx.call("plannerPageCompute", pageFields());
    setMemo(travelTime, journeyResult.reisezeit);
    journeyResult.ergebnis.forEach((cells, r) => cells.forEach((text, c) => setCell(resultTable, r, c, text)));
    resultText = journeyResult.text;
    copy.disabled = resultText === "";
  }

  function openSheet() {
    const { kalender, zeitpunkt } = ctx.call("plannerPageSheet", pageFields());
    ctx.openSheet(kalender, zeitpunkt);
  }

  for (const choice of Object.values(calendarChoices)) {
    choice.addEventListener("change", () => ctx.run(showCalendarRow));
  }
  for (const choice of [departureGiven, arrivalGiven]) {
    choice.addEventListener("change", () => ctx.run(showGivenMoment));
  }
  showCalendarRow();
  showGivenMoment();
  clearResult();
}
