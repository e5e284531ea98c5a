// SPDX-License-Identifier: MIT
// The page's start: loads the core (the C++ cores compiled to WebAssembly),
// chooses the regional settings, builds every page and the Kalenderblatt,
// wires the page tabs, the settings choice and the service worker, and marks
// the document ready (<html data-orvik="bereit">) once every page is built.
import createOrvikPageCore from "./orvik-page-core.mjs";
import { localeTag, runtimeLocale, settingsOf } from "./regional.mjs";
import { createContext } from "./ui.mjs";

// The pages in the window's order, each a module (imported by name, so that
// the build bundles it into app.mjs) with build(panel, ctx) for
// its panel, which may return what the other pages may do on it (the travel
// page: {setDays}). A page that fails to load or build shows its error in its
// own panel; the others work.
const PAGES = [
  { panel: "tab_Reisegeschwindigkeit", load: () => import("./travel.mjs") },
  { panel: "tab_jebeemrechner", load: () => import("./jebeem.mjs") },
  { panel: "Tab_kridan", load: () => import("./kridan.mjs") },
  { panel: "tab_reiseplaner", load: () => import("./planner.mjs") },
];
// The Kalenderblatt: build(container, ctx) returns {open(calendar, moment)};
// open shows the container by clearing its `hidden`, closing sets it again
// (the print rules print only the sheet while it shows).
const SHEET = { container: "frm_kalenderblatt", load: () => import("./sheet.mjs") };

// The remembered choice of settings.
const LOCALE_KEY = "orvik.locale";

function rememberedLocale() {
  try {
    return localStorage.getItem(LOCALE_KEY) || undefined;
  } catch {
    return undefined; // storage switched off
  }
}

function rememberLocale(locale) {
  try {
    if (locale) localStorage.setItem(LOCALE_KEY, locale);
    else localStorage.removeItem(LOCALE_KEY);
  } catch {
    // storage switched off: the choice holds for this visit only
  }
}

// The settings when neither a choice nor the browser's language is usable.
const DEFAULT_LOCALE = "de-DE";

// ?locale=... wins; else the remembered choice; else (undefined) the
// browser's language through Intl; else DEFAULT_LOCALE. A locale that
// regional.mjs refuses (a name Intl does not take, a locale whose dates would
// not read back, as ar-EG's) is passed over with a note:
// {locale, refused: [the refusals' messages]}.
function chosenLocale() {
  const refused = [];
  const usable = (locale) => {
    try {
      settingsOf(locale);
      return true;
    } catch (error) {
      refused.push(error.message);
      return false;
    }
  };
  const candidates = [new URLSearchParams(location.search).get("locale") || undefined, rememberedLocale()];
  const chosen = candidates.find((locale) => locale !== undefined && usable(locale));
  if (chosen !== undefined) return { locale: chosen, refused };
  return { locale: usable(undefined) ? undefined : DEFAULT_LOCALE, refused };
}

// The note beside the settings choice on what was refused and what counts
// instead: "Diese Einstellungen lassen sich nicht verwenden: unbekanntes
// Gebietsschema 'ar-EG': ... Es gelten die Einstellungen des Browsers (de-DE)."
function showRefusedLocales(refused, locale) {
  if (refused.length === 0) return;
  const note = document.createElement("p");
  note.id = "einstellungen_hinweis";
  note.setAttribute("role", "status");
  const instead = locale === undefined ? `des Browsers (${localeTag(runtimeLocale())})` : localeTag(locale);
  note.textContent = `Diese Einstellungen lassen sich nicht verwenden: ${refused.join("; ")}. Es gelten die Einstellungen ${instead}.`;
  document.querySelector(".einstellungen").after(note);
}

// The visible choice shows the settings in use; changing it remembers the
// new choice and reloads the page without ?locale.
function wireLocaleChoice(locale) {
  const choice = document.getElementById("einstellungen");
  const shown = locale === undefined ? "" : localeTag(locale);
  if (![...choice.options].some((o) => o.value === shown)) {
    const option = document.createElement("option");
    option.value = shown;
    option.textContent = shown;
    choice.append(option);
  }
  choice.value = shown;
  choice.addEventListener("change", () => {
    rememberLocale(choice.value);
    const url = new URL(location.href);
    url.searchParams.delete("locale");
    location.replace(url.href);
  });
}

