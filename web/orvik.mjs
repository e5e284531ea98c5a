// SPDX-License-Identifier: MIT
// Orvik-Messer's calculators as a JavaScript module: one function per `orvik`
// subcommand over the WebAssembly build of the same C++ cores that the window
// and orvik run (orvik-core.cjs, its wasm inside).
//
//   import createOrvik from "orvik-messer";
//   const orvik = await createOrvik();
//   orvik.kridan({ datum: "15.08.2271" }, { locale: "de-DE" });
//     // "17. Tsempir-Dan 11562   15 Uhr 30 Min."
//
// Each function takes the subcommand's options and arguments as an object of
// texts, keys in camelCase; a key left out takes orvik's default. The object
// {locale} last chooses the regional settings. A wrong value throws an
// OrvikError; a wrong key or a value that is no text, a TypeError.
import createOrvikCore from "./orvik-core.cjs";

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
  blatt: ["kalender", "monat", "name1", "name2", "jahr", "monate"],
};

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
      break;
    }
    default:
      break;
  }
}

// The options as the bindings take them: the keys the function knows, each
// a text; the others a TypeError.
function checkedOptions(name, options) {
  if (options === undefined || options === null) options = {};
  if (typeof options !== "object") throw new TypeError(`${name}: ein Objekt mit Texten erwartet`);
  const keys = KEYS[name];
  const checked = {};
  for (const [key, value] of Object.entries(options)) {
    if (!keys.includes(key)) throw new TypeError(`${name}: unbekannter Schlüssel '${key}'; bekannt: ${keys.join(", ")}`);
    if (value === undefined) continue;
    if (typeof value !== "string") throw new TypeError(`${name}: '${key}' ist kein Text`);
    checked[key] = value;
  }
  requireForm(name, checked);
  return checked;
}

// A locale name as BCP 47: "de_DE.UTF-8" -> "de-DE", "C.UTF-8" and "POSIX" -> "C".
function localeTag(locale) {
  const base = locale.split("@")[0].split(".")[0];
  if (base === "C" || base === "POSIX") return "C";
  return base.replaceAll("_", "-");
}

// The runtime's separators and short date format for a locale the bindings
// do not know, in the Gregorian calendar with Latin digits, with four-digit years.
function intlSettings(tag) {
  const numbers = new Intl.NumberFormat(tag, { numberingSystem: "latn", useGrouping: true });
  const numberParts = numbers.formatToParts(1234567.5);
  const part = (parts, type) => parts.find((p) => p.type === type)?.value ?? "";
  const dates = new Intl.DateTimeFormat(tag, {
    dateStyle: "short",
    calendar: "gregory",
    numberingSystem: "latn",
    timeZone: "UTC",
  });
  // Day 5, month 1: a field of two digits is written with its leading zero.
  let format = "";
  for (const p of dates.formatToParts(Date.UTC(2005, 0, 5))) {
    if (p.type === "day") format += p.value.length === 2 ? "dd" : "d";
    else if (p.type === "month") format += /^[0-9]+$/.test(p.value) ? (p.value.length === 2 ? "MM" : "M") : "MMM";
    else if (p.type === "year") format += "yyyy";
    else if (/[A-Za-z'"]/.test(p.value)) format += `'${p.value.replaceAll("'", "")}'`;
    else format += p.value;
  }
  return {
    decimalPoint: part(numberParts, "decimal"),
    groupSeparator: part(numberParts, "group"),
    shortDateFormat: format,
  };
}

const KNOWN = new Set(["de-DE", "en-US", "C"]);
const settingsCache = new Map();

// The settings of {locale}: de-DE, en-US and C (in either spelling) exactly
// as the window and orvik take them; another locale from the runtime's
// data; none given, the runtime's own locale.
function settingsOf(name, last) {
  if (last !== undefined && (last === null || typeof last !== "object")) {
    throw new TypeError(`${name}: {locale} als letztes Argument erwartet`);
  }
  let locale = last?.locale;
  if (locale === undefined) locale = new Intl.NumberFormat().resolvedOptions().locale;
  if (typeof locale !== "string") throw new TypeError(`${name}: locale ist kein Text`);
  let settings = settingsCache.get(locale);
  if (settings === undefined) {
    const tag = localeTag(locale);
    settings = KNOWN.has(tag) ? { name: tag } : intlSettings(tag);
    settingsCache.set(locale, settings);
  }
  return { ...settings, currentYear: new Date().getFullYear() };
}

// Creates the module: its WebAssembly instantiated once, the functions bound to it.
export default async function createOrvik() {
  const core = await createOrvikCore();
  const call = (name, options, last) => {
    const result = core[name](checkedOptions(name, options), settingsOf(name, last));
    if (result.error !== undefined) throw new OrvikError(result.error);
    if (result.failure !== undefined) throw new Error(result.failure);
    return result.json !== undefined ? JSON.parse(result.json) : result.value;
  };
  const orvik = {};
  for (const name of Object.keys(KEYS)) {
    orvik[name] = (options, last) => call(name, options, last);
  }
  return Object.freeze(orvik);
}

export { createOrvik };
