// SPDX-License-Identifier: MIT
// The Kalenderblatt: one month of any of the three calendars, each of its
// days in all three, chosen with the lists and year fields of its calendar's
// row, stepped with "◀" and "▶", "Heute" for the sheet holding the browser's
// local date and time, copied as text, printed (print rules show the sheet
// alone) or saved as PDF through the print dialog. It shows in its container,
// a panel over the page that is not modal; "Schließen" and Escape hide it.
// Every choice goes to the core by the window's objectNames: lists as their
// indexes, year fields as their texts.
import { button, checkedKey, copyText, edit, group, radio, row, select, setCell, setTabOrder, table } from "./ui.mjs";

// The browser's local date and time to the minute, as the core takes a
// moment: "2271-08-15T07:10".
function localNow() {
  const now = new Date();
  const two = (n) => String(n).padStart(2, "0");
  const year = String(now.getFullYear()).padStart(4, "0");
  return `${year}-${two(now.getMonth() + 1)}-${two(now.getDate())}T${two(now.getHours())}:${two(now.getMinutes())}`;
}

export function build(container, ctx) {
  const start = ctx.call("sheetStart");

  const head = row(container, { className: "kb-kopf nicht-drucken" });
  const heading = document.createElement("h2");
  heading.id = "kalenderblatt_titel";
  heading.textContent = "Kalenderblatt";
  head.append(heading);
  container.removeAttribute("aria-label");
  container.setAttribute("aria-labelledby", heading.id);
  const close = button(head, "cmd_kb_schliessen", "Schließen", { title: "Schließt das Kalenderblatt", onClick: hide });

  // The three calendars' rows, the step buttons beside them.
  const choice = group(container, { className: "kb-wahl nicht-drucken" });
  const rows = group(choice, { className: "kb-zeilen" });
  const listField = (parent, id, ariaLabel) => select(parent, id, start.lists[id], { ariaLabel });

  const earthRow = row(rows);
  const earth = radio(earthRow, "rdb_kb_erde", "kb_kalender", "Erde", false);
  const earthMonth = listField(earthRow, "cmb_kb_erde_monat", "Erde Monat");
  const earthYear = edit(earthRow, "inp_kb_erde_jahr", "", { ariaLabel: "Erde Jahr" });

  const jebeemRow = row(rows);
  const jebeem = radio(jebeemRow, "rdb_kb_jebeem", "kb_kalender", "J'ebeem", false);
  const jebeemFirstName = listField(jebeemRow, "cmb_kb_jb_monat1", "J'ebeem Name 1");
  const jebeemSecondName = listField(jebeemRow, "cmb_kb_jb_monat2", "J'ebeem Name 2");
  const jebeemYear = edit(jebeemRow, "inp_kb_jb_jahr", "", { ariaLabel: "J'ebeem Jahr" });

  const kridanRow = row(rows);
  const kridan = radio(kridanRow, "rdb_kb_kridan", "kb_kalender", "Kridan", false);
  const kridanMonth = listField(kridanRow, "cmb_kb_kr_monat", "Kridan Monat");
  const kridanYear = edit(kridanRow, "inp_kb_kr_jahr", "", { ariaLabel: "Kridan Jahr" });

  const steps = row(choice, { className: "kb-schritte" });
  const previous = button(steps, "cmd_kb_zurueck", "◀", {
    title: "Zeigt den vorigen Monat des gewählten Kalenders",
    onClick: () => step(false),
  });
  previous.setAttribute("aria-label", "voriges Blatt");
  const today = button(steps, "cmd_kb_heute", "Heute", {
    title: "Zeigt das Blatt des gewählten Kalenders, das heute enthält",
    onClick: showToday,
  });
  const next = button(steps, "cmd_kb_vor", "▶", {
    title: "Zeigt den nächsten Monat des gewählten Kalenders",
    onClick: () => step(true),
  });
  next.setAttribute("aria-label", "nächstes Blatt");

  // The sheet: its title (or the error in its place) and its table.
  const title = document.createElement("p");
  title.id = "Label_kb_titel";
  title.className = "kb-titel";
  title.setAttribute("aria-live", "polite");
  container.append(title);
  const sheetTable = table(container, "tbl_kb_blatt", ["Erde", "Wochentag", "J'ebeem", "Kridan"], 0);
  sheetTable.setAttribute("aria-labelledby", title.id);
  sheetTable.tabIndex = 0;
  const tableBody = sheetTable.tBodies[0];

  const outputs = row(container, { className: "knoepfe nicht-drucken" });
  const copy = button(outputs, "cmd_kb_kopieren", "Kopieren", {
    title: "Kopiert das ganze Blatt als Text in die Zwischenablage",
    onClick: () => copyText(sheetText),
  });
  const print = button(outputs, "cmd_kb_drucken", "Drucken…", {
    title: "Druckt das Blatt auf eine A4-Seite",
    onClick: () => window.print(),
  });
  const pdf = button(outputs, "cmd_kb_pdf", "Als PDF speichern…", {
    title: 'Speichert das Blatt als PDF-Datei mit einer A4-Seite: im Druckdialog als Ziel "Als PDF speichern" wählen',
    onClick: () => window.print(),
  });

  const choices = { erde: earth, jebeem, kridan };
  const rowFields = {
    erde: [earthMonth, earthYear],
    jebeem: [jebeemFirstName, jebeemSecondName, jebeemYear],
    kridan: [kridanMonth, kridanYear],
  };

  setTabOrder(container, [
    earth,
    earthMonth,
    earthYear,
    jebeem,
    jebeemFirstName,
    jebeemSecondName,
    jebeemYear,
    kridan,
    kridanMonth,
    kridanYear,
    previous,
    today,
    next,
    sheetTable,
    copy,
    print,
    pdf,
    close,
  ]);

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
    for (const [id, value] of Object.entries(fields)) {
      const field = ctx.element(id);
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
    const view = ctx.call("sheetShow", currentChoice(), localNow());
    shown = view.blatt;
    sheetText = view.text;
    title.textContent = view.titel;
    previous.disabled = !view.zurueck;
    next.disabled = !view.vor;
    for (const output of [copy, print, pdf]) output.disabled = shown === null;
    tableBody.replaceChildren();
    view.zeilen.forEach((cells, r) => cells.forEach((text, c) => setCell(sheetTable, r, c, text)));
    const marked = tableBody.rows[view.heute];
    if (marked) {
      marked.classList.add("heute");
      marked.setAttribute("aria-current", "date");
      marked.setAttribute("aria-description", "heute");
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
    showSheet(ctx.call("sheetToday", chosenCalendar(), localNow()));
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
  for (const list of [earthMonth, jebeemFirstName, jebeemSecondName, kridanMonth]) {
    list.addEventListener("change", () => ctx.run(showChoice));
  }
  for (const year of [earthYear, jebeemYear, kridanYear]) {
    year.addEventListener("input", () => ctx.run(showChoice));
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