// The page tabs, as the WAI-ARIA tabs pattern has them: one tab in the tab
// order (the selected one), arrow keys, Home and End move between them and
// show their page; Tab from the tab goes on to the first control of its page,
// which stands next in the document (the other pages are hidden).
function wireTabs() {
  const tablist = document.getElementById("pgc_main");
  const tabs = [...tablist.querySelectorAll('[role="tab"]')];
  const panelOf = (tab) => document.getElementById(tab.getAttribute("aria-controls"));
  const show = (tab, focus) => {
    for (const t of tabs) {
      const selected = t === tab;
      t.setAttribute("aria-selected", String(selected));
      t.tabIndex = selected ? 0 : -1;
      panelOf(t).hidden = !selected;
    }
    if (focus) tab.focus();
  };
  for (const tab of tabs) tab.addEventListener("click", () => show(tab, true));
  tablist.addEventListener("keydown", (event) => {
    const index = tabs.indexOf(event.target);
    if (index < 0 || event.altKey || event.ctrlKey || event.metaKey) return;
    let next = null;
    if (event.key === "ArrowRight" || event.key === "ArrowDown") next = tabs[(index + 1) % tabs.length];
    else if (event.key === "ArrowLeft" || event.key === "ArrowUp") next = tabs[(index + tabs.length - 1) % tabs.length];
    else if (event.key === "Home") next = tabs[0];
    else if (event.key === "End") next = tabs[tabs.length - 1];
    if (next) {
      event.preventDefault();
      show(next, true);
    }
  });
}

// Marks the body while the Kalenderblatt shows, for the print rules: then
// only the sheet is printed.
function watchSheet(container) {
  const mark = () => document.body.classList.toggle("kalenderblatt-offen", !container.hidden);
  new MutationObserver(mark).observe(container, { attributes: true, attributeFilter: ["hidden"] });
  mark();
}

// A page that could not be built says so in its panel.
function showPageFailure(panel, error) {
  panel.replaceChildren();
  const p = document.createElement("p");
  p.className = "seitenfehler";
  p.setAttribute("role", "alert");
  p.textContent = `Diese Seite ließ sich nicht aufbauen: ${error?.message ?? error}`;
  panel.append(p);
}

async function loadModule(load) {
  try {
    return { module: await load() };
  } catch (error) {
    return { error };
  }
}

function registerServiceWorker() {
  if (!("serviceWorker" in navigator)) return;
  // Without it (a file: URL, a browser that forbids it) the page works online.
  // The worker and the list it imports are checked for a new build at every
  // visit, past the HTTP cache; a new one takes over for the next visit.
  navigator.serviceWorker
    .register("sw.js", { updateViaCache: "none" })
    .then((registration) => (registration.active ? registration.update() : undefined))
    .catch(() => {}); // no network: the kept build stays
}

async function start() {
  const loading = document.getElementById("laden");
  const { locale, refused } = chosenLocale();
  showRefusedLocales(refused, locale);
  wireLocaleChoice(locale);
  wireTabs();
  const container = document.getElementById(SHEET.container);
  watchSheet(container);

  // The modules load while the core is compiled.
  const pageModules = PAGES.map((page) => loadModule(page.load));
  const sheetModule = loadModule(SHEET.load);
  let core;
  try {
    core = await createOrvikPageCore();
  } catch (error) {
    loading.textContent = `Der Rechenkern ließ sich nicht laden: ${error?.message ?? error}`;
    loading.classList.add("seitenfehler");
    document.documentElement.dataset.orvik = "fehler";
    return;
  }

  let sheet = null;
  let sheetFailure = null;
  const built = {};
  const ctx = createContext({
    core,
    settings: () => settingsOf(locale),
    openSheet: (calendar, moment) => {
      if (!sheet) {
        throw new Error(`Das Kalenderblatt ließ sich nicht aufbauen: ${sheetFailure?.message ?? sheetFailure}`);
      }
      sheet.open(calendar, moment);
    },
    setTravelDays: (text) => built.tab_Reisegeschwindigkeit?.setDays(text),
  });

  for (const [i, page] of PAGES.entries()) {
    const panel = document.getElementById(page.panel);
    const { module, error } = await pageModules[i];
    try {
      if (error) throw error;
      built[page.panel] = module.build(panel, ctx);
    } catch (failure) {
      showPageFailure(panel, failure);
    }
  }
  {
    const { module, error } = await sheetModule;
    try {
      if (error) throw error;
      sheet = module.build(container, ctx);
    } catch (failure) {
      sheetFailure = failure;
    }
  }

  loading.remove();
  document.documentElement.dataset.orvik = "bereit";
  if (new URLSearchParams(location.search).has("kalenderblatt")) ctx.openSheet("erde", null);
  registerServiceWorker();
}

start().catch((error) => {
  const loading = document.getElementById("laden");
  if (loading) loading.textContent = `Die Seite ließ sich nicht starten: ${error?.message ?? error}`;
  document.documentElement.dataset.orvik = "fehler";
});
