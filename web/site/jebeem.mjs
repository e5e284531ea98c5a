// SPDX-License-Identifier: MIT
// The "J'ebeemscher Zeitrechner" page: an Earth date chosen in the date field
// (beside it its day as the settings write it) to the J'ebeem date (upper
// "umrechnen"), which also sets the lists and the year field below to that
// date and writes its day count into the travel page's days field; and a
// J'ebeem date chosen in the lists and the year field back to the Earth date
// (lower "umrechnen"). The year field keeps the
// window's year box rules, each a call of the core: typed characters other
// than digits, "+", "-" and the decimal separator are dropped, the arrow keys
// and the two step buttons step by one within 0..1000, and leaving the field
// puts an integer outside 0..1000 to the nearer limit. Return in a field does
// nothing here, as in the window; on a button it presses the button.
import { button, dateField, dayBeside, edit, group, label, memo, row, select, setHidden, setTabOrder } from "./ui.mjs";

const UPPER_HELP = ["Einfach ein Datum ", ">= 01.10.1752 ", "einstellen und auf ", '"umrechnen" ', "klicken."];
const LOWER_HELP = ["J'ebeemsches Datum ", 'einstellen und "umrechnen" ', "klicken. ", "Rückwärtsgenauigkeit ", "unbekannt."];

// A memo's text as a screen reader is told it: its lines on one line, runs of
// blanks as one.
function simplified(lines) {
  return lines.join("\n").replace(/\s+/g, " ").trim();
}

