// SPDX-License-Identifier: MIT
// What every page of the site builds with: the context a page computes
// through (ctx) and the builders of its controls (the error dialog is
// errors.mjs'). The
// pages hold no logic: each button calls one core function through ctx.call,
// and the page only moves texts between its controls and the core.
//
// A page module exports `build(panel, ctx)`; app.mjs makes the context once
// (createContext) and hands it to every page.
import { PageError, run } from "./errors.mjs";
import { firstTextFault } from "./texts.mjs";

// ---- the context

// The context every page gets, over `core` (the embind module: subcommand and
// page bindings) and `settings()` (the settings object passed last to every
// core function):
//   call(name, ...args)        core[name](...args, settings()): the result's value
//                              (a {json} result parsed); {error} throws a PageError,
//                              any other failure an Error; a text too long or
//                              not well-formed (texts.mjs) a PageError on the
//                              field that holds it
//   run(handler)               runs a handler, errors shown in the dialog
//   openSheet(calendar, moment) opens the Kalenderblatt (calendar "erde",
//                              "jebeem" or "kridan"; moment as the planner
//                              bindings give it, or null for the initial sheet)
//   setTravelDays(text)        writes the travel page's days field (the J'ebeem
//                              page's day count); without that page, nothing
// A page builds its controls with this module's exports (buildForm and the
// builders it uses).
export function createContext({ core, settings, openSheet, setTravelDays }) {
  return Object.freeze({
    call(name, ...args) {
      const f = core[name];
      if (typeof f !== "function") throw new Error(`Die Funktion ${name} fehlt im Kern.`);
      const faulty = firstTextFault(args);
      if (faulty) {
        const field = faulty.key && document.getElementById(faulty.key) ? faulty.key : undefined;
        throw new PageError({ message: `Der Text des Feldes ist nicht zu lesen: ${faulty.fault}.`, field });
      }
      const result = f(...args, settings());
      if (result.error !== undefined) throw new PageError(result.error);
      if (result.failure !== undefined) throw new Error(result.failure);
      return result.json !== undefined ? JSON.parse(result.json) : result.value;
    },
    run,
    openSheet: (calendar, moment) => run(() => openSheet(calendar, moment)),
    setTravelDays,
  });
}

// ---- builders: each makes one control in `parent` and returns it

function make(parent, tag, id, className) {
  const element = document.createElement(tag);
  if (id) element.id = id;
  if (className) element.className = className;
  parent.append(element);
  return element;
}

// The builders make a control and leave its name, tool tip and read-only
// state to buildForm, which gives each control these from its form.

// A caption, which buildForm makes the <label> of the control it names.
export function label(parent, id, text) {
  const element = make(parent, "label", id);
  element.textContent = text;
  return element;
}

// A text field that takes any text.
export function edit(parent, id, value) {
  const element = make(parent, "input", id);
  element.type = "text";
  element.value = value ?? "";
  element.autocomplete = "off";
  element.spellcheck = false;
  element.setAttribute("autocapitalize", "off");
  element.setAttribute("autocorrect", "off");
  return element;
}

// A month calendar's date: value "yyyy-mm-dd", from 0001-01-01 to 9999-12-31.
// Like the window's calendar it is one tab stop: Tab and Shift+Tab leave it
// for the control after or before it, not for its day, month or year.
export function dateField(parent, id, isoDate) {
  const element = make(parent, "input", id);
  element.type = "date";
  element.min = "0001-01-01";
  element.max = "9999-12-31";
  element.value = isoDate ?? "";
  element.addEventListener("keydown", (event) => {
    if (event.key !== "Tab" || event.ctrlKey || event.altKey || event.metaKey) return;
    const all = [...document.querySelectorAll(FOCUSABLE)].filter(canFocus);
    const next = all[all.indexOf(element) + (event.shiftKey ? -1 : 1)];
    if (!next) return;
    event.preventDefault();
    next.focus();
  });
  return element;
}

