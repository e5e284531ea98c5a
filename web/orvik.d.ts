// SPDX-License-Identifier: MIT
// Orvik-Messer's calculators as a JavaScript module: one function per `orvik`
// subcommand, each taking the subcommand's options and arguments as texts.
//
// Every text is at most 1048576 UTF-16 code units long (its String length,
// 1 MiB; a Chronik's file text 16 MiB, 16777216) and well-formed (no lone
// surrogate); another is a TypeError, before anything is computed.

/** The regional settings of a call: "de-DE" or "de_DE.UTF-8", "en-US" or
 * "en_US.UTF-8", and "C" give exactly the window's and orvik's settings;
 * another locale takes its separators and short date format from the
 * runtime's Intl data, with four-digit years. Left out: the runtime's locale.
 * A locale Intl does not know, or whose dates could not be read back (marks
 * such as U+200F between their fields, as in ar-EG, or other digits), is a
 * RangeError "unbekanntes Gebietsschema '...'". */
export interface LocaleOption {
  locale?: string;
}

/** A number's text, or the number: written as the shortest decimal that reads
 * back as the same double, without exponent, with the settings' decimal
 * separator and no group separator (4.2 -> "4,2" under de-DE, 30000 ->
 * "30000", 1e21 -> "1000000000000000000000", 1e-7 -> "0.0000001" under C).
 * NaN, Infinity and -Infinity are a TypeError. */
export type NumberText = string | number;

/** An Earth day's text (the settings' short date, ISO "2271-08-15", or "heute",
 * the local date today), or a Date for its local date. An invalid Date is a
 * TypeError. */
export type DayText = string | Date;

/** An Earth moment's text ("15.08.2271 13:30" under de-DE, "2271-08-15T13:30",
 * "heute 13:30"), or a Date for its local date and time to the minute. An
 * invalid Date is a TypeError. */
export type MomentText = string | Date;

/** The kinds of error, one for each kind of the calculators' errors. */
export type OrvikErrorKind =
  /** a text that is no 32-bit integer: "'1,5' ist kein gültiger Integerwert." */
  | "integerConversion"
  /** a text that is no decimal number: "'abc' ist kein gültiger Gleitkommawert." */
  | "decimalConversion"
  /** a text that is no date: "'x' ist kein gültiges Datum." */
  | "dateConversion"
  /** 32-bit integer arithmetic left its range: "Integerüberlauf." */
  | "integerOverflow"
  /** a value narrowed out of its range: "Fehler bei Bereichsprüfung." */
  | "rangeError"
  /** 0 / 0 and the like: "Ungültige Gleitkommaoperation." */
  | "invalidOperation"
  /** a number divided by 0: "Gleitkommadivision durch Null." */
  | "divisionByZero"
  /** beyond the floating-point range: "Gleitkommaüberlauf." */
  | "overflow"
  /** a J'ebeem date without its month names */
  | "jebeemNameMissing"
  /** any other wrong input, with its own message ("Der ÜL-Faktor muss größer als 0 sein.") */
  | "input";

/** A wrong value. */
export declare class OrvikError extends Error {
  readonly name: "OrvikError";
  /** The error box's text, with its period. */
  readonly message: string;
  readonly kind: OrvikErrorKind;
  /** The lines a travel operation wrote before the error, as its memo keeps them; [] for the others. */
  readonly lines: string[];
}

/** A moment in the three calendars, as `orvik alle --json` writes it. */
export interface MomentObject {
  erde: string;
  jebeem: string;
  jebeem_datum: { jahr: number; name1: string; name2: string; tag: number };
  kridan: string;
  kridan_datum: { jahr: number; monat: number; name: string; stunde: number; tag: number };
  /** The Earth moment in ISO 8601, "2271-08-15T00:00". */
  zeitpunkt: string;
}

/** A journey, as `orvik plan --json` writes it. */
export interface JourneyObject {
  abreise: MomentObject;
  ankunft: MomentObject;
  minuten_gesamt: number;
  reisedauer: { jahre: number; minuten: number; sekunden: number; stunden: number; tage: number };
  /** "Reisezeit:" and the lines below it. */
  reisezeit: string[];
}

/** A day of a calendar sheet, as `orvik blatt --json` writes it. */
export interface SheetDayObject extends MomentObject {
  blatt: string;
  wochentag: string;
}

/** A day of a calendar sheet with a Chronik, as `orvik blatt --json --chronik` writes it. */
export interface SheetDayWithEntries extends SheetDayObject {
  /** The titles of the occurrences on the day, in list order, once per occurrence. */
  eintraege: string[];
  /** Whether the day holds the Chronik's jetzt. */
  jetzt: boolean;
}

