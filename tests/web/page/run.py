# SPDX-License-Identifier: MIT
"""Runs the page's tests (test_*.py here) in one headless Chromium against
the site in build/web/site, served on a free port of 127.0.0.1:

    /usr/bin/python3 tests/web/page/run.py [-k PATTERN] [-v]

Exit status 0 when every test passed.
"""

import argparse
import sys
import time
import unittest
from pathlib import Path

import support


class _TimedResult(unittest.TextTestResult):
    """Notes each test's seconds, so that a slow one shows."""

    def startTest(self, test):
        self._started = time.monotonic()
        super().startTest(test)

    def stopTest(self, test):
        super().stopTest(test)
        self.seconds = getattr(self, "seconds", [])
        self.seconds.append((time.monotonic() - self._started, test.id()))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-k", dest="patterns", action="append", help="only tests whose name holds PATTERN")
    parser.add_argument("-v", dest="verbosity", action="store_const", const=2, default=1)
    args = parser.parse_args()
    here = Path(__file__).resolve().parent
    loader = unittest.TestLoader()
    if args.patterns:
        loader.testNamePatterns = [f"*{p}*" for p in args.patterns]
    suite = loader.discover(str(here), pattern="test_*.py", top_level_dir=str(here))
    start = time.monotonic()
    try:
        result = unittest.TextTestRunner(verbosity=args.verbosity, resultclass=_TimedResult).run(suite)
    finally:
        support.close_session()
    for seconds, name in sorted(getattr(result, "seconds", []), reverse=True):
        print(f"{seconds:6.1f} s  {name}")
    print(f"Seite in Chromium: {time.monotonic() - start:.1f} s")
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
