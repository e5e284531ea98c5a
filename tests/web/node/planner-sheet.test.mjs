// SPDX-License-Identifier: MIT
// The page bindings of the Reiseplaner and the Kalenderblatt under node: the
// planner's rows of the shared example tables through the page's fields, the
// field each error names, the moment carried between rows; the sheet's choice
// by list indexes and year texts, its steps, "Heute" and the marked row.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { exampleRows, loadPageCore } from "./support.mjs";

const { core, settingsOf } = await loadPageCore();

const german = settingsOf("de_DE.UTF-8");

// A binding's value; its error or failure fails the test.
function value(result) {
  assert.equal(result.error, undefined, JSON.stringify(result.error));
  assert.equal(result.failure, undefined, result.failure);
  return result.value;
}

describe("Reiseplaner", () => {
  const start = value(core.plannerPageStart(german));
  const initialPage = { ...start.fields, gegeben: "abreise" };

  test("the initial fields are the window's", () => {
    assert.deepEqual(start.fields, {
      kalender: "erde",
      dtp_rp_datum: "15.08.2271",
      dtp_rp_zeit: "00:00",
      cmb_rp_jb_tag: "2",
      cmb_rp_jb_monat1: "Deihu",
      cmb_rp_jb_monat2: "lagga",
      inp_rp_jb_jahr: "524",
      inp_rp_kr_tag: "17",
      cmb_rp_kr_monat: "Tsempir-Dan",
      inp_rp_kr_jahr: "11562",
      inp_rp_kr_stunde: "15,5",
      inp_rp_faktor: "30000",
      inp_rp_strecke: "120",
    });
  });

  test("every planner example through the page's fields", () => {
    const rows = exampleRows().filter((row) => row.tabelle === "plan");
    assert.ok(rows.length > 0);
    for (const row of rows) {
      const settings = settingsOf(row.lang);
      const fields = value(core.plannerPageStart(settings)).fields;
      const result = core.plannerPageCompute({ ...fields, ...row.seite, gegeben: "abreise" }, settings);
      const name = JSON.stringify(row.argumente);
      if (row.fehler) {
        assert.equal(result.error?.message, row.fehler, name);
        continue;
      }
      const journey = value(result);
      assert.deepEqual(journey.reisezeit, row.reisezeit, name);
      const { abreise: a, ankunft: b } = row;
      assert.deepEqual(
        journey.ergebnis,
        [
          [a.erde, b.erde],
          [a.jebeem, b.jebeem],
          [a.kridan, b.kridan],
        ],
        name,
      );
      const lines = [...row.reisezeit, ["Abreise:", a.erde, a.jebeem, a.kridan].join("\t")];
      lines.push(["Ankunft:", b.erde, b.jebeem, b.kridan].join("\t"));
      assert.equal(journey.text, lines.map((line) => `${line}\n`).join(""), name);
    }
  });

  test("an error names the field the window focuses after its box", () => {
    const cases = [
      [{ inp_rp_faktor: "abc" }, "inp_rp_faktor", "'abc' ist kein gültiger Gleitkommawert."],
      [{ inp_rp_strecke: "-1" }, "inp_rp_strecke", "Die Strecke darf nicht negativ sein."],
      [{ dtp_rp_datum: "" }, "dtp_rp_datum", undefined],
      [{ dtp_rp_zeit: "" }, "dtp_rp_zeit", "'' ist kein gültiger Zeitpunkt."],
      [{ kalender: "jebeem", inp_rp_jb_jahr: "x" }, "inp_rp_jb_jahr", "'x' ist kein gültiger Integerwert."],
      [{ kalender: "jebeem", cmb_rp_jb_monat2: "" }, "cmb_rp_jb_monat2", undefined],
      [{ kalender: "kridan", inp_rp_kr_tag: "40" }, "inp_rp_kr_tag", undefined],
      [{ kalender: "kridan", cmb_rp_kr_monat: "Tsempir" }, "cmb_rp_kr_monat", undefined],
      [{ kalender: "kridan", inp_rp_kr_stunde: "18,5" }, "inp_rp_kr_stunde", undefined],
      // An Earth row that does not read is no error while another row is chosen.
      [{ kalender: "kridan", dtp_rp_datum: "", inp_rp_kr_jahr: "30000" }, "inp_rp_kr_jahr", undefined],
    ];
    for (const [change, field, message] of cases) {
      const result = core.plannerPageCompute({ ...initialPage, ...change }, german);
      const name = JSON.stringify(change);
      assert.equal(result.error?.field, field, name);
      if (message) assert.equal(result.error.message, message, name);
    }
    // The arrival after 9999 is no field's.
    const late = core.plannerPageCompute({ ...initialPage, dtp_rp_datum: "9999-12-31", dtp_rp_zeit: "23:00" }, german);
    assert.equal(late.error?.message, "Die Ankunft liegt nach 31.12.9999 23:59.");
    assert.equal(late.error.field, undefined);
  });

  test("the Earth row's date text in the settings' notation, its time as HH:MM", () => {
    const english = settingsOf("en-US");
    // settings, date and time texts, the departure computed (Erde, Abreise)
    // or the error and the field it names
    const cases = [
      [german, "16.08.2271", "11:03", "16.08.2271 11:03"],
      [german, "2271-08-16", "7:5", "16.08.2271 07:05"],
      [english, "8/16/2271", "11:03", "8/16/2271 11:03"],
      [german, "31.02.2271", "00:00", { field: "dtp_rp_datum", message: "'31.02.2271' ist kein gültiges Datum." }],
      [english, "16.08.2271", "00:00", { field: "dtp_rp_datum", message: "'16.08.2271' ist kein gültiges Datum." }],
      [german, "15.08.2271", "24:00", { field: "dtp_rp_zeit", message: "'24:00' ist kein gültiger Zeitpunkt." }],
      [german, "15.08.2271", "12:00 AM", { field: "dtp_rp_zeit", message: "'12:00 AM' ist kein gültiger Zeitpunkt." }],
    ];
    for (const [settings, date, time, expected] of cases) {
      const fields = { ...value(core.plannerPageStart(settings)).fields, gegeben: "abreise" };
      const result = core.plannerPageCompute({ ...fields, dtp_rp_datum: date, dtp_rp_zeit: time }, settings);
      const name = `${date} ${time}`;
      if (typeof expected === "string") assert.equal(value(result).ergebnis[0][0], expected, name);
      else assert.deepEqual({ field: result.error?.field, message: result.error?.message }, expected, name);
    }
    assert.deepEqual(
      [english, settingsOf("C")].map((settings) => value(core.plannerPageStart(settings)).fields.dtp_rp_datum),
      ["8/15/2271", "8/15/2271"],
    );
  });

  test("given as arrival, the rows are the arrival", () => {
    const page = { ...initialPage, dtp_rp_datum: "2271-08-16", dtp_rp_zeit: "11:03", gegeben: "ankunft" };
    const journey = value(core.plannerPageCompute(page, german));
    assert.deepEqual(journey.ergebnis[0], ["15.08.2271 00:00", "16.08.2271 11:03"]);
  });

  test("switching the calendar carries the moment over to the new row", () => {
    const cases = [
      [{ kalender: "erde", dtp_rp_zeit: "07:10" }, "kridan", { inp_rp_kr_tag: "18", cmb_rp_kr_monat: "Tsempir-Dan", inp_rp_kr_jahr: "11562", inp_rp_kr_stunde: "4" }],
      [{ kalender: "kridan" }, "erde", { dtp_rp_datum: "15.08.2271", dtp_rp_zeit: "00:00" }],
      [{ kalender: "erde", dtp_rp_datum: "2270-12-17" }, "jebeem", { cmb_rp_jb_tag: "1", cmb_rp_jb_monat1: "Nargo", cmb_rp_jb_monat2: "nargo", inp_rp_jb_jahr: "524" }],
      // Rows that do not read carry nothing over.
      [{ kalender: "kridan", inp_rp_kr_tag: "x" }, "erde", {}],
      [{ kalender: "erde", dtp_rp_datum: "" }, "jebeem", {}],
    ];
    for (const [change, to, fields] of cases) {
      assert.deepEqual(value(core.plannerPageCalendar({ ...initialPage, ...change }, to, german)), fields, JSON.stringify(change));
    }
  });

  test("Kalenderblatt: the chosen calendar and the rows' moment", () => {
    assert.deepEqual(value(core.plannerPageSheet({ ...initialPage, kalender: "kridan" }, german)), {
      kalender: "kridan",
      zeitpunkt: "2271-08-15T00:00",
    });
    assert.deepEqual(value(core.plannerPageSheet({ ...initialPage, kalender: "jebeem", inp_rp_jb_jahr: "" }, german)), {
      kalender: "jebeem",
      zeitpunkt: null,
    });
  });
});

