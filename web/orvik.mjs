// SPDX-License-Identifier: MIT
// Orvik-Messer's calculators as a JavaScript module: one function per `orvik`
// subcommand over the WebAssembly build of the same C++ cores that the window
// and orvik run (orvik-core.cjs, its wasm inside).
//
//   import createOrvik from "orvik-messer";
//   const orvik = await createOrvik();
//   orvik.kridan({ datum: "15.08.2271" }, { locale: "de-DE" });
//     // "17. Tsempir-Dan 11562   15 Uhr 30 Min."
//   const text = orvik.chronik.neu({ name: "Kampagne" });
//   orvik.chronik.eintrag(text, { titel: "Fest", am: "16.08.2271 12:00" }, { locale: "de-DE" }).id;
//     // "0f8c...": the new entry's id; .text: the file's new text
//
// Each function takes the subcommand's options and arguments as an object of
// texts, keys in camelCase; a key left out takes orvik's default. A number
// stands for its text where a number is meant (faktor: 4.2 -> "4,2" under
// de-DE), a Date for its local date or moment where a date is meant, a
// boolean for a flag (true: given). The object {locale} last chooses the
// regional settings. orvik.chronik holds one function per subcommand of
// orvik chronik, over the file's text first (ics's DTSTAMP the option
// stempel, a Date or seconds since 1970, else the time of the call). A
// wrong value throws an OrvikError; a wrong key or a value of the wrong
// type, a TypeError.
import createOrvikCore from "./orvik-core.cjs";
import { localDateText, settingsOf as regionalSettings } from "./regional.mjs";
import { MAX_CHRONIK_LENGTH, checkText } from "./texts.mjs";

// A wrong value: the error box's text (with its period), the kind of error
// and the lines a travel operation wrote before it.
export class OrvikError extends Error {
  constructor({ message, kind, lines }) {
    super(message);
    this.name = "OrvikError";
    this.kind = kind;
    this.lines = lines;
  }
}

// The keys each function takes.
const KEYS = {
  reisedauer: ["faktor", "strecke"],
  strecke: ["faktor", "tage", "stunden", "minuten"],
  faktor: ["strecke", "tage", "stunden", "minuten"],
  jebeem: ["datum"],
  erde: ["tag", "name1", "name2", "jahr", "text"],
  kridan: ["datum"],
  alle: ["zeitpunkt"],
  kridanErde: ["tag", "monat", "jahr", "stunde", "text"],
  plan: ["abreise", "abreiseJebeem", "abreiseKridan", "ankunft", "ankunftJebeem", "ankunftKridan", "faktor", "strecke"],
  blatt: ["kalender", "monat", "name1", "name2", "jahr", "monate", "chronik", "fuerSpieler"],
};

// The keys each of orvik.chronik's functions takes with the file's text;
// zeige and loeschen take none.
const CHRONIK_KEYS = {
  neu: ["name", "jetzt"],
  eintrag: ["titel", "am", "amJebeem", "amKridan", "bis", "wiederholung", "kategorie", "nurSpielleitung", "notiz"],
  vorstellen: ["tage", "stunden", "minuten", "kridanTage", "auf", "reise", "faktor", "strecke", "titel"],
  liste: ["von", "bis", "fuerSpieler"],
  ics: ["von", "bis", "fuerSpieler", "stempel"],
  csv: ["von", "bis", "fuerSpieler"],
};

// The keys that take a number besides its text, an Earth day's Date (its
// local date) or an Earth moment's Date (its local date and time to the
// minute); the flags, which take a boolean only.
const NUMBER_KEYS = new Set([
  "faktor",
  "strecke",
  "tage",
  "stunden",
  "minuten",
  "tag",
  "jahr",
  "stunde",
  "monat",
  "monate",
  "kridanTage",
]);
const DAY_KEYS = new Set(["datum"]);
const MOMENT_KEYS = new Set(["zeitpunkt", "abreise", "ankunft", "jetzt", "am", "bis", "auf", "von"]);
const FLAG_KEYS = new Set(["nurSpielleitung", "reise", "fuerSpieler"]);

