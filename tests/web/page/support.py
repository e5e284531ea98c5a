# SPDX-License-Identifier: MIT
"""What the page's tests share: the site served on a free port of 127.0.0.1,
one headless Chromium for the whole run, the page driven through its
controls by id, and the shared example tables.

The site is build/web/site (ORVIK_SITE), the example tables come from
build/release/tests/web/orvik_example_tables (ORVIK_EXAMPLE_TABLES).
Chromium and its driver are Debian's (chromium, chromium-driver,
python3-selenium).
"""

import functools
import http.server
import json
import os
import subprocess
import threading
from pathlib import Path

from selenium import webdriver
from selenium.common.exceptions import TimeoutException, WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

ROOT = Path(__file__).resolve().parents[3]
SITE = Path(os.environ.get("ORVIK_SITE", ROOT / "build/web/site"))
EXAMPLE_TABLES = Path(os.environ.get("ORVIK_EXAMPLE_TABLES", ROOT / "build/release/tests/web/orvik_example_tables"))

# How long the page may take to become ready, a dialog to open, ...: a
# condition is polled, never slept for.
WAIT_SECONDS = 30
POLL_SECONDS = 0.02

# The pages' panels, in the window's order, and the Kalenderblatt.
PANELS = ["tab_Reisegeschwindigkeit", "tab_jebeemrechner", "Tab_kridan", "tab_reiseplaner"]
SHEET = "frm_kalenderblatt"


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the site; while its server is `down`, answers nothing (the
    connection closed: a network error)."""

    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".mjs": "text/javascript",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
    }

    def handle(self):
        if not getattr(self.server, "down", False):
            super().handle()

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


class _ExtraFilesHandler(_QuietHandler):
    """Serves the files of `extra` ({"/name.html": path}) beside the site's."""

    extra = {}

    def translate_path(self, path):
        name = path.split("?", 1)[0]
        return str(self.extra[name]) if name in self.extra else super().translate_path(path)


class SiteServer:
    """Python's http.server on build/web/site, on a free port of 127.0.0.1;
    `extra` ({"/name.html": path}) adds files of the tools beside the site's;
    `down` set, it answers nothing, as if the network were gone."""

    def __init__(self, directory=SITE, extra=None):
        if not (Path(directory) / "index.html").is_file():
            raise RuntimeError(f"no site to serve in {directory}: build it with scripts/web.sh --no-serve")
        handler_class = _QuietHandler
        if extra:
            handler_class = type("Handler", (_ExtraFilesHandler,), {"extra": dict(extra)})
        handler = functools.partial(handler_class, directory=str(directory))
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self._server.daemon_threads = True
        self.origin = f"http://127.0.0.1:{self._server.server_address[1]}"
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    @property
    def down(self):
        return getattr(self._server, "down", False)

    @down.setter
    def down(self, value):
        self._server.down = value

    def stop(self):
        if self._server is None:
            return
        self._server.shutdown()
        self._server.server_close()
        self._server = None


class _TrapHandler(http.server.BaseHTTPRequestHandler):
    """The proxy every request to another host goes to: it answers 502, so
    nothing reaches the network, and records each request a page of
    127.0.0.1 made (its Referer or Origin; the browser's own requests for its
    services carry neither, and an https request shows only its host here)."""

    def _trap(self):
        source = self.headers.get("Referer", "") + " " + self.headers.get("Origin", "")
        if "http://127.0.0.1:" in source:
            self.server.requests.append(f"{self.command} {self.path} from {source.strip()}")
        self.send_error(502)

    do_GET = do_POST = do_HEAD = do_PUT = do_OPTIONS = do_CONNECT = do_DELETE = _trap

    def log_message(self, format, *args):  # noqa: A002
        pass


class _Trap:
    def __init__(self):
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), _TrapHandler)
        self._server.daemon_threads = True
        self._server.requests = []
        self.address = f"127.0.0.1:{self._server.server_address[1]}"
        threading.Thread(target=self._server.serve_forever, daemon=True).start()

    @property
    def requests(self):
        return list(self._server.requests)

    def stop(self):
        self._server.shutdown()
        self._server.server_close()


