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
import { settingsOf as regionalSettings } from "./regional.mjs";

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

// The settings of {locale} (regional.mjs); none given, the runtime's own locale.
function settingsOf(name, last) {
  if (last !== undefined && (last === null || typeof last !== "object")) {
    throw new TypeError(`${name}: {locale} als letztes Argument erwartet`);
  }
  const locale = last?.locale;
  if (locale !== undefined && typeof locale !== "string") throw new TypeError(`${name}: locale ist kein Text`);
  return regionalSettings(locale);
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
