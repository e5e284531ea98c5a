# SPDX-License-Identifier: MIT
"""Bad input everywhere: every button of every page and of the Kalenderblatt
clicked with bad texts in every field, every error shown in the dialog,
nothing on the console; and no request leaves the page's origin."""

import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import support

# Texts no field reads as a value; a date or time field is emptied (lists
# keep their item: a user cannot choose none).
BAD_TEXTS = ["abc", "", "1e999", "-", "'\"<>&;%s", "\u0000\u001b\u202e", "\u0663\u0664", "9" * 40, " 1 , 5 "]

_JS_FILL = """
const [rootId, text] = arguments;
const root = document.getElementById(rootId);
for (const el of root.querySelectorAll('input, textarea')) {
  if (el.type === 'radio' || el.type === 'checkbox' || el.readOnly || el.disabled) continue;
  if (el.type === 'date' || el.type === 'time') el.value = '';
  else el.value = text;
  el.dispatchEvent(new Event('input', {bubbles: true}));
  el.dispatchEvent(new Event('change', {bubbles: true}));
}
"""

# The buttons below `root` in their order (tabs apart).
_JS_BUTTONS = """
const root = document.getElementById(arguments[0]);
return [...root.querySelectorAll('button')].filter((b) => b.getAttribute('role') !== 'tab');
"""


class BadInputAndRequests(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = support.session()
        cls.page = cls.session.page

    def press_every_button(self, root, reopen=None):
        """Clicks each visible, enabled button below `root`, with every field
        filled with a bad text; `reopen` shows `root` again when a button
        closed it. Returns the error messages shown."""
        page = self.page
        messages = []
        count = len(page.js(_JS_BUTTONS, root))
        for index in range(count):
            for text in BAD_TEXTS[index % 3 :: 3]:
                if reopen and not page.element(root).is_displayed():
                    reopen()
                page.js(_JS_FILL, root, text)
                if page.dialog()["open"]:  # a field that computes as it changes
                    messages.append(page.dialog()["text"])
                    page.close_dialog()
                button = page.js(_JS_BUTTONS, root)[index]
                if not button.is_displayed() or not button.is_enabled():
                    continue
                button.click()
                dialog = page.dialog()
                if dialog["open"]:
                    self.assertTrue(dialog["text"], "the error dialog shows a message")
                    messages.append(dialog["text"])
                    page.close_dialog()
                if root != support.SHEET and page.element(support.SHEET).is_displayed():
                    # A page's button opened the Kalenderblatt over the page: Escape in it closes it.
                    page.js("document.querySelector('#frm_kalenderblatt button').focus()")
                    ActionChains(page.driver).send_keys(Keys.ESCAPE).perform()
                    page.wait(lambda: not page.element(support.SHEET).is_displayed(), "Escape closes the Kalenderblatt")
        return messages

    def test_no_console_error_and_no_request_elsewhere(self):
        page = self.page
        page.driver.execute_cdp_cmd(
            "Browser.grantPermissions",
            {"origin": page.origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]},
        )
        page.performance_log()
        page.open()
        page.browser_log()
        # Printing is counted, not done.
        page.js("window.__printed = 0; window.print = () => { window.__printed += 1; };")
        messages = []
        for panel in support.PANELS:
            page.show(panel)
            messages += self.press_every_button(panel)

        def open_sheet():
            page.show("tab_reiseplaner")
            page.click("cmd_rp_kalenderblatt")
            page.wait(lambda: page.element(support.SHEET).is_displayed(), "Kalenderblatt… opens the sheet")

        open_sheet()
        messages += self.press_every_button(support.SHEET, open_sheet)
        self.assertGreater(len(messages), 4, "bad input gives errors")
        # A sheet shown: Drucken… and Als PDF speichern… each open the browser's print dialog.
        page.open()
        page.js("window.__printed = 0; window.print = () => { window.__printed += 1; };")
        open_sheet()
        for button in ("cmd_kb_drucken", "cmd_kb_pdf"):
            page.click(button)
        self.assertEqual(page.js("return window.__printed"), 2, "Drucken… and Als PDF speichern… print")
        # Nothing uncaught, no error on the console.
        self.assertEqual([e["message"] for e in page.browser_log() if e["level"] in ("SEVERE", "WARNING")], [])
        # Every request of the page to its own origin (the page's data: and blob: URLs stay in it).
        urls = [
            m["params"]["request"]["url"]
            for m in page.performance_log()
            if m["method"] == "Network.requestWillBeSent"
        ]
        self.assertTrue(any(u.startswith(page.origin) for u in urls), "requests were logged")
        self.assertEqual(
            [u for u in urls if not u.startswith(page.origin + "/") and not u.startswith(("data:", "blob:"))], []
        )
        # What the service worker keeps it fetched from the origin.
        kept = page.driver.execute_async_script(
            """const done = arguments[arguments.length - 1];
               caches.keys().then((names) => Promise.all(names.map((n) => caches.open(n).then((c) => c.keys()))))
                 .then((lists) => done(lists.flat().map((r) => r.url)), (e) => done([String(e)]));"""
        )
        self.assertTrue(kept, "the service worker keeps the site's files")
        self.assertEqual([u for u in kept if not u.startswith(page.origin + "/")], [])
        # No request of a page or of its service worker went to another host (the trap).
        self.assertEqual(self.session.trap.requests, [])


if __name__ == "__main__":
    unittest.main()