function given(options, key) {
  return options[key] !== undefined;
}

// The keys a function needs beside those it takes: a date given as one text
// or in parts, one moment for the planner, the calendar sheet's parts.
function requireForm(name, options) {
  const has = (key) => given(options, key);
  const need = (keys, form) => {
    for (const key of keys) {
      if (!has(key)) throw new TypeError(`${name}: '${key}' fehlt (${form})`);
    }
  };
  const none = (keys, form) => {
    for (const key of keys) {
      if (has(key)) throw new TypeError(`${name}: '${key}' passt nicht zu ${form}`);
    }
  };
  switch (name) {
    case "erde":
      if (has("text")) none(["tag", "name1", "name2", "jahr"], "text");
      else need(["tag", "name1", "jahr"], "tag, name1, name2 und jahr oder text");
      break;
    case "kridanErde":
      if (has("text")) none(["tag", "monat", "jahr", "stunde"], "text");
      else need(["tag", "monat", "jahr"], "tag, monat, jahr und stunde oder text");
      break;
    case "plan": {
      const departures = ["abreise", "abreiseJebeem", "abreiseKridan"].filter(has).length;
      const arrivals = ["ankunft", "ankunftJebeem", "ankunftKridan"].filter(has).length;
      if (departures > 1) throw new TypeError("nur eine Abreise: abreise, abreiseJebeem oder abreiseKridan");
      if (arrivals > 1) throw new TypeError("nur eine Ankunft: ankunft, ankunftJebeem oder ankunftKridan");
      if (departures && arrivals) throw new TypeError("eine Abreise oder eine Ankunft, nicht beide");
      break;
    }
    case "blatt": {
      if (!has("kalender")) throw new TypeError("blatt braucht einen Kalender: erde, jebeem oder kridan");
      const calendar = options.kalender;
      if (calendar === "jebeem") {
        none(["monat"], "kalender jebeem");
        need(["name1", "jahr"], "name1, name2 und jahr");
      } else if (calendar === "erde" || calendar === "kridan") {
        none(["name1", "name2"], `kalender ${calendar}`);
        need(["monat", "jahr"], "monat und jahr");
      } else {
        throw new TypeError(`unbekannter Kalender '${calendar}': erde, jebeem oder kridan`);
      }
      if (has("fuerSpieler") && !has("chronik")) throw new TypeError("blatt: 'fuerSpieler' nur mit 'chronik'");
      break;
    }
    case "chronik.eintrag":
      need(["titel"], "der Titel des Eintrags");
      if (["am", "amJebeem", "amKridan"].filter(has).length > 1) {
        throw new TypeError(`${name}: nur ein Beginn: am, amJebeem oder amKridan`);
      }
      break;
    case "chronik.vorstellen": {
      const byAmounts = ["tage", "stunden", "minuten", "kridanTage"].some(has);
      if (Number(byAmounts) + Number(has("auf")) + Number(has("reise")) !== 1) {
        throw new TypeError(`${name} braucht genau eins: tage, stunden, minuten oder kridanTage; auf; reise`);
      }
      if (!has("reise")) none(["faktor", "strecke", "titel"], "tage, stunden, minuten, kridanTage oder auf");
      break;
    }
    default:
      break;
  }
}

// A number as the shortest decimal that reads back as the same double,
// without exponent, with `decimalSeparator`:
//   4.2 -> "4,2" (","), 30000 -> "30000", 1e21 -> "1000000000000000000000",
//   1.5e-7 -> "0.00000015", -0 -> "-0"
function numberText(number, decimalSeparator) {
  let text = Object.is(number, -0) ? "-0" : String(number);
  const e = text.indexOf("e");
  if (e >= 0) {
    const sign = text.startsWith("-") ? "-" : "";
    const [whole, fraction = ""] = text.slice(sign.length, e).split(".");
    const digits = whole + fraction;
    // Where the decimal point goes among the digits.
    const point = whole.length + Number(text.slice(e + 1));
    if (point <= 0) text = `${sign}0.${"0".repeat(-point)}${digits}`;
    else if (point >= digits.length) text = sign + digits + "0".repeat(point - digits.length);
    else text = `${sign}${digits.slice(0, point)}.${digits.slice(point)}`;
  }
  return text.replace(".", decimalSeparator);
}

