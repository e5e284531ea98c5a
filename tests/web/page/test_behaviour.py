# SPDX-License-Identifier: MIT
"""The error dialog on each page, Enter, and the choice of the settings."""

import itertools
import unittest

from selenium.webdriver.common.keys import Keys

import support


# The planner's result for its initial inputs: the first row of its example table.
def initial_planner_cells():
    for row in support.example_rows():
        if row["tabelle"] == "plan" and row["lang"] == "de_DE.UTF-8" and not row["fehler"]:
            return row["bedienung"]["zellen"]["tbl_rp_ergebnis"]
    raise AssertionError("no planner example")


class ErrorDialog(unittest.TestCase):
    """One error per page: the modal dialog takes the focus, shows the message,
    and OK or Escape closes it and gives the focus back, at once: the control
    that gets it has it already as the browser's "close" event goes out."""

    @classmethod
    def setUpClass(cls):
        cls.page = support.session().page

    def test_one_error_per_page(self):
        # panel, controls set, button, message, the control that has the focus after OK
        cases = [
            ("tab_Reisegeschwindigkeit", {"inp_re_tage": "1491309"}, "cmd_re_berechne_tage", "Integerüberlauf.",
             "cmd_re_berechne_tage"),
            # No J'ebeem month names chosen, as the page opens.
            ("tab_jebeemrechner", {}, "cmd_jb_umrechnen2", "Bitte beide j'ebeemschen Monatsnamen auswählen.",
             "cmd_jb_umrechnen2"),
            # The date field emptied.
            ("Tab_kridan", {"kal_kr_kalender": ""}, "cmd_kr_umrechnen", "'' ist kein gültiges Datum.",
             "cmd_kr_umrechnen"),
            # The field the error names takes the focus.
            ("tab_reiseplaner", {"inp_rp_faktor": "abc"}, "cmd_rp_ankunft", "'abc' ist kein gültiger Gleitkommawert.",
             "inp_rp_faktor"),
        ]
        page = self.page
        for (panel, controls, button, message, focus), key in itertools.product(cases, [None, Keys.ESCAPE]):
            with self.subTest(panel=panel, close="OK" if key is None else "Escape"):
                page.open()
                page.show(panel)
                for id_, text in controls.items():
                    page.set(id_, text)
                page.click(button)
                page.wait(lambda: page.dialog()["open"], "the dialog opens")
                dialog = page.dialog()
                self.assertTrue(dialog["modal"], "the dialog is modal")
                self.assertTrue(dialog["focusInside"], f"the dialog takes the focus (it is on #{dialog['active']})")
                self.assertEqual(dialog["text"], message)
                self.assertEqual(page.close_dialog(key), focus, "the focus as the dialog has closed")
                self.assertFalse(page.dialog()["open"])
                page.wait_focus(focus, "the focus after the dialog")

    def test_a_lone_surrogate_is_refused_before_the_core(self):
        page = self.page
        page.open()
        page.show("tab_reiseplaner")
        page.js("document.getElementById('inp_rp_faktor').value = '30000\\uD800';")
        page.click("cmd_rp_ankunft")
        dialog = page.dialog()
        self.assertTrue(dialog["open"], "the dialog opens")
        self.assertEqual(
            dialog["text"], "Der Text des Feldes ist nicht zu lesen: kein gültiger Text (ein einzelnes UTF-16-Surrogat)."
        )
        page.close_dialog()
        self.assertEqual(page.active(), "inp_rp_faktor")
        page.set("inp_rp_faktor", "30000")
        page.click("cmd_rp_ankunft")
        self.assertEqual(page.cells("tbl_rp_ergebnis"), initial_planner_cells())


