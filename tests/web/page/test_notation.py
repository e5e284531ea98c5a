# SPDX-License-Identifier: MIT
"""Dates and times in the settings' notation in a browser of another
language: German settings (?locale=de-DE) in an English Chromium, whose own
date and time controls show "08/15/2271" and "12:00 AM". The planner's Earth
date and time are text fields read by the core, each with a button that
opens the browser's picker; the month calendars of the J'ebeem and Kridan
pages show their day in the settings' notation beside them."""

import unittest

from selenium.webdriver.common.keys import Keys

import support

# The hidden picker as the user leaves it after choosing `value`.
_JS_PICK = """
const [id, value] = arguments;
const picker = document.getElementById(id);
picker.value = value;
picker.dispatchEvent(new Event('input', {bubbles: true}));
picker.dispatchEvent(new Event('change', {bubbles: true}));
"""

# How the page names a control for screen readers: its <label for> elements
# and its aria-label.
_JS_NAMES = """
const el = document.getElementById(arguments[0]);
return {labels: [...el.labels].map((l) => l.textContent), ariaLabel: el.getAttribute('aria-label')};
"""


class EnglishBrowserGermanSettings(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.server = support.SiteServer()
        cls.driver = support.start_chromium(lang="en-US")
        cls.driver.execute_cdp_cmd("Emulation.setLocaleOverride", {"locale": "en-US"})
        cls.page = support.Page(cls.driver, cls.server.origin)

    @classmethod
    def tearDownClass(cls):
        try:
            cls.driver.quit()
        finally:
            cls.server.stop()

    def setUp(self):
        self.page.open("locale=de-DE")
        self.assertEqual(self.page.js("return navigator.language"), "en-US", "an English browser")

    def type_into(self, id_, text):
        field = self.page.element(id_)
        field.clear()
        field.send_keys(text)

    def planner(self):
        self.page.show("tab_reiseplaner")

    def departure(self):
        """Computes; the Earth departure in the result table."""
        self.page.click("cmd_rp_ankunft")
        return self.page.cells("tbl_rp_ergebnis")[0]

    def test_planner_fields_show_read_and_name_the_settings_notation(self):
        page = self.page
        self.planner()
        self.assertEqual([page.text("dtp_rp_datum"), page.text("dtp_rp_zeit")], ["15.08.2271", "00:00"])
        self.assertEqual(self.departure(), "15.08.2271 00:00")
        # What is typed is what is computed, and nothing else.
        for date, time, departure in [("16.08.2271", "11:03", "16.08.2271 11:03"), ("1.9.2271", "7:05", "01.09.2271 07:05")]:
            with self.subTest(date=date, time=time):
                self.type_into("dtp_rp_datum", date)
                self.type_into("dtp_rp_zeit", time)
                self.assertEqual(self.departure(), departure)
                self.assertFalse(page.dialog()["open"])
        # Left, a day typed as ISO's shows in the settings' notation.
        self.type_into("dtp_rp_datum", "2271-08-17")
        page.element("dtp_rp_zeit").click()
        self.assertEqual(page.text("dtp_rp_datum"), "17.08.2271")
        # Each field named once, the buttons beside them by their German names.
        for id_, labels, aria_label in [
            ("dtp_rp_datum", [], "Abreise Erde Datum"),
            ("dtp_rp_zeit", ["Uhr"], "Abreise Erde Uhrzeit"),
            ("dtp_rp_datum_auswahl", [], "Datum wählen"),
            ("dtp_rp_zeit_auswahl", [], "Uhrzeit wählen"),
        ]:
            with self.subTest(names=id_):
                self.assertEqual(page.js(_JS_NAMES, id_), {"labels": labels, "ariaLabel": aria_label})
        # "Ankunft" renames the fields, not the buttons.
        page.click("rdb_rp_ankunft")
        self.assertEqual(page.js(_JS_NAMES, "dtp_rp_datum")["ariaLabel"], "Ankunft Erde Datum")

    def test_pickers_open_at_the_fields_and_write_the_settings_notation(self):
        page = self.page
        self.planner()
        self.type_into("dtp_rp_datum", "16.08.2271")
        self.type_into("dtp_rp_zeit", "11:03")
        for field, picker, opened, chosen, shown in [
            ("dtp_rp_datum", "dtp_rp_datum_browser", "2271-08-16", "2272-04-30", "30.04.2272"),
            ("dtp_rp_zeit", "dtp_rp_zeit_browser", "11:03", "07:10", "07:10"),
        ]:
            with self.subTest(field=field):
                page.click(f"{field}_auswahl")
                self.assertFalse(page.dialog()["open"], "the picker opens without an error")
                self.assertEqual(page.text(picker), opened)
                page.element(f"{field}_auswahl").send_keys(Keys.ESCAPE)
                page.js(_JS_PICK, picker, chosen)
                self.assertEqual(page.text(field), shown)
                self.assertEqual(page.active(), field)
        self.assertEqual(self.departure(), "30.04.2272 07:10")
        # The buttons follow their row: with another row chosen they are off.
        page.click("rdb_rp_kridan")
        for id_ in ["dtp_rp_datum_auswahl", "dtp_rp_zeit_auswahl"]:
            self.assertFalse(page.element(id_).is_enabled(), id_)

    def test_a_wrong_date_or_time_is_the_error_of_its_field(self):
        page = self.page
        self.planner()
        for field, text, message in [
            ("dtp_rp_datum", "31.02.2271", "'31.02.2271' ist kein gültiges Datum."),
            # The browser's notation is none of the settings'.
            ("dtp_rp_datum", "08/15/2271", "'08/15/2271' ist kein gültiges Datum."),
            ("dtp_rp_zeit", "12:00 AM", "'12:00 AM' ist kein gültiger Zeitpunkt."),
            ("dtp_rp_zeit", "24:00", "'24:00' ist kein gültiger Zeitpunkt."),
        ]:
            with self.subTest(field=field, text=text):
                page.open("locale=de-DE")
                self.planner()
                self.type_into(field, text)
                page.click("cmd_rp_ankunft")
                dialog = page.dialog()
                self.assertTrue(dialog["open"], "the error dialog opens")
                self.assertEqual(dialog["text"], message)
                page.close_dialog()
                self.assertEqual(page.active(), field)
                self.assertEqual(page.text(field), text, "the field keeps what was typed")
                self.assertEqual(page.cells("tbl_rp_ergebnis"), [""] * 6)

    def test_month_calendars_show_their_day_in_the_settings_notation(self):
        page = self.page
        for query, panel, calendar, initial, day, shown in [
            ("locale=de-DE", "tab_jebeemrechner", "kal_jb_kalender", "30.04.2272", "2271-08-15", "15.08.2271"),
            ("locale=de-DE", "Tab_kridan", "kal_kr_kalender", "15.08.2271", "0001-01-01", "01.01.0001"),
            ("locale=en-US", "Tab_kridan", "kal_kr_kalender", "8/15/2271", "9999-12-31", "12/31/9999"),
        ]:
            with self.subTest(query=query, calendar=calendar):
                page.open(query)
                page.show(panel)
                beside = f"{calendar}_anzeige"
                self.assertEqual(page.text(beside), initial)
                page.set(calendar, day)
                self.assertEqual(page.text(beside), shown)
                self.assertTrue(page.element(beside).is_displayed())
                self.assertEqual(page.element(calendar).get_attribute("type"), "date", "the control holds only a day")


if __name__ == "__main__":
    unittest.main()
