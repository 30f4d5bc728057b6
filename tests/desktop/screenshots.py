#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots from a real X server, each window with the frame its window
manager draws: the book choice window in both directions, the verse window
with a result, the about box and the exit question.

    screenshots.py OUTPUT_FOLDER [--wm metacity]

KAVMELO names the program, as for test_desktop.py."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop as D  # noqa: E402
import kavmelo_windows as K  # noqa: E402
from test_desktop import EXECUTABLE  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("output")
    parser.add_argument("--wm", default="metacity", choices=sorted(D.WINDOW_MANAGERS))
    args = parser.parse_args()
    os.makedirs(args.output, exist_ok=True)

    def shot(d, window, name):
        path = os.path.join(args.output, f"desktop-{name}.png")
        d.screenshot(path, window)
        print(path)

    with D.Desktop(args.wm) as d, K.Kavmelo(d, EXECUTABLE) as p:
        start = p.book_choice()
        p.wait_active(start)
        p.wait_focus("radio button", "בראשית")
        shot(d, start, "book-choice-sedarim")
        p.click(p.option(K.PRK_TO_SDR))
        D.wait_for(lambda: D.has_state(p.option("במדבר"), "showing"), "the chapter-books")
        p.settled()
        shot(d, start, "book-choice-chapters")
        p.click(p.option(K.SDR_TO_PRK))
        p.click(p.button(K.BOOK_CHOICE, K.CONTINUE))
        verses = p.show_result("כד", "5", "בפרק כז")
        shot(d, verses, "verse-result-seder-opening")
        p.press_key("Tab")
        p.tab_to("push button", K.END)
        p.press_key("space")
        question = p.window(K.QUESTION_TITLE)
        p.wait_active(question)
        p.settled()
        shot(d, question, "exit-question")
        d.key("Escape")
        p.wait_titles([K.VERSES])
        p.tab_to("push button", K.BACK)
        p.press_key("space")
        start = p.book_choice()
        p.wait_active(start)
        p.click(D.find_one(p.frame(K.BOOK_CHOICE), "menu item", K.ABOUT_MENU))
        about = p.window(K.ABOUT)
        p.wait_active(about)
        p.settled()
        shot(d, about, "about-box")


if __name__ == "__main__":
    main()
