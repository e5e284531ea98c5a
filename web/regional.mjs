// SPDX-License-Identifier: MIT
// The regional settings the bindings take, for a locale name: de-DE, en-US
// and C (in either spelling: "de_DE.UTF-8", "C.UTF-8", "POSIX") exactly as the
// window and orvik take them; another locale with the separators and short
// date format of the runtime's Intl data, with four-digit years. Shared by
// the module (orvik.mjs) and the page.
//
// A locale Intl does not know, and one whose dates the program could not
// write readably (its Intl data put marks such as U+200F between the fields
// of a date, as ar-EG does, or other digits), is an unknown locale: a
// RangeError "unbekanntes Gebietsschema 'ar-EG': ...".

// A locale name as BCP 47: "de_DE.UTF-8" -> "de-DE", "C.UTF-8" and "POSIX" -> "C".
export function localeTag(locale) {
  const base = locale.split("@")[0].split(".")[0];
  if (base === "C" || base === "POSIX") return "C";
  return base.replaceAll("_", "-");
}

// A locale's name as one key: "de_DE.UTF-8", "de-de" -> "de-DE"; "POSIX" -> "C".
export function canonicalTag(locale) {
  const tag = localeTag(locale);
  if (tag === "C") return tag;
  try {
    return Intl.getCanonicalLocales(tag)[0];
  } catch {
    throw new RangeError(`unbekanntes Gebietsschema '${locale}'`);
  }
}

// Text between a date's fields that the program writes and reads back: no
// control characters, no format marks (U+200E, U+200F, U+061C ...), and at
// least one separator (a character that is no letter and no blank) in all.
function usableDateText(literals) {
  if (literals.some((text) => /[\p{Cc}\p{Cf}]/u.test(text))) return false;
  return literals.some((text) => /[^\p{L}\s']/u.test(text));
}

// The runtime's separators and short date format for a locale the bindings
// do not know, in the Gregorian calendar with Latin digits, with four-digit years.
export function intlSettings(tag) {
  const unusable = (what) => new RangeError(`unbekanntes Gebietsschema '${tag}': ${what}`);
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
  const literals = [];
  for (const p of dates.formatToParts(Date.UTC(2005, 0, 5))) {
    if ((p.type === "day" || p.type === "year") && !/^[0-9]+$/.test(p.value)) {
      throw unusable("seine Datumsangaben haben andere Ziffern");
    }
    if (p.type === "literal") literals.push(p.value);
    if (p.type === "day") format += p.value.length === 2 ? "dd" : "d";
    else if (p.type === "month") format += /^[0-9]+$/.test(p.value) ? (p.value.length === 2 ? "MM" : "M") : "MMM";
    else if (p.type === "year") format += "yyyy";
    else if (/[A-Za-z'"]/.test(p.value)) format += `'${p.value.replaceAll("'", "")}'`;
    else format += p.value;
  }
  if (!usableDateText(literals)) throw unusable("seine Datumsangaben ließen sich nicht lesen");
  const decimalPoint = part(numberParts, "decimal");
  if (/^[0-9\p{Cc}\p{Cf}]?$/u.test(decimalPoint)) throw unusable("sein Dezimaltrennzeichen ließe sich nicht lesen");
  return { decimalPoint, groupSeparator: part(numberParts, "group"), shortDateFormat: format };
}

const KNOWN = new Set(["de-DE", "en-US", "C"]);
const settingsCache = new Map();

// The settings object for a locale name (undefined: the runtime's own
// locale), with the current year and today's local date (ISO, what the word
// "heute" reads as): {name, currentYear, today} for a known locale, else
// {decimalPoint, groupSeparator, shortDateFormat, currentYear, today}. Kept
// once per locale, whatever its spelling.
export function settingsOf(locale) {
  const tag = canonicalTag(locale === undefined ? runtimeLocale() : locale);
  let settings = settingsCache.get(tag);
  if (settings === undefined) {
    settings = KNOWN.has(tag) ? { name: tag } : intlSettings(tag);
    settingsCache.set(tag, settings);
  }
  const now = new Date();
  return { ...settings, currentYear: now.getFullYear(), today: localDateText(now) };
}

// A Date's local date, "2271-08-15", and with `minutes` its time to the
// minute, "2271-08-15T13:30", as the bindings read a day and a moment.
export function localDateText(date, minutes = false) {
  const pad = (value, width) => String(Math.abs(value)).padStart(width, "0");
  const year = date.getFullYear();
  const day = `${year < 0 ? "-" : ""}${pad(year, 4)}-${pad(date.getMonth() + 1, 2)}-${pad(date.getDate(), 2)}`;
  return minutes ? `${day}T${pad(date.getHours(), 2)}:${pad(date.getMinutes(), 2)}` : day;
}

// The runtime's own locale (a browser's: its language).
export function runtimeLocale() {
  return new Intl.NumberFormat().resolvedOptions().locale;
}
