// SPDX-License-Identifier: MIT
// The module against the amd64 orvik on the same random inputs: every
// function, good and bad values, the three locales. The module is called in
// this one node process; orvik reads the inputs of jebeem, kridan and alle a
// line each in one run per locale, and runs once per input for the others.
// Lines, texts and parsed JSON must be equal; an error must be the same
// message (as orvik shows it), of the kind its message tells.
//
// ORVIK_DIFF_SEED and ORVIK_DIFF_COUNT choose the inputs (20271 and 20000).
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";

import { kindOfMessage, loadModule, moduleCall, orvikArguments, runOrvik, shownText } from "./support.mjs";

const SEED = Number(process.env.ORVIK_DIFF_SEED ?? 20271);
const COUNT = Number(process.env.ORVIK_DIFF_COUNT ?? 20000);
// The share of inputs for the subcommands that orvik runs once per input.
const SINGLE_SHARE = 0.08;

// ---- seeded random choices (mulberry32)

function generator(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const r = {
    next,
    int: (lo, hi) => lo + Math.floor(next() * (hi - lo + 1)),
    chance: (p) => next() < p,
    pick: (items) => items[Math.floor(next() * items.length)],
  };
  return r;
}

const LANGS = ["de_DE.UTF-8", "en_US.UTF-8", "C"];
// The module's spellings of each LANG.
const MODULE_LOCALES = { "de_DE.UTF-8": ["de-DE", "de_DE.UTF-8"], "en_US.UTF-8": ["en-US", "en_US.UTF-8"], C: ["C"] };

const JEBEEM_NAMES = ["Nargo", "Deihu", "Menkha", "Vriha", "Auethn", "Kahleh", "Lagga", "Haerth", "Thalar", "Noctro"];
const KRIDAN_MONTHS = [
  "Sil-Diran", "Sampan-Dor", "Bal-Ten", "Kartim-Nur", "Janun-Din", "Tsempir-Dan", "Selif-Anin", "Kar-Merin",
  "Warun-Kar", "Tunan-Rin",
];
const ERDE_MONTHS = [
  "Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember",
];
// Characters of bad texts: digits and separators, letters, umlauts, quotes,
// blanks and tabs, controls (C0, DEL, C1), beyond the BMP.
const ALPHABET = [..."0123456789.,-+/: eExX$'\"abcUhrMinTäöüßÄ€", "\t", "\x01", "\x1b", "\x7f", "\u0085", "😀"];

function randomText(r, { batch = false } = {}) {
  let text = "";
  const length = r.int(0, 12);
  for (let i = 0; i < length; ++i) text += r.pick(ALPHABET);
  // A line of standard input holds no line break; a lone "-" stands for standard input.
  if (batch && text === "-") text = "--";
  return text;
}

function twoDigits(n) {
  return String(n).padStart(2, "0");
}

// Casing as a user might type a name.
function cased(r, name) {
  return r.pick([name, name.toLowerCase(), name.toUpperCase(), name]);
}

function decimalSeparator(lang) {
  return lang.startsWith("de") ? "," : ".";
}

function number(r, lang, { small = false } = {}) {
  const sep = decimalSeparator(lang);
  switch (r.int(0, 9)) {
    case 0:
      return randomText(r);
    case 1:
      return r.pick(["1e400", "2E299", "-1e-400", "0", "-0", "", " 5", "1" + sep + "5e3", "$FF", "0x10", "+7"]);
    case 2:
      return String(r.int(-2147483648, 2147483647));
    case 3:
      return `${r.int(-999, 999)}${sep}${r.int(0, 99999)}`;
    case 4:
      return `${r.int(1, 999)}${sep === "," ? "." : ","}${String(r.int(0, 999)).padStart(3, "0")}`;
    default:
      return small ? String(r.int(-3, 400)) : String(r.int(-10, 100000));
  }
}

function civil(r) {
  const year = r.chance(0.9) ? r.int(1, 9999) : r.pick([0, 10000, r.int(2200, 2400)]);
  return { year, month: r.int(r.chance(0.05) ? 0 : 1, r.chance(0.05) ? 13 : 12), day: r.int(1, r.chance(0.1) ? 32 : 28) };
}

function dateText(r, lang) {
  if (r.chance(0.1)) return randomText(r, { batch: true });
  const { year, month, day } = r.chance(0.5) ? { year: r.int(2200, 2400), month: r.int(1, 12), day: r.int(1, 28) } : civil(r);
  const y4 = String(year).padStart(4, "0");
  const y2 = twoDigits(year % 100);
  if (r.chance(0.25)) return `${y4}-${twoDigits(month)}-${twoDigits(day)}`;
  if (lang.startsWith("de")) {
    return r.pick([
      `${twoDigits(day)}.${twoDigits(month)}.${y4}`,
      `${day}.${month}.${year}`,
      `${twoDigits(day)}.${twoDigits(month)}.${y2}`,
      `${day}.${month}`,
      `${day}/${month}/${y4}`,
    ]);
  }
  return r.pick([`${month}/${day}/${y4}`, `${month}/${day}/${year}`, `${month}/${day}/${y2}`, `${month}/${day}`, `${day}.${month}.${y4}`]);
}

