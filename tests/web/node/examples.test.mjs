// SPDX-License-Identifier: MIT
// The module on every row of the shared example tables of the C++ tests
// (tests/support, written out by orvik_example_tables): the travel memo's
// lines, the J'ebeem, Earth and Kridan texts and the planner's result as the
// window shows them, and each error as the error box's text with its kind.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";

import { exampleRows, kindOfMessage, loadModule, localeOf, moduleCall } from "./support.mjs";

let orvik;
let OrvikError;
let rows;

before(async () => {
  ({ orvik, OrvikError } = await loadModule());
  rows = exampleRows();
});

// The module's result for a row, or the error it throws.
function call(row) {
  const [name, options] = moduleCall(row.argumente);
  try {
    return { value: orvik[name](options, localeOf(row.lang)) };
  } catch (error) {
    if (!(error instanceof OrvikError)) throw error;
    return { error };
  }
}

function rowsOf(table) {
  const selected = rows.filter((row) => row.tabelle === table);
  assert.ok(selected.length > 0, `no rows of ${table}`);
  return selected;
}

describe("the shared example tables", () => {
  test("travel: the memo's lines, and the lines before an error with the error box's text", () => {
    for (const row of rowsOf("reise")) {
      const result = call(row);
      const what = `${row.lang} ${row.argumente.join(" ")}`;
      if (row.fehler) {
        assert.ok(result.error, what);
        assert.equal(result.error.message, row.fehler, what);
        assert.deepEqual(result.error.lines, row.zeilen, what);
        assert.equal(result.error.kind, kindOfMessage(row.fehler), what);
      } else {
        assert.deepEqual(result.value, row.zeilen, what);
      }
    }
  });

  test("jebeem: the J'ebeem text and the travel page's day count", () => {
    for (const row of rowsOf("jebeem")) {
      assert.deepEqual(call(row).value, { text: row.text, tage: row.tage }, row.argumente.join(" "));
    }
  });

  test("erde: the Earth date, or the year it rejects", () => {
    for (const row of rowsOf("erde")) {
      const result = call(row);
      const what = `${row.lang} ${row.argumente.join(" ")}`;
      if (row.fehler) {
        assert.equal(result.error?.message, row.fehler, what);
        assert.equal(result.error.kind, kindOfMessage(row.fehler), what);
      } else {
        assert.equal(result.value, row.erde, what);
      }
    }
  });

  test("kridan: the Kridan date and hour", () => {
    for (const row of rowsOf("kridan")) assert.equal(call(row).value, row.kridan, row.argumente.join(" "));
  });

  test("plan: the travel time and the three calendars' texts, or the error box's text", () => {
    for (const row of rowsOf("plan")) {
      const result = call(row);
      const what = `${row.lang} ${row.argumente.join(" ")}`;
      if (row.fehler) {
        assert.equal(result.error?.message, row.fehler, what);
        assert.equal(result.error.kind, kindOfMessage(row.fehler), what);
        assert.deepEqual(result.error.lines, [], what);
        continue;
      }
      const texts = ({ erde, jebeem, kridan }) => ({ erde, jebeem, kridan });
      assert.deepEqual(result.value.reisezeit, row.reisezeit, what);
      assert.deepEqual(texts(result.value.abreise), row.abreise, what);
      assert.deepEqual(texts(result.value.ankunft), row.ankunft, what);
    }
  });
});
