// SPDX-License-Identifier: MIT
// Calls orvik.d.ts must refuse: tsc fails on any of them that type-checks
// ("Unused '@ts-expect-error' directive").
import createOrvik from "orvik-messer";

export async function calls(): Promise<void> {
  const orvik = await createOrvik();
  // @ts-expect-error two moments: a departure and an arrival
  orvik.plan({ abreise: "15.08.2271", ankunft: "16.08.2271" });
  // @ts-expect-error two departures
  orvik.plan({ abreise: new Date(), abreiseKridan: "1 1 11562" });
  // @ts-expect-error two arrivals
  orvik.plan({ ankunftJebeem: "6. Vriha'vriha 524", ankunftKridan: "1 1 11562" });
  // @ts-expect-error a Kridan moment is no Date
  orvik.plan({ abreiseKridan: new Date() });
  // @ts-expect-error a date as one text and in parts
  orvik.erde({ text: "6. Vriha'vriha 524", tag: 6, name1: "Vriha", jahr: 524 });
  // @ts-expect-error a date as one text and in parts
  orvik.kridanErde({ text: "19. Tsempir-Dan 11562", jahr: 11562 });
  // @ts-expect-error a J'ebeem sheet has no monat
  orvik.blatt({ kalender: "jebeem", monat: 1, name1: "Nargo", jahr: 1 });
  // @ts-expect-error an unknown key
  orvik.reisedauer({ faktr: 1 });
  // @ts-expect-error a month name is no number
  orvik.erde({ tag: 6, name1: 5, jahr: 524 });
  // @ts-expect-error a factor is no Date
  orvik.reisedauer({ faktor: new Date() });
  // @ts-expect-error a locale is a text
  orvik.kridan({}, { locale: 7 });
  const chronik = orvik.chronik.neu();
  // @ts-expect-error an entry needs its title
  orvik.chronik.eintrag(chronik, { am: "16.08.2271" });
  // @ts-expect-error two beginnings
  orvik.chronik.eintrag(chronik, { titel: "x", am: "16.08.2271", amKridan: "19 Tsempir-Dan 11562" });
  // @ts-expect-error a flag is a boolean
  orvik.chronik.eintrag(chronik, { titel: "x", nurSpielleitung: "ja" });
  // @ts-expect-error amounts and a moment
  orvik.chronik.vorstellen(chronik, { tage: 1, auf: "16.08.2271" });
  // @ts-expect-error a factor without a journey
  orvik.chronik.vorstellen(chronik, { tage: 1, faktor: 2 });
  // @ts-expect-error the Chronik is its text
  orvik.chronik.zeige({ name: "Kampagne" });
  // @ts-expect-error loeschen takes the id, not options
  orvik.chronik.loeschen(chronik, { id: "x" });
  // @ts-expect-error the stamp is a Date or a number, no text
  orvik.chronik.ics(chronik, { stempel: "1800000000" });
  // @ts-expect-error csv has no stamp
  orvik.chronik.csv(chronik, { stempel: 1800000000 });
  // @ts-expect-error fuerSpieler only with a Chronik
  orvik.blatt({ kalender: "erde", monat: 8, jahr: 2271, fuerSpieler: true });
  // @ts-expect-error a sheet without a Chronik has no entries
  orvik.blatt({ kalender: "erde", monat: 8, jahr: 2271 })[0].eintraege;
}
