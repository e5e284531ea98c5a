# SPDX-License-Identifier: MIT
"""The layout on a phone 360 px wide and on a desktop: on every page and in
the Kalenderblatt each visible control lies inside the viewport's width, no
two controls overlap, no button's caption is cut, and nothing scrolls
sideways; the Kalenderblatt's days each on at most two lines on the phone, a
month within three of its screens, each on one line on the desktop."""

import unittest

import support

# The visible controls below `root` (outside the error dialog and, for the
# pages, outside the Kalenderblatt), with their boxes; the problems found.
_JS_LAYOUT = """
const [rootId, skipId] = arguments;
const root = rootId ? document.getElementById(rootId) : document.body;
const skip = skipId ? document.getElementById(skipId) : null;
const dialog = document.getElementById('fehlermeldung');
const width = document.documentElement.clientWidth;
const name = (el) => el.id ? '#' + el.id : el.tagName.toLowerCase() + (el.textContent ? ` '${el.textContent.trim().slice(0, 30)}'` : '');
const controls = [...root.querySelectorAll('input, select, button, textarea, label, table, [role="tab"]')].filter((el) => {
  if ((skip && skip.contains(el)) || (dialog && dialog.contains(el))) return false;
  const r = el.getBoundingClientRect();
  const style = getComputedStyle(el);
  // Text for screen readers only: a clipped box of 1 px.
  if ((r.width <= 1 && r.height <= 1) || style.clipPath === 'inset(50%)') return false;
  return r.width > 0 && r.height > 0 && style.visibility === 'visible';
});
const problems = [];
const boxes = controls.map((el) => el.getBoundingClientRect());
controls.forEach((el, i) => {
  const r = boxes[i];
  if (r.left < -0.01 || r.right > width + 0.01) problems.push(`${name(el)} [${r.left.toFixed(1)}, ${r.right.toFixed(1)}] outside 0..${width}`);
  if (el.tagName === 'BUTTON' && el.scrollWidth > el.clientWidth + 1) problems.push(`${name(el)} caption cut (${el.scrollWidth} > ${el.clientWidth})`);
});
for (let i = 0; i < controls.length; ++i) {
  for (let j = i + 1; j < controls.length; ++j) {
    const a = controls[i], b = controls[j];
    if (a.contains(b) || b.contains(a)) continue;  // a label around its box
    const w = Math.min(boxes[i].right, boxes[j].right) - Math.max(boxes[i].left, boxes[j].left);
    const h = Math.min(boxes[i].bottom, boxes[j].bottom) - Math.max(boxes[i].top, boxes[j].top);
    if (w > 0.5 && h > 0.5) problems.push(`${name(a)} and ${name(b)} overlap by ${w.toFixed(1)} x ${h.toFixed(1)}`);
  }
}
if (document.documentElement.scrollWidth > width) problems.push(`the page scrolls sideways: ${document.documentElement.scrollWidth} > ${width}`);
return {count: controls.length, problems};
"""

# Each row of the Kalenderblatt (the header row too) in text lines: the
# height of its box without the padding and borders of the row and of its
# cells, over the line height of its largest text; the panel's sizes.
_JS_SHEET_ROWS = """
const panel = document.getElementById('frm_kalenderblatt');
const table = document.getElementById('tbl_kb_blatt');
const px = (style, ...names) => names.reduce((sum, n) => sum + parseFloat(style[n]), 0);
const frame = (style) => px(style, 'paddingTop', 'paddingBottom', 'borderTopWidth', 'borderBottomWidth');
const rows = [...table.rows].map((row) => {
  const cells = [...row.cells].map((cell) => getComputedStyle(cell));
  const text = row.getBoundingClientRect().height - frame(getComputedStyle(row)) - Math.max(...cells.map(frame));
  return {text: row.textContent, lines: text / Math.max(...cells.map((c) => parseFloat(c.lineHeight)))};
});
return {rows, height: panel.scrollHeight, sideways: [document.documentElement, panel].filter((el) => el.scrollWidth > el.clientWidth).map((el) => `${el.id || el.tagName} ${el.scrollWidth} > ${el.clientWidth}`)};
"""

# The browser's clock stands at Thursday 23.11.2271, 12:00 local time, the
# 12th day of the J'ebeem sheet with the widest dates: "Heute" marks it.
_JS_CLOCK = """
const Real = Date;
const fixed = new Real(2271, 10, 23, 12, 0).getTime();
globalThis.Date = class extends Real {
  constructor(...args) { super(...(args.length ? args : [fixed])); }
  static now() { return fixed; }
};
"""

# The sheets measured: the controls clicked and the fields set, in this
# order, and the title then shown.
_SHEETS = [
    ("Erde, 31 Tage", ["rdb_kb_erde"], {"cmb_kb_erde_monat": "August", "inp_kb_erde_jahr": "2271"}, "August 2271"),
    # The widest J'ebeem dates.
    (
        "J'ebeem",
        ["rdb_kb_jebeem"],
        {"cmb_kb_jb_monat1": "Menkha", "cmb_kb_jb_monat2": "menkha", "inp_kb_jb_jahr": "524"},
        "Menkha'menkha 524",
    ),
    # The Earth dates with their times.
    ("Kridan", ["rdb_kb_kridan"], {"cmb_kb_kr_monat": "Sampan-Dor", "inp_kb_kr_jahr": "11562"}, "Sampan-Dor 11562"),
    # Today's row, marked, the longest of them.
    ("Heute", ["rdb_kb_jebeem", "cmd_kb_heute"], {}, "Menkha'menkha 524"),
]