def chromium_options(trap_address=None, lang="de-DE"):
    """Chromium's options; `lang` the browser's language (its own controls')."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in [
        "--headless=new",
        "--no-sandbox",  # as root
        "--disable-gpu",
        "--disable-dev-shm-usage",
        f"--lang={lang}",
        "--window-size=1024,768",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-default-apps",
        "--disable-sync",
        "--metrics-recording-only",
        "--disable-features=Translate,OptimizationHints,MediaRouter",
    ]:
        options.add_argument(argument)
    if trap_address:
        # Requests to 127.0.0.1 go straight to the site; any other goes to the trap.
        options.add_argument(f"--proxy-server=http://{trap_address}")
    options.add_experimental_option("prefs", {"intl.accept_languages": f"{lang},{lang.split('-')[0]}"})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    return options


def start_chromium(trap_address=None, lang="de-DE"):
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=chromium_options(trap_address, lang))


# Controls and texts, as the page's own JavaScript sees them.
_JS_SET = """
const [id, value] = arguments;
const el = document.getElementById(id);
if (!el) return `no control #${id}`;
el.focus();
if (el.tagName === 'SELECT') {
  const index = [...el.options].findIndex((o) => o.textContent === value);
  if (index < 0) return `#${id} has no item '${value}'`;
  el.selectedIndex = index;
} else {
  el.value = value;
  if (el.value !== value) return `#${id} does not take '${value}' (holds '${el.value}')`;
}
el.dispatchEvent(new Event('input', {bubbles: true}));
el.dispatchEvent(new Event('change', {bubbles: true}));
return '';
"""

_JS_TEXT = """
const el = document.getElementById(arguments[0]);
if (!el) return null;
if (el.tagName === 'SELECT') return el.selectedIndex < 0 ? '' : el.options[el.selectedIndex].textContent;
if (el.tagName === 'INPUT' || el.tagName === 'TEXTAREA') return el.value;
return el.textContent;
"""

_JS_CELLS = """
const table = document.getElementById(arguments[0]);
if (!table) return null;
// The data cells of the rows with a row header, row by row.
return [...table.rows].filter((row) => row.querySelector('th[scope="row"]'))
  .flatMap((row) => [...row.cells].filter((c) => c.tagName === 'TD').map((c) => c.textContent));
"""

_JS_DIALOG = """
const d = document.getElementById('fehlermeldung');
const text = document.getElementById('fehlermeldung_text');
const a = document.activeElement;
return {open: !!(d && d.open), modal: !!(d && d.open && d.matches(':modal')),
        text: text ? text.textContent : null,
        focusInside: !!(d && a && d.contains(a)), active: a ? a.id : null};
