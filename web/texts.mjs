// SPDX-License-Identifier: MIT
// The texts the bindings take, checked before they reach the WebAssembly
// side: at most MAX_TEXT_LENGTH UTF-16 code units each, and well-formed (a
// lone surrogate would reach the cores as U+FFFD or swallow the character
// after it). Shared by the module (orvik.mjs) and the page (ui.mjs).

// 1 MiB of UTF-16 code units (String length): 1048576; a Chronik's file
// text, which grows with its entries, 16 MiB.
export const MAX_TEXT_LENGTH = 1024 * 1024;
export const MAX_CHRONIK_LENGTH = 16 * MAX_TEXT_LENGTH;

// A high surrogate without its low one, or a low one without its high one.
const LONE_SURROGATE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/;

// What is wrong with a text of at most `most` code units, or null:
// "1048577 Zeichen, mehr als 1048576", "kein gültiger Text (ein einzelnes
// UTF-16-Surrogat)".
export function textFault(text, most = MAX_TEXT_LENGTH) {
  if (text.length > most) return `${text.length} Zeichen, mehr als ${most}`;
  if (LONE_SURROGATE.test(text)) return "kein gültiger Text (ein einzelnes UTF-16-Surrogat)";
  return null;
}

// Throws a TypeError naming `what` ("kridan: 'datum'") for a text that is too
// long (more than `most`) or holds a lone surrogate.
export function checkText(text, what, most = MAX_TEXT_LENGTH) {
  const fault = textFault(text, most);
  if (fault !== null) throw new TypeError(`${what}: ${fault}`);
}

// The first faulty text in `value`, in its arrays and objects too, as
// {key, fault} (key: the object key it stands under, or null), or null.
export function firstTextFault(value, key = null) {
  if (typeof value === "string") {
    const fault = textFault(value);
    return fault === null ? null : { key, fault };
  }
  if (Array.isArray(value)) {
    for (const item of value) {
      const found = firstTextFault(item, key);
      if (found) return found;
    }
  } else if (value !== null && typeof value === "object") {
    for (const [k, item] of Object.entries(value)) {
      const found = firstTextFault(item, k);
      if (found) return found;
    }
  }
  return null;
}
