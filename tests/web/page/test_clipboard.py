# SPDX-License-Identifier: MIT
""""Kopieren" on the planner and in the Kalenderblatt where the browser
refuses the clipboard: the error dialog says so in German, the browser's own
text after it, and OK gives the focus back to the button."""

import unittest

import support

# The browser's clipboard made to refuse: writeText rejects with a
# DOMException of `message` (null: the page has no clipboard, as outside a
# secure context).
_JS_REFUSE = """
const message = arguments[0];
if (message === null) {
  Object.defineProperty(navigator, 'clipboard', {value: undefined, configurable: true});
} else {
  navigator.clipboard.writeText = () => Promise.reject(new DOMException(message, 'NotAllowedError'));
}
"""


class ClipboardRefused(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = support.session().page

    def copy_on(self, place):
        """Opens `place` ("planner" or "sheet") with something to copy; the button's id."""
        page = self.page
        if place == "planner":
            page.open()
            page.show("tab_reiseplaner")
            page.click("cmd_rp_ankunft")
            return "cmd_rp_kopieren"
        page.open("locale=de-DE&kalenderblatt")
        page.wait(lambda: page.element(support.SHEET).is_displayed(), "the Kalenderblatt is not shown")
        return "cmd_kb_kopieren"

    def test_the_error_in_german_with_the_browsers_text(self):
        page = self.page
        for browser_text, message in [
            ("Write permission denied.", "Die Zwischenablage ist nicht verfügbar: Write permission denied."),
            ("Document is not focused", "Die Zwischenablage ist nicht verfügbar: Document is not focused."),
            (None, "Die Zwischenablage ist nicht verfügbar."),
        ]:
            for place in ["planner", "sheet"]:
                with self.subTest(place=place, browser_text=browser_text):
                    copy = self.copy_on(place)
                    page.js(_JS_REFUSE, browser_text)
                    page.click(copy)
                    page.wait(lambda: page.dialog()["open"], "no error dialog after the clipboard refused")
                    self.assertEqual(page.dialog()["text"], message)
                    page.close_dialog()
                    self.assertEqual(page.active(), copy)


if __name__ == "__main__":
    unittest.main()
