// SPDX-License-Identifier: MIT
// orvik.chronik on every row of the Chronik's examples (tests/support, as
// orvik_example_tables writes them), its results written as orvik chronik
// writes them; the numbers, Dates, booleans and "heute" it takes for texts;
// what it refuses before reading the Chronik; and its new ids.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";

import { chronikCall, exampleRows, kindOfMessage, loadModule, localeOf, markNewIds, moduleCall } from "./support.mjs";

let orvik;
let OrvikError;
let rows;

before(async () => {
  ({ orvik, OrvikError } = await loadModule());
  rows = exampleRows().filter((row) => row.tabelle === "chronik");
});

// "Erde<TAB>J'ebeem<TAB>Kridan" of a moment, as orvik chronik writes it.
const calendars = (m) => `${m.erde}\t${m.jebeem}\t${m.kridan}`;

// A line of a result: the JSON text --json writes, or the plain line.
const line = (value, json, plain) => `${json ? JSON.stringify(value) : plain(value)}\n`;

// orvik blatt --chronik's row as orvik.blatt with the file's text as chronik:
// its days as --json writes them.
function runBlatt(row) {
  const args = row.argumente.filter((arg) => arg !== "--fuer-spieler");
  const [, options] = moduleCall(args);
  const fuerSpieler = args.length < row.argumente.length;
  const days = orvik.blatt({ ...options, chronik: row.datei, fuerSpieler }, localeOf(row.lang));
  return { out: days.map((day) => `${JSON.stringify(day)}\n`).join("") };
}

// The row's call of the module: standard output as orvik writes it and the
// Chronik's new text (undefined where the subcommand only reads).
function run(row) {
  if (row.argumente[0] === "blatt") return runBlatt(row);
  const { sub, options, id, json } = chronikCall(row.argumente);
  const settings = localeOf(row.lang);
  const chronik = orvik.chronik;
  switch (sub) {
    case "neu":
      return { out: "", text: chronik.neu(options, settings) };
    case "zeige": {
      const shown = chronik.zeige(row.datei, settings);
      const plain = (s) => `Name: ${s.name}\nJetzt: ${calendars(s.jetzt)}\nEinträge: ${s.eintraege}`;
      return { out: line(shown, json, plain) };
    }
    case "eintrag": {
      const { text, id: newId } = chronik.eintrag(row.datei, options, settings);
      return { out: `${newId}\n`, text };
    }
    case "loeschen":
      return { out: "", text: chronik.loeschen(row.datei, id, settings) };
    case "vorstellen": {
      const { text, jetzt } = chronik.vorstellen(row.datei, options, settings);
      return { out: line(jetzt, json, calendars), text };
    }
    case "liste": {
      const listed = chronik.liste(row.datei, options, settings);
      return { out: listed.map((o) => line(o, json, (l) => `${calendars(l.beginn)}\t${l.titel}`)).join("") };
    }
    case "ics":
      // orvik's SOURCE_DATE_EPOCH as stempel.
      return {
        out: chronik.ics(row.datei, { ...options, ...(row.stempel && { stempel: Number(row.stempel) }) }, settings),
      };
    case "csv":
      return { out: chronik.csv(row.datei, options, settings) };
    default:
      throw new Error(`no such subcommand: ${sub}`);
  }
}

describe("the Chronik's examples", () => {
  test("each row: orvik's standard output and the file's new text, or its error", () => {
    assert.ok(rows.length > 0, "no rows of chronik");
    for (const row of rows) {
      const what = `${row.lang} ${row.argumente.join(" ")}`;
      if (row.status === 0) {
        const { out, text } = run(row);
        const [markedOut, markedText] = markNewIds(row.datei, [out, text ?? row.datei]);
        assert.equal(markedOut, row.ausgabe, what);
        assert.equal(markedText, row.datei_danach, what);
      } else if (row.status === 1) {
        // The module quotes the name 'Chronik' where orvik quotes the file's.
        const message = row.fehler.replace("{datei}", "Chronik");
        assert.throws(
          () => run(row),
          (e) => e instanceof OrvikError && e.message === message && e.kind === kindOfMessage(message),
          what,
        );
      } else {
        // A malformed command line is a TypeError of the module's own words.
        assert.throws(() => run(row), TypeError, what);
      }
    }
  });
});