function momentText(r, lang) {
  const date = dateText(r, lang);
  if (r.chance(0.3)) return date;
  const time = `${twoDigits(r.int(0, r.chance(0.1) ? 25 : 23))}:${twoDigits(r.int(0, r.chance(0.1) ? 61 : 59))}`;
  if (/^\d{4}-/.test(date) && r.chance(0.5)) return `${date}T${time}`;
  return `${date} ${time}`;
}

function jebeemParts(r) {
  return {
    tag: r.chance(0.1) ? randomText(r) : String(r.int(0, 16)),
    name1: r.chance(0.05) ? randomText(r) : cased(r, r.pick(JEBEEM_NAMES)),
    name2: r.chance(0.05) ? randomText(r) : cased(r, r.pick(JEBEEM_NAMES)).toLowerCase(),
    jahr: r.chance(0.1) ? randomText(r) : String(r.chance(0.7) ? r.int(0, 1000) : r.int(-200, 20000)),
  };
}

function jebeemText(r) {
  const p = jebeemParts(r);
  return r.pick([
    `${p.tag}. ${p.name1}'${p.name2} ${p.jahr} nach der stummen Zeit`,
    `${p.tag} ${p.name1} ${p.name2} ${p.jahr}`,
    `${p.tag} ${p.name1}'${p.name2} ${p.jahr}`,
    randomText(r),
  ]);
}

function kridanParts(r, lang) {
  const hour = r.int(0, 37) / 2;
  return {
    tag: r.chance(0.1) ? randomText(r) : String(r.int(0, 33)),
    monat: r.chance(0.5) ? cased(r, r.pick(KRIDAN_MONTHS)) : String(r.int(0, 18)),
    jahr: r.chance(0.1) ? randomText(r) : String(r.chance(0.8) ? r.int(11000, 12500) : r.int(-10, 40000)),
    stunde: r.pick([
      String(hour).replace(".", decimalSeparator(lang)),
      String(hour),
      `${Math.floor(hour)} Uhr`,
      `${Math.floor(hour)} Uhr 30 Min.`,
      randomText(r),
      "",
    ]),
  };
}

function kridanText(r, lang) {
  const p = kridanParts(r, lang);
  return r.pick([`${p.tag}. ${p.monat} ${p.jahr}   ${p.stunde}`, `${p.tag} ${p.monat} ${p.jahr} ${p.stunde}`, randomText(r)]);
}

// ---- the inputs: orvik's arguments for each, as moduleCall reads them

// The subcommands orvik runs once per input, each making its arguments.
const SINGLE = {
  reisedauer: (r, lang) => ["reisedauer", "--faktor", number(r, lang), "--strecke", number(r, lang)],
  strecke: (r, lang) => [
    "strecke", "--faktor", number(r, lang), "--tage", number(r, lang, { small: true }),
    "--stunden", number(r, lang, { small: true }), "--minuten", number(r, lang, { small: true }),
  ],
  faktor: (r, lang) => [
    "faktor", "--strecke", number(r, lang), "--tage", number(r, lang, { small: true }),
    "--stunden", number(r, lang, { small: true }), "--minuten", number(r, lang, { small: true }),
  ],
  erde: (r) => {
    const p = jebeemParts(r);
    return r.pick([
      ["erde", "--", jebeemText(r)],
      ["erde", "--", p.tag, `${p.name1}'${p.name2}`, p.jahr],
      ["erde", "--", p.tag, p.name1, p.name2, p.jahr],
    ]);
  },
  "kridan-erde": (r, lang) => {
    const p = kridanParts(r, lang);
    return r.pick([
      ["kridan-erde", "--json", "--", kridanText(r, lang)],
      ["kridan-erde", "--json", "--", p.tag, p.monat, p.jahr],
      ["kridan-erde", "--json", "--", p.tag, p.monat, p.jahr, p.stunde],
    ]);
  },
  plan: (r, lang) => {
    const args = ["plan", "--json"];
    const given = r.pick(["", "--abreise", "--abreise-jebeem", "--abreise-kridan", "--ankunft", "--ankunft-jebeem", "--ankunft-kridan"]);
    if (given.endsWith("jebeem")) args.push(given, jebeemText(r));
    else if (given.endsWith("kridan")) args.push(given, kridanText(r, lang));
    else if (given) args.push(given, momentText(r, lang));
    if (r.chance(0.8)) args.push("--faktor", r.chance(0.7) ? String(r.int(1, 60000)) : number(r, lang));
    if (r.chance(0.8)) args.push("--strecke", r.chance(0.7) ? String(r.int(0, 3000)) : number(r, lang));
    return args;
  },
  blatt: (r) => {
    const args = ["blatt", "--json"];
    if (r.chance(0.3)) args.push("--monate", r.chance(0.9) ? String(r.int(1, 3)) : r.pick(["0", "1201", "x", "-1"]));
    const year = r.chance(0.1) ? randomText(r) : null;
    switch (r.int(0, 20)) {
      case 0:
        return [...args, "--", r.pick(["mond", "Erde", ""]), "1", "2000"];
      case 1:
      case 2:
      case 3:
      case 4:
      case 5:
      case 6: {
        const month = r.chance(0.5) ? cased(r, r.pick(ERDE_MONTHS)) : String(r.int(0, 13));
        return [...args, "--", "erde", r.chance(0.05) ? randomText(r) : month, year ?? String(r.int(-5, 10005))];
      }
      case 7:
      case 8:
      case 9:
      case 10:
      case 11:
      case 12: {
        const month = r.chance(0.5) ? cased(r, r.pick(KRIDAN_MONTHS)) : String(r.int(0, 18));
        return [...args, "--", "kridan", month, year ?? String(r.int(10000, 20000))];
      }
      default: {
        const p = jebeemParts(r);
        const jahr = year ?? String(r.int(-40, 3000));
        return r.chance(0.5) ? [...args, "--", "jebeem", `${p.name1}'${p.name2}`, jahr] : [...args, "--", "jebeem", p.name1, p.name2, jahr];
      }
    }
  },
};

