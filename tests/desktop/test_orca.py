#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind student's use of the program with the screen reader Orca, under
mutter (GNOME's window manager), by keyboard alone: what Orca speaks at each
step, read from its own transcript, against what it must speak, and after
each step exactly one focused control.

    test_orca.py [unittest options]

KAVMELO names the program (default: build/default/src/app/kavmelo)."""

import json
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop as D  # noqa: E402
import kavmelo_windows as K  # noqa: E402
import screen_reader  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
EXECUTABLE = os.environ.get("KAVMELO", os.path.join(HERE, "..", "..", "build", "default", "src", "app", "kavmelo"))
# The command-line program of the same build, which tells the day's seder.
CLI = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(EXECUTABLE))), "cli", "kavmelo-cli")


class Containing:
    """An utterance that holds these texts, in this order."""

    def __init__(self, *parts):
        self.parts = parts

    def __call__(self, utterance):
        at = 0
        for part in self.parts:
            at = utterance.find(part, at)
            if at < 0:
                return False
            at += len(part)
        return True

    def __repr__(self):
        return "…".join(map(repr, self.parts))


# What Orca says of each window and control as the focus comes to it.
BOOK_CHOICE_FRAME = K.BOOK_CHOICE + " frame."
VERSES_FRAME = K.VERSES + " frame."
BOOK_LIST = ["בחר את הספר : panel.", " בראשית  ", "selected radio button"]
DIRECTIONS = [" בחר מה ברצונך לעשות : panel.", K.SDR_TO_PRK + ".", "selected radio button"]
UNIT_FIELD = "  : הזן את מספר הסדר   text."
VERSE_FIELD = ":  פסוק text."
DO_BUTTON = K.DO + " push button."


def follows(spoken, wanted):
    """Whether the utterances `wanted` come in this order among `spoken`,
    with others (the echo of the keys) between them."""
    rest = iter(spoken)
    for want in wanted:
        match = want if isinstance(want, Containing) else (lambda u: u == want)
        if not any(match(u) for u in rest):
            return False
    return True


class WithOrca(unittest.TestCase):
    def setUp(self):
        self.d = D.Desktop("mutter").__enter__()
        self.addCleanup(self.d.close)
        self.reader = screen_reader.ScreenReader(self.d)
        self.addCleanup(self.reader.close)
        self.faults = []

    def step(self, what, action, wanted=(), unwanted=(), in_menu=False, undo=None):
        """Does `action`, waits until Orca has spoken `wanted` and falls
        silent, and notes a fault where it did not, where it spoke any of
        `unwanted`, or where other than one control is focused (`in_menu`:
        none of the windows' controls, as a popup menu has the keyboard).
        With `undo`, a step that Orca did not speak is undone and done once
        more before it counts as a fault: Orca, when it falls behind its
        events, drops a window's activation for the focus that follows and
        then does not read the window."""
        mark = self.reader.mark()
        action()
        try:
            D.wait_for(lambda: follows(self.reader.spoken(mark), wanted), what, timeout=8)
        except D.Timeout:
            pass
        self.reader.quiet()
        spoken = self.reader.spoken(mark)
        if undo is not None and not follows(spoken, wanted):
            undo()
            self.reader.quiet()
            return self.step(what + ", once more", action, wanted, unwanted, in_menu)
        if not follows(spoken, wanted):
            self.faults.append(f"{what}: Orca said {spoken}, not {list(wanted)}")
        for utterance in spoken:
            if any(bad in utterance for bad in unwanted):
                self.faults.append(f"{what}: Orca also said {utterance!r}")
        focused = self.focused_nodes()
        if len(focused) != (0 if in_menu else 1):
            self.faults.append(f"{what}: focused {focused}")
        return spoken

    def check(self, condition, fault):
        if not condition:
            self.faults.append(fault)

    def focused_nodes(self):
        import pyatspi
        return [D.describe(n) for n in D.nodes(D.fresh(self.p.app())) if n.getState().contains(pyatspi.STATE_FOCUSED)]

    def test_whole_use_is_spoken(self):
        self.p = K.Kavmelo(self.d, EXECUTABLE)
        self.addCleanup(self.p.end)
        try:
            self.walk(self.p)
        except (AssertionError, D.Timeout) as stop:
            self.faults.append(f"the walk stopped: {stop}")
        self.assertEqual(self.faults, [], "\n" + "\n".join(self.faults))

    def walk(self, p):
        self.step("start", lambda: p.wait_active(p.book_choice()), [BOOK_CHOICE_FRAME, *BOOK_LIST])
        self.step("Tab to the directions", lambda: p.tab_to("radio button", K.SDR_TO_PRK), DIRECTIONS)
        self.step("Tab into the book list", lambda: p.tab_to("radio button", "בראשית"), BOOK_LIST)
        self.step("Escape on a book", lambda: p.press_key("Escape"), unwanted=["frame"])
        self.check(p.shown_titles() == [K.BOOK_CHOICE], f"Escape on a book left {p.shown_titles()}")

        def enter_on_book():
            p.press_key("Return")
            try:
                p.wait_active(p.window(K.VERSES, timeout=3))
            except D.Timeout:
                self.faults.append("Enter on a book did not go on")
                p.tab_to("push button", K.CONTINUE)
                p.press_key("space")
                p.wait_active(p.verses())

        self.step("Enter on a book", enter_on_book, [VERSES_FRAME, UNIT_FIELD])
        p.type_into("txtSdr", "כד")
        self.step("Tab into the verse field", lambda: p.press_key("Tab"), [VERSE_FIELD])
        p.type_into("txtPsk", "ה")
        # A filled field is spoken with its text, which Tab selects.
        self.step("Shift+Tab into the unit field", lambda: p.press_key("shift+Tab"), [UNIT_FIELD, "כד selected."])
        self.step("Tab into the filled verse field", lambda: p.press_key("Tab"), [VERSE_FIELD, "ה selected."])
        self.step("Tab to Do", lambda: p.press_key("Tab"), [DO_BUTTON])
        # The result line with its captions, the message line and the opening
        # of the seder, as the window shows them, and last the verse found in
        # its consonants, which the voice reads as words.
        self.step("Enter on Do", lambda: p.press_key("Return"), [Containing(
            "notification הפסוק המבוקש נמצא בספר בראשית, בפרק כז, בפסוק ה. גם הרעיון ...",
            ". סדר כד בבראשית פותח ויהי כי-זקן יצחק. ורבקה שמעת בדבר יצחק אל־עשו בנו וילך עשו השדה לצוד ציד להביא׃")])
        note = " ".join(p.verse_label("lblMsg").split())
        self.check(follows(self.reader.spoken(), [Containing(f"בפסוק ה. {note}. סדר כד")]),
                   f"the notification did not hold the message line {note!r}")
        self.check(p.focus_name() == ("push button", K.DO), f"the focus left Do for {p.focus_name()}")
        for result in ("הפסוק המבוקש נמצא בספר בראשית", "בפרק כז", "בפסוק ה"):
            self.step(f"Tab to {result}", lambda: p.press_key("Tab"), [result + " label."])
        # The result's menu copies the position found: its entries are spoken
        # by their captions, and Escape gives the focus back to the result.
        # The menu opens with no entry chosen, the focus still on the result.
        self.step("Shift+F10 on the verse found", lambda: p.press_key("shift+F10"))
        for entry in ("העתק את הפסוק עם מראה המקום", "העתק מראה מקום במספור האנגלי", "העתק מראה מקום OSIS",
                      "העתק מראה מקום בעברית"):
            self.step(f"Up to {entry}", lambda: p.press_key("Up"), [entry + "."], in_menu=True)
        self.step("Escape from the menu", lambda: p.press_key("Escape"), ["בפסוק ה label."])

        # On the way, after the message line, the box of the verse's text.
        self.step("Tab round to the unit field", lambda: p.tab_to("text", "  : הזן את מספר הסדר  "), [UNIT_FIELD])
        p.type_into("txtSdr", "99")
        p.press_key("Tab")
        p.type_into("txtPsk", "1")
        p.tab_to("push button", K.DO)
        refusal = " בספר  בראשית    יש  43  סדרים  "
        self.step("Space on Do, refused", lambda: p.press_key("space"), ["alert Kavmelo.", refusal],
                  unwanted=["notification"])
        self.step("Enter on OK", lambda: p.press_key("Return"), [VERSES_FRAME, UNIT_FIELD],
                  unwanted=["notification"])

        def back():
            p.tab_to("push button", K.BACK)
            p.press_key("space")
            p.wait_active(p.book_choice())

        self.step("back", back, [BOOK_CHOICE_FRAME, *BOOK_LIST])
        # The box's title, its title line with the version line, then the
        # description.
        about_box = [Containing(" אודות   Kavmelo dialog Kavmelo גירסה  ", "תוכנה למציאת החלוקה")]
        self.step("Alt, Enter: the about box", lambda: (p.press_key("alt"), p.press_key("Return"), p.window(K.ABOUT)),
                  [*about_box, "OK push button."])
        self.step("Escape", lambda: p.press_key("Escape"), [BOOK_CHOICE_FRAME, *BOOK_LIST])

        def about_by_mouse():
            p.click(D.find_one(p.frame(K.BOOK_CHOICE), "menu item", K.ABOUT_MENU))
            p.wait_active(p.window(K.ABOUT))

        def close_about():
            p.press_key("Escape")
            p.wait_active(p.book_choice())

        self.step("the about box by mouse", about_by_mouse, about_box, undo=close_about)
        self.step("Escape, the mouse still on the menu", lambda: p.press_key("Escape"), [BOOK_CHOICE_FRAME])
        self.step("Tab", lambda: p.press_key("Tab"), ["המשך לבחירת הפסוק push button."])

        # Ruth has no sedarim: the verse field stands alone, named by the
        # scroll's prompt.
        scroll_field = "  : הזן את מספר הפסוק במגילה   text."
        self.step("Tab into the book list again", lambda: p.tab_to("radio button", "בראשית"), BOOK_LIST)
        self.step("Left, Left to Ruth", lambda: p.press_key("Left", "Left"), [" רות  ", "selected radio button"])
        self.step("Enter on Ruth", lambda: (p.press_key("Return"), p.wait_active(p.verses())),
                  [VERSES_FRAME, scroll_field])
        self.step("Tab to Do", lambda: p.press_key("Tab"), [DO_BUTTON])
        self.step("Shift+Tab into the verse of the scroll", lambda: p.press_key("shift+Tab"), [scroll_field])

        def exit_question():
            p.tab_to("push button", K.END)
            p.press_key("space")
            p.wait_active(p.window(K.QUESTION_TITLE))

        self.step("the exit question", exit_question,
                  ["alert  Kavmelo.", Containing(K.QUESTION), K.YES + " push button."])
        self.step("Escape: No", lambda: p.press_key("Escape"), [VERSES_FRAME, K.END + " push button."])

        self.step("back", back, [BOOK_CHOICE_FRAME])
        self.walk_days_seder(p)

    def walk_days_seder(self, p):
        """The menu entry for the day's Tanakh Yomi seder, reached by Alt and
        the arrows: its caption, then the result and the message line that
        names the day's seder, or on a day without a reading the message
        box. Which of the two comes is today's, as kavmelo-cli tells it with
        the program's environment."""
        today = json.loads(subprocess.run([CLI, "tanakh-yomi", "--json"], env=p.env, check=True,
                                          capture_output=True, text=True).stdout)
        # The menu bar keeps its item focused beside the bar itself.
        mark = self.reader.mark()
        p.press_key("alt")
        p.press_key("Left")
        self.reader.quiet()
        self.check(follows(self.reader.spoken(mark), [Containing(K.ABOUT_MENU), Containing(K.TANAKH_YOMI_MENU)]),
                   f"Alt, Left: Orca said {self.reader.spoken(mark)}")
        if today["reading"] is None:
            self.step("Enter: no reading today", lambda: p.press_key("Return"),
                      ["alert Kavmelo.", Containing("אין קריאה בתנ״ך יומי", "הקריאה הבאה")])
            self.step("Enter on OK", lambda: p.press_key("Return"), [BOOK_CHOICE_FRAME])
            return
        # The result is spoken as the window appears, before or after its
        # frame.
        spoken = self.step("Enter: the day's seder", lambda: (p.press_key("Return"), p.wait_active(p.verses())),
                           [Containing("notification הפסוק המבוקש נמצא בספר", "תנ״ך יומי, ", today["hebrew_date"],
                                       ", עד ")])
        self.check(VERSES_FRAME in spoken, f"the verse window's frame was not spoken: {spoken}")
        self.check(p.focus_name() == ("push button", K.DO), f"the focus is on {p.focus_name()}, not Do")


if __name__ == "__main__":
    unittest.main(verbosity=2, warnings="ignore")
