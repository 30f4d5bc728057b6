#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's speed in headless Chromium, from a server on 127.0.0.1: the
page ready (books listed) from the start of its navigation, unthrottled and
with the CPU throttled 4x; a Do answered; a Do with its book's first text
fetched and unpacked. Each the median of RUNS fresh loads (no cache, no
service worker), in milliseconds.

    page_timings.py PAGE_FOLDER [RUNS]"""

import statistics
import sys

sys.path.insert(0, __import__("os").path.dirname(__file__))
from page_test import Page  # noqa: E402


def measure(page, throttle):
    driver = page.driver
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": throttle})
    driver.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": page.url.rstrip("/"), "storageTypes": "all"})
    page.load()
    ready = driver.execute_script("return performance.getEntriesByName('kavmelo-ready')[0].startTime")
    page.choose("to-sedarim", 27)
    page.type("23", "1")
    page.wait_for(lambda: driver.execute_script("return performance.getEntriesByName('kavmelo-do-text').length"),
                  "the text")
    do, text = driver.execute_script("return ['kavmelo-do-text', 'kavmelo-do'].map("
                                     "(n) => performance.getEntriesByName(n)[0].duration).reverse()")
    page.type("23", "2")
    again = driver.execute_script("return performance.getEntriesByName('kavmelo-do')[1].duration")
    return ready, do, text, again


def main():
    folder = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    page = Page(folder)
    try:
        for throttle in (1, 4):
            rows = [measure(page, throttle) for _ in range(runs)]
            ready, do, text, again = (statistics.median(column) for column in zip(*rows))
            print(f"CPU {throttle}x: ready {ready:.0f} ms, first Do {do:.1f} ms, with its text {text:.1f} ms, "
                  f"next Do {again:.1f} ms (median of {runs})")
    finally:
        page.close()


if __name__ == "__main__":
    sys.exit(main())
