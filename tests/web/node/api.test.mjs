// SPDX-License-Identifier: MIT
// The module's own surface: the locale names and their spellings, locales
// from the runtime's data and those refused, keys and values checked before
// any computation, numbers and Dates for texts, and OrvikError's fields.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";

import { loadModule } from "./support.mjs";

let orvik;
let OrvikError;

before(async () => {
  ({ orvik, OrvikError } = await loadModule());
});

describe("locales", () => {
  test("each known locale's two spellings give the same texts, and the three differ", () => {
    const write = (locale) => [
      orvik.alle({ zeitpunkt: "2271-08-15T00:00" }, { locale }).erde,
      orvik.reisedauer({}, { locale })[1],
    ];
    assert.deepEqual(write("de-DE"), ["15.08.2271 00:00", "      32.377.585.464.000,00000 km/Std"]);
    assert.deepEqual(write("de_DE.UTF-8"), write("de-DE"));
    assert.deepEqual(write("en-US"), ["8/15/2271 00:00", "      32,377,585,464,000.00000 km/Std"]);
    assert.deepEqual(write("en_US.UTF-8"), write("en-US"));
    assert.deepEqual(write("C"), write("en-US"));
  });

  test("another locale takes its separators and short date from Intl, with four-digit years, and reads its own dates", () => {
    const cases = [
      ["fr-FR", "15/08/2271 00:00"],
      ["en-GB", "15/08/2271 00:00"],
      ["ja-JP", "2271/08/15 00:00"],
      ["nl-NL", "15-08-2271 00:00"],
    ];
    for (const [locale, erde] of cases) {
      const moment = orvik.alle({ zeitpunkt: "2271-08-15T00:00" }, { locale });
      assert.equal(moment.erde, erde, locale);
      assert.equal(orvik.alle({ zeitpunkt: moment.erde }, { locale }).zeitpunkt, "2271-08-15T00:00", locale);
    }
    // The decimal comma of fr-FR reads, and the memo writes it.
    assert.match(orvik.reisedauer({ faktor: "1,5" }, { locale: "fr-FR" })[2], /^ +0,00017 Lj\/Std$/);
  });

  test("without {locale} the runtime's own locale counts", () => {
    const own = new Intl.NumberFormat().resolvedOptions().locale;
    assert.deepEqual(orvik.reisedauer({ faktor: "2" }), orvik.reisedauer({ faktor: "2" }, { locale: own }));
  });

  test("a locale Intl does not know is a RangeError", () => {
    assert.throws(
      () => orvik.kridan({}, { locale: "not a locale!" }),
      (e) => e instanceof RangeError && e.message === "unbekanntes Gebietsschema 'not a locale!'",
    );
  });

  test("a locale is refused unless its dates read back: ar-EG's marks between the fields refuse it", () => {
    for (const locale of ["ar-EG", "ar_EG.UTF-8", "ar-SA"]) {
      assert.throws(
        () => orvik.alle({}, { locale }),
        (e) => e instanceof RangeError && /^unbekanntes Gebietsschema '.+': seine Datumsangaben/.test(e.message),
        locale,
      );
    }
    // Every other locale writes dates that read back as the same moment
    // (not bg-BG and mk-MK: their dates end in "г.", which the date readers
    // of every face take as no date).
    const locales = [
      "af-ZA", "am-ET", "ar-AE", "ar-DZ", "ar-MA", "az-AZ", "be-BY", "bn-BD", "bs-BA", "ca-ES", "cs-CZ",
      "cy-GB", "da-DK", "de-AT", "de-CH", "el-GR", "en-AU", "en-CA", "en-IN", "en-ZA", "es-ES", "es-MX", "et-EE",
      "eu-ES", "fa-IR", "fi-FI", "fil-PH", "fr-CA", "fr-CH", "ga-IE", "gl-ES", "gu-IN", "he-IL", "hi-IN", "hr-HR",
      "hu-HU", "hy-AM", "id-ID", "is-IS", "it-IT", "ka-GE", "kk-KZ", "km-KH", "kn-IN", "ko-KR", "ky-KG", "lo-LA",
      "lt-LT", "lv-LV", "ml-IN", "mn-MN", "mr-IN", "ms-MY", "my-MM", "nb-NO", "ne-NP", "pa-IN", "pl-PL",
      "ps-AF", "pt-BR", "pt-PT", "ro-RO", "ru-RU", "si-LK", "sk-SK", "sl-SI", "sq-AL", "sr-RS", "sv-SE", "sw-KE",
      "ta-IN", "te-IN", "th-TH", "tr-TR", "uk-UA", "ur-PK", "uz-UZ", "vi-VN", "zh-CN", "zh-HK", "zh-TW", "zu-ZA",
    ];
    const refused = [];
    for (const locale of locales) {
      let erde;
      try {
        erde = orvik.alle({ zeitpunkt: "2271-08-15T13:30" }, { locale }).erde;
      } catch (e) {
        assert.ok(e instanceof RangeError && e.message.startsWith(`unbekanntes Gebietsschema '${locale}'`), locale);
        refused.push(locale);
        continue;
      }
      assert.equal(orvik.alle({ zeitpunkt: erde }, { locale }).zeitpunkt, "2271-08-15T13:30", `${locale}: ${erde}`);
    }
    // Most of them are not refused.
    assert.ok(refused.length < locales.length / 4, `refused: ${refused.join(", ")}`);
  });

  test("a known locale in another spelling of its tag is the known one", () => {
    const write = (locale) => orvik.reisedauer({}, { locale })[1];
    assert.equal(write("de-de"), write("de-DE"));
    assert.equal(write("EN_us.UTF-8"), write("en-US"));
  });
});