// The subcommands that read one input a line: the flags and the input.
const BATCH = {
  jebeem: { args: ["jebeem", "--tage"], input: (r, lang) => dateText(r, lang) },
  kridan: { args: ["kridan"], input: (r, lang) => dateText(r, lang) },
  alle: { args: ["alle", "--json"], input: (r, lang) => momentText(r, lang) },
};

function makeInputs() {
  const r = generator(SEED);
  const singles = [];
  const batches = [];
  for (const lang of LANGS) for (const name of Object.keys(BATCH)) batches.push({ name, lang, inputs: [] });
  for (let i = 0; i < COUNT; ++i) {
    const lang = r.pick(LANGS);
    const locale = r.pick(MODULE_LOCALES[lang]);
    if (r.chance(SINGLE_SHARE)) {
      const name = r.pick(Object.keys(SINGLE));
      singles.push({ name, lang, locale, args: SINGLE[name](r, lang) });
    } else {
      const name = r.pick(Object.keys(BATCH));
      const batch = batches.find((b) => b.name === name && b.lang === lang);
      batch.inputs.push({ text: BATCH[name].input(r, lang), locale });
    }
  }
  return { singles, batches };
}

// ---- running both sides

let orvik;
let OrvikError;
// Per function: the inputs compared, those that gave an error, the mismatches.
const results = new Map();

function record(name, failed, mismatch) {
  if (!results.has(name)) results.set(name, { count: 0, errors: 0, mismatches: [] });
  const entry = results.get(name);
  entry.count += 1;
  if (failed) entry.errors += 1;
  if (mismatch && entry.mismatches.length < 10) entry.mismatches.push(mismatch);
}

// The module's outcome: {value} or {error} (an OrvikError or a TypeError).
function callModule(args, locale) {
  const [name, options] = moduleCall(args);
  try {
    return { value: orvik[name](options, { locale }) };
  } catch (error) {
    if (error instanceof OrvikError || error instanceof TypeError) return { error };
    throw error;
  }
}

// The mismatch between the module's error and orvik's message, or null.
function errorMismatch(error, message, usage) {
  if (usage) {
    if (!(error instanceof TypeError)) return `module: ${error}, orvik's usage: ${message}`;
    return error.message === message ? null : `module: ${error.message}, orvik's usage: ${message}`;
  }
  if (!(error instanceof OrvikError)) return `module: ${error}, orvik: ${message}`;
  if (shownText(error.message) !== message) return `module: ${JSON.stringify(error.message)}, orvik: ${JSON.stringify(message)}`;
  if (error.kind !== kindOfMessage(error.message)) return `kind ${error.kind} for ${error.message}`;
  return null;
}

function sameValue(a, b) {
  try {
    assert.deepStrictEqual(a, b);
    return true;
  } catch {
    return false;
  }
}

