// SPDX-License-Identifier: MIT
// How the site reports an error as the window's error box does: PageError,
// the error a core function reports, and the error dialog (<dialog
// id="fehlermeldung"> of index.html), which run() shows for whatever a
// button's or a key's handler throws.

// A wrong value, as a core function reports it: the error box's text (with
// its period), the kind of error, the lines a travel operation wrote before
// it, and the objectName of the field the page focuses after the box.
export class PageError extends Error {
  constructor({ message, kind, lines, field } = {}) {
    super(message);
    this.name = "PageError";
    this.kind = kind;
    this.lines = lines ?? [];
    this.field = field;
  }
}

// ---- the error dialog: <dialog id="fehlermeldung"> of index.html

// Errors waiting while the dialog shows another one, each with the element
// the focus returns to.
const pendingErrors = [];
let focusAfterError = null;
let dialogWired = false;

function errorDialog() {
  const dialog = document.getElementById("fehlermeldung");
  if (!dialogWired) {
    dialogWired = true;
    // "OK" and Escape close the box and move the focus at once, in the same
    // task: the browser's "close" event comes later, and until then the
    // focus would rest on the control that had it before the box.
    document.getElementById("fehlermeldung_ok").addEventListener("click", () => dismissError(dialog));
    dialog.addEventListener("cancel", (event) => {
      if (!event.cancelable) return; // the browser closes it itself; "close" follows
      event.preventDefault();
      dismissError(dialog);
    });
    // Closed any other way: the focus and the next error follow here.
    dialog.addEventListener("close", () => {
      if (!dialog.open) afterError();
    });
  }
  return dialog;
}

function dismissError(dialog) {
  dialog.close();
  afterError();
}

// The focus to where the closed box's error sends it, then the next waiting
// error; a second call finds nothing left to do.
function afterError() {
  const target = focusAfterError;
  focusAfterError = null;
  if (target && target.isConnected) target.focus();
  if (pendingErrors.length > 0) presentError(...pendingErrors.shift());
}

function presentError(message, focusTarget) {
  const dialog = errorDialog();
  if (dialog.open) {
    pendingErrors.push([message, focusTarget]);
    return;
  }
  document.getElementById("fehlermeldung_text").textContent = message;
  focusAfterError = focusTarget;
  dialog.showModal();
  document.getElementById("fehlermeldung_ok").focus();
}

// Shows an error as the window's error box does: a PageError with its
// message, anything else with its text. After "OK" the focus goes to the
// error's field if it names one, else back to `hadFocus`.
export function showError(error, hadFocus = document.activeElement) {
  let message;
  if (error instanceof PageError) message = error.message;
  else if (error instanceof Error) message = error.message || String(error);
  else message = String(error);
  const field = error instanceof PageError && error.field ? document.getElementById(error.field) : null;
  presentError(message, field ?? hadFocus);
}

// Runs a button's or a key's handler: an error it throws (or, for a handler
// that returns a promise, rejects with) is shown in the error dialog, never
// left uncaught.
export function run(handler) {
  const hadFocus = document.activeElement;
  try {
    const result = handler();
    if (result && typeof result.then === "function") {
      result.then(undefined, (error) => showError(error, hadFocus));
    }
  } catch (error) {
    showError(error, hadFocus);
  }
}
