// SPDX-License-Identifier: MIT
// Calls orvik.d.ts must let through, with the types of their results.
import createOrvik, { OrvikError, type JourneyObject, type OrvikErrorKind } from "orvik-messer";

export async function calls(): Promise<void> {
  const orvik = await createOrvik();
  const kinds: OrvikErrorKind[] = [];
  const de = { locale: "de-DE" };
  const lines: string[] = orvik.reisedauer({ faktor: 30000, strecke: 4.2 }, de);
  orvik.strecke({ faktor: "30000", tage: 1, stunden: "2", minuten: 3 });
  orvik.faktor({ strecke: 120, tage: "1" }, de);
  const jebeem: { text: string; tage: string } = orvik.jebeem({ datum: new Date(2272, 3, 30) });
  const earth: string = orvik.erde({ tag: 6, name1: "Vriha", name2: "vriha", jahr: 524 }, de);
  orvik.erde({ text: "3. Deihu'lagga 524 nach der stummen Zeit" });
  const kridan: string = orvik.kridan({ datum: "15.08.2271" }, de);
  orvik.alle({ zeitpunkt: new Date() }).kridan_datum.stunde.toFixed();
  orvik.kridanErde({ tag: 19, monat: "Tsempir-Dan", jahr: 11562, stunde: 13 });
  orvik.kridanErde({ text: "19. Tsempir-Dan 11562 13 Uhr 30 Min." });
  const journeys: JourneyObject[] = [
    orvik.plan(),
    orvik.plan({ faktor: 30000, strecke: 120 }),
    orvik.plan({ abreise: new Date(2271, 7, 15), faktor: "30000" }, de),
    orvik.plan({ abreiseKridan: "1 1 11562" }),
    orvik.plan({ ankunft: "16.08.2271 11:03", strecke: 4.2 }),
    orvik.plan({ ankunftJebeem: "6. Vriha'vriha 524" }),
  ];
  orvik.blatt({ kalender: "kridan", monat: "Tsempir-Dan", jahr: 11562, monate: 2 })[0].wochentag.trim();
  orvik.blatt({ kalender: "jebeem", name1: "Vriha'vriha", jahr: "524" });
  const chronik: string = orvik.chronik.neu({ name: "Kampagne", jetzt: new Date(2271, 7, 15) }, de);
  orvik.chronik.neu();
  const shown: number = orvik.chronik.zeige(chronik, de).jetzt.kridan_datum.tag;
  const entry: { text: string; id: string } = orvik.chronik.eintrag(chronik, {
    titel: "Fest",
    amKridan: "19 Tsempir-Dan 11562",
    bis: new Date(),
    wiederholung: "alle-7-tage",
    nurSpielleitung: true,
  });
  orvik.chronik.eintrag(chronik, { titel: "Reise", am: "16.08.2271 11:03", kategorie: "Reise", notiz: "" }, de);
  const kept: string = orvik.chronik.loeschen(entry.text, entry.id, de);
  orvik.chronik.vorstellen(chronik, { tage: 1, kridanTage: "2" }).jetzt.zeitpunkt.trim();
  orvik.chronik.vorstellen(chronik, { auf: new Date() }, de);
  orvik.chronik.vorstellen(chronik, { reise: true, faktor: 30000, strecke: "120", titel: "Nach Kridania" }).text.trim();
  const listed: (string | null)[] = orvik.chronik
    .liste(chronik, { von: "heute 00:00", bis: new Date(), fuerSpieler: true }, de)
    .map((o) => o.ende?.erde ?? o.kategorie);
  orvik.chronik.liste(chronik);
  const calendar: string = orvik.chronik.ics(chronik, { bis: new Date(), fuerSpieler: false, stempel: 1800000000 }, de);
  orvik.chronik.ics(chronik, { stempel: new Date() });
  const table: string = orvik.chronik.csv(chronik, { von: "15.08.2271 00:00" }, { locale: "en-US" });
  const days: { eintraege: string[]; jetzt: boolean }[] = orvik.blatt(
    { kalender: "erde", monat: 8, jahr: 2271, chronik, fuerSpieler: true },
    de,
  );
  try {
    orvik.faktor({ tage: 0, stunden: 0, minuten: 0 }, de);
  } catch (e) {
    if (e instanceof OrvikError) kinds.push(e.kind);
  }
  void [lines, jebeem, earth, kridan, journeys, shown, kept, listed, calendar, table, days];
}