/** A date in parts or as one text, never both. */
export type JebeemDate =
  | { tag: NumberText; name1: string; name2?: string; jahr: NumberText; text?: never }
  | { text: string; tag?: never; name1?: never; name2?: never; jahr?: never };

export type KridanDate =
  | { tag: NumberText; monat: NumberText; jahr: NumberText; stunde?: NumberText; text?: never }
  | { text: string; tag?: never; monat?: never; jahr?: never; stunde?: never };

/** The planner's moments: a departure or an arrival, in one of the calendars. */
interface PlanMoments {
  abreise: MomentText;
  abreiseJebeem: string;
  abreiseKridan: string;
  ankunft: MomentText;
  ankunftJebeem: string;
  ankunftKridan: string;
}

/** At most the one moment K, the others left out. */
type OnlyMoment<K extends keyof PlanMoments> = { [P in K]?: PlanMoments[P] } & {
  [P in Exclude<keyof PlanMoments, K>]?: never;
};

/** A departure or an arrival at most (none: the initial departure). */
export type PlanOptions = {
  faktor?: NumberText;
  strecke?: NumberText;
} & (
  | OnlyMoment<"abreise">
  | OnlyMoment<"abreiseJebeem">
  | OnlyMoment<"abreiseKridan">
  | OnlyMoment<"ankunft">
  | OnlyMoment<"ankunftJebeem">
  | OnlyMoment<"ankunftKridan">
);

export type SheetOptions =
  | { kalender: "erde" | "kridan"; monat: NumberText; jahr: NumberText; monate?: NumberText }
  | { kalender: "jebeem"; name1: string; name2?: string; jahr: NumberText; monate?: NumberText };

/** A Chronik's text whose entries the sheet's days name; fuerSpieler (only
 * with chronik) without the entries seen only by the game master. */
export interface SheetChronikOptions {
  chronik: string;
  fuerSpieler?: boolean;
}

/** A Chronik's state, as `orvik chronik zeige --json` writes it. */
export interface ChronikObject {
  /** The number of entries. */
  eintraege: number;
  jetzt: MomentObject;
  name: string;
}

/** One occurrence of an entry, as `orvik chronik liste --json` writes it, keys in its order. */
export interface ListedObject {
  beginn: MomentObject;
  /** The occurrence's end, for an entry with one. */
  ende: MomentObject | null;
  id: string;
  kategorie: string | null;
  notiz: string | null;
  sichtbar: "alle" | "spielleitung";
  titel: string;
  /** Whether the entry repeats. */
  wiederholt: boolean;
}

/** A new entry: its beginning at most one of am, amJebeem, amKridan (none: jetzt). */
export type ChronikEntryOptions = {
  titel: string;
  bis?: MomentText;
  /** "erde-jaehrlich" ... "kridan-monatlich", or "alle-N-tage" (N 1 to 1000000). */
  wiederholung?: string;
  kategorie?: string;
  /** Seen only by the game master. */
  nurSpielleitung?: boolean;
  notiz?: string;
} & (
  | { am?: MomentText; amJebeem?: never; amKridan?: never }
  | { am?: never; amJebeem?: string; amKridan?: never }
  | { am?: never; amJebeem?: never; amKridan?: string }
);

/** Amounts, whole numbers 0 to 1000000 that add up (a Kridan day is 18 h 30 min). */
interface AdvanceAmounts {
  tage?: NumberText;
  stunden?: NumberText;
  minuten?: NumberText;
  kridanTage?: NumberText;
}

/** jetzt moved on in exactly one way: by amounts, to a moment (auf), or by a journey
 * (reise: true) planned from jetzt with faktor and strecke, which is entered as "titel". */
export type ChronikAdvanceOptions =
  | (AdvanceAmounts & { auf?: never; reise?: false; faktor?: never; strecke?: never; titel?: never })
  | { auf: MomentText; reise?: false; faktor?: never; strecke?: never; titel?: never }
  | { reise: true; faktor?: NumberText; strecke?: NumberText; titel?: string; auf?: never };

/** The range listed (von left out: jetzt; bis left out: von plus 365 days). */
export interface ChronikRangeOptions {
  von?: MomentText;
  bis?: MomentText;
  /** Without the entries seen only by the game master. */
  fuerSpieler?: boolean;
}

