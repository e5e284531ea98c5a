# SPDX-License-Identifier: MIT
"""The layout on a phone 360 px wide and on a desktop: on every page and in
the Kalenderblatt each visible control lies inside the viewport's width, no
two controls overlap, no button's caption is cut, and nothing scrolls
sideways."""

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


class Layout(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.page = support.session().page

    def tearDown(self):
        self.page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def check(self, root, skip):
        layout = self.page.js(_JS_LAYOUT, root, skip)
        self.assertGreater(layout["count"], 3, "controls found")
        self.assertEqual(layout["problems"], [])

    def test_phone_and_desktop(self):
        page = self.page
        for width, height, mobile in [(360, 740, True), (1024, 768, False)]:
            page.driver.execute_cdp_cmd(
                "Emulation.setDeviceMetricsOverride",
                {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile},
            )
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


if __name__ == "__main__":
    unittest.main()
