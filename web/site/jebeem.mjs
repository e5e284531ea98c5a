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
import { jebeem } from "./forms.mjs";
import { button, buildForm, dateField, dayBeside, edit, label } from "./ui.mjs";

export function build(panel, ctx) {
  const start = ctx.call("jebeemPageStart");
  // The Earth result with its caption on one line.
  const earthLine = document.createElement("div");
  earthLine.className = "erde";
  const c = buildForm(panel, jebeem, {
    spe_jb_jahr: (parent, control) => {
      const box = document.createElement("span");
      box.className = "jahr";
      parent.append(box);
      const field = edit(box, control.name, control.text);
      stepButton(box, field, "hoch", "▲", "nächstes Jahr", 1);
      stepButton(box, field, "runter", "▼", "voriges Jahr", -1);
      return field;
    },
    kal_jb_kalender: (parent, control) => {
      const field = dateField(parent, control.name, start.kalender);
      dayBeside(field, (isoDay) => ctx.call("pageDayText", isoDay));
      return field;
    },
    Label_jb_13: (parent, control) => {
      parent.append(earthLine);
      return label(earthLine, control.name, control.text);
    },
    inp_jb_undwiederzurueck: (parent, control) => edit(earthLine, control.name, control.text),
  });
  const year = c.spe_jb_jahr;
  // The instructions show all their lines.
  for (const help of [c.Mem_jb_2, c.mem_jb_22]) help.rows = jebeem.controls[help.id].lines.length;
  for (const list of [c.cmb_jb_monat1, c.cmb_jb_monat2]) list.selectedIndex = -1;
  c.cmd_jb_umrechnen1.addEventListener("click", () => ctx.run(convertEarthToJebeem));
  c.cmd_jb_umrechnen2.addEventListener("click", () => ctx.run(convertJebeemToEarth));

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
  function stepButton(parent, field, suffix, text, name, steps) {
    const b = button(parent, `${field.id}_${suffix}`, text, { onClick: () => step(steps) });
    b.tabIndex = -1;
    b.className = "schritt";
    b.setAttribute("aria-label", name);
    b.addEventListener("pointerdown", (event) => {
      event.preventDefault();
      field.focus();
    });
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
    const result = ctx.call("jebeemPageNachJebeem", { kalender: c.kal_jb_kalender.value });
    if (result.reisetage !== null) ctx.setTravelDays(result.reisetage);
    c.inp_jb_Jbeem.value = result.jebeem;
    c.cmb_jb_tag.selectedIndex = result.tag;
    c.cmb_jb_monat1.selectedIndex = result.name1;
    c.cmb_jb_monat2.selectedIndex = result.name2;
    year.value = result.jahr;
    c.inp_jb_undwiederzurueck.value = result.erde;
  }

  function convertJebeemToEarth() {
    yearLeftByClick();
    c.inp_jb_undwiederzurueck.value = ctx.call("jebeemPageNachErde", {
      tag: c.cmb_jb_tag.value,
      name1: c.cmb_jb_monat1.selectedIndex,
      name2: c.cmb_jb_monat2.selectedIndex,
      jahr: year.value,
    });
  }
}
