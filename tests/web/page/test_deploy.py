# SPDX-License-Identifier: MIT
"""A deployment that is not yet complete pins nothing: the service worker
checks every file against the SHA-256 that precache.js names, so a new
precache.js beside a file of the old build fails the new worker's install,
and the old build goes on whole, without network too; once every file is
there, the new build takes over. Each folder of an origin keeps its caches:
a new build in one leaves the other's alone."""

import base64
import hashlib
import re
import shutil
import tempfile
import unittest
from pathlib import Path

import support

# The scope's caches of this page and whether its registration is settled
# (an activated worker, none installing or waiting).
_JS_STATE = """
const done = arguments[arguments.length - 1];
(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  return {caches: (await caches.keys()).sort(),
          settled: !!registration && !registration.installing && !registration.waiting &&
                   !!registration.active && registration.active.state === "activated",
          controlled: !!navigator.serviceWorker.controller};
})().then(done, (error) => done({error: String(error)}));
"""

# Asks the browser to look for a new build of the worker and precache.js.
_JS_UPDATE = """
const done = arguments[arguments.length - 1];
navigator.serviceWorker.getRegistration().then((r) => r.update()).then(() => done(''), (e) => done(String(e)));
"""


def integrity(data):
    return "sha256-" + base64.b64encode(hashlib.sha256(data).digest()).decode()


class Deploy(unittest.TestCase):
    def setUp(self):
        self.page = support.session().page
        self.root = Path(tempfile.mkdtemp(prefix="orvik-site-"))
        # The build at the root (for the server) and in two folders, a/ and b/.
        shutil.copytree(support.SITE, self.root, dirs_exist_ok=True)
        for folder in ("a", "b"):
            shutil.copytree(support.SITE, self.root / folder)
        self.server = support.SiteServer(self.root)
        self.kridan = next(
            r for r in support.example_rows() if r["tabelle"] == "kridan" and r["lang"] == "de_DE.UTF-8"
        )

    def tearDown(self):
        self.server.stop()
        shutil.rmtree(self.root)

    def state(self):
        return self.page.driver.execute_async_script(_JS_STATE)

    def open_controlled(self, folder):
        page = self.page
        page.open(origin=f"{self.server.origin}/{folder}")
        page.wait(lambda: self.state().get("settled"), f"/{folder}/'s worker is installed and activated")
        if not self.state()["controlled"]:
            # A load that raced the activation stays without a worker: the
            # next load, after it, has one.
            page.reload()
        page.wait(lambda: self.state()["controlled"], f"/{folder}/'s worker controls the page")

    def cache(self, folder, version):
        return f"orvik-messer {self.server.origin}/{folder}/ {version}"

    def wait_caches(self, expected, what):
        """Updates the worker, then waits until the registration has settled with `expected` caches."""
        self.assertEqual(self.page.driver.execute_async_script(_JS_UPDATE), "")
        self.page.wait(lambda: self.state() == {"caches": sorted(expected), "settled": True, "controlled": True}, what)

    def build_marker(self):
        return self.page.js("return document.querySelector('meta[name=orvik-build]')?.content ?? null")

    def assert_computes(self):
        page = self.page
        page.show("Tab_kridan")
        page.set("kal_kr_kalender", self.kridan["bedienung"]["eingaben"]["kal_kr_kalender"])
        page.click("cmd_kr_umrechnen")
        self.assertEqual(page.text("inp_kr_zieltag"), self.kridan["kridan"])

    def test_an_incomplete_deployment_keeps_the_old_build_and_a_complete_one_takes_over(self):
        page = self.page
        a = self.root / "a"
        precache_a = (a / "precache.js").read_text()
        version_a = re.search(r'version: "([0-9a-f]+)"', precache_a).group(1)
        self.open_controlled("b")
        self.open_controlled("a")
        self.assertEqual(self.state()["caches"], sorted([self.cache("a", version_a), self.cache("b", version_a)]))

        # Build B: another index.html (with a mark) and style.css, and its precache.js.
        index_b = (a / "index.html").read_bytes().replace(b"<head>", b'<head>\n<meta name="orvik-build" content="B">', 1)
        style_b = (a / "style.css").read_bytes() + b"\n/* B */\n"
        version_b = "b" * 16
        precache_b = precache_a.replace(version_a, version_b)
        for name, data in (("index.html", index_b), ("style.css", style_b)):
            old = integrity((a / name).read_bytes())
            self.assertIn(old, precache_b)
            precache_b = precache_b.replace(old, integrity(data))

        # B's precache.js and index.html, but A's style.css still: the install fails.
        (a / "precache.js").write_text(precache_b)
        (a / "index.html").write_bytes(index_b)
        self.wait_caches(
            [self.cache("a", version_a), self.cache("b", version_a)], "B's install fails, A's cache stays"
        )
        page.reload()
        self.assertIsNone(self.build_marker(), "the page is A's, though the server has B's index.html")
        self.assert_computes()
        self.server.down = True
        page.reload()
        self.assertIsNone(self.build_marker(), "without network, A's")
        self.assert_computes()
        self.server.down = False

        # The whole of B: it takes over, and drops A's cache of a/ only.
        (a / "style.css").write_bytes(style_b)
        self.wait_caches([self.cache("a", version_b), self.cache("b", version_a)], "B takes over a/")
        page.reload()
        self.assertEqual(self.build_marker(), "B")
        self.assert_computes()


if __name__ == "__main__":
    unittest.main()
