// SPDX-License-Identifier: MIT
// The J'ebeem and Kridan pages' bindings under node, on the shared example
// tables with what the window's controls hold: the J'ebeem page's lists and
// year field both ways (the year field put into its limits by the click, as
// the window's does, where orvik erde takes any year), the Kridan page's
// button with what the page hands over, and the window's error boxes.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";

import { exampleRows, loadPageCore, localeOf } from "./support.mjs";

let core;
let settingsOf;
let rows;

before(async () => {
  ({ core, settingsOf } = await loadPageCore());
  rows = exampleRows();
});

function rowsOf(table) {
  const selected = rows.filter((row) => row.tabelle === table);
  assert.ok(selected.length > 0, `no rows of ${table}`);
  return selected;
}

// A binding's value; an {error} or {failure} fails the test.
function valueOf(result, what) {
  assert.equal(result.error, undefined, `${what}: ${result.error?.message}`);
  assert.equal(result.failure, undefined, what);
  return result.value;
}

const NO_DATE = { message: "'' ist kein gültiges Datum.", kind: "dateConversion" };

describe("the J'ebeem page", () => {
  test("starts with the window's day", () => {
    const start = valueOf(core.jebeemPageStart(settingsOf("de-DE")), "start");
    assert.equal(start.kalender, "2272-04-30");
  });

  test("the upper button on every forward example: the text, the travel days and the lower half", () => {
    for (const row of rowsOf("jebeem")) {
      const page = row.seite;
      const value = valueOf(core.jebeemPageNachJebeem({ kalender: page.kalender }, settingsOf("de-DE")), page.kalender);
      assert.deepEqual(
        value,
        {
          jebeem: row.text,
          // On the epoch day the travel page's field keeps its text.
          reisetage: row.tage === "" ? null : row.tage,
          tag: page.tag,
          name1: page.name1,
          name2: page.name2,
          jahr: page.jahr,
          erde: "",
        },
        page.kalender,
      );
    }
  });

  test("the lower button on every back example: the year field after the click and the window's date", () => {
    for (const row of rowsOf("erde")) {
      const page = row.seite;
      const settings = settingsOf(localeOf(row.lang).locale);
      const what = `${row.lang} ${row.argumente.join(" ")}`;
      const year = valueOf(core.jebeemPageJahrVerlassen({ jahr: page.jahr }, settings), what);
      assert.equal(year, page.jahrNachKlick, what);
      const fields = { tag: page.tag, name1: page.name1, name2: page.name2, jahr: year };
      assert.equal(valueOf(core.jebeemPageNachErde(fields, settings), what), page.erde, what);
    }
  });

  test("the window's error boxes: a name list without a choice, a date field without a date", () => {
    for (const [name1, name2] of [
      [-1, -1],
      [3, -1],
      [-1, 3],
    ]) {
      const result = core.jebeemPageNachErde({ tag: "1", name1, name2, jahr: "524" }, settingsOf("de-DE"));
      assert.deepEqual(
        { message: result.error?.message, kind: result.error?.kind },
        { message: "Bitte beide j'ebeemschen Monatsnamen auswählen.", kind: "jebeemNameMissing" },
        `${name1} ${name2}`,
      );
    }
    const result = core.jebeemPageNachJebeem({ kalender: "" }, settingsOf("de-DE"));
    assert.deepEqual({ message: result.error?.message, kind: result.error?.kind }, NO_DATE);
  });

  test("the year field takes the decimal separator of the settings and steps within its limits", () => {
    const typing = (text, locale) => valueOf(core.jebeemPageJahrTippen({ text }, settingsOf(locale)), text);
    assert.deepEqual(
      [typing("7", "de-DE"), typing(",", "de-DE"), typing(".", "de-DE"), typing(".", "C"), typing(",", "C")],
      [true, true, false, true, false],
    );
    const step = (jahr, schritte) => valueOf(core.jebeemPageJahrSchritt({ jahr, schritte }, settingsOf("C")), jahr);
    assert.deepEqual([step("999", 1), step("1000", 1), step("2000", -1), step("", 1)], ["1000", "1000", "1000", "1"]);
  });
});

describe("the Kridan page", () => {
  // What the page hands over: the calendar's day and the time it was built at.
  function pageOf(kalender) {
    return { kalender, uhrzeit: [12, 0, 0, 0] };
  }

  test("every example through the button", () => {
    for (const row of rowsOf("kridan")) {
      const settings = settingsOf(localeOf(row.lang).locale);
      const what = `${row.lang} ${row.seite.kalender}`;
      assert.equal(valueOf(core.kridanPageUmrechnen(pageOf(row.seite.kalender), settings), what), row.kridan);
    }
  });

  test("starts with the window's day and hidden reference time", () => {
    const start = valueOf(core.kridanPageStart(settingsOf("C")), "start");
    assert.equal(start.kalender, "2271-08-15");
    assert.equal(start.referenz, "2271-06-16T14:39:20.765");
  });

  test("umrechnen takes the calendar's day alone; a date field without a date", () => {
    const settings = settingsOf("de-DE");
    const initial = "17. Tsempir-Dan 11562   15 Uhr 30 Min.";
    assert.equal(valueOf(core.kridanPageUmrechnen({ kalender: "2271-08-15" }, settings), "alone"), initial);
    const result = core.kridanPageUmrechnen(pageOf(""), settings);
    assert.deepEqual({ message: result.error?.message, kind: result.error?.kind }, NO_DATE);
  });
});

describe("the date and time fields' texts", () => {
  test("written for the text beside a date field and read back for the browser's picker", () => {
    // locale, ISO day, the day as the settings write it
    const cases = [
      ["de-DE", "2271-08-15", "15.08.2271"],
      ["de-DE", "0001-01-01", "01.01.0001"],
      ["de-DE", "9999-12-31", "31.12.9999"],
      ["en-US", "2271-08-15", "8/15/2271"],
      ["C", "2272-04-30", "4/30/2272"],
    ];
    for (const [locale, isoDay, text] of cases) {
      const settings = settingsOf(locale);
      assert.equal(valueOf(core.pageDayText(isoDay, settings), isoDay), text, `${locale} ${isoDay}`);
      assert.equal(valueOf(core.pageIsoDay(text, settings), text), isoDay, `${locale} ${text}`);
    }
  });

  test("a text that is no day gives no text and no day", () => {
    const german = settingsOf("de-DE");
    for (const text of ["", "31.02.2271", "2271-02-31", "15.08.2271 00:00", "x"]) {
      assert.equal(valueOf(core.pageDayText(text, german), text), "", text);
      assert.equal(valueOf(core.pageIsoDay(text, german), text), null, text);
    }
  });

  test("the planner's time for the browser's time picker", () => {
    const german = settingsOf("de-DE");
    const cases = [
      ["00:00", "00:00"],
      ["7:5", "07:05"],
      ["23:59 ", "23:59"],
      ["24:00", null],
      ["12:00 AM", null],
      ["1 2:00", null],
      ["", null],
    ];
    for (const [text, time] of cases) assert.equal(valueOf(core.pageTime(text, german), text), time, text);
  });
});
