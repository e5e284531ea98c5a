// SPDX-License-Identifier: MIT
// The Kalenderblatt: one month of any of the three calendars, each of its
// days in all three, chosen with the lists and year fields of its calendar's
// row, stepped with "◀" and "▶", "Heute" for the sheet holding the browser's
// local date and time, copied as text, printed (print rules show the sheet
// alone) or saved as PDF through the print dialog. It shows in its container,
// a panel over the page that is not modal; "Schließen" and Escape hide it.
// Every choice goes to the core by the window's objectNames: lists as their
// indexes, year fields as their texts.
import { sheet } from "./forms.mjs";
import { localDateText } from "./regional.mjs";
import { button, buildForm, checkedKey, copyText, setCell } from "./ui.mjs";

export function build(container, ctx) {
  const start = ctx.call("sheetStart");
  // The browser's local date and time to the minute: "2271-08-15T07:10".
  const now = () => localDateText(new Date(), true);

  // The panel's heading, the window's title; its own "Schließen" closes the
  // panel, after the window's controls in the tab order.
  const heading = document.createElement("h2");
  heading.id = "kalenderblatt_titel";
  heading.textContent = sheet.title;
  container.append(heading);
  container.removeAttribute("aria-label");
  container.setAttribute("aria-labelledby", heading.id);
  const c = buildForm(container, sheet, {
    // The sheet's title, or the error in its place, read out as it changes.
    Label_kb_titel: (parent, control) => {
      const title = document.createElement("p");
      title.id = control.name;
      title.setAttribute("aria-live", "polite");
      parent.append(title);
      return title;
    },
  });
  button(container, "cmd_kb_schliessen", "Schließen", { title: "Schließt das Kalenderblatt", onClick: hide });
  // The browser saves a PDF through its print dialog.
  c.cmd_kb_pdf.title += ': im Druckdialog als Ziel "Als PDF speichern" wählen';
  const tableBody = c.tbl_kb_blatt.tBodies[0];

  const buttons = {
    cmd_kb_zurueck: () => step(false),
    cmd_kb_heute: showToday,
    cmd_kb_vor: () => step(true),
    cmd_kb_kopieren: () => copyText(sheetText),
    cmd_kb_drucken: () => window.print(),
    cmd_kb_pdf: () => window.print(),
  };
  for (const [name, handler] of Object.entries(buttons)) c[name].addEventListener("click", () => ctx.run(handler));
  const outputs = [c.cmd_kb_kopieren, c.cmd_kb_drucken, c.cmd_kb_pdf];

  // Each calendar's radio button and its row's controls, by the calendar's name.
  const choices = Object.fromEntries(Object.entries(start.choices).map(([key, name]) => [key, c[name]]));
  const rowFields = Object.fromEntries(
    Object.entries(start.controls).map(([key, names]) => [key, names.map((name) => c[name])]),
  );

  let shown = null; // the sheet shown ({kalender, monat, name2, jahr}); null while the choice makes none
  let sheetText = "";
  let opener = null; // where the focus goes back to when the panel closes

  function chosenCalendar() {
    return checkedKey(choices, "erde");
  }

  // The choice of the rows: lists as indexes, years as texts.
  function currentChoice() {
    const current = { kalender: chosenCalendar() };
    for (const field of Object.values(rowFields).flat()) {
      current[field.id] = field.tagName === "SELECT" ? field.selectedIndex : field.value;
    }
    return current;
  }

  // Puts a row's fields in, without showing its sheet.
  function setRow({ fields }) {
    for (const [name, value] of Object.entries(fields)) {
      const field = c[name];
      if (field.tagName === "SELECT") field.selectedIndex = value;
      else field.value = value;
    }
  }

  // The sheet of the chosen row, or the error in place of the title.
  function showChoice() {
    const calendar = chosenCalendar();
    for (const [name, controls] of Object.entries(rowFields)) {
      for (const control of controls) control.disabled = name !== calendar;
    }
    const view = ctx.call("sheetShow", currentChoice(), now());
    shown = view.blatt;
    sheetText = view.text;
    c.Label_kb_titel.textContent = view.titel;
    c.cmd_kb_zurueck.disabled = !view.zurueck;
    c.cmd_kb_vor.disabled = !view.vor;
    for (const output of outputs) output.disabled = shown === null;
    tableBody.replaceChildren();
    view.zeilen.forEach((cells, r) => cells.forEach((text, col) => setCell(c.tbl_kb_blatt, r, col, text)));
    const marked = tableBody.rows[view.heute];
    if (marked) {
      marked.classList.add("heute");
      marked.setAttribute("aria-current", "date");
      marked.setAttribute("aria-description", start.heute);
    }
  }

  // Chooses a row's sheet: its calendar, its fields, and shows it.
  function showSheet(sheetRow) {
    setRow(sheetRow);
    choices[sheetRow.kalender].checked = true;
    showChoice();
  }

  function onCalendarChosen() {
    // The new calendar's sheet holding the first day of the one shown; after
    // a choice that made no sheet, the new calendar's row as it stands.
    if (shown) setRow(ctx.call("sheetSwitch", shown, chosenCalendar()));
    showChoice();
  }

  function step(forward) {
    showSheet(ctx.call("sheetStep", currentChoice(), forward));
  }

  function showToday() {
    showSheet(ctx.call("sheetToday", chosenCalendar(), now()));
  }

  function hide() {
    container.hidden = true;
    const back = opener;
    opener = null;
    if (back && back.isConnected) back.focus();
  }

  for (const choiceButton of Object.values(choices)) {
    choiceButton.addEventListener("change", () => {
      if (choiceButton.checked) ctx.run(onCalendarChosen);
    });
  }
  for (const field of Object.values(rowFields).flat()) {
    // A list shows on its change, a year field as it is typed.
    field.addEventListener(field.tagName === "SELECT" ? "change" : "input", () => ctx.run(showChoice));
  }
  container.addEventListener("keydown", (event) => {
    if (event.key === "Escape" && !event.defaultPrevented) {
      event.preventDefault();
      hide();
    }
  });

  // Each calendar's row starts at the sheet holding the initial sheet's first day.
  for (const sheetRow of start.rows) setRow(sheetRow);
  choices[start.kalender].checked = true;
  showChoice();

  return {
    // Shows the sheet of `calendar` holding `moment` ("2271-08-15T00:00"; null
    // for the initial sheet) and the panel.
    open(calendar, moment) {
      showSheet(ctx.call("sheetHolding", calendar, moment ?? null));
      if (container.hidden) opener = document.activeElement;
      container.hidden = false;
      choices[chosenCalendar()].focus();
    },
  };
}