// The day a date field holds as the settings write it, in a text right
// after the field (id: the field's with "_anzeige"; the two in a <span
// class="tag"> in the field's place): the browser's own date field shows its
// day in the browser's language. `write` turns the field's value into the
// text ("2271-08-15" -> "15.08.2271"); the text follows every change.
export function dayBeside(field, write) {
  const box = document.createElement("span");
  box.className = "tag";
  field.replaceWith(box);
  const shown = document.createElement("output");
  shown.id = `${field.id}_anzeige`;
  shown.htmlFor = field.id;
  box.append(field, shown);
  field.setAttribute("aria-describedby", shown.id);
  const show = () => run(() => (shown.value = write(field.value)));
  field.addEventListener("input", show);
  field.addEventListener("change", show);
  show();
  return shown;
}

const PICKER_ICONS = {
  // A sheet of a calendar, and a clock face.
  date: "M3 5h14v12H3zM3 8.5h14M7 3v4M13 3v4",
  time: "M10 3a7 7 0 1 0 0 14a7 7 0 1 0 0-14M10 6v4.5l3 2",
};

// A text field's button that opens the browser's own picker ("date" or
// "time"): the button right after the field, the two on one line (a <span
// class="auswahl auswahl-date"> in the field's place), the button's id the
// field's with "_auswahl", its name `ariaLabel`; the picker a hidden <input
// type> (id: the field's with "_browser"). `toPicker(text)` gives the
// picker's value for the field's text (null: the picker keeps its own),
// `fromPicker(value)` the field's text for the value chosen, which is
// written into the field. Where the browser has no picker to open (no
// showPicker), there is no button.
export function pickerButton(field, type, ariaLabel, { toPicker, fromPicker }) {
  const box = document.createElement("span");
  box.className = `auswahl auswahl-${type}`;
  field.replaceWith(box);
  box.append(field);
  const picker = make(box, "input", `${field.id}_browser`, "unsichtbar");
  picker.type = type;
  if (type === "date") {
    picker.min = "0001-01-01";
    picker.max = "9999-12-31";
  }
  picker.tabIndex = -1;
  picker.setAttribute("aria-hidden", "true");
  const open = button(box, `${field.id}_auswahl`, "", {
    title: ariaLabel,
    onClick: () => {
      const value = toPicker(field.value);
      if (value !== null) picker.value = value;
      picker.showPicker();
    },
  });
  open.setAttribute("aria-label", ariaLabel);
  const icon = document.createElementNS("http://www.w3.org/2000/svg", "svg");
  icon.setAttribute("viewBox", "0 0 20 20");
  icon.setAttribute("aria-hidden", "true");
  const path = document.createElementNS("http://www.w3.org/2000/svg", "path");
  path.setAttribute("d", PICKER_ICONS[type]);
  icon.append(path);
  open.append(icon);
  open.hidden = typeof picker.showPicker !== "function";
  picker.addEventListener("change", () =>
    run(() => {
      if (picker.value === "") return;
      field.value = fromPicker(picker.value);
      field.dispatchEvent(new Event("change", { bubbles: true }));
      field.focus();
    }),
  );
  return open;
}

// A drop-down list of texts; selectedIndex -1 shows none.
export function select(parent, id, items) {
  const element = make(parent, "select", id);
  for (const item of items) {
    const option = document.createElement("option");
    option.textContent = item;
    option.value = item;
    element.append(option);
  }
  return element;
}

function choice(parent, type, id, name, text, checked) {
  const box = make(parent, "span", null, "choice");
  const input = make(box, "input", id);
  input.type = type;
  if (name) input.name = name;
  input.checked = Boolean(checked);
  const caption = make(box, "label");
  caption.htmlFor = id;
  caption.textContent = text;
  return input;
}

// A check box with its caption; returns the <input>.
export function checkbox(parent, id, text, checked) {
  return choice(parent, "checkbox", id, null, text, checked);
}

// A radio button of group `name` with its caption; returns the <input>.
export function radio(parent, id, name, text, checked) {
  return choice(parent, "radio", id, name, text, checked);
}

