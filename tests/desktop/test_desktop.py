#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The windowed program on a real X server under a real window manager,
driven by keyboard and mouse and read through AT-SPI and the window manager's
properties: what only a real desktop shows.

    test_desktop.py --wm metacity [unittest options]

KAVMELO names the program (default: build/default/src/app/kavmelo);
KAVMELO_DESKTOP_SHOTS, when set, is a folder that receives a screenshot of
each failed test."""

import argparse
import configparser
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop as D  # noqa: E402
import kavmelo_windows as K  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
EXECUTABLE = os.environ.get("KAVMELO", os.path.join(HERE, "..", "..", "build", "default", "src", "app", "kavmelo"))
WM = "metacity"
DESKTOP = None

# The result book as a screen reader reads it, with its caption.
GENESIS = "הפסוק המבוקש נמצא בספר בראשית"

# Motif hints: flags, functions, decorations.
MWM_HINTS_FUNCTIONS = 1
MWM_FUNC_ALL, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 1, 8, 16, 32


def setUpModule():
    global DESKTOP
    DESKTOP = D.Desktop(WM).__enter__()


def tearDownModule():
    DESKTOP.close()


class OnTheDesktop(unittest.TestCase):
    """Each test starts the program afresh and ends it, whatever happens."""

    def setUp(self):
        self.d = DESKTOP
        self.p = None
        self.start_afresh()

    def start_afresh(self):
        """Ends the program if it still runs and starts it once more."""
        if self.p is not None:
            self.p.end()
        self.p = K.Kavmelo(self.d, EXECUTABLE)
        self.addCleanup(self.p.end)
        self.start = self.p.book_choice()

    def tearDown(self):
        shots = os.environ.get("KAVMELO_DESKTOP_SHOTS")
        outcome = getattr(self, "_outcome", None)
        failed = outcome is not None and any(
            error for _, error in getattr(outcome.result, "failures", []) + getattr(outcome.result, "errors", [])
            if _ is self)
        if shots and failed:
            os.makedirs(shots, exist_ok=True)
            self.d.screenshot(os.path.join(shots, f"{WM}-{self._testMethodName}.png"))

    # -- steps shared by the tests -------------------------------------------

    def continue_with(self, direction, book, keyboard=False, arrows=()):
        """Chooses direction and book and continues to the verse window; by
        keyboard, the book is reached from the first of its list by the
        arrows given."""
        p = self.p
        if keyboard:
            p.tab_to("radio button", K.SDR_TO_PRK)
            if direction != K.SDR_TO_PRK:
                # The arrows move between the two direction options.
                p.press_key("Right")
                D.wait_for(lambda: D.has_state(p.option(direction), "checked"), "the direction to change")
            p.tab_to("radio button", "בראשית")
            for key in arrows:
                p.press_key(key)
            p.wait_focus("radio button", book)
            D.wait_for(lambda: D.has_state(p.option(book), "checked"), f"{book} to be chosen")
            p.tab_to("push button", K.CONTINUE)
            p.press_key("space")
        else:
            p.click(p.option(direction))
            p.click(p.option(book))
            p.click(p.button(K.BOOK_CHOICE, K.CONTINUE))
        return p.verses()

    def assert_only(self, *titles):
        """Exactly these windows of the program are mapped, also after a round
        trip through its event loop."""
        self.p.wait_titles(titles)
        self.p.settled()
        self.assertEqual(self.p.shown_titles(), sorted(titles))

    def open_about(self):
        p = self.p
        window = p.window(K.BOOK_CHOICE)
        p.click(D.find_one(p.frame(K.BOOK_CHOICE), "menu item", K.ABOUT_MENU))
        about = p.window(K.ABOUT)
        return window, about

    def close_about(self, how):
        p = self.p
        about = p.window(K.ABOUT)
        if how == "OK":
            p.click(p.button(K.ABOUT, "OK"))
        else:
            # The keyboard goes to the about box, as a user would click into it first.
            if self.d.active_window() != about:
                p.click(D.find(p.frame(K.ABOUT), "label")[0])
                p.wait_active(about)
            self.d.key({"Enter": "Return", "Escape": "Escape", "close request": "alt+F4"}[how])
        D.wait_for(lambda: not self.d.is_viewable(about) or about not in self.d.client_list(),
                   "the about box to close")

    # -- 1. closing the about box asks nothing ---------------------------------

    def test_closing_about_box_asks_nothing(self):
        for how in ("OK", "Enter", "Escape", "close request"):
            with self.subTest(how=how):
                self.open_about()
                self.close_about(how)
                self.assert_only(K.BOOK_CHOICE)

    def test_closing_about_box_from_verse_window_asks_nothing(self):
        self.open_about()
        self.continue_with(K.SDR_TO_PRK, "בראשית")
        self.close_about("OK")
        self.assert_only(K.VERSES)

    # -- 2. each window that appears has the keyboard --------------------------

    def test_each_window_appears_active_with_its_focus(self):
        p = self.p
        p.wait_active(self.start)
        p.wait_focus("radio button", "בראשית")
        verses = self.continue_with(K.SDR_TO_PRK, "בראשית", keyboard=True)
        p.wait_active(verses)
        p.wait_field_focus("txtSdr")
        p.tab_to("push button", K.BACK)
        p.press_key("space")
        p.wait_active(p.book_choice())
        p.wait_focus("push button", K.CONTINUE)
        verses = self.continue_with(K.SDR_TO_PRK, "רות", keyboard=True, arrows=["Left"] * 2)
        p.wait_active(verses)
        p.wait_field_focus("txtPsk")

    # -- 3. Tab reaches both book lists ------------------------------------------

    def test_tab_reaches_chapter_books(self):
        p = self.p
        p.wait_active(self.start)
        for chosen_by in ("click", "keyboard"):
            with self.subTest(direction_chosen_by=chosen_by):
                if chosen_by == "click":
                    p.click(p.option(K.PRK_TO_SDR))
                else:
                    p.tab_to("radio button", K.SDR_TO_PRK)
                    p.press_key("Right")
                D.wait_for(lambda: D.has_state(p.option("במדבר"), "showing"), "the chapter-books")
                p.tab_to("radio button", "בראשית")
                p.press_key("Down")
                p.wait_focus("radio button", "שמות")
                self.assertTrue(D.has_state(p.option("שמות"), "checked"))
                p.click(p.option(K.SDR_TO_PRK))

    # -- 4. ordinary windows in the task bar -------------------------------------

    def assert_main_window(self, window):
        d = self.d
        state = d.atoms(window, "_NET_WM_STATE")
        self.assertNotIn("_NET_WM_STATE_SKIP_TASKBAR", state)
        self.assertNotIn("_NET_WM_STATE_SKIP_PAGER", state)
        self.assertEqual(d.window_types(window), ["_NET_WM_WINDOW_TYPE_NORMAL"])
        self.assertIsNone(d.transient_for(window))
        hints = d.window_property(window, "WM_NORMAL_HINTS") or ""
        self.assertRegex(hints, r"minimum size: (\d+) by (\d+)")
        minimum = re.search(r"minimum size: (\d+) by (\d+)", hints).groups()
        maximum = re.search(r"maximum size: (\d+) by (\d+)", hints).groups()
        self.assertEqual(minimum, maximum, "fixed size")
        motif = [int(v, 0) for v in (d.window_property(window, "_MOTIF_WM_HINTS") or "0, 0, 0").split(",")]
        self.assertTrue(motif[0] & MWM_HINTS_FUNCTIONS, f"Motif hints {motif}")
        self.assertFalse(motif[1] & (MWM_FUNC_ALL | MWM_FUNC_CLOSE | MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE),
                         f"Motif functions {motif[1]:#x}: close, minimise or maximise offered")

    def test_main_windows_are_ordinary_windows(self):
        self.assert_main_window(self.start)
        verses = self.continue_with(K.SDR_TO_PRK, "בראשית")
        self.assert_main_window(verses)

    def test_about_box_and_messages_are_transient_for_the_shown_window(self):
        d, p = self.d, self.p
        window, about = self.open_about()
        self.assert_owned(about, window)
        p.click(p.button(K.BOOK_CHOICE, K.END))
        self.assert_owned(p.window(K.QUESTION_TITLE), window)
        self.d.key("Escape")
        self.assert_only(K.BOOK_CHOICE, K.ABOUT)
        verses = self.continue_with(K.SDR_TO_PRK, "בראשית")
        p.wait_active(verses)
        about = p.window(K.ABOUT)
        D.wait_for(lambda: d.transient_for(about) == verses, "the about box to stand over the verse window")
        self.assert_owned(about, verses)
        # A click on the window leaves the box above it.
        x, y, _, h = d.client_geometry(verses)
        d.click(x + 20, y + h - 10)
        p.settled()
        self.assert_owned(about, verses)
        # The about box covers the middle of the window; the keyboard is the
        # verse window's.
        p.tab_to("push button", K.BACK)
        p.press_key("space")
        start = p.book_choice()
        p.wait_active(start)
        about = p.window(K.ABOUT)
        D.wait_for(lambda: d.transient_for(about) == start, "the about box to stand over the book choice")
        self.assert_owned(about, start)
        p.tab_to("push button", K.END)
        p.press_key("space")
        self.assert_owned(p.window(K.QUESTION_TITLE), start)

    def assert_owned(self, box, owner):
        """A dialog of the main window that is shown: above it, and out of the
        task bar, which leaves out a dialog transient for another window."""
        d = self.d
        self.assertEqual(d.transient_for(box), owner)
        self.assertEqual(d.window_types(box)[:1], ["_NET_WM_WINDOW_TYPE_DIALOG"])
        D.wait_for(lambda: d.stacking().index(box) > d.stacking().index(owner), "the box to be above its window")
        if WM == "metacity":  # metacity says so in the window's state
            self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", d.atoms(box, "_NET_WM_STATE"))

    def test_alt_tab_brings_the_program_back(self):
        d, p = self.d, self.p
        p.wait_active(self.start)
        ours = set(d.client_list())
        other = D.Program(d, "xmessage", ["-geometry", "1200x900+0+0", "another program"])
        self.addCleanup(other.end)
        cover = D.wait_for(lambda: next(iter(set(d.client_list()) - ours), None), "the other program's window")
        D.wait_for(lambda: d.active_window() == cover, "the other program to have the keyboard")
        d.key("alt+Tab")
        p.wait_active(self.start)

    # -- 5. the focus stays where Do was pressed ---------------------------------

    def test_focus_stays_on_do(self):
        p = self.p
        self.continue_with(K.SDR_TO_PRK, "בראשית")
        p.wait_field_focus("txtSdr")
        p.press_do_with("27", "1")
        D.wait_for(lambda: p.result()[1], "a result")
        p.wait_focus("push button", K.DO)

    # -- 6. Enter presses the focused button, and Do from the verse field ----------

    def test_enter_presses_focused_button_and_do_from_the_verse(self):
        p = self.p
        self.continue_with(K.SDR_TO_PRK, "בראשית")
        p.wait_field_focus("txtSdr")
        p.type_into("txtSdr", "2")
        p.press_key("Tab")
        p.type_into("txtPsk", "1")
        p.press_key("Escape")
        p.type_into("txtPsk", "0")
        self.assertEqual(p.result(), ("", "", ""))
        self.assert_only(K.VERSES)
        # Enter in the verse field presses Do, and the focus goes to Do.
        p.press_key("Return")
        D.wait_for(lambda: p.result() == (GENESIS, "בפרק 2", "בפסוק 13"), lambda: f"the result, not {p.result()}")
        p.wait_focus("push button", K.DO)
        p.tab_to("push button", K.REDO)
        p.press_key("Return")
        D.wait_for(lambda: p.result() == ("", "", ""), lambda: f"no result, not {p.result()}")

    # -- 8. centred frames ---------------------------------------------------------

    def assert_centred(self, window, over=None):
        """The frame's centre is that of the frame of `over`, the window it
        belongs to, or else the screen's, within a pixel, once the window
        manager has drawn the frames."""
        d = self.d

        def target():
            if over is None:
                return d.size[0] / 2, d.size[1] / 2
            x, y, w, h = d.frame_geometry(over)
            return x + w / 2, y + h / 2

        def off():
            (x, y, w, h), (cx, cy) = d.frame_geometry(window), target()
            return max(abs((x + w / 2) - cx), abs((y + h / 2) - cy))

        try:
            D.wait_for(lambda: off() <= 1, "the frame to be centred", timeout=3)
        except D.Timeout:
            self.fail(f"frame {d.frame_geometry(window)} is {off()} pixels off the centre of "
                      f"{d.frame_geometry(over) if over else d.size}")

    def test_windows_centred_with_their_frames(self):
        p = self.p
        for showing in (1, 2):
            with self.subTest(showing=showing):
                self.assert_centred(p.book_choice())
                verses = self.continue_with(K.SDR_TO_PRK, "בראשית")
                self.assert_centred(verses)
                p.click(p.button(K.VERSES, K.BACK))
        _, about = self.open_about()
        self.assert_centred(about)

    def test_message_boxes_centred_on_their_windows(self):
        p = self.p
        verses = self.continue_with(K.SDR_TO_PRK, "בראשית")
        refusal = self.refuse_seder_44()
        self.assert_centred(refusal, over=verses)
        self.d.key("Return")
        p.click(p.button(K.VERSES, K.END))
        self.assert_centred(p.window(K.QUESTION_TITLE), over=verses)

    def refuse_seder_44(self):
        """Asks the verse window of Genesis for seder 44 of its 43; the
        refusal's box, shown with the keyboard."""
        p = self.p
        p.wait_field_focus("txtSdr")
        p.press_do_with("44", "1")
        refusal = p.window(K.REFUSAL_TITLE)
        p.wait_active(refusal)
        return refusal

    # -- the desktop entry's windows --------------------------------------------

    def test_every_window_carries_the_icon_and_class_of_the_desktop_entry(self):
        d, p = self.d, self.p
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(os.path.join(HERE, "..", "..", "packaging", "org.kavmelo.Kavmelo.desktop"), encoding="utf-8")
        wm_class = entry["Desktop Entry"]["StartupWMClass"]

        def check(name, window):
            with self.subTest(window=name):
                classes = re.findall(r'"([^"]*)"', d.window_property(window, "WM_CLASS") or "")
                self.assertEqual(classes[-1:], [wm_class])
                sizes = set(re.findall(r"Icon \((\d+) x \1\)", d.window_property(window, "_NET_WM_ICON") or ""))
                self.assertTrue({"16", "32", "48"} <= sizes, f"icon sizes {sorted(sizes, key=int)}")

        check("book choice", self.start)
        _, about = self.open_about()
        check("about box", about)
        check("verse window", self.continue_with(K.SDR_TO_PRK, "בראשית"))
        check("refusal", self.refuse_seder_44())
        d.key("Return")
        p.click(p.button(K.VERSES, K.END))
        check("exit question", p.window(K.QUESTION_TITLE))

    def test_startup_notification_id_reaches_the_first_window(self):
        self.p.end()
        startup_id = "kavmelo-test-launch_TIME12345"
        program = K.Kavmelo(self.d, EXECUTABLE, env={"DESKTOP_STARTUP_ID": startup_id})
        self.addCleanup(program.end)
        window = program.book_choice()
        self.assertEqual(self.d.window_property(window, "_NET_STARTUP_ID"), f'"{startup_id}"')

    # -- 9. a Wayland session -----------------------------------------------------

    def test_wayland_session_opens_on_x11(self):
        """Without a platform of the user's choice the program asks for X11,
        which a Wayland session offers through XWayland."""
        self.p.end()
        env = {"XDG_SESSION_TYPE": "wayland", "WAYLAND_DISPLAY": "wayland-0", "QT_QPA_PLATFORM": None}
        program = K.Kavmelo(self.d, EXECUTABLE, env=env)
        self.addCleanup(program.end)
        program.wait_active(program.book_choice())

    # -- whole uses ---------------------------------------------------------------

    # (name, direction, book, arrows to it, unit, verse, result, label, a
    # word it holds, key that presses a button)
    KEYBOARD_WALKS = [
        ("from sedarim", K.SDR_TO_PRK, "בראשית", [], "כד", "ה",
         (GENESIS, "בפרק כז", "בפסוק ה"), "lblOpeningPskInSeder", "ויהי", "space"),
        # Psalms 23:1 is verse 48 of the third seder of Psalms.
        ("from chapters", K.PRK_TO_SDR, "תהילים", ["Left"] * 4, "23", "1",
         ("הפסוק המבוקש נמצא בספר תהילים", "בסדר 3", "בפסוק 48"), "lblMsg", "במזמור כב", "Return"),
    ]

    def test_keyboard_alone(self):
        for i, (name, direction, book, arrows, unit, verse, result, label, word, key) in \
                enumerate(self.KEYBOARD_WALKS):
            with self.subTest(name):
                if i:
                    self.start_afresh()
                p = self.p
                p.wait_active(self.start)
                verses = self.continue_with(direction, book, keyboard=True, arrows=arrows)
                p.wait_active(verses)
                p.wait_field_focus("txtSdr")
                p.press_do_with(unit, verse)
                D.wait_for(lambda: p.result() == result, lambda: f"the result, not {p.result()}")
                self.assertIn(word, p.verse_label(label))
                p.tab_to("push button", K.REDO)
                p.press_key(key)
                D.wait_for(lambda: p.result() == ("", "", ""), "the cleared result")
                p.wait_field_focus("txtSdr")
                p.tab_to("push button", K.BACK)
                p.press_key(key)
                p.wait_active(p.book_choice())
                p.wait_focus("push button", K.CONTINUE)
                self.end_with_yes()

    def end_with_yes(self):
        p = self.p
        p.tab_to("push button", K.END)
        p.press_key("space")
        question = p.window(K.QUESTION_TITLE)
        p.wait_active(question)
        yes = p.button(K.QUESTION_TITLE, K.YES)
        D.wait_for(lambda: D.has_state(yes, "is_default"), "Yes to be the default button")
        self.d.key("Return")
        self.assertEqual(p.wait_exit(), 0)

    def test_exit_question_no_leaves_everything(self):
        p = self.p
        verses = self.continue_with(K.SDR_TO_PRK, "בראשית")
        p.wait_field_focus("txtSdr")
        p.type_into("txtSdr", "3")
        before = p.result(), D.text_of(p.verse_field("txtSdr"))
        p.click(p.button(K.VERSES, K.END))
        question = p.window(K.QUESTION_TITLE)
        p.wait_active(question)
        p.click(p.button(K.QUESTION_TITLE, K.NO))
        self.assert_only(K.VERSES)
        p.wait_active(verses)
        self.assertEqual((p.result(), D.text_of(p.verse_field("txtSdr"))), before)


def main():
    global WM
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--wm", default=WM, choices=sorted(D.WINDOW_MANAGERS))
    args, rest = parser.parse_known_args()
    WM = args.wm
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2, warnings="ignore")


if __name__ == "__main__":
    main()