describe("numbers and Dates", () => {
  test("a number is the shortest decimal that reads back as it, in the settings' notation without groups", () => {
    const cases = [
      // [locale, numbers, the same as texts]
      ["de-DE", { faktor: 30000, strecke: 4.2 }, { faktor: "30000", strecke: "4,2" }],
      ["C", { faktor: 30000, strecke: 4.2 }, { faktor: "30000", strecke: "4.2" }],
      ["fr-FR", { faktor: 1234567.5, strecke: 0.1 + 0.2 }, { faktor: "1234567,5", strecke: "0,30000000000000004" }],
      ["de-DE", { faktor: 1e21, strecke: 1e-7 }, { faktor: "1000000000000000000000", strecke: "0,0000001" }],
      ["en-US", { faktor: 1.5e-7, strecke: 2.5e22 }, { faktor: "0.00000015", strecke: "25000000000000000000000" }],
      ["C", { faktor: -5, strecke: 120 }, { faktor: "-5", strecke: "120" }],
    ];
    const run = (options, locale) => {
      try {
        return orvik.reisedauer(options, { locale });
      } catch (e) {
        return e.message;
      }
    };
    for (const [locale, numbers, texts] of cases) {
      assert.deepEqual(run(numbers, locale), run(texts, locale), `${locale} ${JSON.stringify(texts)}`);
    }
    // The text the core is given shows in its message.
    const integerMessage = (tag) => {
      try {
        orvik.kridanErde({ tag, monat: 1, jahr: 11562 }, { locale: "de-DE" });
      } catch (e) {
        return e.message;
      }
      return null;
    };
    assert.equal(integerMessage(1.5), "'1,5' ist kein gültiger Integerwert.");
    assert.equal(integerMessage(1e21), "'1000000000000000000000' ist kein gültiger Integerwert.");
    // The message quotes only the first 200 characters; the whole text
    // reaches the core: as a factor it is no zero (which would divide by zero).
    const smallest = `0,${"0".repeat(323)}5`;
    assert.equal(integerMessage(5e-324), `'${smallest.slice(0, 200)}…' ist kein gültiger Integerwert.`);
    assert.equal(run({ faktor: 5e-324 }, "de-DE"), "Ungültige Gleitkommaoperation.");
    assert.equal(run({ faktor: "0" }, "de-DE"), "Gleitkommadivision durch Null.");
    assert.deepEqual(orvik.strecke({ tage: 3, faktor: 30000 }, { locale: "de-DE" }), orvik.strecke({ tage: "3", faktor: "30000" }, { locale: "de-DE" }));
  });

  test("a Date is its local date where a day is meant, its local date and time to the minute where a moment is", () => {
    const de = { locale: "de-DE" };
    const date = new Date(2271, 7, 15, 13, 30, 59, 999);
    assert.equal(orvik.kridan({ datum: date }, de), orvik.kridan({ datum: "15.08.2271" }, de));
    assert.deepEqual(orvik.jebeem({ datum: new Date(2272, 3, 30, 23, 59) }, de), orvik.jebeem({ datum: "30.04.2272" }, de));
    assert.equal(orvik.alle({ zeitpunkt: date }, de).zeitpunkt, "2271-08-15T13:30");
    assert.deepEqual(orvik.plan({ ankunft: date }, de), orvik.plan({ ankunft: "15.08.2271 13:30" }, de));
    // Four-digit years, and a year beyond them for the core to refuse.
    const first = new Date(2000, 0, 1, 0, 5);
    first.setFullYear(1);
    assert.equal(orvik.alle({ zeitpunkt: first }, de).zeitpunkt, "0001-01-01T00:05");
    assert.throws(
      () => orvik.alle({ zeitpunkt: new Date(10000, 0, 1) }, de),
      (e) => e instanceof OrvikError && e.message === "'10000-01-01T00:00' ist kein gültiger Zeitpunkt.",
    );
  });

  test("NaN, Infinity, an invalid Date and a number or Date where none is meant are TypeErrors", () => {
    const cases = [
      ["NaN", () => orvik.reisedauer({ faktor: NaN })],
      ["Infinity", () => orvik.plan({ strecke: Infinity })],
      ["-Infinity", () => orvik.strecke({ tage: -Infinity })],
      ["an invalid Date", () => orvik.alle({ zeitpunkt: new Date("x") })],
      ["a Date for a number", () => orvik.reisedauer({ faktor: new Date() })],
      ["a number for a name", () => orvik.erde({ tag: 6, name1: 5, jahr: 524 })],
      ["a number for a moment", () => orvik.alle({ zeitpunkt: 0 })],
      ["a Date for a Kridan moment", () => orvik.plan({ abreiseKridan: new Date() })],
      ["a number for the calendar", () => orvik.blatt({ kalender: 1, monat: 1, jahr: 2271 })],
    ];
    for (const [what, call] of cases) assert.throws(call, TypeError, what);
  });
});

