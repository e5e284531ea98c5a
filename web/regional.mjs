// SPDX-License-Identifier: MIT
// The regional settings the bindings take, for a locale name: de-DE, en-US
// and C (in either spelling: "de_DE.UTF-8", "C.UTF-8", "POSIX") exactly as the
// window and orvik take them; another locale with the separators and short
// date format of the runtime's Intl data, with four-digit years. Shared by
// the module (orvik.mjs) and the page.

// A locale name as BCP 47: "de_DE.UTF-8" -> "de-DE", "C.UTF-8" and "POSIX" -> "C".
export function localeTag(locale) {
  const base = locale.split("@")[0].split(".")[0];
  if (base === "C" || base === "POSIX") return "C";
  return base.replaceAll("_", "-");
}

// The runtime's separators and short date format for a locale the bindings
// do not know, in the Gregorian calendar with Latin digits, with four-digit years.
export function intlSettings(tag) {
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

// The settings object for a locale name (undefined: the runtime's own
// locale), with the current year: {name, currentYear} for a known locale,
// else {decimalPoint, groupSeparator, shortDateFormat, currentYear}.
export function settingsOf(locale) {
  if (locale === undefined) locale = runtimeLocale();
  let settings = settingsCache.get(locale);
  if (settings === undefined) {
    const tag = localeTag(locale);
    settings = KNOWN.has(tag) ? { name: tag } : intlSettings(tag);
    settingsCache.set(locale, settings);
  }
  return { ...settings, currentYear: new Date().getFullYear() };
}

// The runtime's own locale (a browser's: its language).
export function runtimeLocale() {
  return new Intl.NumberFormat().resolvedOptions().locale;
}