/** The range exported, as liste takes it, and the DTSTAMP of every event:
 * stempel a Date (its second) or whole seconds since 1970-01-01 00:00:00 UTC
 * (1800000000 -> 20270115T080000Z), 0001-01-01 to 9999-12-31; left out, the
 * time of the call. A stempel that is no Date and no safe integer is a
 * TypeError, one outside those years an OrvikError. */
export interface ChronikIcsOptions extends ChronikRangeOptions {
  stempel?: Date | number;
}

/** `orvik chronik`'s subcommands over a Chronik file's text (its JSON): each
 * that changes it gives the new text, exactly what orvik writes to the file.
 * A text that is no Chronik is an OrvikError of kind "input" that quotes the
 * name 'Chronik': "'Chronik' ist keine Chronik: kein gültiges JSON (Zeile 1, Spalte 2)". */
export interface OrvikChronik {
  /** A new Chronik's text: its name (left out: none), jetzt (left out: 15.08.2271 00:00), no entries. */
  neu(options?: { name?: string; jetzt?: MomentText }, settings?: LocaleOption): string;
  /** Its name, jetzt and the number of its entries. */
  zeige(chronik: string, settings?: LocaleOption): ChronikObject;
  /** The text with the entry appended, and its id (a new random UUID). */
  eintrag(chronik: string, options: ChronikEntryOptions, settings?: LocaleOption): { text: string; id: string };
  /** The text without the entry of that id. */
  loeschen(chronik: string, id: string, settings?: LocaleOption): string;
  /** The text with jetzt moved on, and the new jetzt. */
  vorstellen(
    chronik: string,
    options: ChronikAdvanceOptions,
    settings?: LocaleOption,
  ): { text: string; jetzt: MomentObject };
  /** The occurrences in the range, by beginning and then by the entries' order. */
  liste(chronik: string, options?: ChronikRangeOptions, settings?: LocaleOption): ListedObject[];
  /** The occurrences in the range as an iCalendar (RFC 5545) calendar, as `orvik chronik ics` writes it. */
  ics(chronik: string, options?: ChronikIcsOptions, settings?: LocaleOption): string;
  /** The occurrences in the range as a table (RFC 4180), as `orvik chronik csv` writes it: separated
   * by ";" under settings whose decimal separator is ",", else by ",". */
  csv(chronik: string, options?: ChronikRangeOptions, settings?: LocaleOption): string;
}

export interface Orvik {
  /** "berechne Reisedauer": the memo's lines. */
  reisedauer(options?: { faktor?: NumberText; strecke?: NumberText }, settings?: LocaleOption): string[];
  /** "berechne Strecke": the memo's lines. */
  strecke(
    options?: { faktor?: NumberText; tage?: NumberText; stunden?: NumberText; minuten?: NumberText },
    settings?: LocaleOption,
  ): string[];
  /** "berechne ÜL-Faktor": the memo's lines. */
  faktor(
    options?: { strecke?: NumberText; tage?: NumberText; stunden?: NumberText; minuten?: NumberText },
    settings?: LocaleOption,
  ): string[];
  /** The J'ebeem date of an Earth date and the day count that `orvik jebeem --tage` appends ("" for the epoch). */
  jebeem(options?: { datum?: DayText }, settings?: LocaleOption): { text: string; tage: string };
  /** The Earth date of a J'ebeem date; name2 left out, name1 is the pair "NAME1'NAME2". */
  erde(options: JebeemDate, settings?: LocaleOption): string;
  /** The Kridan date and hour of an Earth date. */
  kridan(options?: { datum?: DayText }, settings?: LocaleOption): string;
  /** A moment in all three calendars. */
  alle(options?: { zeitpunkt?: MomentText }, settings?: LocaleOption): MomentObject;
  /** The moment at which a Kridan hour begins. */
  kridanErde(options: KridanDate, settings?: LocaleOption): MomentObject;
  /** The journey planner: from a departure or to an arrival in any of the three calendars. */
  plan(options?: PlanOptions, settings?: LocaleOption): JourneyObject;
  /** The days of one or more calendar sheets. */
  blatt(options: SheetOptions & SheetChronikOptions, settings?: LocaleOption): SheetDayWithEntries[];
  blatt(options: SheetOptions & { chronik?: undefined; fuerSpieler?: never }, settings?: LocaleOption): SheetDayObject[];
  /** A Chronik, a campaign's calendar file, over its text. */
  readonly chronik: OrvikChronik;
}

/** Instantiates the WebAssembly module once; its functions are then synchronous. */
export default function createOrvik(): Promise<Orvik>;
export { createOrvik };