describe("orvik.chronik", () => {
  const de = { locale: "de-DE" };
  const empty = () => orvik.chronik.neu({ name: "Kampagne", jetzt: "15.08.2271 00:00" }, de);
  // The file text's line of a key: "jetzt" -> '  "jetzt": "2271-08-15T00:00",'
  const keyLine = (text, key) => text.split("\n").find((l) => l.trimStart().startsWith(`"${key}"`));

  test("numbers, Dates and booleans stand for their texts, and heute for today", () => {
    const text = empty();
    const byTexts = orvik.chronik.vorstellen(text, { tage: "1", stunden: "11", minuten: "3", kridanTage: "2" }, de);
    assert.deepEqual(orvik.chronik.vorstellen(text, { tage: 1, stunden: 11, minuten: 3, kridanTage: 2 }, de), byTexts);
    assert.equal(byTexts.jetzt.zeitpunkt, "2271-08-18T00:03");

    const moment = new Date(2271, 7, 16, 11, 3);
    assert.equal(orvik.chronik.neu({ jetzt: moment }), orvik.chronik.neu({ jetzt: "2271-08-16T11:03" }));
    assert.equal(orvik.chronik.vorstellen(text, { auf: moment }, de).jetzt.zeitpunkt, "2271-08-16T11:03");
    const entered = orvik.chronik.eintrag(text, { titel: "x", am: moment, bis: new Date(2271, 7, 16, 12, 0) }, de);
    assert.equal(keyLine(entered.text, "beginn"), '      "beginn": "2271-08-16T11:03",');
    assert.equal(keyLine(entered.text, "ende"), '      "ende": "2271-08-16T12:00",');
    const listed = orvik.chronik.liste(entered.text, { von: moment, bis: moment }, de);
    assert.deepEqual(listed.map((o) => o.id), [entered.id]);

    // A factor as the settings write it: 4.2 -> "4,2" under de-DE, "4.2" under C.
    const factor = (locale) =>
      keyLine(orvik.chronik.vorstellen(text, { reise: true, faktor: 4.2, strecke: 0.5 }, { locale }).text, "faktor");
    assert.equal(factor("de-DE"), '        "faktor": "4,2",');
    assert.equal(factor("C"), '        "faktor": "4.2",');

    // A flag false is left out.
    const secret = orvik.chronik.eintrag(text, { titel: "Geheim", nurSpielleitung: true }, de).text;
    assert.equal(keyLine(secret, "sichtbar"), '      "sichtbar": "spielleitung"');
    const open = orvik.chronik.eintrag(text, { titel: "Offen", nurSpielleitung: false }, de).text;
    assert.equal(keyLine(open, "sichtbar"), '      "sichtbar": "alle"');
    assert.equal(orvik.chronik.liste(secret, { fuerSpieler: false }, de).length, 1);
    assert.equal(orvik.chronik.liste(secret, { fuerSpieler: true }, de).length, 0);
    assert.throws(() => orvik.chronik.vorstellen(text, { tage: 1, reise: false, faktor: 2 }, de), TypeError);

    // heute, in a moment: today's local date.
    const now = new Date();
    const today = [now.getFullYear(), now.getMonth() + 1, now.getDate()]
      .map((n, i) => String(n).padStart(i ? 2 : 4, "0"))
      .join("-");
    const atNoon = orvik.chronik.eintrag(text, { titel: "Heute", am: "heute 12:00" }, de).text;
    assert.equal(keyLine(atNoon, "beginn"), `      "beginn": "${today}T12:00",`);
    const fresh = orvik.chronik.neu({ jetzt: "heute 00:00" });
    assert.equal(orvik.chronik.zeige(fresh, de).jetzt.zeitpunkt, `${today}T00:00`);
  });

  test("wrong keys, types and forms are TypeErrors before the Chronik is read", () => {
    // Not a Chronik: a call that got as far as reading it would throw an OrvikError.
    const notChronik = "{";
    const refused = [
      () => orvik.chronik.neu({ titel: "x" }),
      () => orvik.chronik.neu({ name: 5 }),
      () => orvik.chronik.neu({ jetzt: new Date(Number.NaN) }),
      () => orvik.chronik.neu("Kampagne"),
      () => orvik.chronik.zeige(5),
      () => orvik.chronik.zeige({ name: "x" }),
      () => orvik.chronik.zeige(notChronik, 5),
      () => orvik.chronik.eintrag(notChronik, {}),
      () => orvik.chronik.eintrag(notChronik, { titel: new Date() }),
      () => orvik.chronik.eintrag(notChronik, { titel: "x", nurSpielleitung: "ja" }),
      () => orvik.chronik.eintrag(notChronik, { titel: "x", nurSpielleitung: 1 }),
      () => orvik.chronik.eintrag(notChronik, { titel: "x", amJebeem: "3 Deihu lagga 524", am: "16.08.2271" }),
      () => orvik.chronik.eintrag(notChronik, { titel: "x", amKridan: new Date() }),
      () => orvik.chronik.eintrag(notChronik, { titel: "x", kategorie: 3 }),
      () => orvik.chronik.eintrag(notChronik, { titel: "x", notiz: "\ud800" }),
      () => orvik.chronik.loeschen(notChronik, 7),
      () => orvik.chronik.loeschen(notChronik, undefined),
      () => orvik.chronik.vorstellen(notChronik, {}),
      () => orvik.chronik.vorstellen(notChronik, { tage: 1, auf: "16.08.2271" }),
      () => orvik.chronik.vorstellen(notChronik, { strecke: 120 }),
      () => orvik.chronik.vorstellen(notChronik, { tage: Infinity }),
      () => orvik.chronik.vorstellen(notChronik, { auf: 5 }),
      () => orvik.chronik.liste(notChronik, { fuerSpieler: "ja" }),
      () => orvik.chronik.liste(notChronik, { von: 2271 }),
      () => orvik.chronik.liste(notChronik, { json: true }),
      () => orvik.chronik.liste("\udc00", {}),
      () => orvik.chronik.ics(notChronik, { stempel: "1800000000" }),
      () => orvik.chronik.ics(notChronik, { stempel: 1.5 }),
      () => orvik.chronik.ics(notChronik, { stempel: 2 ** 53 }),
      () => orvik.chronik.ics(notChronik, { stempel: new Date(Number.NaN) }),
      () => orvik.chronik.ics(notChronik, { von: 2271 }),
      () => orvik.chronik.ics(notChronik, "bis"),
      () => orvik.chronik.csv(notChronik, { stempel: 1 }),
      () => orvik.chronik.csv(notChronik, { fuerSpieler: 1 }),
      () => orvik.chronik.csv(5, {}),
      () => orvik.blatt({ kalender: "erde", monat: 8, jahr: 2271, fuerSpieler: true }),
      () => orvik.blatt({ kalender: "erde", monat: 8, jahr: 2271, chronik: notChronik, fuerSpieler: "ja" }),
      () => orvik.blatt({ kalender: "erde", monat: 8, jahr: 2271, chronik: 5 }),
    ];
    for (const call of refused) assert.throws(call, TypeError, call.toString());
    assert.throws(
      () => orvik.chronik.liste(notChronik, {}),
      (e) => e instanceof OrvikError && e.message.startsWith("'Chronik' ist keine Chronik: kein gültiges JSON"),
    );
  });

  test("ics's stamp: a Date's second or a number of seconds, the time of the call without one", () => {
    const text = orvik.chronik.eintrag(empty(), { titel: "Fest" }, de).text;
    const stamps = (options) => orvik.chronik.ics(text, options, de).match(/^DTSTAMP:.*$/gm);
    assert.deepEqual(stamps({ stempel: 1800000000 }), ["DTSTAMP:20270115T080000Z"]);
    assert.deepEqual(stamps({ stempel: new Date(Date.UTC(2027, 0, 15, 8, 0, 0, 999)) }), ["DTSTAMP:20270115T080000Z"]);
    assert.deepEqual(stamps({ stempel: new Date(-1) }), ["DTSTAMP:19691231T235959Z"]);
    assert.deepEqual(stamps({ stempel: -62135596800 }), ["DTSTAMP:00010101T000000Z"]);
    // The UTC seconds of a stamp: "DTSTAMP:20270115T080000Z" -> 1800000000
    const seconds = ([stamp]) => {
      const [, y, mo, d, h, mi, sec] = stamp.match(/(\d{4})(\d\d)(\d\d)T(\d\d)(\d\d)(\d\d)Z/).map(Number);
      return Date.UTC(y, mo - 1, d, h, mi, sec) / 1000;
    };
    const before = Math.floor(Date.now() / 1000);
    const now = seconds(stamps({}));
    assert.ok(before <= now && now <= Math.floor(Date.now() / 1000), `${now} not the time of the call`);
    assert.throws(
      () => orvik.chronik.ics(text, { stempel: 253402300800 }, de),
      (e) => e instanceof OrvikError && e.message.startsWith("Der Zeitstempel 253402300800 liegt nicht zwischen"),
    );
  });

  test("a Chronik's text may be longer than 1 MiB, up to 16 MiB", () => {
    const note = "x".repeat(2 * 1024 * 1024);
    const large = orvik.chronik.eintrag(empty(), { titel: "Lang", notiz: "kurz" }, de).text.replace("kurz", note);
    assert.equal(orvik.chronik.zeige(large, de).eintraege, 1);
    assert.equal(orvik.chronik.liste(large, {}, de)[0].notiz.length, note.length);
    const tooLarge = large.replace(note, "x".repeat(16 * 1024 * 1024));
    assert.throws(() => orvik.chronik.zeige(tooLarge, de), TypeError);
  });

  test("each new entry has a random id of its own, a version 4 UUID", () => {
    const text = empty();
    const ids = new Set();
    for (let n = 0; n < 20; ++n) ids.add(orvik.chronik.eintrag(text, { titel: "x" }, de).id);
    const journey = orvik.chronik.vorstellen(text, { reise: true }, de);
    ids.add(orvik.chronik.liste(journey.text, { von: "15.08.2271 00:00" }, de)[0].id);
    assert.equal(ids.size, 21);
    for (const id of ids) assert.match(id, /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
  });
});