// The key of the checked radio button among `choices` ({key: <input>}),
// `otherwise` when none is checked.
export function checkedKey(choices, otherwise) {
  return Object.keys(choices).find((key) => choices[key].checked) ?? otherwise;
}

// A push button; onClick runs through run(). Space, Enter and keypad Enter
// press it once it has the focus, as in the window (a held Enter once).
export function button(parent, id, text, { title, onClick } = {}) {
  const element = make(parent, "button", id);
  element.type = "button";
  element.textContent = text;
  if (title) element.title = title;
  if (onClick) element.addEventListener("click", () => run(onClick));
  element.addEventListener("keydown", (event) => {
    if (event.key === "Enter" && event.repeat) event.preventDefault();
  });
  return element;
}

// Puts a text on the clipboard (a promise, for run()). Where the browser
// refuses, the error says so with the browser's own text after it:
//   "Die Zwischenablage ist nicht verfügbar: Write permission denied."
export async function copyText(text) {
  const refused = (why) => new Error(`Die Zwischenablage ist nicht verfügbar${why ? `: ${why}` : "."}`);
  // Outside a secure context (plain http from another host) there is none.
  if (!navigator.clipboard) throw refused("");
  try {
    await navigator.clipboard.writeText(text);
  } catch (error) {
    const why = String(error?.message || error?.name || error);
    throw refused(/[.!?]$/.test(why) ? why : `${why}.`);
  }
}

// A memo: a <textarea> whose value is its lines joined by "\n".
export function memo(parent, id, lines) {
  const element = make(parent, "textarea", id, "memo");
  element.spellcheck = false;
  element.autocomplete = "off";
  element.setAttribute("autocapitalize", "off");
  element.setAttribute("autocorrect", "off");
  setMemo(element, lines ?? []);
  return element;
}

// Sets a memo's lines; an unchanged text stays untouched (its caret too).
export function setMemo(element, lines) {
  const text = lines.join("\n");
  if (element.value !== text) element.value = text;
}

// A memo's lines: none when it is empty.
export function memoLines(element) {
  return element.value === "" ? [] : element.value.split("\n");
}

// A result table: a header row with `columnHeaders` (null: none) over the
// data columns, and one row per entry of `rowHeaders` with that row header
// (a number instead: that many rows without row headers). setCell adds rows
// as it needs them.
export function table(parent, id, columnHeaders, rowHeaders) {
  const element = make(parent, "table", id);
  element.dataset.rowHeaders = Array.isArray(rowHeaders) ? "1" : "0";
  if (columnHeaders) {
    const tr = element.createTHead().insertRow();
    if (Array.isArray(rowHeaders)) tr.append(document.createElement("td"));
    for (const text of columnHeaders) {
      const th = document.createElement("th");
      th.scope = "col";
      th.textContent = text;
      tr.append(th);
    }
  }
  element.dataset.columns = String(columnHeaders ? columnHeaders.length : 0);
  const body = element.createTBody();
  if (Array.isArray(rowHeaders)) {
    for (const text of rowHeaders) {
      const th = document.createElement("th");
      th.scope = "row";
      th.textContent = text;
      addRow(element, body).prepend(th);
    }
  } else {
    for (let r = 0; r < (rowHeaders ?? 0); ++r) addRow(element, body);
  }
  return element;
}

function addRow(element, body) {
  const tr = body.insertRow();
  const columns = Number(element.dataset.columns);
  for (let c = 0; c < columns; ++c) tr.insertCell();
  return tr;
}

// Sets the text of data cell (r, c), both counted from 0 without the headers.
export function setCell(element, r, c, text) {
  const body = element.tBodies[0];
  while (body.rows.length <= r) addRow(element, body);
  const tr = body.rows[r];
  const offset = element.dataset.rowHeaders === "1" ? 1 : 0;
  while (tr.cells.length <= c + offset) tr.insertCell();
  tr.cells[c + offset].textContent = text;
}

// ---- a page built from its form (forms.mjs, the window's own)

