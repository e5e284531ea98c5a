// SPDX-License-Identifier: MIT
// What the module's tests share: the module and orvik as the environment
// names them, orvik's arguments as a call of the module, orvik run on them,
// and orvik's form of an error message.
import { spawn, spawnSync } from "node:child_process";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");

// ORVIK_MODULE: the package's orvik.mjs; ORVIK_SITE: the site's folder;
// ORVIK_PROGRAM: the amd64 orvik; ORVIK_EXAMPLE_TABLES: the program that
// writes the shared example tables.
export const modulePath = process.env.ORVIK_MODULE ?? path.join(root, "build/web/npm/orvik.mjs");
const sitePath = process.env.ORVIK_SITE ?? path.join(root, "build/web/site");
export const orvikProgram = process.env.ORVIK_PROGRAM ?? path.join(root, "build/release/cli/orvik");
export const exampleTablesProgram =
  process.env.ORVIK_EXAMPLE_TABLES ?? path.join(root, "build/release/tests/web/orvik_example_tables");

export async function loadModule() {
  const { default: createOrvik, OrvikError } = await import(modulePath);
  return { orvik: await createOrvik(), OrvikError };
}

// The cores themselves, without orvik.mjs's checks, with the settings
// object of a locale as the page hands it over: the package's
// (orvik-core.cjs beside orvik.mjs, the subcommands' bindings) and the
// site's (orvik-page-core.mjs, the page bindings travelPage..., which are no
// part of the package's API). Node fetches no file: URL, so the page core is
// handed its wasm read from beside it.
export async function loadModuleCore() {
  const createCore = createRequire(modulePath)("./orvik-core.cjs");
  const { settingsOf } = await import(new URL("regional.mjs", pathToFileURL(modulePath)).href);
  return { core: await createCore(), settingsOf };
}

export async function loadPageCore() {
  const { default: createPageCore } = await import(pathToFileURL(path.join(sitePath, "orvik-page-core.mjs")).href);
  // regional.mjs, bundled into the site's app.mjs, is the package's.
  const { settingsOf } = await import(new URL("regional.mjs", pathToFileURL(modulePath)).href);
  const wasmBinary = await readFile(path.join(sitePath, "orvik-page-core.wasm"));
  return { core: await createPageCore({ wasmBinary }), settingsOf };
}

// The shared example tables, one object a row.
export function exampleRows() {
  const run = spawnSync(exampleTablesProgram, { encoding: "utf8" });
  if (run.status !== 0) throw new Error(`${exampleTablesProgram}: ${run.stderr || run.error}`);
  return run.stdout.trimEnd().split("\n").map((line) => JSON.parse(line));
}

// "--abreise-jebeem" -> "abreiseJebeem", "kridan-erde" -> "kridanErde"
export function camelCase(name) {
  return name.replace(/^-+/, "").replace(/-([a-z])/g, (_, c) => c.toUpperCase());
}

// The function and options of the module that stand for orvik's arguments
// (the subcommand first, options before positionals as "--name value", a
// flag alone, "--" before positionals):
//   ["erde", "--", "6", "Vriha'vriha", "524"] -> ["erde", {tag: "6", name1: "Vriha'vriha", jahr: "524"}]
export function moduleCall(args) {
  const name = camelCase(args[0]);
  const options = {};
  const positional = [];
  // The flags, which take no value: jebeem's --tage, the others' --json.
  const flags = new Set(name === "jebeem" ? ["--tage"] : ["--json"]);
  for (let i = 1; i < args.length; ++i) {
    if (args[i] === "--") {
      positional.push(...args.slice(i + 1));
      break;
    }
    if (flags.has(args[i])) continue;
    if (args[i].startsWith("--")) {
      options[camelCase(args[i])] = args[++i];
    } else {
      positional.push(args[i]);
    }
  }
  const p = positional;
  switch (name) {
    case "jebeem":
    case "kridan":
      if (p.length) options.datum = p[0];
      break;
    case "alle":
      if (p.length) options.zeitpunkt = p[0];
      break;
    case "erde":
      if (p.length === 1) options.text = p[0];
      else if (p.length === 3) Object.assign(options, { tag: p[0], name1: p[1], jahr: p[2] });
      else Object.assign(options, { tag: p[0], name1: p[1], name2: p[2], jahr: p[3] });
      break;
    case "kridanErde":
      if (p.length === 1) options.text = p[0];
      else Object.assign(options, { tag: p[0], monat: p[1], jahr: p[2], ...(p.length === 4 ? { stunde: p[3] } : {}) });
      break;
    case "blatt":
      options.kalender = p[0];
      if (p[0] === "jebeem") {
        if (p.length === 3) Object.assign(options, { name1: p[1], jahr: p[2] });
        else Object.assign(options, { name1: p[1], name2: p[2], jahr: p[3] });
      } else {
        Object.assign(options, { monat: p[1], jahr: p[2] });
      }
      break;
    default:
      break;
  }
  return [name, options];
}