describe("Kalenderblatt", () => {
  const start = value(core.sheetStart(german));
  const choice = { kalender: "erde" };
  for (const row of start.rows) Object.assign(choice, row.fields);
  const now = "2271-08-15T07:10";

  test("starts at August 2271, each row at the sheet holding its first day", () => {
    assert.equal(start.kalender, "erde");
    assert.deepEqual(choice, {
      kalender: "erde",
      cmb_kb_erde_monat: 7,
      inp_kb_erde_jahr: "2271",
      cmb_kb_jb_monat1: 1,
      cmb_kb_jb_monat2: 5,
      inp_kb_jb_jahr: "524",
      cmb_kb_kr_monat: 8,
      inp_kb_kr_jahr: "11562",
    });
  });

  test("the chosen row's sheet, today's row, the steps and the text", () => {
    const sheet = value(core.sheetShow(choice, now, german));
    assert.equal(sheet.titel, "August 2271");
    assert.deepEqual(sheet.blatt, { kalender: "erde", monat: 8, name2: 0, jahr: 2271 });
    assert.equal(sheet.zeilen.length, 31);
    assert.deepEqual(sheet.zeilen[0], [
      "01.08.2271",
      "Dienstag",
      "3. Deihu'kahleh 524 nach der stummen Zeit",
      "29. Kartim-Nur 11562   12 Uhr 30 Min.",
    ]);
    assert.equal(sheet.heute, 14);
    assert.equal(sheet.zurueck && sheet.vor, true);
    assert.equal(sheet.text, ["August 2271", ...sheet.zeilen.map((cells) => cells.join("\t"))].join("\n") + "\n");

    const kridan = value(core.sheetShow({ ...choice, kalender: "kridan", cmb_kb_kr_monat: 10 }, now, german));
    assert.equal(kridan.titel, "Tsempir-Dan 11562");
    assert.equal(kridan.heute, 17);
    // Another year, a now that is no moment: no row marked.
    assert.equal(value(core.sheetShow({ ...choice, inp_kb_erde_jahr: "2272" }, now, german)).heute, -1);
    assert.equal(value(core.sheetShow(choice, "", german)).heute, -1);
  });

  test("no sheet: the error in place of the title, nothing to step, copy or print", () => {
    const cases = [
      [{ inp_kb_erde_jahr: "x" }, "'x' ist kein gültiger Integerwert", false, false],
      [{ inp_kb_erde_jahr: "0" }, "Das Blatt liegt nicht ganz zwischen 01.01.0001 und 31.12.9999", false, true],
      [{ inp_kb_erde_jahr: "10000" }, "Das Blatt liegt nicht ganz zwischen 01.01.0001 und 31.12.9999", true, false],
    ];
    for (const [change, title, back, forward] of cases) {
      const sheet = value(core.sheetShow({ ...choice, ...change }, now, german));
      assert.deepEqual([sheet.blatt, sheet.titel, sheet.zurueck, sheet.vor], [null, title, back, forward]);
      assert.deepEqual([sheet.zeilen, sheet.text, sheet.heute], [[], "", -1]);
    }
  });

  test("steps, switches, Heute and the planner's moment give a row to show", () => {
    const erde = (month, year) => ({ kalender: "erde", fields: { cmb_kb_erde_monat: month, inp_kb_erde_jahr: year } });
    assert.deepEqual(value(core.sheetStep({ ...choice, cmb_kb_erde_monat: 11 }, true, german)), erde(0, "2272"));
    assert.deepEqual(value(core.sheetStep(choice, false, german)), erde(6, "2271"));
    assert.deepEqual(value(core.sheetStep({ ...choice, inp_kb_erde_jahr: "10000" }, false, german)), erde(11, "9999"));
    assert.equal(core.sheetStep({ ...choice, inp_kb_erde_jahr: "x" }, true, german).error?.message, "'x' ist kein gültiger Integerwert.");

    const shown = value(core.sheetShow(choice, now, german)).blatt;
    assert.deepEqual(value(core.sheetSwitch(shown, "jebeem", german)), {
      kalender: "jebeem",
      fields: { cmb_kb_jb_monat1: 1, cmb_kb_jb_monat2: 5, inp_kb_jb_jahr: "524" },
    });
    assert.deepEqual(value(core.sheetToday("kridan", now, german)), {
      kalender: "kridan",
      fields: { cmb_kb_kr_monat: 10, inp_kb_kr_jahr: "11562" },
    });
    assert.deepEqual(value(core.sheetHolding("jebeem", "2271-08-15T00:00", german)), {
      kalender: "jebeem",
      fields: { cmb_kb_jb_monat1: 1, cmb_kb_jb_monat2: 6, inp_kb_jb_jahr: "524" },
    });
    assert.deepEqual(value(core.sheetHolding("kridan", null, german)), erde(7, "2271"));
  });
});