// A value as the bindings take it: a text as it is, a number or a Date where
// its key takes one, a flag's boolean as "" (true: given) or undefined
// (false: left out); anything else a TypeError.
function textOf(name, key, value, decimalSeparator) {
  const what = `${name}: '${key}'`;
  if (FLAG_KEYS.has(key)) {
    if (typeof value !== "boolean") throw new TypeError(`${what} ist kein Wahrheitswert`);
    return value ? "" : undefined;
  }
  if (typeof value === "number" && NUMBER_KEYS.has(key)) {
    if (!Number.isFinite(value)) throw new TypeError(`${what} ist keine endliche Zahl`);
    return numberText(value, decimalSeparator());
  }
  if (value instanceof Date && (DAY_KEYS.has(key) || MOMENT_KEYS.has(key))) {
    if (Number.isNaN(value.getTime())) throw new TypeError(`${what} ist kein gültiges Date`);
    return localDateText(value, MOMENT_KEYS.has(key));
  }
  if (typeof value !== "string") throw new TypeError(`${what} ist kein Text`);
  // blatt's chronik: a Chronik's file text.
  checkText(value, what, key === "chronik" ? MAX_CHRONIK_LENGTH : undefined);
  return value;
}

// The options as the bindings take them: the keys the function knows, each
// a text; the others a TypeError. decimalSeparator() gives the settings'
// separator for a number.
function checkedOptions(name, keys, options, decimalSeparator) {
  if (options === undefined || options === null) options = {};
  if (typeof options !== "object") throw new TypeError(`${name}: ein Objekt mit Texten erwartet`);
  const checked = {};
  for (const [key, value] of Object.entries(options)) {
    if (!keys.includes(key)) throw new TypeError(`${name}: unbekannter Schlüssel '${key}'; bekannt: ${keys.join(", ")}`);
    if (value === undefined) continue;
    const text = textOf(name, key, value, decimalSeparator);
    if (text !== undefined) checked[key] = text;
  }
  requireForm(name, checked);
  return checked;
}

// A text argument of orvik.chronik's functions ("chronik", the file's text
// of up to MAX_CHRONIK_LENGTH code units, or "id") as the bindings take it.
function argumentText(name, what, value, most = undefined) {
  if (typeof value !== "string") throw new TypeError(`${name}: '${what}' ist kein Text`);
  checkText(value, `${name}: '${what}'`, most);
  return value;
}

// ics's options: the range's as checkedOptions gives them, and the stamp
// "stempel" in whole seconds since 1970-01-01 00:00:00 UTC, a Date's (its
// second) or a number's; left out, the time of the call.
//   {stempel: new Date(Date.UTC(2027, 0, 15, 8))} -> [{}, 1800000000]
function icsOptions(name, options, decimalSeparator) {
  const { stempel, ...range } = options !== null && typeof options === "object" ? options : {};
  const given = typeof options === "object" ? range : options;
  const checked = checkedOptions(name, CHRONIK_KEYS.ics, given, decimalSeparator);
  if (stempel === undefined) return [checked, Math.floor(Date.now() / 1000)];
  if (stempel instanceof Date) {
    if (Number.isNaN(stempel.getTime())) throw new TypeError(`${name}: 'stempel' ist kein gültiges Date`);
    return [checked, Math.floor(stempel.getTime() / 1000)];
  }
  if (!Number.isSafeInteger(stempel)) {
    throw new TypeError(`${name}: 'stempel' ist kein Date und keine ganze Zahl von Sekunden`);
  }
  return [checked, stempel];
}