class KridanTables(unittest.TestCase):
    """The Kridan page's tables take no typing, and "umrechnen" converts with
    the page's calendar whatever a script writes into them."""

    @classmethod
    def setUpClass(cls):
        cls.page = support.session().page

    def test_read_only_and_not_read(self):
        page = self.page
        kridan = next(
            r
            for r in support.example_rows()
            if r["tabelle"] == "kridan" and r["lang"] == "de_DE.UTF-8" and r["seite"]["kalender"] == "2271-08-15"
        )
        page.open()
        page.show("Tab_kridan")
        page.set("kal_kr_kalender", "2271-08-15")
        # Month 8 of an even year; month 11, the name of 15.08.2271's month.
        for id_, line, text in [("mem_kr_monatslaengen", 7, "23a"), ("mem_kr_monatsnamen", 10, "Tsempir")]:
            with self.subTest(memo=id_):
                before = page.text(id_)
                memo = page.element(id_)
                self.assertEqual(memo.get_attribute("readonly"), "true")
                memo.send_keys("23a", Keys.BACKSPACE)
                self.assertEqual(page.text(id_), before)
                lines = before.split("\n")
                lines[line] = text
                page.set(id_, "\n".join(lines))
                page.click("cmd_kr_umrechnen")
                self.assertEqual(page.text("inp_kr_zieltag"), kridan["kridan"])
                self.assertFalse(page.dialog()["open"])
                page.set(id_, before)


class Enter(unittest.TestCase):
    """Return and keypad Enter compute where the window does: in every field
    and choice of the planner, and on a focused button; not in the travel
    page's fields, which have no button of their own for it."""

    @classmethod
    def setUpClass(cls):
        cls.page = support.session().page

    def test_planner_fields_compute(self):
        page = self.page
        page.open()
        page.show("tab_reiseplaner")
        expected = initial_planner_cells()
        clear = "for (const c of document.querySelectorAll('#tbl_rp_ergebnis td')) c.textContent = '';"
        for id_ in ["rdb_rp_abreise", "rdb_rp_erde", "dtp_rp_datum", "dtp_rp_zeit", "inp_rp_faktor", "inp_rp_strecke"]:
            for key, name in [(Keys.RETURN, "Return"), (Keys.ENTER, "keypad Enter")]:
                with self.subTest(control=id_, key=name):
                    page.js(clear)
                    self.assertEqual(page.cells("tbl_rp_ergebnis"), [""] * 6)
                    page.element(id_).send_keys(key)
                    page.wait_equal(lambda: page.cells("tbl_rp_ergebnis"), expected, "the planner's result")
                    self.assertFalse(page.dialog()["open"])
        # A choice keeps its state.
        self.assertTrue(page.element("rdb_rp_abreise").is_selected())
        self.assertTrue(page.element("rdb_rp_erde").is_selected())

    def test_a_focused_button_and_the_travel_fields(self):
        page = self.page
        kridan = next(r for r in support.example_rows() if r["tabelle"] == "kridan")
        page.open()
        page.show("Tab_kridan")
        page.set("kal_kr_kalender", kridan["bedienung"]["eingaben"]["kal_kr_kalender"])
        page.element("cmd_kr_umrechnen").send_keys(Keys.RETURN)
        page.wait_equal(lambda: page.text("inp_kr_zieltag"), kridan["kridan"], "the Kridan date")
        page.show("tab_Reisegeschwindigkeit")
        page.set("mem_re_anzeige", "vorher")
        for id_ in ["inp_re_uel", "inp_re_rs", "inp_re_tage", "inp_re_stunden", "inp_re_minuten"]:
            with self.subTest(control=id_):
                page.element(id_).send_keys(Keys.RETURN)
                self.assertEqual(page.text("mem_re_anzeige"), "vorher")