// One input of a subcommand orvik runs once per input.
async function compareSingle({ name, lang, locale, args }) {
  const mine = callModule(args, locale);
  const theirs = await runOrvik(orvikArguments(args), lang);
  const what = `${lang} ${JSON.stringify(args)}`;
  const lines = theirs.out === "" ? [] : theirs.out.replace(/\n$/, "").split("\n");
  let mismatch = null;
  if (theirs.status === 0) {
    let expected;
    if (["reisedauer", "strecke", "faktor"].includes(name)) expected = lines;
    else if (name === "erde") expected = lines[0];
    else if (name === "blatt") expected = lines.map((line) => JSON.parse(line));
    else expected = JSON.parse(lines[0]);
    if (mine.error) mismatch = `module: ${mine.error}, orvik: ${theirs.out}`;
    else if (!sameValue(mine.value, expected)) mismatch = `module: ${JSON.stringify(mine.value)}, orvik: ${theirs.out}`;
  } else if (theirs.status === 1 || theirs.status === 2) {
    const usage = theirs.status === 2;
    const message = usage ? theirs.err.split("\n")[0].replace(/^orvik: /, "") : theirs.err.replace(/\n$/, "");
    if (!mine.error) mismatch = `module: ${JSON.stringify(mine.value)}, orvik: ${theirs.err}`;
    else mismatch = errorMismatch(mine.error, message, usage);
    // A travel operation's lines before its error, as orvik writes them.
    if (!mismatch && !usage && !sameValue(mine.error.lines, ["reisedauer", "strecke", "faktor"].includes(name) ? lines : [])) {
      mismatch = `lines before the error: module ${JSON.stringify(mine.error.lines)}, orvik ${JSON.stringify(lines)}`;
    }
  } else {
    mismatch = `orvik exit status ${theirs.status}: ${theirs.err}`;
  }
  record(name, theirs.status !== 0, mismatch && `${what}: ${mismatch}`);
}

// All inputs of a subcommand that reads lines, under one LANG: one orvik run.
async function compareBatch({ name, lang, inputs }) {
  if (inputs.length === 0) return;
  const theirs = await runOrvik(BATCH[name].args, lang, inputs.map((i) => `${i.text}\n`).join(""));
  const out = theirs.out.split("\n");
  const messages = new Map();
  for (const line of theirs.err.split("\n")) {
    const m = /^Zeile (\d+): (.*)$/su.exec(line);
    if (m) messages.set(Number(m[1]), m[2]);
  }
  inputs.forEach(({ text, locale }, i) => {
    const args = [...BATCH[name].args, "--", text];
    const mine = callModule(args, locale);
    const message = messages.get(i + 1);
    let mismatch = null;
    if (message !== undefined) {
      mismatch = mine.error ? errorMismatch(mine.error, message, false) : `module: ${JSON.stringify(mine.value)}, orvik: ${message}`;
    } else if (mine.error) {
      mismatch = `module: ${mine.error.message}, orvik: ${out[i]}`;
    } else {
      const expected =
        name === "jebeem"
          ? { text: out[i].split("\t")[0], tage: out[i].split("\t")[1] }
          : name === "alle"
            ? JSON.parse(out[i])
            : out[i];
      if (!sameValue(mine.value, expected)) mismatch = `module: ${JSON.stringify(mine.value)}, orvik: ${out[i]}`;
    }
    record(name, message !== undefined, mismatch && `${lang} ${name} ${JSON.stringify(text)}: ${mismatch}`);
  });
}

// Runs `work` on every item, `width` at a time.
async function inParallel(items, width, work) {
  let next = 0;
  const worker = async () => {
    while (next < items.length) await work(items[next++]);
  };
  await Promise.all(Array.from({ length: width }, worker));
}

let inputCount = 0;

before(async () => {
  ({ orvik, OrvikError } = await loadModule());
  const { singles, batches } = makeInputs();
  inputCount = singles.length + batches.reduce((n, b) => n + b.inputs.length, 0);
  const started = Date.now();
  await inParallel(batches, 2, compareBatch);
  await inParallel(singles, 2, compareSingle);
  console.log(`${inputCount} Eingaben (Startwert ${SEED}) in ${((Date.now() - started) / 1000).toFixed(1)} s verglichen`);
});

describe(`the module and orvik on ${COUNT} random inputs (seed ${SEED})`, () => {
  test("every input was compared", () => {
    const compared = [...results.values()].reduce((n, e) => n + e.count, 0);
    assert.equal(compared, inputCount);
    assert.equal(compared, COUNT);
  });

  for (const name of [...Object.keys(SINGLE), ...Object.keys(BATCH)]) {
    test(`${name}: the same results and errors, with good and bad values`, () => {
      const entry = results.get(name);
      assert.ok(entry, `no input for ${name}`);
      assert.deepEqual(entry.mismatches, []);
      // The inputs reach both results and errors.
      assert.ok(entry.errors > 0 && entry.errors < entry.count, `${name}: ${entry.errors} errors in ${entry.count}`);
    });
  }
});