const FORM_BUILDERS = {
  caption: (parent, c) => label(parent, c.name, c.text),
  field: (parent, c) => edit(parent, c.name, c.text),
  button: (parent, c) => button(parent, c.name, c.text),
  memo: (parent, c) => memo(parent, c.name, c.lines),
  list: (parent, c) => select(parent, c.name, c.lines),
  checkBox: (parent, c) => checkbox(parent, c.name, c.text, c.checked),
  radio: (parent, c) => radio(parent, c.name, c.group, c.text, c.checked),
  // A table takes the focus, as the window's does.
  table: (parent, c) => Object.assign(table(parent, c.name, c.lines, c.rowHeaders ?? 0), { tabIndex: 0 }),
};

// Builds the controls of `form` into `panel` in the form's order, which is
// the window's tab order (the style sheet places them), and returns them by
// name. `make` ({name: (parent, control) => element}) makes the controls of
// the kinds without a builder here (a date, a year, ...) or replaces one;
// the element it returns is the control, appended to `parent` (a wrapper
// around it may stand in its place). Then each control is named: a caption
// labels the first control it names (<label for>), a control named by
// several captions gets aria-labelledby, one without a caption its
// accessibleName as aria-label (an element no <label> can name, a table,
// gets aria-labelledby from one caption too); a caption beside a control it
// does not name (buddy) is a <label for> it as well; a tool tip becomes its
// title, a hint (a tool tip the window keeps unshown) data-hint; readOnly
// and hidden as given.
export function buildForm(panel, form, make = {}) {
  const controls = {};
  for (const name of form.order) {
    const control = { name, ...form.controls[name] };
    const build = make[name] ?? FORM_BUILDERS[control.kind];
    if (!build) throw new Error(`${form.name}: nothing builds ${name} (${control.kind})`);
    controls[name] = build(panel, control);
  }
  for (const name of form.order) {
    const c = form.controls[name];
    const element = controls[name];
    const captions = (c.namedBy ?? []).map((caption) => controls[caption]);
    for (const caption of captions) {
      if (!caption.htmlFor) caption.htmlFor = element.id;
    }
    if (c.buddy) element.htmlFor = c.buddy;
    if (captions.length > 1 || (captions.length === 1 && !("labels" in element))) {
      element.setAttribute("aria-labelledby", captions.map((e) => e.id).join(" "));
    }
    else if (captions.length === 0 && c.accessibleName) element.setAttribute("aria-label", c.accessibleName);
    if (c.toolTip) element.title = c.toolTip;
    if (c.hint) element.dataset.hint = c.hint;
    if (c.readOnly) element.readOnly = true;
    if (c.hidden) setHidden(element.closest(`#${form.name} > *`) ?? element, true);
  }
  return controls;
}

// Shows the texts of `form`'s controls anew in `controls` (buildForm's): a
// caption's or a button's text, else the accessible name (aria-label); the
// tool tip.
export function showTexts(controls, form) {
  for (const name of form.order) {
    const c = form.controls[name];
    const element = controls[name];
    if (c.kind === "caption" || c.kind === "button") {
      element.textContent = c.text;
    } else if (c.accessibleName) {
      element.setAttribute("aria-label", c.accessibleName);
    }
    if (c.toolTip) element.title = c.toolTip;
  }
}

// ---- keyboard

const FOCUSABLE = "a[href], button, input, select, textarea, [tabindex]";

function canFocus(element) {
  return (
    element.isConnected &&
    !element.disabled &&
    !element.hidden &&
    element.tabIndex >= 0 &&
    element.getClientRects().length > 0 &&
    !element.closest("[hidden], [inert]")
  );
}

// Enter and keypad Enter without modifiers in any of the elements run the
// handler through run().
export function onEnter(elements, handler) {
  for (const element of [elements].flat()) {
    element.addEventListener("keydown", (event) => {
      if (event.key !== "Enter" || event.isComposing || event.repeat) return;
      if (event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) return;
      event.preventDefault();
      run(handler);
    });
  }
}

// Hides or shows elements (one or an array); hidden ones take no room and no focus.
export function setHidden(elements, hidden) {
  for (const element of [elements].flat()) element.hidden = Boolean(hidden);
}