describe("the word heute", () => {
  test("is the local date wherever a date or a moment is read, in any case", () => {
    const de = { locale: "de-DE" };
    const isoToday = () => {
      const now = new Date();
      const pad = (n, width) => String(n).padStart(width, "0");
      return `${pad(now.getFullYear(), 4)}-${pad(now.getMonth() + 1, 2)}-${pad(now.getDate(), 2)}`;
    };
    // Read again if midnight passed between the calls and the date they are
    // compared with.
    for (;;) {
      const today = isoToday();
      const got = [
        orvik.jebeem({ datum: "heute" }, de),
        orvik.kridan({ datum: " Heute " }, de),
        orvik.alle({ zeitpunkt: "HEUTE 11:03" }, de).zeitpunkt,
        orvik.plan({ abreise: "heute" }, de),
      ];
      if (isoToday() !== today) continue;
      assert.deepEqual(got, [
        orvik.jebeem({ datum: today }, de),
        orvik.kridan({ datum: today }, de),
        `${today}T11:03`,
        orvik.plan({ abreise: `${today}T00:00` }, de),
      ]);
      break;
    }
    assert.throws(() => orvik.jebeem({ datum: "heute!" }, de), { message: "'heute!' ist kein gültiges Datum." });
  });
});

describe("keys and values", () => {
  const cases = [
    ["an unknown key", () => orvik.reisedauer({ faktr: "1" }, { locale: "C" }), /unbekannter Schlüssel 'faktr'/],
    ["a value that is no text", () => orvik.reisedauer({ faktor: true }, { locale: "C" }), /'faktor' ist kein Text/],
    ["a date in parts without its year", () => orvik.erde({ tag: "1", name1: "Nargo" }, { locale: "C" }), /'jahr' fehlt/],
    ["a date as text and in parts", () => orvik.kridanErde({ text: "1 2 3", tag: "1" }, { locale: "C" }), /'tag' passt nicht/],
    ["two departures", () => orvik.plan({ abreise: "2271-08-15", abreiseKridan: "1 1 11562" }), /nur eine Abreise/],
    ["a departure and an arrival", () => orvik.plan({ abreise: "2271-08-15", ankunft: "2271-08-16" }), /nicht beide/],
    ["a sheet without its calendar", () => orvik.blatt({ monat: "1", jahr: "2271" }), /braucht einen Kalender/],
    ["a sheet of an unknown calendar", () => orvik.blatt({ kalender: "mond", monat: "1", jahr: "1" }), /^unbekannter Kalender 'mond'/],
    ["a J'ebeem sheet with a month", () => orvik.blatt({ kalender: "jebeem", monat: "1", name1: "Nargo", jahr: "1" }), /'monat' passt nicht/],
    ["settings that are no object", () => orvik.kridan({}, "de-DE"), /\{locale\}/],
  ];
  for (const [what, call, message] of cases) {
    test(`${what} is a TypeError`, () => assert.throws(call, (e) => e instanceof TypeError && message.test(e.message)));
  }

  test("a key left out takes orvik's default, an undefined one as well", () => {
    const de = { locale: "de-DE" };
    assert.equal(orvik.kridan({}, de), "17. Tsempir-Dan 11562   15 Uhr 30 Min.");
    assert.equal(orvik.kridan(undefined, de), orvik.kridan({ datum: undefined }, de));
    assert.deepEqual(orvik.jebeem({}, de), { text: "6. Vriha'vriha 524 nach der stummen Zeit", tage: "500" });
    assert.equal(orvik.plan({}, de).ankunft.erde, "16.08.2271 11:03");
    assert.equal(orvik.erde({ tag: "6", name1: "Vriha'vriha", jahr: "524" }, de), "30.04.2272");
  });
});

