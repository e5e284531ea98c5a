# SPDX-License-Identifier: MIT
"""Takes docs/screenshots/web.png: the planner at 360 px wide beside the same
page 1024 px wide, after "berechne Ankunft", in headless Chromium
(screenshot.html puts both frames side by side).

    /usr/bin/python3 tests/web/page/screenshot.py [OUTPUT.png]
"""

import sys
from pathlib import Path

import support

WIDTH, HEIGHT = 1456, 958  # the two frames, their captions and the margins


def main():
    output = Path(sys.argv[1] if len(sys.argv) > 1 else support.ROOT / "docs/screenshots/web.png")
    here = Path(__file__).resolve().parent
    server = support.SiteServer(extra={"/screenshot.html": here / "screenshot.html"})
    driver = support.start_chromium()
    try:
        driver.execute_cdp_cmd(
            "Emulation.setDeviceMetricsOverride",
            {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False},
        )
        # The browser's language German, as the settings of the page.
        driver.execute_cdp_cmd("Emulation.setLocaleOverride", {"locale": "de-DE"})
        page = support.Page(driver, server.origin)
        driver.get(f"{server.origin}/screenshot.html")
        for frame in ("telefon", "desktop"):
            driver.switch_to.frame(frame)
            page.wait_ready()
            page.show("tab_reiseplaner")
            page.click("cmd_rp_ankunft")
            page.js("document.activeElement.blur(); scrollTo(0, 0);")
            driver.switch_to.default_content()
        output.parent.mkdir(parents=True, exist_ok=True)
        output.write_bytes(driver.get_screenshot_as_png())
        print(output)
    finally:
        driver.quit()
        server.stop()


if __name__ == "__main__":
    main()
