#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Twice the size on a common screen: with QT_SCALE_FACTOR=2 under mutter on
a screen of 1920 x 1080 pixels, each window of the program, its frame
included, lies on the screen, as a student with low vision meets them: the
book choice window, the verse window with a result and its verse's text,
the about box by F1 and the exit question by Ctrl+Q.

    test_screen_fit.py [unittest options]

KAVMELO names the program; KAVMELO_LOOK_SHOTS, when set, is a folder that
receives a screenshot of each window (2x-fit-*.png)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop as D  # noqa: E402
import kavmelo_windows as K  # noqa: E402
from test_desktop import EXECUTABLE  # noqa: E402

SCREEN = (1920, 1080)


class TwiceTheSize(unittest.TestCase):
    def test_every_window_lies_on_the_screen(self):
        with D.Desktop("mutter", size=SCREEN) as d, K.Kavmelo(d, EXECUTABLE, env={"QT_SCALE_FACTOR": "2"}) as p:
            faults = []

            def on_screen(window, name):
                x, y, w, h = d.frame_geometry(window)
                if x < 0 or y < 0 or x + w > SCREEN[0] or y + h > SCREEN[1]:
                    faults.append(f"{name}: its frame {w}x{h}+{x}+{y} runs off the screen {SCREEN}")
                folder = os.environ.get("KAVMELO_LOOK_SHOTS")
                if folder:
                    os.makedirs(folder, exist_ok=True)
                    d.screenshot(os.path.join(folder, f"2x-fit-{name}.png"), window)

            start = p.book_choice()
            p.wait_active(start)
            p.wait_focus("radio button", "בראשית")
            on_screen(start, "book-choice")
            p.press_key("Return")
            verses = p.show_result("כד", "5", "בפרק כז")
            on_screen(verses, "verse-window")
            p.press_key("F1")
            about = p.window(K.ABOUT)
            p.wait_active(about)
            on_screen(about, "about-box")
            p.press_key("Escape")
            p.wait_active(verses)
            p.press_key("ctrl+q")
            question = p.window(K.QUESTION_TITLE)
            p.wait_active(question)
            on_screen(question, "exit-question")
            p.press_key("Escape")
            p.wait_titles([K.VERSES])
            self.assertEqual(faults, [], "\n".join(faults))


if __name__ == "__main__":
    unittest.main(verbosity=2, warnings="ignore")
