# SPDX-License-Identifier: MIT
"""Every row of the shared example tables through the page's controls, under
the row's settings (?locale=): the controls set, the button clicked, what
each control shows afterwards and the error dialog's text, byte for byte."""

import itertools
import unittest

import support

# Texts put into controls before each row of a table, so that a control that
# keeps its text is told apart from one that is emptied or written.
BEFORE = {
    "reise": {"mem_re_anzeige": "vorher"},
    "jebeem": {"inp_re_tage": "12", "inp_jb_undwiederzurueck": "alt"},
    "erde": {"inp_jb_undwiederzurueck": "alt"},
    "kridan": {"inp_kr_zieltag": "alt"},
    "plan": {},
}


def run_row(page, row):
    """Runs one row on the page as loaded; returns the differences as texts."""
    s = row["seite"]
    page.show(s["panel"])
    before = BEFORE[row["tabelle"]]
    for id_, text in before.items():
        page.set(id_, text)
    for id_, value in s["eingaben"].items():
        if value == "an":
            page.click(id_)
        else:
            page.set(id_, value)
    page.click(s["knopf"])
    problems = []
    dialog = page.dialog()
    if s["fehler"]:
        if not dialog["open"]:
            problems.append(f"no error dialog, expected '{s['fehler']}'")
        else:
            if dialog["text"] != s["fehler"]:
                problems.append(f"#fehlermeldung_text '{dialog['text']}', expected '{s['fehler']}'")
            page.close_dialog()
    elif dialog["open"]:
        problems.append(f"error dialog '{dialog['text']}'")
        page.close_dialog()
    expected = dict(s.get("anzeige", {}))
    expected.update({id_: before[id_] for id_ in s.get("behalten", [])})
    for id_, text in expected.items():
        shown = page.text(id_)
        if shown != text:
            problems.append(f"#{id_} {shown!r}, expected {text!r}")
    for id_, cells in s.get("zellen", {}).items():
        shown = page.cells(id_)
        if shown != cells:
            problems.append(f"#{id_} cells {shown!r}, expected {cells!r}")
    return problems


class ExampleTables(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = support.session().page

    def run_table(self, table):
        rows = [row for row in support.example_rows() if row["tabelle"] == table]
        self.assertTrue(rows, f"no rows of {table}")
        # One page load per settings: the rows of a table run one after the other on it.
        for lang, group in itertools.groupby(sorted(rows, key=lambda r: r["lang"]), key=lambda r: r["lang"]):
            self.page.open(support.locale_query(lang))
            for row in group:
                with self.subTest(lang=lang, argumente=" ".join(row["argumente"])):
                    self.assertEqual(run_row(self.page, row), [])

    def test_travel_memo_lines_and_errors(self):
        self.run_table("reise")

    def test_jebeem_from_the_calendar_with_the_travel_days(self):
        self.run_table("jebeem")

    def test_jebeem_back_to_earth_with_the_year_field_clamped(self):
        self.run_table("erde")

    def test_kridan_from_the_calendar(self):
        self.run_table("kridan")

    def test_planner_travel_time_table_and_errors(self):
        self.run_table("plan")


if __name__ == "__main__":
    unittest.main()
