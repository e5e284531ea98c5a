// SPDX-License-Identifier: MIT
// What no call may do to the module: a text over the limit or with a lone
// surrogate is a TypeError, texts at the limit in every key are computed or
// refused like any others, a value of the wrong type at a binding is a
// failure that leaves nothing behind, and a call that breaks the instance
// (its memory run out) leaves the module working.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { loadModule, loadModuleCore, loadPageCore, modulePath } from "./support.mjs";

let orvik;
let OrvikError;
let MAX_TEXT_LENGTH;

before(async () => {
  ({ orvik, OrvikError } = await loadModule());
  ({ MAX_TEXT_LENGTH } = await import(new URL("texts.mjs", pathToFileURL(modulePath)).href));
});

const de = { locale: "de-DE" };
const good = () => assert.equal(orvik.kridan({ datum: "15.08.2271" }, de), "17. Tsempir-Dan 11562   15 Uhr 30 Min.");

// Each function with every key of one of its forms.
const FORMS = {
  reisedauer: ["faktor", "strecke"],
  strecke: ["faktor", "tage", "stunden", "minuten"],
  faktor: ["strecke", "tage", "stunden", "minuten"],
  jebeem: ["datum"],
  erde: ["tag", "name1", "name2", "jahr"],
  kridan: ["datum"],
  alle: ["zeitpunkt"],
  kridanErde: ["tag", "monat", "jahr", "stunde"],
  plan: ["abreiseKridan", "faktor", "strecke"],
  blatt: ["name1", "name2", "jahr", "monate"],
};
const filled = (name, text) => ({
  ...Object.fromEntries(FORMS[name].map((key) => [key, text])),
  ...(name === "blatt" ? { kalender: "jebeem" } : {}),
});

describe("long texts", () => {
  test("a text over the limit is a TypeError, in any key and in the locale, and the next call works", () => {
    const long = "1".repeat(MAX_TEXT_LENGTH + 1);
    for (const name of Object.keys(FORMS)) {
      for (const key of FORMS[name]) {
        assert.throws(
          () => orvik[name]({ ...filled(name, "1"), [key]: long }, de),
          (e) => e instanceof TypeError && e.message === `${name}: '${key}': ${MAX_TEXT_LENGTH + 1} Zeichen, mehr als ${MAX_TEXT_LENGTH}`,
          `${name} ${key}`,
        );
      }
    }
    assert.throws(() => orvik.kridan({}, { locale: `de-DE${" ".repeat(MAX_TEXT_LENGTH)}` }), TypeError);
    good();
  });

  test("texts at the limit in every key (three UTF-8 bytes a character) are taken like any, and the next call works", () => {
    const atLimit = "€".repeat(MAX_TEXT_LENGTH);
    for (const name of Object.keys(FORMS)) {
      // A result, or a wrong value; nothing else.
      try {
        orvik[name](filled(name, atLimit), de);
      } catch (e) {
        assert.ok(e instanceof OrvikError, `${name}: ${e}`);
      }
      good();
    }
  });

  test("a call whose memory runs out throws an Error, and the next call works", () => {
    // Memory that may not grow past 260 pages of 64 KiB, a little over the
    // instance's first 16 MiB: four texts of 3 MiB do not fit.
    const script = `
      const { default: createOrvik } = await import(${JSON.stringify(pathToFileURL(modulePath).href)});
      const orvik = await createOrvik();
      const big = "€".repeat(${MAX_TEXT_LENGTH});
      const outcome = (call) => {
        try { return { value: call() }; } catch (e) { return { type: typeof e, name: e?.name, message: String(e?.message) }; }
      };
      const de = { locale: "de-DE" };
      console.log(JSON.stringify([
        outcome(() => orvik.strecke({ faktor: big, tage: big, stunden: big, minuten: big }, de)),
        outcome(() => orvik.kridan({ datum: "15.08.2271" }, de)),
      ]));`;
    const run = spawnSync(process.execPath, ["--wasm-max-mem-pages=260", "--input-type=module", "-e", script], {
      encoding: "utf8",
    });
    assert.equal(run.status, 0, run.stderr);
    const [broken, next] = JSON.parse(run.stdout);
    assert.equal(broken.type, "object");
    assert.equal(broken.name, "Error");
    assert.match(broken.message, /^Der Rechenkern ist ausgefallen: /);
    assert.deepEqual(next, { value: "17. Tsempir-Dan 11562   15 Uhr 30 Min." });
  });
});

