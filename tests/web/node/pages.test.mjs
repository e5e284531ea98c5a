// SPDX-License-Identifier: MIT
// The page bindings under node: each page's buttons over the same example
// tables as the module, with the page's own texts and state handed over.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";

import { exampleRows, loadPageCore, localeOf, moduleCall } from "./support.mjs";

let core;
let settingsOf;
let rows;

before(async () => {
  ({ core, settingsOf } = await loadPageCore());
  rows = exampleRows();
});

describe("the travel page", () => {
  // The page's initial texts, which the module's functions take for a key
  // left out.
  const initial = { faktor: "30000", strecke: "120", tage: "1", stunden: "0", minuten: "0" };
  const binding = { reisedauer: "travelPageReisedauer", strecke: "travelPageStrecke", faktor: "travelPageFaktor" };
  const before = ["Zeilen von vorher", "", "  bleiben?"];

  test("every travel example through the page's buttons: the memo as the window's shows it", () => {
    const travelRows = rows.filter((row) => row.tabelle === "reise");
    assert.ok(travelRows.length > 0);
    for (const row of travelRows) {
      const [name, options] = moduleCall(row.argumente);
      const what = `${row.lang} ${row.argumente.join(" ")}`;
      const result = core[binding[name]](
        { ...initial, ...options, memo: before },
        settingsOf(localeOf(row.lang).locale),
      );
      if (row.fehler) {
        // An operation empties the memo before its first line: an error with
        // no line before it came before that, and the old lines stay.
        assert.ok(result.error, what);
        assert.equal(result.error.message, row.fehler, what);
        assert.deepEqual(result.error.lines, row.zeilen.length > 0 ? row.zeilen : before, what);
      } else {
        assert.deepEqual(result.value, row.zeilen, what);
      }
    }
  });

  test("an error after the memo is emptied keeps the lines written before it", () => {
    const result = core.travelPageReisedauer({ ...initial, faktor: "0", memo: before }, settingsOf("de-DE"));
    assert.equal(result.error.message, "Gleitkommadivision durch Null.");
    assert.equal(result.error.kind, "divisionByZero");
    assert.equal(result.error.lines.at(0), "Geschwindigkeit pro Std:");
    assert.equal(result.error.lines.at(-1), "Reisezeit:");
  });

  test("texts that are no numbers come back as errors, never as exceptions", () => {
    for (const name of Object.values(binding)) {
      for (const text of ["", "abc", "1e999999", "\u0000", "9".repeat(5000)]) {
        const fields = { faktor: text, strecke: text, tage: text, stunden: text, minuten: text, memo: [] };
        const result = core[name](fields, settingsOf("C"));
        assert.ok(result.value !== undefined || result.error !== undefined, `${name} ${text.slice(0, 20)}`);
        assert.equal(result.failure, undefined, `${name} ${text.slice(0, 20)}`);
      }
    }
  });
});
