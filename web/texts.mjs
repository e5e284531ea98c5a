// SPDX-License-Identifier: MIT
// The texts the bindings take, checked before they reach the WebAssembly
// side: at most MAX_TEXT_LENGTH UTF-16 code units each, and well-formed (a
// lone surrogate would reach the cores as U+FFFD or swallow the character
// after it). Shared by the module (orvik.mjs) and the page (ui.mjs).

// 1 MiB of UTF-16 code units (String length): 1048576.
export const MAX_TEXT_LENGTH = 1024 * 1024;

// A high surrogate without its low one, or a low one without its high one.
const LONE_SURROGATE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/;

// Throws a TypeError naming `what` ("kridan: 'datum'") for a text that is too
// long or holds a lone surrogate.
export function checkText(text, what) {
  if (text.length > MAX_TEXT_LENGTH) {
    throw new TypeError(`${what}: ${text.length} Zeichen, mehr als ${MAX_TEXT_LENGTH}`);
  }
  if (LONE_SURROGATE.test(text)) throw new TypeError(`${what}: kein gültiger Text (ein einzelnes UTF-16-Surrogat)`);
}

// checkText for every text in `value`, in its arrays and objects too.
export function checkTexts(value, what) {
  if (typeof value === "string") checkText(value, what);
  else if (Array.isArray(value)) value.forEach((item, i) => checkTexts(item, `${what}[${i}]`));
  else if (value !== null && typeof value === "object") {
    for (const [key, item] of Object.entries(value)) checkTexts(item, `${what}.${key}`);
  }
}