"""


# Notes the focus as the error dialog's "close" event goes out: a listener on
# the window in the capture phase runs before those of the page.
_JS_WATCH_CLOSE = """
window.__orvikClosed = null;
if (!window.__orvikWatchingClose) {
  window.__orvikWatchingClose = true;
  window.addEventListener('close', (event) => {
    if (event.target.id !== 'fehlermeldung') return;
    const a = document.activeElement;
    window.__orvikClosed = {focus: a && a !== document.body ? a.id : null};
  }, true);
}
"""


class Page:
    """The page in the shared Chromium, driven by the controls' ids."""

    def __init__(self, driver, origin):
        self.driver = driver
        self.origin = origin

    def wait(self, condition, message, seconds=WAIT_SECONDS):
        try:
            # A script run while the page reloads fails: the condition is asked again.
            return WebDriverWait(
                self.driver, seconds, poll_frequency=POLL_SECONDS, ignored_exceptions=[WebDriverException]
            ).until(lambda d: condition(), message)
        except TimeoutException as e:
            raise AssertionError(f"{message} (waited {seconds} s)") from e

    def wait_equal(self, read, expected, message):
        """Waits until read() gives `expected`; fails with the last it gave."""
        last = []

        def same():
            last[:] = [read()]
            return last[0] == expected

        try:
            self.wait(same, message)
        except AssertionError as e:
            raise AssertionError(f"{e}: {last[0] if last else None!r}, expected {expected!r}") from None

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait_ready(self):
        self.wait(lambda: self.js("return document.documentElement.dataset.orvik") == "bereit", "the page is not ready")

    def open(self, query="locale=de-DE", origin=None):
        """Loads the page with the URL parameters `query` and waits until it is ready."""
        self.driver.get(f"{origin or self.origin}/" + (f"?{query}" if query else ""))
        self.wait_ready()

    def reload(self):
        self.driver.refresh()
        self.wait_ready()

    def element(self, id_):
        found = self.driver.find_elements(By.ID, id_)
        if len(found) != 1:
            raise AssertionError(f"{len(found)} controls #{id_}")
        return found[0]

    def show(self, panel):
        """Brings the page `panel` to the front with a click on its tab."""
        tabs = self.driver.find_elements(By.CSS_SELECTOR, f'[role="tab"][aria-controls="{panel}"]')
        if len(tabs) != 1:
            raise AssertionError(f"{len(tabs)} tabs for #{panel}")
        tabs[0].click()
        self.wait(lambda: self.element(panel).is_displayed(), f"#{panel} is not shown after a click on its tab")

    def set(self, id_, value):
        """A text field's text, a date field's ISO date, a list's item as shown, as a user leaves it."""
        problem = self.js(_JS_SET, id_, value)
        if problem:
            raise AssertionError(problem)

    def click(self, id_):
        self.element(id_).click()

    def text(self, id_):
        text = self.js(_JS_TEXT, id_)
        if text is None:
            raise AssertionError(f"no control #{id_}")
        return text

    def cells(self, id_):
        cells = self.js(_JS_CELLS, id_)
        if cells is None:
            raise AssertionError(f"no table #{id_}")
        return cells

    def dialog(self):
        return self.js(_JS_DIALOG)

    def close_dialog(self, key=None):
        """OK in the error dialog, or `key` (Keys.ESCAPE) pressed in it; waits
        until the browser's "close" event has gone out, the last thing closing
        does. Returns the id of the control that had the focus as it went out,
        before the page's own listeners ran (None: no control)."""
        self.js(_JS_WATCH_CLOSE)
        if key is None:
            self.click("fehlermeldung_ok")
        else:
            ActionChains(self.driver).send_keys(key).perform()
        closed = self.wait(
            lambda: self.js("return window.__orvikClosed ?? null"),
            f"the error dialog does not close after {'OK' if key is None else 'the key'}",
        )
        return closed["focus"]

    def wait_focus(self, id_, message):
        """Waits until the control #id_ has the focus."""
        try:
            self.wait(lambda: self.active() == id_, message)
        except AssertionError as e:
            raise AssertionError(f"{e}: the focus is on #{self.active()}, not on #{id_}") from None

    def active(self):
        return self.js("return document.activeElement ? document.activeElement.id : null")

    def browser_log(self):
        """The console's entries since the last call."""
        return self.driver.get_log("browser")

    def performance_log(self):
        return [json.loads(entry["message"])["message"] for entry in self.driver.get_log("performance")]


class _Session:
    def __init__(self):
        self.trap = _Trap()
        self.server = SiteServer()
        self.driver = start_chromium(self.trap.address)
        self.driver.set_page_load_timeout(WAIT_SECONDS)
        # The browser's language for Intl: German, so that a page without
        # ?locale= differs from one with ?locale=en-US.
        self.driver.execute_cdp_cmd("Emulation.setLocaleOverride", {"locale": "de-DE"})
        self.page = Page(self.driver, self.server.origin)

    def close(self):
        try:
            self.driver.quit()
        finally:
            self.server.stop()
            self.trap.stop()


_session = None


def session():
    """The run's one Chromium, the site's server and the trap for requests
    to other hosts, started at the first call."""
    global _session
    if _session is None:
        _session = _Session()
    return _session


def close_session():
    global _session
    if _session is not None:
        _session.close()
        _session = None


@functools.cache
def example_rows():
    """The shared example tables, one dict a row."""
    run = subprocess.run([str(EXAMPLE_TABLES)], capture_output=True, text=True, check=True)
    return [json.loads(line) for line in run.stdout.splitlines()]


def locale_query(lang):
    return f"locale={lang}"