// The call of orvik.chronik that stands for orvik chronik's arguments
// without the file's name (options as moduleCall reads them; a flag as
// true, --json left out where the module's result is what --json writes):
//   ["chronik", "loeschen", "ID"] -> {sub: "loeschen", options: {}, id: "ID", json: false}
//   ["chronik", "liste", "--json", "--fuer-spieler"]
//     -> {sub: "liste", options: {fuerSpieler: true}, id: undefined, json: true}
export function chronikCall(args) {
  const sub = args[1];
  const flags = new Set(["--fuer-spieler", "--nur-spielleitung", "--reise", "--json"]);
  const options = {};
  const positional = [];
  let json = false;
  for (let i = 2; i < args.length; ++i) {
    if (args[i] === "--json" && ["zeige", "liste", "vorstellen"].includes(sub)) json = true;
    else if (flags.has(args[i])) options[camelCase(args[i])] = true;
    else if (args[i].startsWith("--")) options[camelCase(args[i])] = args[++i];
    else positional.push(args[i]);
  }
  return { sub, options, id: positional[0], json };
}

// The texts with each id that `before` does not hold marked, as the Chronik's
// examples mark them: the first such id as "{neue-id}", the second as
// "{neue-id-2}", ... (a version 4 UUID as the program makes them).
export function markNewIds(before, texts) {
  const ids = [];
  const uuid = /[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}/g;
  return texts.map((text) =>
    text.replace(uuid, (id) => {
      if (before.includes(id)) return id;
      if (!ids.includes(id)) ids.push(id);
      const n = ids.indexOf(id);
      return n === 0 ? "{neue-id}" : `{neue-id-${n + 1}}`;
    }),
  );
}

// The module's {locale} for orvik's LANG.
export function localeOf(lang) {
  return { locale: lang };
}

// orvik's environment under LANG `lang`, whatever the caller's locale says.
function environment(lang) {
  const env = { ...process.env, LANG: lang };
  delete env.LC_ALL;
  delete env.LC_NUMERIC;
  delete env.LC_TIME;
  return env;
}

// Runs orvik on `args` with `input` on standard input: {status, out, err}.
export function runOrvik(args, lang, input = "") {
  return new Promise((resolve, reject) => {
    const child = spawn(orvikProgram, args, { env: environment(lang) });
    const out = [];
    const err = [];
    child.stdout.on("data", (d) => out.push(d));
    child.stderr.on("data", (d) => err.push(d));
    child.on("error", reject);
    child.on("close", (status) =>
      resolve({ status, out: Buffer.concat(out).toString("utf8"), err: Buffer.concat(err).toString("utf8") }),
    );
    child.stdin.on("error", () => {});
    child.stdin.end(input);
  });
}

// A message as orvik writes it on standard error: the C0 controls but TAB,
// DEL and the C1 controls as \xHH of their UTF-8 bytes, a backslash as \\.
export function shownText(text) {
  return text.replace(/[\u0000-\u0008\u000a-\u001f\u007f-\u009f\\]/gu, (c) =>
    c === "\\" ? "\\\\" : [...Buffer.from(c, "utf8")].map((b) => `\\x${b.toString(16).padStart(2, "0")}`).join(""),
  );
}

// The kind of error a message tells: the fixed messages of the error table,
// the conversion errors by their wording, any other message an input error.
const FIXED_KINDS = new Map([
  ["Integerüberlauf.", "integerOverflow"],
  ["Fehler bei Bereichsprüfung.", "rangeError"],
  ["Ungültige Gleitkommaoperation.", "invalidOperation"],
  ["Gleitkommadivision durch Null.", "divisionByZero"],
  ["Gleitkommaüberlauf.", "overflow"],
  ["Bitte beide j'ebeemschen Monatsnamen auswählen.", "jebeemNameMissing"],
]);

export function kindOfMessage(message) {
  if (FIXED_KINDS.has(message)) return FIXED_KINDS.get(message);
  if (/^'.*' ist kein gültiger Integerwert\.?$/su.test(message)) return "integerConversion";
  if (/^'.*' ist kein gültiger Gleitkommawert\.?$/su.test(message)) return "decimalConversion";
  if (/^'.*' ist kein gültiges Datum\.?$/su.test(message)) return "dateConversion";
  return "input";
}

// The arguments as orvik is given them: each option's value joined to it
// ("--faktor=-5"), so that a value is never read as an option.
export function orvikArguments(args) {
  const flags = new Set(args[0] === "jebeem" ? ["--tage"] : ["--json"]);
  const joined = [args[0]];
  for (let i = 1; i < args.length; ++i) {
    if (args[i] === "--") {
      joined.push(...args.slice(i));
      break;
    }
    if (args[i].startsWith("--") && !flags.has(args[i])) joined.push(`${args[i]}=${args[++i]}`);
    else joined.push(args[i]);
  }
  return joined;
}
