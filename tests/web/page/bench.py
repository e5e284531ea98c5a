# SPDX-License-Identifier: MIT
"""The page's budgets, measured in headless Chromium (scripts/bench-web.sh):

- the whole site gzip-compressed (level 9, file by file), against 200 KB;
- the time from navigation until the page is ready
  (<html data-orvik="bereit">), median of LOADS loads, beside the time until
  the load event of a static copy of the ready page without scripts and
  wasm (its DOM saved with the same stylesheet), and their ratio; every load
  fetches every file from the local server (HTTP cache off, service worker
  bypassed);
- the time from a click on "umrechnen" on the Kridan page to its result in
  inp_kr_zieltag, median of CLICKS clicks, measured inside the page.

    /usr/bin/python3 tests/web/page/bench.py [LOADS] [CLICKS]
"""

import gzip
import shutil
import statistics
import sys
import tempfile
from pathlib import Path

import support

LIMIT_BYTES = 200 * 1000  # 200 KB

# Notes the moment the page says it is ready, in ms since navigation (run
# before the document has an element: the document itself is observed).
_JS_MARK_READY = """
new MutationObserver((changes, observer) => {
  if (document.documentElement.dataset.orvik === 'bereit') {
    window.__orvikReady = performance.now();
    observer.disconnect();
  }
}).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-orvik']});
"""

# `clicks` clicks on "umrechnen", the calendar's day switching between two
# days: the ms from each click to its result, and the results shown.
_JS_CLICKS = """
const [clicks, days] = arguments;
const calendar = document.getElementById('kal_kr_kalender');
const button = document.getElementById('cmd_kr_umrechnen');
const result = document.getElementById('inp_kr_zieltag');
const times = [];
const shown = new Set();
for (let i = 0; i < clicks; ++i) {
  calendar.value = days[i % days.length];
  calendar.dispatchEvent(new Event('change', {bubbles: true}));
  result.value = '';
  const start = performance.now();
  button.click();
  const text = result.value;
  times.push(performance.now() - start);
  shown.add(days[i % days.length] + ' ' + text);
}
return {times, shown: [...shown]};
"""


def gzip_sizes(site):
    rows = []
    for path in sorted(p for p in site.rglob("*") if p.is_file()):
        data = path.read_bytes()
        rows.append((str(path.relative_to(site)), len(data), len(gzip.compress(data, 9))))
    return rows


def static_copy(page, directory):
    """The ready page's DOM without scripts (and without what it preloads for
    them: modules, the wasm), with the site's stylesheet, icon and manifest."""
    html = page.js(
        """const copy = document.documentElement.cloneNode(true);
           for (const el of copy.querySelectorAll('script, link[rel="modulepreload"], link[rel="preload"]')) el.remove();
           return '<!DOCTYPE html>\\n' + copy.outerHTML;"""
    )
    (directory / "index.html").write_text(html, encoding="utf-8")
    for name in ("style.css", "orvik-messer.svg", "manifest.webmanifest"):
        if (support.SITE / name).is_file():
            shutil.copy(support.SITE / name, directory / name)


def median_load(page, origin, query, expression, loads):
    times = []
    for _ in range(loads):
        page.driver.get(f"{origin}/{query}")
        value = page.wait(lambda: page.js(f"return {expression}"), f"{origin}/{query} does not finish loading")
        times.append(value)
    return statistics.median(times)


def main():
    loads = int(sys.argv[1]) if len(sys.argv) > 1 else 15
    clicks = int(sys.argv[2]) if len(sys.argv) > 2 else 500
    sizes = gzip_sizes(support.SITE)
    total = sum(z for _, _, z in sizes)

    server = support.SiteServer()
    driver = support.start_chromium()
    static_dir = Path(tempfile.mkdtemp())
    static_server = None
    try:
        page = support.Page(driver, server.origin)
        page.open()
        static_copy(page, static_dir)
        static_server = support.SiteServer(static_dir)
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": _JS_MARK_READY})
        ready = median_load(page, server.origin, "?locale=de-DE", "window.__orvikReady", loads)
        static = median_load(
            page,
            static_server.origin,
            "",
            "performance.getEntriesByType('navigation')[0]?.loadEventEnd || 0",
            loads,
        )

        rows = [r for r in support.example_rows() if r["tabelle"] == "kridan" and r["lang"] == "de_DE.UTF-8"][:2]
        page.open()
        page.show("Tab_kridan")
        days = [r["bedienung"]["eingaben"]["kal_kr_kalender"] for r in rows]
        measured = page.js(_JS_CLICKS, clicks, days)
        expected = sorted(f"{d} {r['kridan']}" for d, r in zip(days, rows))
        if sorted(measured["shown"]) != expected:
            raise SystemExit(f"umrechnen shows {measured['shown']}, expected {expected}")
        click = statistics.median(measured["times"])
        # performance.now() counts in steps of 0.1 ms here: the mean tells more.
        click_mean = statistics.mean(measured["times"])
    finally:
        driver.quit()
        server.stop()
        if static_server:
            static_server.stop()
        shutil.rmtree(static_dir)

    print("Datei                           Bytes    gzip -9")
    for name, size, zipped in sizes:
        print(f"{name:<28} {size:>8} {zipped:>10}")
    print()
    over = total > LIMIT_BYTES
    print(f"{'Messung':<52} {'Wert':>12} {'Grenze':>12}")
    print(f"{'Seite gzip-komprimiert (alle Dateien)':<52} {total / 1000:>9.1f} KB {LIMIT_BYTES / 1000:>9.0f} KB")
    print(f"{f'bis bereit, Median aus {loads} Ladevorgängen':<52} {ready:>9.1f} ms")
    print(f"{f'statische Kopie ohne wasm bis load, Median aus {loads}':<52} {static:>9.1f} ms")
    print(f"{'Verhältnis bereit / statisch':<52} {ready / static:>12.2f}")
    print(f"{f'umrechnen bis Ergebnis, Median aus {clicks} Klicks':<52} {click:>9.3f} ms")
    print(f"{f'umrechnen bis Ergebnis, Mittel aus {clicks} Klicks':<52} {click_mean:>9.3f} ms")
    if over:
        print(f"Die Seite ist mit {total} Bytes gzip-komprimiert größer als {LIMIT_BYTES} Bytes.", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
