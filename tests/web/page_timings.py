#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's speed in headless Chromium, from a server on 127.0.0.1: the
page ready (books listed) from the start of its navigation, unthrottled and
with the CPU throttled 4x; a Do answered; a Do with its book's first text
fetched and unpacked, the text fetched while the verse is typed; and a Do
pressed in the same moment as its book is chosen, its text then fetched,
unpacked and handed in after the Do. Each the median of RUNS fresh loads (no cache, no
service worker), in milliseconds.

    page_timings.py PAGE_FOLDER [RUNS]"""

import statistics
import sys

sys.path.insert(0, __import__("os").path.dirname(__file__))
from page_test import Page  # noqa: E402


def fresh_load(page, throttle):
    driver = page.driver
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": throttle})
    driver.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": page.url.rstrip("/"), "storageTypes": "all"})
    page.load()


def text_measured(page):
    page.wait_for(lambda: page.driver.execute_script(
        "return performance.getEntriesByName('kavmelo-do-text').length"), "the text")


def measure(page, throttle):
    driver = page.driver
    fresh_load(page, throttle)
    ready = driver.execute_script("return performance.getEntriesByName('kavmelo-ready')[0].startTime")
    page.choose("to-sedarim", 27)
    page.type("23", "1")
    text_measured(page)
    do, text = driver.execute_script("return ['kavmelo-do-text', 'kavmelo-do'].map("
                                     "(n) => performance.getEntriesByName(n)[0].duration).reverse()")
    page.type("23", "2")
    again = driver.execute_script("return performance.getEntriesByName('kavmelo-do')[1].duration")
    # Psalms chosen and Do pressed in one task on a fresh page: nothing of
    # its text here before the Do.
    fresh_load(page, throttle)
    driver.execute_script(
        "document.getElementById('optPrkToSdr').checked = true; fillBooks();"
        "const book = document.getElementById('book'); book.value = '27'; book.dispatchEvent(new Event('change'));"
        "document.getElementById('txtSdr').value = '23'; document.getElementById('txtPsk').value = '1';"
        "pressDo();")
    text_measured(page)
    cold = driver.execute_script("return performance.getEntriesByName('kavmelo-do-text')[0].duration")
    return ready, do, text, again, cold


def main():
    folder = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    page = Page(folder)
    try:
        for throttle in (1, 4):
            rows = [measure(page, throttle) for _ in range(runs)]
            ready, do, text, again, cold = (statistics.median(column) for column in zip(*rows))
            print(f"CPU {throttle}x: ready {ready:.0f} ms, first Do {do:.1f} ms, with its text {text:.1f} ms, "
                  f"next Do {again:.1f} ms; a Do as its book is chosen, with its text {cold:.1f} ms (median of {runs})")
    finally:
        page.close()


if __name__ == "__main__":
    sys.exit(main())