describe("ill-formed texts", () => {
  test("a lone surrogate is a TypeError; a pair goes through whole", () => {
    for (const text of ["\uD800", "15.08.2271\uD83D", "\uDE00x", "a\uDC00\uD800b"]) {
      assert.throws(
        () => orvik.kridan({ datum: text }, de),
        (e) => e instanceof TypeError && e.message === "kridan: 'datum': kein gültiger Text (ein einzelnes UTF-16-Surrogat)",
        JSON.stringify(text),
      );
    }
    assert.throws(
      () => orvik.kridan({ datum: "15.08.2271\uD83D\uDE00" }, de),
      (e) => e instanceof OrvikError && e.message === "'15.08.2271\u{1F600}' ist kein gültiges Datum.",
    );
    good();
  });
});

describe("the bindings", () => {
  // The package's core (the subcommands) and the site's (the page's buttons).
  let cores;
  let settings;
  before(async () => {
    const [module, page] = await Promise.all([loadModuleCore(), loadPageCore()]);
    cores = { module: module.core, page: page.core };
    settings = page.settingsOf("de-DE");
  });

  test("a value of the wrong type is a failure that leaves no handle behind", () => {
    const choice = { kalender: "erde", cmb_kb_erde_monat: 0, inp_kb_erde_jahr: "2271" };
    const cases = [
      // [core, binding, arguments but the settings, the failure]
      ["module", "kridan", [{ datum: 5 }], "'datum' ist kein Text."],
      ["module", "kridan", [null], "'datum' ist ohne Objekt gegeben."],
      ["module", "plan", [{ faktor: {} }], "'faktor' ist kein Text."],
      ["page", "travelPageReisedauer", [{ faktor: "1", strecke: "1", tage: "1", stunden: "1", minuten: "1", memo: [1] }], "'Zeile' ist kein Text."],
      ["page", "jebeemPageJahrSchritt", [{ jahr: "524", schritte: 1.5 }], "'schritte' ist keine ganze Zahl im Bereich von 32 Bit."],
      ["page", "jebeemPageNachErde", [{ tag: "1", name1: "0", name2: 0, jahr: "524" }], "'name1' ist keine Zahl."],
      ["page", "kridanPageUmrechnen", [{ referenz: "2271-08-15T00:00", kalender: "15.08.2271", uhrzeit: ["1"] }], "'uhrzeit' ist keine Zahl."],
      ["page", "sheetShow", [choice, 7], "'now' ist kein Text."],
      ["page", "sheetShow", [{ ...choice, cmb_kb_erde_monat: 2 ** 31 }, "2271-08-15T00:00"], "'cmb_kb_erde_monat' ist keine ganze Zahl im Bereich von 32 Bit."],
      ["page", "sheetToday", [undefined, "2271-08-15T00:00"], "'calendar' ist kein Text."],
    ];
    const handles = { module: cores.module.count_emval_handles(), page: cores.page.count_emval_handles() };
    for (const [core, name, args, failure] of cases) {
      assert.deepEqual(cores[core][name](...args, settings), { failure }, name);
    }
    const core = cores.module;
    assert.deepEqual(core.kridan({}, { name: "de-DE" }), { failure: "'currentYear' ist keine Zahl." });
    for (const [name, count] of Object.entries(handles)) assert.equal(cores[name].count_emval_handles(), count, name);
    assert.deepEqual(core.kridan({ datum: "15.08.2271" }, settings), { value: "17. Tsempir-Dan 11562   15 Uhr 30 Min." });
  });

  test("each core holds only its own bindings", () => {
    for (const [holder, other, name] of [["module", "page", "kridan"], ["page", "module", "kridanPageUmrechnen"]]) {
      assert.equal(typeof cores[holder][name], "function", `${holder}: ${name}`);
      assert.equal(cores[other][name], undefined, `${other}: ${name}`);
    }
  });
});