class Layout(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.page = support.session().page

    def tearDown(self):
        self.page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def emulate(self, width, height, mobile):
        self.page.driver.execute_cdp_cmd(
            "Emulation.setDeviceMetricsOverride",
            {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile},
        )

    def check(self, root, skip):
        layout = self.page.js(_JS_LAYOUT, root, skip)
        self.assertGreater(layout["count"], 3, "controls found")
        self.assertEqual(layout["problems"], [])

    def test_phone_and_desktop(self):
        page = self.page
        for width, height, mobile in [(360, 740, True), (1024, 768, False)]:
            self.emulate(width, height, mobile)
            page.open()
            self.assertEqual(page.js("return document.documentElement.clientWidth"), width)
            for panel in support.PANELS:
                with self.subTest(width=width, panel=panel):
                    page.show(panel)
                    self.check(None, support.SHEET)
            with self.subTest(width=width, panel=support.SHEET):
                page.open("locale=de-DE&kalenderblatt")
                self.assertTrue(page.element(support.SHEET).is_displayed(), "?kalenderblatt opens the sheet")
                self.check(support.SHEET, None)

    def test_sheet_rows_on_phone_and_desktop(self):
        page = self.page
        clock = page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": _JS_CLOCK})
        self.addCleanup(page.driver.execute_cdp_cmd, "Page.removeScriptToEvaluateOnNewDocument", clock)
        # The phone: each row on two lines at most, a month within three
        # screens, nothing sideways; the desktop: each row on one line.
        for width, height, lines in [(360, 800, 2), (1024, 768, 1)]:
            self.emulate(width, height, width == 360)
            page.open("locale=de-DE&kalenderblatt")
            for name, clicks, fields, title in _SHEETS:
                with self.subTest(width=width, sheet=name):
                    for control in clicks:
                        page.click(control)
                    for field, value in fields.items():
                        page.set(field, value)
                    page.wait_equal(lambda: page.text("Label_kb_titel"), title, "the sheet is not shown")
                    if name == "Heute":
                        page.wait_equal(
                            lambda: page.js("return document.querySelector('#tbl_kb_blatt tr.heute')?.cells[0].textContent"),
                            "23.11.2271",
                            "today's row",
                        )
                    sheet = page.js(_JS_SHEET_ROWS)
                    self.assertGreaterEqual(len(sheet["rows"]), 16, "the header row and the days")
                    # A line more would be one more line height; less than a tenth of it is rounding.
                    taller = [
                        (i, row["text"], round(row["lines"], 2))
                        for i, row in enumerate(sheet["rows"])
                        if row["lines"] > lines + 0.1
                    ]
                    self.assertEqual(taller, [], f"rows on more than {lines} line(s)")
                    if width == 360:
                        self.assertEqual(sheet["sideways"], [], "scrolls sideways")
                        self.assertLessEqual(sheet["height"], 3 * height)

    def test_sheet_is_a_table_for_screen_readers_on_a_phone(self):
        page = self.page
        self.emulate(360, 800, True)
        page.open("locale=de-DE&kalenderblatt")
        page.click("rdb_kb_erde")
        page.set("cmb_kb_erde_monat", "August")
        page.set("inp_kb_erde_jahr", "2271")
        page.wait_equal(lambda: page.text("Label_kb_titel"), "August 2271", "the sheet is not shown")
        nodes = {n["nodeId"]: n for n in page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]}

        def role(node):
            return node.get("role", {}).get("value")

        def name(node):
            return node.get("name", {}).get("value")

        def below(node, wanted):
            """The nodes of role `wanted` below `node`, in order, not below one another."""
            found = []
            for child in (nodes[i] for i in node.get("childIds", []) if i in nodes):
                found += [child] if role(child) == wanted else below(child, wanted)
            return found

        tables = [n for n in nodes.values() if role(n) == "table"]
        self.assertEqual([name(t) for t in tables], ["August 2271"])
        rows = below(tables[0], "row")
        self.assertEqual(len(rows), 1 + 31, "the header row and a row a day")
        self.assertEqual([name(h) for h in below(rows[0], "columnheader")], ["Erde", "Wochentag", "J'ebeem", "Kridan"])
        self.assertEqual(
            [name(c) for c in below(rows[1], "cell")],
            # A name's blanks collapsed.
            ["01.08.2271", "Dienstag", "3. Deihu'kahleh 524 nach der stummen Zeit", "29. Kartim-Nur 11562 12 Uhr 30 Min."],
        )
        self.assertEqual({len(below(row, "cell")) for row in rows[1:]}, {4})


if __name__ == "__main__":
    unittest.main()
