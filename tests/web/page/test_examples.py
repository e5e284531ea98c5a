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


# One row in the page, in one script: its tab clicked, the texts of BEFORE
# put in, the controls set as a user leaves them (a choice clicked), the
# button focused and clicked as a mouse does, the error dialog read and
# closed with OK; what the controls show afterwards.
_JS_ROW = """
const [s, before, inputs] = arguments;
const $ = (id) => document.getElementById(id);
const problems = [];
const set = (id, value) => {
  const el = $(id);
  if (!el) return problems.push(`no control #${id}`);
  el.focus();
  if (value === 'an' && (el.type === 'radio' || el.type === 'checkbox')) return el.click();
  if (el.tagName === 'SELECT') {
    const index = [...el.options].findIndex((o) => o.textContent === value);
    if (index < 0) return problems.push(`#${id} has no item '${value}'`);
    el.selectedIndex = index;
  } else {
    el.value = value;
    if (el.value !== value) problems.push(`#${id} does not take '${value}' (holds '${el.value}')`);
  }
  el.dispatchEvent(new Event('input', {bubbles: true}));
  el.dispatchEvent(new Event('change', {bubbles: true}));
};
const tab = document.querySelector(`[role="tab"][aria-controls="${s.panel}"]`);
if (!tab) return {problems: [`no tab for #${s.panel}`]};
tab.click();
for (const [id, value] of Object.entries(before)) set(id, value);
for (const [id, value] of inputs) set(id, value);
const button = $(s.knopf);
if (!button) return {problems: [...problems, `no button #${s.knopf}`]};
button.focus();
button.click();
const dialog = $('fehlermeldung');
const error = dialog.open ? $('fehlermeldung_text').textContent : '';
if (dialog.open) $('fehlermeldung_ok').click();
if (dialog.open) problems.push('the error dialog stays open after OK');
const text = (id) => {
  const el = $(id);
  if (!el) return null;
  if (el.tagName === 'SELECT') return el.selectedIndex < 0 ? '' : el.options[el.selectedIndex].textContent;
  return el.value;
};
const texts = {};
for (const id of [...Object.keys(s.anzeige || {}), ...(s.behalten || [])]) texts[id] = text(id);
const cells = {};
for (const id of Object.keys(s.zellen || {})) {
  const table = $(id);
  // The data cells of the rows with a row header, row by row.
  cells[id] = table && [...table.rows].filter((r) => r.querySelector('th[scope="row"]'))
    .flatMap((r) => [...r.cells].filter((c) => c.tagName === 'TD').map((c) => c.textContent));
}
return {problems, error, texts, cells};
"""


def run_row(page, row):
    """Runs one row on the page as loaded; returns the differences as texts."""
    s = row["bedienung"]
    before = BEFORE[row["tabelle"]]
    # The inputs as pairs: their order counts (a choice before its row's fields),
    # and an object's keys reach the page sorted.
    shown = page.js(_JS_ROW, s, before, list(s["eingaben"].items()))
    problems = list(shown["problems"])
    if "error" not in shown:
        return problems
    if shown["error"] != s["fehler"]:
        problems.append(f"error dialog {shown['error']!r}, expected {s['fehler']!r}")
    expected = dict(s.get("anzeige", {}))
    expected.update({id_: before[id_] for id_ in s.get("behalten", [])})
    for id_, text in expected.items():
        if shown["texts"][id_] != text:
            problems.append(f"#{id_} {shown['texts'][id_]!r}, expected {text!r}")
    for id_, cells in s.get("zellen", {}).items():
        if shown["cells"][id_] != cells:
            problems.append(f"#{id_} cells {shown['cells'][id_]!r}, expected {cells!r}")
    return problems


class ExampleTables(unittest.TestCase):
    maxDiff = None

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