export function build(panel, ctx) {
  const start = ctx.call("jebeemPageStart");
  const upperText = simplified(UPPER_HELP);
  const lowerText = simplified(LOWER_HELP);
  const jebeemDate = LOWER_HELP[0].trim();

  const page = group(panel, { className: "jebeem" });

  // Upper half: the Earth date, its instructions beside it, the button below.
  const upper = row(page, { className: "oben" });
  const calendarColumn = group(upper, { className: "spalte" });
  const calendar = dateField(calendarColumn, "kal_jb_kalender", start.kalender, { ariaLabel: upperText });
  dayBeside(calendar, (isoDay) => ctx.call("pageDayText", isoDay));
  const forward = button(calendarColumn, "cmd_jb_umrechnen1", "umrechnen", {
    title: "Errechnet aus dem angegebenen Erddatum das J'ebeemdatum",
    onClick: convertEarthToJebeem,
  });
  const upperHelp = memo(upper, "Mem_jb_2", UPPER_HELP, { ariaLabel: upperText });
  upperHelp.rows = UPPER_HELP.length;

  // The window's hidden field: no caption, named by the text it holds.
  const unused = edit(page, "Edit1_jb_", "inp_tage");
  unused.setAttribute("aria-label", unused.value);
  setHidden(unused, true);

  const jebeemColumn = group(page, { className: "ergebnis" });
  const jebeemCaption = label(jebeemColumn, "Label_jb_14", "das entspricht dem j'ebeemschen Datum");
  const jebeemResult = edit(jebeemColumn, "inp_jb_Jbeem", "", { label: jebeemCaption });

  // Lower half: its instructions, the lists and the year, the button, the result.
  const lower = row(page, { className: "unten" });
  const lowerHelp = memo(lower, "mem_jb_22", LOWER_HELP, { ariaLabel: lowerText });
  lowerHelp.rows = LOWER_HELP.length;
  const backColumn = group(lower, { className: "spalte" });
  const date = row(backColumn, { className: "datum" });
  const dayList = select(date, "cmb_jb_tag", start.tage, { ariaLabel: `${jebeemDate} Tag` });
  const firstNameList = select(date, "cmb_jb_monat1", start.namen1, {
    ariaLabel: `${jebeemDate} Monat 1`,
    selectedIndex: -1,
  });
  const secondNameList = select(date, "cmb_jb_monat2", start.namen2, {
    ariaLabel: `${jebeemDate} Monat 2`,
    selectedIndex: -1,
  });
  const yearBox = group(date, { className: "jahr" });
  const year = edit(yearBox, "spe_jb_jahr", start.jahr, { ariaLabel: `${jebeemDate} Jahr` });
  stepButton(yearBox, "spe_jb_jahr_hoch", "▲", "nächstes Jahr", 1);
  stepButton(yearBox, "spe_jb_jahr_runter", "▼", "voriges Jahr", -1);
  const back = button(backColumn, "cmd_jb_umrechnen2", "umrechnen", { onClick: convertJebeemToEarth });
  // The window keeps this tool tip without showing it.
  back.dataset.hint = "Errechnet aus dem angegeben J'ebeemdatum das äquivalente Erddatum";
  const earthRow = row(backColumn, { className: "erde" });
  const earthCaption = label(earthRow, "Label_jb_13", "entspricht dem");
  const earthResult = edit(earthRow, "inp_jb_undwiederzurueck", "", { label: earthCaption });

  setTabOrder(panel, [
    year,
    upperHelp,
    lowerHelp,
    calendar,
    earthResult,
    unused,
    jebeemResult,
    dayList,
    secondNameList,
    firstNameList,
    back,
    forward,
  ]);

  // ---- the year field

  // A step as the up/down arrows and buttons make it.
  function step(steps) {
    year.value = ctx.call("jebeemPageJahrSchritt", { jahr: year.value, schritte: steps });
  }

  // The text once the field has lost the focus.
  function leaveYear() {
    const left = ctx.call("jebeemPageJahrVerlassen", { jahr: year.value });
    if (left !== year.value) year.value = left;
  }

  // The up/down buttons are the field's own, as in the window: they are no
  // tab stop, and pressing one leaves the focus in the field (a click gives
  // it the focus), so that the field's text is not put into its limits first.
  function stepButton(parent, id, text, name, steps) {
    const b = button(parent, id, text, { onClick: () => step(steps) });
    b.tabIndex = -1;
    b.className = "schritt";
    b.setAttribute("aria-label", name);
    b.addEventListener("pointerdown", (event) => {
      event.preventDefault();
      year.focus();
    });
    return b;
  }

  year.addEventListener("beforeinput", (event) => {
    if (event.inputType !== "insertText" || event.data === null) return;
    ctx.run(() => {
      if (!ctx.call("jebeemPageJahrTippen", { text: event.data })) event.preventDefault();
    });
  });
  year.addEventListener("keydown", (event) => {
    if (event.key === "ArrowUp" || event.key === "ArrowDown") {
      event.preventDefault();
      ctx.run(() => step(event.key === "ArrowUp" ? 1 : -1));
    } else if (event.key === "Enter") {
      // Dropped, as a typed character the field does not take.
      event.preventDefault();
    }
  });
  year.addEventListener("blur", () => ctx.run(leaveYear));

  // ---- the buttons

  // A click takes the focus: the year field, if it had it, has been left.
  function yearLeftByClick() {
    if (document.activeElement === year) leaveYear();
  }

  function convertEarthToJebeem() {
    yearLeftByClick();
    const result = ctx.call("jebeemPageNachJebeem", { kalender: calendar.value });
    const travelDays = ctx.element("inp_re_tage");
    if (result.reisetage !== null && travelDays) travelDays.value = result.reisetage;
    jebeemResult.value = result.jebeem;
    dayList.selectedIndex = result.tag;
    firstNameList.selectedIndex = result.name1;
    secondNameList.selectedIndex = result.name2;
    year.value = result.jahr;
    earthResult.value = result.erde;
  }

  function convertJebeemToEarth() {
    yearLeftByClick();
    earthResult.value = ctx.call("jebeemPageNachErde", {
      tag: dayList.value,
      name1: firstNameList.selectedIndex,
      name2: secondNameList.selectedIndex,
      jahr: year.value,
    });
  }
}