class Settings(unittest.TestCase):
    """?locale= chooses the settings and wins over the choice remembered from
    the visible list; without either the browser's language counts."""

    @classmethod
    def setUpClass(cls):
        cls.page = support.session().page
        # "berechne Reisedauer" on the page's initial fields, under German and C settings.
        args = ["reisedauer", "--faktor", "30000", "--strecke", "120"]
        de, c = (
            next(r for r in support.example_rows() if r["lang"] == lang and r["argumente"] == args)
            for lang in ("de_DE.UTF-8", "C")
        )
        cls.german = "\n".join(de["zeilen"])  # "32.377.585.464.000,00000"
        cls.dot = "\n".join(c["zeilen"])  # "32,377,585,464,000.00000", as under en-US

    def tearDown(self):
        self.page.js("localStorage.clear()")

    def expect_memo(self, expected, message):
        """A click on "berechne Reisedauer": the memo shows `expected`."""
        page = self.page
        page.show("tab_Reisegeschwindigkeit")
        page.click("cmd_re_berechne")
        page.wait_equal(lambda: page.text("mem_re_anzeige"), expected, message)

    def choose_in_list(self, pattern):
        """Picks the item of #einstellungen whose value matches `pattern`; the page reloads."""
        page = self.page
        picked = page.js(
            """const list = document.getElementById('einstellungen');
               const index = [...list.options].findIndex((o) => new RegExp(arguments[0]).test(o.value));
               if (index < 0) return false;
               document.documentElement.dataset.orvik = 'gewählt';
               list.selectedIndex = index;
               list.dispatchEvent(new Event('change', {bubbles: true}));
               return true;""",
            pattern,
        )
        self.assertTrue(picked, f"#einstellungen has no item {pattern}")
        page.wait_ready()

    def expect(self, cases):
        """Each (URL parameters, "de" or "dot" for the memo's numbers, what) on a new load."""
        for query, expected, what in cases:
            with self.subTest(what):
                self.page.open(query)
                self.expect_memo(self.german if expected == "de" else self.dot, "the memo")

    def test_parameter_list_and_browser_language(self):
        page = self.page
        page.open(None)
        page.js("localStorage.clear()")
        self.assertTrue(page.element("einstellungen").is_displayed())
        self.expect(
            [
                (None, "de", "the browser's language de-DE"),
                ("locale=en-US", "dot", "?locale=en-US"),
                ("locale=en_US.UTF-8", "dot", "?locale=en_US.UTF-8"),
                ("locale=C", "dot", "?locale=C"),
            ]
        )
        # The list remembers its choice and reloads without the parameter.
        page.open("locale=de-DE")
        self.choose_in_list("^en[-_]US")
        self.assertNotIn("locale=", page.driver.current_url)
        self.expect_memo(self.dot, "the remembered en-US")
        self.expect(
            [
                (None, "dot", "the remembered en-US on the next visit"),
                ("locale=de-DE", "de", "?locale=de-DE over the remembered en-US"),
                ("locale=de_DE.UTF-8", "de", "?locale=de_DE.UTF-8 over the remembered en-US"),
            ]
        )

    def test_a_locale_whose_dates_would_not_read_back(self):
        """ar-EG puts marks between a date's fields: as ?locale= it is passed
        over for the browser's language, as the browser's language for de-DE,
        each time with a note; dates and numbers are German."""
        page = self.page
        note = (
            "Diese Einstellungen lassen sich nicht verwenden: unbekanntes Gebietsschema 'ar-EG': "
            "seine Datumsangaben ließen sich nicht lesen. Es gelten die Einstellungen "
        )
        cases = [
            ("locale=ar-EG", "de-DE", note + "des Browsers (de-DE)."),
            (None, "ar-EG", note + "de-DE."),
        ]
        for query, language, expected in cases:
            with self.subTest(query=query, language=language):
                self.set_browser_language(language)
                try:
                    page.open(query)
                    self.assertEqual(page.text("einstellungen_hinweis"), expected)
                    self.expect_memo(self.german, "the memo")
                    page.show("tab_reiseplaner")
                    page.click("cmd_rp_ankunft")
                    self.assertEqual(page.cells("tbl_rp_ergebnis"), initial_planner_cells())
                finally:
                    self.set_browser_language("de-DE")
        page.open("locale=de-DE")
        self.assertFalse(page.js("return !!document.getElementById('einstellungen_hinweis')"), "no note for de-DE")

    def set_browser_language(self, language):
        # An override in effect is cleared before another is set.
        self.page.driver.execute_cdp_cmd("Emulation.setLocaleOverride", {})
        self.page.driver.execute_cdp_cmd("Emulation.setLocaleOverride", {"locale": language})


if __name__ == "__main__":
    unittest.main()