// The settings of {locale} (regional.mjs); none given, the runtime's own locale.
function settingsOf(name, last) {
  if (last !== undefined && (last === null || typeof last !== "object")) {
    throw new TypeError(`${name}: {locale} als letztes Argument erwartet`);
  }
  const locale = last?.locale;
  if (locale !== undefined && typeof locale !== "string") throw new TypeError(`${name}: locale ist kein Text`);
  if (locale !== undefined) checkText(locale, `${name}: locale`);
  return regionalSettings(locale);
}

// Creates the module: its WebAssembly instantiated, the functions bound to it.
// A second instance waits beside it: a call that breaks the instance (memory
// that ran out aborts it) throws an Error, and the spare takes over for the
// next call while a new spare is made.
export default async function createOrvik() {
  // An aborted instance's own report is the Error's message.
  const make = () => createOrvikCore({ printErr: () => {} });
  let [core, spare] = await Promise.all([make(), make()]);
  const replaceCore = () => {
    core = spare;
    spare = null;
    make().then((made) => {
      if (core === null) core = made;
      else spare = made;
    });
  };
  // Calls the core's function `coreName` on the arguments that argumentsOf
  // checks and returns (given the settings' decimal separator for numbers),
  // then the settings of `last`.
  const call = (name, coreName, last, argumentsOf) => {
    if (core === null) throw new Error("Der Rechenkern wird nach einem Ausfall neu geladen.");
    const settings = settingsOf(name, last);
    const checked = argumentsOf(() => core.decimalSeparator(settings).value);
    let result;
    try {
      result = core[coreName](...checked, settings);
    } catch (failure) {
      replaceCore();
      throw new Error(`Der Rechenkern ist ausgefallen: ${failure?.message ?? failure}`, { cause: failure });
    }
    if (result.error !== undefined) throw new OrvikError(result.error);
    if (result.failure !== undefined) throw new Error(result.failure);
    return result.json !== undefined ? JSON.parse(result.json) : result.value;
  };
  const orvik = {};
  for (const name of Object.keys(KEYS)) {
    orvik[name] = (options, last) =>
      call(name, name, last, (separator) => [checkedOptions(name, KEYS[name], options, separator)]);
  }
  // orvik.chronik.SUB(text, ...) calls the core's chronikSUB.
  const chronikCall = (sub, last, argumentsOf) =>
    call(`chronik.${sub}`, `chronik${sub[0].toUpperCase()}${sub.slice(1)}`, last, argumentsOf);
  const text = (sub, value) => argumentText(`chronik.${sub}`, "chronik", value, MAX_CHRONIK_LENGTH);
  const options = (sub, value, separator) => checkedOptions(`chronik.${sub}`, CHRONIK_KEYS[sub], value, separator);
  orvik.chronik = Object.freeze({
    neu: (given, last) => chronikCall("neu", last, (separator) => [options("neu", given, separator)]),
    zeige: (chronik, last) => chronikCall("zeige", last, () => [text("zeige", chronik)]),
    eintrag: (chronik, given, last) =>
      chronikCall("eintrag", last, (separator) => [text("eintrag", chronik), options("eintrag", given, separator)]),
    loeschen: (chronik, id, last) =>
      chronikCall("loeschen", last, () => [text("loeschen", chronik), argumentText("chronik.loeschen", "id", id)]),
    vorstellen: (chronik, given, last) =>
      chronikCall("vorstellen", last, (separator) => [
        text("vorstellen", chronik),
        options("vorstellen", given, separator),
      ]),
    liste: (chronik, given, last) =>
      chronikCall("liste", last, (separator) => [text("liste", chronik), options("liste", given, separator)]),
    ics: (chronik, given, last) =>
      chronikCall("ics", last, (separator) => [text("ics", chronik), ...icsOptions("chronik.ics", given, separator)]),
    csv: (chronik, given, last) =>
      chronikCall("csv", last, (separator) => [text("csv", chronik), options("csv", given, separator)]),
  });
  return Object.freeze(orvik);
}

export { createOrvik };