describe("OrvikError", () => {
  test("carries the error box's text, its kind and the travel memo's lines", () => {
    const error = assert.throws(
      () => orvik.faktor({ tage: "0", stunden: "0", minuten: "0" }, { locale: "de-DE" }),
      (e) => {
        assert.ok(e instanceof OrvikError && e instanceof Error);
        assert.equal(e.name, "OrvikError");
        assert.equal(e.message, "Gleitkommadivision durch Null.");
        assert.equal(e.kind, "divisionByZero");
        assert.deepEqual(e.lines, []);
        return true;
      },
    );
    assert.equal(error, undefined);
    assert.throws(
      () => orvik.strecke({ tage: "1491309" }, { locale: "de-DE" }),
      (e) => e.kind === "integerOverflow" && e.message === "Integerüberlauf." && Array.isArray(e.lines),
    );
    // The box puts its period after a conversion error as well.
    assert.throws(
      () => orvik.kridan({ datum: "x" }, { locale: "C" }),
      (e) => e.kind === "dateConversion" && e.message === "'x' ist kein gültiges Datum.",
    );
  });

  test("the module goes on after an error", () => {
    for (let i = 0; i < 3; ++i) {
      assert.throws(() => orvik.plan({ faktor: "0" }, { locale: "de-DE" }), OrvikError);
      assert.equal(orvik.kridan({ datum: "15.08.2271" }, { locale: "de-DE" }), "17. Tsempir-Dan 11562   15 Uhr 30 Min.");
    }
  });
});
