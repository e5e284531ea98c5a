// SPDX-License-Identifier: MIT
// Orvik-Messer's calculators as a JavaScript module: one function per `orvik`
// subcommand, each taking the subcommand's options and arguments as texts.
//
// Every text is at most 1048576 UTF-16 code units long (its String length,
// 1 MiB) and well-formed (no lone surrogate); another is a TypeError, before
// anything is computed.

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
  blatt(options: SheetOptions, settings?: LocaleOption): SheetDayObject[];
}

/** Instantiates the WebAssembly module once; its functions are then synchronous. */
export default function createOrvik(): Promise<Orvik>;
export { createOrvik };
