// SPDX-License-Identifier: MIT
// Every text a user sees is written once: in a page's form (or in the one
// face that shows it), never both in a Qt face and in the site's JavaScript.
// The check reads the sources: each string literal of four or more
// characters that stands in both is one written twice, but for control names
// ("tab_reiseplaner"), which both faces name their controls by.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");

// The Qt faces: the pages, the Kalenderblatt's window, the widget support and
// the window program (the pages' forms, *Form.cpp, are the one place).
const QT_FACES = [
  ["travel", /Page\.cpp$/],
  ["jebeem", /(Page|YearSpinEdit)\.cpp$/],
  ["kridan", /Page\.cpp$/],
  ["planner", /^PlannerPage\.cpp$/],
  ["sheet", /^Sheet(Window|Print|Dialogs|Clock)\.cpp$/],
  ["app", /\.cpp$/],
  ["ui", /\.cpp$/],
];

function sources(folder, pattern) {
  return readdirSync(path.join(root, folder))
    .filter((name) => pattern.test(name))
    .map((name) => path.join(folder, name));
}

// The string literals of four or more characters in `file`, comments left out:
// "…" in C++, and '…', "…" and `…` without ${} in JavaScript.
function literals(file, javascript) {
  const text = readFileSync(path.join(root, file), "utf8").replace(/\/\/[^\n]*/g, "");
  const pattern = javascript ? /"((?:[^"\\\n]|\\.)*)"|'((?:[^'\\\n]|\\.)*)'|`([^`$]*)`/g : /"((?:[^"\\\n]|\\.)*)"/g;
  return [...text.matchAll(pattern)].map((m) => m[1] ?? m[2] ?? m[3]).filter((t) => t.length >= 4);
}

const CONTROL_NAME = /^[A-Za-z]+_[A-Za-z0-9_]+$/;

test("no text is written both in a Qt face and in the site's JavaScript", () => {
  const qt = new Map();
  for (const [folder, pattern] of QT_FACES) {
    for (const file of sources(folder, pattern)) {
      for (const text of literals(file, false)) qt.set(text, file);
    }
  }
  assert.ok(qt.size > 100, "the Qt faces' literals were read");
  const twice = [];
  for (const file of sources("web/site", /\.mjs$/)) {
    for (const text of literals(file, true)) {
      if (qt.has(text) && !CONTROL_NAME.test(text)) twice.push(`${JSON.stringify(text)}: ${qt.get(text)}, ${file}`);
    }
  }
  assert.deepEqual(twice, []);
});
