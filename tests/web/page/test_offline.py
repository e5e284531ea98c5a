# SPDX-License-Identifier: MIT
"""After one visit the page works with the network off: its service worker
has cached every file. The site is served by a server of its own, which the
test stops; the page reloads and the Kridan page computes."""

import unittest
import urllib.error
import urllib.request

import support


class Offline(unittest.TestCase):
    def test_reload_and_compute_with_the_server_gone(self):
        page = support.session().page
        row = next(r for r in support.example_rows() if r["tabelle"] == "kridan" and r["lang"] == "de_DE.UTF-8")
        server = support.SiteServer()
        try:
            page.open(origin=server.origin)
            page.js("navigator.serviceWorker.ready.then(() => { window.__swReady = true; });")
            page.wait(lambda: page.js("return window.__swReady === true"), "the service worker becomes active")
            if not page.js("return !!navigator.serviceWorker.controller"):
                page.reload()  # a worker that does not claim the open page controls it from the next load on
            page.wait(
                lambda: page.js("return !!navigator.serviceWorker.controller"), "the service worker controls the page"
            )
        finally:
            server.stop()
        with self.assertRaises(urllib.error.URLError, msg="the server is gone"):
            urllib.request.urlopen(server.origin + "/", timeout=5)
        page.reload()
        page.show("Tab_kridan")
        page.set("kal_kr_kalender", row["bedienung"]["eingaben"]["kal_kr_kalender"])
        page.click("cmd_kr_umrechnen")
        page.wait_equal(lambda: page.text("inp_kr_zieltag"), row["kridan"], "the Kridan date")
        self.assertFalse(page.dialog()["open"])


if __name__ == "__main__":
    unittest.main()
