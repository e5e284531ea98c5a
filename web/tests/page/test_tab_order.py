# SPDX-License-Identifier: MIT
"""Tab and Shift+Tab on each page: from the page's tab the focus walks its
controls in the window's tab order (the order the page's elements stand in),
hidden ones passed over, and back again."""

import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import support

# The panel, the tab, and the controls Tab reaches, in the window's order.
ORDERS = [
    (
        "tab_Reisegeschwindigkeit",
        "reiter_Reisegeschwindigkeit",
        ["inp_re_uel", "inp_re_rs", "inp_re_tage", "inp_re_stunden", "inp_re_minuten", "cmd_re_berechne",
         "cmd_re_berechne_tage", "mem_re_anzeige", "cmd_re_uelfaktor"],
    ),
    (
        "tab_jebeemrechner",
        "reiter_jebeemrechner",
        ["spe_jb_jahr", "Mem_jb_2", "mem_jb_22", "kal_jb_kalender", "inp_jb_undwiederzurueck", "inp_jb_Jbeem",
         "cmb_jb_tag", "cmb_jb_monat2", "cmb_jb_monat1", "cmd_jb_umrechnen2", "cmd_jb_umrechnen1"],
    ),
    (
        "Tab_kridan",
        "reiter_kridan",
        ["cmd_kr_umrechnen", "inp_kr_zieltag", "kal_kr_kalender", "mem_kr_monatslaengen",
         "mem_kr_monatslaengen_ungerade", "mem_kr_monatsnamen"],
    ),
]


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
        for panel, tab, order in ORDERS:
            with self.subTest(panel=panel):
                page.open()
                page.show(panel)
                page.element(tab).click()
                page.wait_focus(tab, "the page's tab takes the focus")
                for before, control in zip([tab] + order, order):
                    self.press(False, control, f"Tab from #{before}")
                for control, before in zip(reversed([tab] + order[:-1]), reversed(order)):
                    self.press(True, control, f"Shift+Tab from #{before}")


if __name__ == "__main__":
    unittest.main()
