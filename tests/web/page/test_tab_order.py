# SPDX-License-Identifier: MIT
"""Tab and Shift+Tab on each page and in the Kalenderblatt: from the page's
tab, or from the control that has the focus when the Kalenderblatt opens,
the focus walks the controls in the window's tab order (the order the
elements stand in), hidden and disabled ones and the radio buttons not
chosen passed over, and back again; each control is named as the window
names it."""

import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import support

# The panel, how it opens (the page's query, and its tab to click, or None
# for a panel that opens by the query), where the walk starts (the tab, or
# the control focused on opening), and the controls Tab reaches from there,
# in the window's order.
ORDERS = [
    (
        "tab_Reisegeschwindigkeit",
        ("locale=de-DE", "reiter_Reisegeschwindigkeit"),
        "reiter_Reisegeschwindigkeit",
        ["inp_re_uel", "inp_re_rs", "inp_re_tage", "inp_re_stunden", "inp_re_minuten", "cmd_re_berechne",
         "cmd_re_berechne_tage", "mem_re_anzeige", "cmd_re_uelfaktor"],
    ),
    (
        "tab_jebeemrechner",
        ("locale=de-DE", "reiter_jebeemrechner"),
        "reiter_jebeemrechner",
        ["spe_jb_jahr", "Mem_jb_2", "mem_jb_22", "kal_jb_kalender", "inp_jb_undwiederzurueck", "inp_jb_Jbeem",
         "cmb_jb_tag", "cmb_jb_monat2", "cmb_jb_monat1", "cmd_jb_umrechnen2", "cmd_jb_umrechnen1"],
    ),
    (
        "Tab_kridan",
        ("locale=de-DE", "reiter_kridan"),
        "reiter_kridan",
        ["cmd_kr_umrechnen", "inp_kr_zieltag", "kal_kr_kalender", "mem_kr_monatslaengen",
         "mem_kr_monatslaengen_ungerade", "mem_kr_monatsnamen"],
    ),
    (
        # The Earth row chosen: the other rows' fields are disabled; the date
        # and time each with the button of the browser's picker; "Kopieren"
        # disabled without a result.
        "tab_reiseplaner",
        ("locale=de-DE", "reiter_reiseplaner"),
        "reiter_reiseplaner",
        ["rdb_rp_abreise", "rdb_rp_erde", "dtp_rp_datum", "dtp_rp_datum_auswahl", "dtp_rp_zeit",
         "dtp_rp_zeit_auswahl", "inp_rp_faktor", "inp_rp_strecke", "cmd_rp_ankunft", "mem_rp_reisezeit",
         "tbl_rp_ergebnis", "cmd_rp_kalenderblatt"],
    ),
    (
        # Opened on the Earth sheet, its radio button focused; the panel's
        # own "Schließen" last.
        "frm_kalenderblatt",
        ("locale=de-DE&kalenderblatt", None),
        "rdb_kb_erde",
        ["cmb_kb_erde_monat", "inp_kb_erde_jahr", "cmd_kb_zurueck", "cmd_kb_heute", "cmd_kb_vor", "tbl_kb_blatt",
         "cmd_kb_kopieren", "cmd_kb_drucken", "cmd_kb_pdf", "cmd_kb_schliessen"],
    ),
]


# The name a screen reader is told for each of those controls, as the window
# tells it (tests/desktop/KeyboardTest.cpp).
_UPPER_HELP = 'Einfach ein Datum >= 01.10.1752 einstellen und auf "umrechnen" klicken.'
NAMES = {
    "inp_re_uel": "ÜL-Fakor",
    "inp_re_tage": "Reisedauer Tage",
    "mem_re_anzeige": "Reisegeschwindigkeit",
    "spe_jb_jahr": "J'ebeemsches Datum Jahr",
    "Mem_jb_2": _UPPER_HELP,
    "mem_jb_22": 'J\'ebeemsches Datum einstellen und "umrechnen" klicken. Rückwärtsgenauigkeit unbekannt.',
    "kal_jb_kalender": _UPPER_HELP,
    "inp_jb_undwiederzurueck": "entspricht dem",
    "inp_jb_Jbeem": "das entspricht dem j'ebeemschen Datum",
    "cmb_jb_tag": "J'ebeemsches Datum Tag",
    "cmb_jb_monat2": "J'ebeemsches Datum Monat 2",
    "cmb_jb_monat1": "J'ebeemsches Datum Monat 1",
    "cmd_jb_umrechnen2": "umrechnen",
    "inp_kr_zieltag": "Ergibt folgendes Datum",
    "kal_kr_kalender": "Zieldatum 0:00 Uhr",
    "mem_kr_monatslaengen": "Monatslängen gerade Jahre",
    "mem_kr_monatslaengen_ungerade": "Monatslängen ungerade Jahre",
    "mem_kr_monatsnamen": "Monatsnamen",
}


class TabOrder(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = support.session().page

    def press(self, shift, expected, message):
        keys = ActionChains(self.page.driver)
        if shift:
            keys.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
        else:
            keys.send_keys(Keys.TAB)
        keys.perform()
        self.page.wait_focus(expected, message)

    def test_tab_and_shift_tab_follow_the_window(self):
        page = self.page
        for panel, (query, tab), start, order in ORDERS:
            with self.subTest(panel=panel):
                page.open(query)
                if tab:
                    page.show(panel)
                    page.element(tab).click()
                page.wait_focus(start, "the walk's start takes the focus")
                for before, control in zip([start] + order, order):
                    self.press(False, control, f"Tab from #{before}")
                for control, before in zip(reversed([start] + order[:-1]), reversed(order)):
                    self.press(True, control, f"Shift+Tab from #{before}")

    def test_the_controls_tab_reaches_are_named_as_in_the_window(self):
        page = self.page
        page.open()
        for panel, (_, tab), _, order in ORDERS:
            if not tab:
                continue
            page.show(panel)
            for control in order:
                if control in NAMES:
                    with self.subTest(control=control):
                        self.assertEqual(page.element(control).accessible_name, NAMES[control])


if __name__ == "__main__":
    unittest.main()
