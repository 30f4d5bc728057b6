#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind student's use of the program with the screen reader Orca, under
mutter (GNOME's window manager), by keyboard alone: what Orca speaks at each
step, read from its own transcript, against what it must speak, and after
each step exactly one focused control; then both book lists walked by the
arrows, Home, End and letters.

    test_orca.py [unittest options]

KAVMELO names the program (default: build/default/src/app/kavmelo)."""

import json
import os
import re
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop as D  # noqa: E402
import kavmelo_windows as K  # noqa: E402
import screen_reader  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
# A reading day of Tanakh Yomi, the program's clock set to it: Tuesday 26
# Tevet 5787, Kings' seder 18.
READING_DAY = {"LD_PRELOAD": "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
               "FAKETIME": "@2027-01-05 10:00:00", "FAKETIME_DONT_FAKE_MONOTONIC": "1"}
# A Shabbat, 1 Shevat 5787: the day's seder is a message box.
SHABBAT = dict(READING_DAY, FAKETIME="@2027-01-09 10:00:00")
EXECUTABLE = os.environ.get("KAVMELO", os.path.join(HERE, "..", "..", "build", "default", "src", "app", "kavmelo"))
CLI = os.path.join(os.path.dirname(EXECUTABLE), "..", "cli", "kavmelo-cli")


def book_names():
    """The names of both lists, seder-books and chapter-books, in their
    order, as kavmelo-cli lists them."""
    rows = subprocess.run([CLI, "books"], capture_output=True, text=True, check=True).stdout.splitlines()[1:]
    lists = {"seder-book": [], "chapter-book": []}
    for row in rows:
        division, _, name = row.split("\t")[:3]
        lists[division].append(name)
    return lists["seder-book"], lists["chapter-book"]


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


# What Orca says of each window and control as the focus comes to it, each
# text in the order in which it is read.
BOOK_CHOICE_FRAME = K.BOOK_CHOICE + " frame."
VERSES_FRAME = K.VERSES + " frame."
BOOK_CAPTION = "בחר את הספר : panel."
BOOK_LIST = [BOOK_CAPTION, " בראשית  ", "selected radio button", "1 מתוך 24, תורה."]
DIRECTIONS = [" בחר מה ברצונך לעשות : panel.", K.SDR_TO_PRK + ".", "selected radio button"]
UNIT_NAME = "הזן את מספר הסדר:"
UNIT_FIELD = UNIT_NAME + " text."
VERSE_FIELD = "פסוק: text."
DO_BUTTON = K.DO + " push button."
# The verse window says which book it is for as it is entered.
ENTERED_FOR_GENESIS = [VERSES_FRAME, "ספר בראשית.", UNIT_FIELD]
PREVIOUS = "תוצאת החיפוש הקודם: "
# The about box's title, its title line with the version line, then the
# description.
ABOUT_BOX = [Containing(" אודות   Kavmelo dialog Kavmelo גירסה  ", "תוכנה למציאת החלוקה")]
EXIT_QUESTION = "האם אתה בטוח שברצונך לצאת מהתוכנית?"
DIVISIONS = {"sedarim": (24, 5, 13), "chapters": (39, 5, 26)}


def place(book, count, torah, prophets):
    division = "תורה" if book <= torah else "נביאים" if book <= prophets else "כתובים"
    return f"{book} מתוך {count}, {division}."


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

    def step(self, what, action, wanted=(), unwanted=(), in_menu=False, undo=None, once=()):
        """Does `action`, waits until Orca has spoken `wanted` and falls
        silent, and notes a fault where it did not, where it spoke any of
        `unwanted`, where it spoke a text of `once` other than once, or where
        other than one control is focused (`in_menu`: none of the windows'
        controls, as a popup menu has the keyboard).
        With `undo`, a step that Orca did not speak is undone and done once
        more before it counts as a fault: Orca, when it falls behind its
        events, drops a window's activation for the focus that follows and
        then does not read the window."""
        self.last_step = what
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
            return self.step(what + ", once more", action, wanted, unwanted, in_menu, once=once)
        if not follows(spoken, wanted):
            self.faults.append(f"{what}: Orca said {spoken}, not {list(wanted)}")
        for utterance in spoken:
            if any(bad in utterance for bad in unwanted):
                self.faults.append(f"{what}: Orca also said {utterance!r}")
        for text in once:
            times = sum(u.count(text) for u in spoken)
            if times != 1:
                self.faults.append(f"{what}: Orca said {text!r} {times} times: {spoken}")
        focused = self.focused_nodes()
        if len(focused) != (0 if in_menu else 1):
            self.faults.append(f"{what}: focused {focused}")
        return spoken

    def check(self, condition, fault):
        if not condition:
            self.faults.append(fault)

    def focused_nodes(self):
        """The focused controls: a list's current item, focused with its list,
        is no control of its own."""
        import pyatspi
        focused = [n for n in D.nodes(D.fresh(self.p.app())) if n.getState().contains(pyatspi.STATE_FOCUSED)]
        return [D.describe(n) for n in focused if n.getRoleName() != "list item"]

    def test_whole_use_is_spoken(self):
        # One desktop and one Orca for both walks, each with a program of its
        # own: the accessibility bus is the desktop's, which a process joins
        # once.
        for walk, env in ((self.walk_from_days_seder, READING_DAY), (self.walk, SHABBAT), (self.walk_lists, None),
                          (self.walk_numbering, None)):
            self.p = K.Kavmelo(self.d, EXECUTABLE, env=env)
            try:
                walk(self.p)
            except (AssertionError, D.Timeout) as stop:
                self.faults.append(f"the walk stopped after {getattr(self, 'last_step', 'nothing')!r}: {stop}")
            finally:
                self.p.end()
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

        self.step("Enter on a book", enter_on_book, ENTERED_FOR_GENESIS)
        p.type_into("txtSdr", "כד")
        self.step("Tab into the verse field", lambda: p.press_key("Tab"), [VERSE_FIELD])
        p.type_into("txtPsk", "ה")
        # A filled field is spoken with its text, which Tab selects.
        self.step("Shift+Tab into the unit field", lambda: p.press_key("shift+Tab"), [UNIT_FIELD, "כד selected."])
        self.step("Tab into the filled verse field", lambda: p.press_key("Tab"), [VERSE_FIELD, "ה selected."])
        self.step("Tab to Do", lambda: p.press_key("Tab"), [DO_BUTTON])
        # The result line with its captions, the message line and the opening
        # of the seder, as the window shows them.
        self.step("Enter on Do", lambda: p.press_key("Return"), [Containing(
            "notification הפסוק המבוקש נמצא בספר בראשית, בפרק כז, בפסוק ה. גם הרעיון ...",
            ". סדר כד בבראשית פותח ויהי כי-זקן יצחק. פרשת תולדות, עלייה חמישית. ורבקה שמעת בדבר יצחק אל־עשו בנו וילך"
            " עשו השדה לצוד ציד להביא׃")])
        note = " ".join(p.verse_label("lblMsg").split())
        self.check(follows(self.reader.spoken(), [Containing(f"בפסוק ה. {note}. סדר כד")]),
                   f"the notification did not hold the message line {note!r}")
        self.check(p.focus_name() == ("push button", K.DO), f"the focus left Do for {p.focus_name()}")
        for result in ("הפסוק המבוקש נמצא בספר בראשית", "בפרק כז", "בפסוק ה"):
            self.step(f"Tab to {result}", lambda: p.press_key("Tab"), [result + " label."])
        self.step("Tab to the parasha", lambda: p.press_key("Tab"), ["פרשת תולדות, עלייה חמישית label."])
        self.step("Shift+Tab back to the verse", lambda: p.press_key("shift+Tab"), ["בפסוק ה label."])
        # The result's menu copies the position found: opened from the
        # keyboard it says its first entry, each entry is spoken by its
        # caption and what it copies, and Enter says what it copied.
        self.step("Shift+F10 on the verse found", lambda: p.press_key("shift+F10"),
                  ["העתק מראה מקום בעברית.", "בראשית כז ה."], in_menu=True)
        self.step("Down to OSIS", lambda: p.press_key("Down"), ["העתק מראה מקום OSIS.", "Gen.27.5."], in_menu=True)
        self.step("Down to English", lambda: p.press_key("Down"),
                  ["העתק מראה מקום במספור האנגלי.", "Genesis 27:5."], in_menu=True)
        self.step("Enter on the entry", lambda: p.press_key("Return"),
                  ["בפסוק ה label.", "notification הועתק: Genesis 27:5."])
        self.step("Shift+F10 again", lambda: p.press_key("shift+F10"), ["העתק מראה מקום בעברית."], in_menu=True)
        self.step("Escape from the menu", lambda: p.press_key("Escape"), ["בפסוק ה label."])

        # An edit of a field makes the results the previous search's: so they
        # are heard, and so their menu says what it copies. On the way round,
        # after the message line, the box of the verse's text.
        self.step("Tab round to the unit field", lambda: p.tab_to("text", UNIT_NAME), [UNIT_FIELD])
        p.type_into("txtSdr", "ז")
        p.tab_to("push button", K.DO)
        for result in ("הפסוק המבוקש נמצא בספר בראשית", "בפרק כז", "בפסוק ה"):
            self.step(f"Tab to {result}, edited", lambda: p.press_key("Tab"), [PREVIOUS + result + " label."],
                      unwanted=[f"'{result} label."])
        self.step("the menu of the previous result by the Menu key", lambda: p.press_key("Menu"),
                  ["העתק מראה מקום בעברית של החיפוש הקודם.", "בראשית כז ה."], in_menu=True)
        self.step("Escape from it", lambda: p.press_key("Escape"), [PREVIOUS + "בפסוק ה label."])

        # Enter in the unit field beside a filled verse field presses Do, and
        # the focus is on Do.
        self.step("Tab round to the unit field again", lambda: p.tab_to("text", UNIT_NAME), [UNIT_FIELD, "ז selected."])
        self.step("Enter in the unit field", lambda: p.press_key("Return"),
                  [DO_BUTTON, Containing("notification הפסוק המבוקש נמצא בספר בראשית, בפרק ")])
        self.check(p.focus_name() == ("push button", K.DO), f"Enter in the unit field left the focus on "
                                                             f"{p.focus_name()}")

        p.tab_to("text", UNIT_NAME)
        p.type_into("txtSdr", "99")
        p.press_key("Tab")
        p.type_into("txtPsk", "1")
        p.tab_to("push button", K.DO)
        refusal = " בספר  בראשית    יש  43  סדרים  "
        self.step("Space on Do, refused", lambda: p.press_key("space"), ["alert Kavmelo.", refusal],
                  unwanted=["notification"], once=[refusal.strip()])
        self.step("Enter on OK", lambda: p.press_key("Return"), ENTERED_FOR_GENESIS, unwanted=["notification"])
        # Enter in the unit field beside an empty verse field goes on to the
        # verse; Enter there presses Do.
        p.type_into("txtSdr", "כד")
        self.step("Enter in the unit field, no verse", lambda: p.press_key("Return"), [VERSE_FIELD],
                  unwanted=["alert"])
        p.type_into("txtPsk", "ה")
        self.step("Enter in the verse field", lambda: p.press_key("Return"),
                  [DO_BUTTON, Containing("notification הפסוק המבוקש נמצא בספר בראשית, בפרק כז, בפסוק ה.")])

        def back():
            p.tab_to("push button", K.BACK)
            p.press_key("space")
            p.wait_active(p.book_choice())

        self.step("back", back, [BOOK_CHOICE_FRAME, *BOOK_LIST])
        about_box = ABOUT_BOX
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
        scroll_field = "הזן את מספר הפסוק במגילה: text."
        self.step("Tab into the book list again", lambda: p.tab_to("radio button", "בראשית"), BOOK_LIST)
        self.step("Left, Left to Ruth", lambda: p.press_key("Left", "Left"),
                  [" רות  ", "selected radio button", "14 מתוך 24, כתובים."], unwanted=[BOOK_CAPTION])
        self.step("Enter on Ruth", lambda: (p.press_key("Return"), p.wait_active(p.verses())),
                  [VERSES_FRAME, "ספר רות.", scroll_field])
        self.step("Tab to Do", lambda: p.press_key("Tab"), [DO_BUTTON])
        self.step("Shift+Tab into the verse of the scroll", lambda: p.press_key("shift+Tab"), [scroll_field])

        def exit_question():
            p.tab_to("push button", K.END)
            p.press_key("space")
            p.wait_active(p.window(K.QUESTION_TITLE))

        self.step("the exit question", exit_question, ["alert  Kavmelo.", EXIT_QUESTION, K.YES + " push button."],
                  once=["האם אתה בטוח"])
        self.step("Escape: No", lambda: p.press_key("Escape"), [VERSES_FRAME, K.END + " push button."])

        self.step("back", back, [BOOK_CHOICE_FRAME])
        self.walk_weekly_portion(p, back)
        self.walk_days_seder(p)

    def walk_weekly_portion(self, p, back):
        """The menu entry for this week's parasha, by Alt and the arrows: the
        window with the Shabbat's heading and its first aliyah, the next by
        Down, the place abroad by the options, and an entry opened in the
        verse window with its result and the parasha line; then back."""
        week = json.loads(subprocess.run([CLI, "parasha", "--json"], env=p.env, check=True,
                                         capture_output=True, text=True).stdout)
        mark = self.reader.mark()
        p.press_key("alt")
        p.press_key("Left")
        p.press_key("Left")
        self.reader.quiet()
        self.check(follows(self.reader.spoken(mark), [Containing(K.WEEKLY_PORTION)]),
                   f"Alt, Left, Left: Orca said {self.reader.spoken(mark)}")
        self.step("Enter: the week's parasha", lambda: (p.press_key("Return"), p.wait_active(p.window(K.WEEKLY_PORTION))),
                  [Containing(K.WEEKLY_PORTION + " dialog", week["hebrew_date"]), Containing("עלייה ראשונה: ")],
                  once=[week["hebrew_date"]])
        self.step("Down to the second aliyah", lambda: p.press_key("Down"), [Containing("עלייה שנייה: ")])
        self.step("Shift+Tab to the place", lambda: p.press_key("shift+Tab"), [Containing(K.ABROAD, "check box")],
                  unwanted=["עלייה"])
        self.step("Space: abroad", lambda: p.press_key("space"), [Containing("checked")], unwanted=["עלייה"])
        self.step("Tab back to the reading", lambda: p.press_key("Tab"),
                  [Containing("העליות וההפטרה"), Containing("עלייה שנייה: ")])
        spoken = self.step("Enter: its first verse", lambda: (p.press_key("Return"), p.wait_active(p.verses())),
                           [Containing("notification הפסוק המבוקש נמצא בספר", ", עלייה שנייה. פרשת ")])
        self.check(p.focus_name() == ("push button", K.DO), f"the focus is on {p.focus_name()}, not Do")
        self.check(VERSES_FRAME in spoken, f"the verse window's frame was not spoken: {spoken}")
        self.step("back from the aliyah", back, [BOOK_CHOICE_FRAME])


    def walk_days_seder(self, p):
        """The menu entry for the day's Tanakh Yomi seder, reached by Alt and
        the arrows: its caption, then the result and the message line that
        names the day's seder, or on a day without a reading the message
        box. Which of the two comes is the day's, as kavmelo-cli tells it with
        the program's environment (the walk runs on a Shabbat)."""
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
            # Back on the chosen book, not on the menu bar: in the list of
            # chapter-books, which the week's parasha, walked before, left shown.
            self.step("Enter on OK", lambda: p.press_key("Return"),
                      [BOOK_CHOICE_FRAME, "selected radio button", Containing(" מתוך 39, ")])
            return
        # The result is spoken as the window appears, before or after its
        # frame.
        spoken = self.step("Enter: the day's seder", lambda: (p.press_key("Return"), p.wait_active(p.verses())),
                           [Containing("notification הפסוק המבוקש נמצא בספר", "תנ״ך יומי, ", today["hebrew_date"],
                                       ", עד ")])
        self.check(VERSES_FRAME in spoken, f"the verse window's frame was not spoken: {spoken}")
        self.check(p.focus_name() == ("push button", K.DO), f"the focus is on {p.focus_name()}, not Do")


    def walk_numbering(self, p):
        """The numbering menu, reached by Alt and the arrows: each entry by
        its caption; the Codex's chosen, Genesis 32:2 of it from chapters
        is the tables' 32:1, and the note on the other numberings is heard
        after the message line, its numbers as numbers. Last of the walks:
        the choice is kept for the next run."""
        self.step("start", lambda: p.wait_active(p.book_choice()), [BOOK_CHOICE_FRAME])
        # The menu bar keeps its item focused beside the open menu: heard
        # without the one-focus check of a step.
        def heard(what, key, entry):
            mark = self.reader.mark()
            p.press_key(key)
            try:
                D.wait_for(lambda: follows(self.reader.spoken(mark), [Containing(entry)]), what, timeout=8)
            except D.Timeout:
                self.faults.append(f"{what}: Orca said {self.reader.spoken(mark)}, not {entry!r}")
            self.reader.quiet()

        p.press_key("alt")
        p.press_key("Left", "Left", "Left", "Left", "Left")
        self.reader.quiet()
        heard("Enter: the numbering menu", "Return", "מספור לוחות התוכנה (ברירת המחדל)")
        heard("Down to the Codex", "Down", "מספור כתב יד לנינגרד")
        self.step("Enter: the Codex chosen", lambda: p.press_key("Return"), [" בראשית  "])
        p.click(D.find_one(p.frame(K.BOOK_CHOICE), "radio button", K.PRK_TO_SDR))
        self.step("Tab into the chapter-books", lambda: p.tab_to("radio button", "בראשית"),
                  [" בראשית  ", "1 מתוך 39, תורה."])
        self.step("Enter on Genesis", lambda: (p.press_key("Return"), p.wait_active(p.verses())), [VERSES_FRAME])
        p.type_into("txtSdr", "32")
        p.press_key("Tab")
        p.type_into("txtPsk", "2")
        self.step("Enter: Genesis 32:2 of the Codex", lambda: p.press_key("Return"),
                  [Containing("notification הפסוק המבוקש נמצא בספר", "בלוחות התוכנה ובתרגומים האנגליים: פרק 32 פסוק 1.")])

    def walk_from_days_seder(self, p):
        """Straight to the day's seder, the chapter-books shown, then back:
        the book choice window on the day's seder-book, the direction that
        the entry chose said, the list under the arrows and the letters."""
        self.step("start", lambda: p.wait_active(p.book_choice()), [BOOK_CHOICE_FRAME, *BOOK_LIST])
        p.tab_to("radio button", K.SDR_TO_PRK)
        self.step("Right to the chapter-books", lambda: p.press_key("Right"), [K.PRK_TO_SDR + ".", "selected radio button"])
        p.press_key("alt")
        p.press_key("Left")
        self.reader.quiet()
        self.step("Enter: the day's seder", lambda: (p.press_key("Return"), p.wait_active(p.verses())),
                  [Containing("notification הפסוק המבוקש נמצא בספר מלכים א', בפרק כא, בפסוק יז", "תנ״ך יומי, ",
                              "כ״ו טבת תשפ״ז", "סדר יח במלכים, עד מלכים א' כב, מב")])

        self.walk_days_verse_window(p)

        def back():
            p.tab_to("push button", K.BACK)
            p.press_key("space")
            p.wait_active(p.book_choice())

        # The direction is said as the window appears, before or after the
        # book.
        kings = [" מלכים  ", "selected radio button", "9 מתוך 24, נביאים."]
        spoken = self.step("back", back, [BOOK_CHOICE_FRAME, *kings], unwanted=[UNIT_NAME, "menu"],
                           once=["נבחר: " + K.SDR_TO_PRK])
        self.check("notification נבחר: " + K.SDR_TO_PRK + "." in spoken, f"back: the direction not said: {spoken}")
        self.check(p.focus_name() == ("radio button", "מלכים"), f"back left the focus on {p.focus_name()}")
        self.step("Down from it", lambda: p.press_key("Down"),
                  [Containing("ירמיה"), "selected radio button", "10 מתוך 24, נביאים."])
        # Typed on the il layout, as a student types: a name in brackets is a
        # name of its book.
        lamentations = [Containing("קינות (איכה)"), "selected radio button", "20 מתוך 24, כתובים."]
        # A letter that mutter's switch back to the first layout took is typed
        # again, once the list's type-ahead has let the letters go.
        self.step("typing איכ", lambda: (self.d.type_on_layout("איכ"), p.settled()), lamentations,
                  undo=lambda: time.sleep(1.5))
        # Enter on a direction goes to its list, at the chosen book.
        p.tab_to("radio button", K.SDR_TO_PRK)
        self.step("Enter on the direction", lambda: p.press_key("Return"), lamentations)
        self.step("Ctrl+Q: the exit question", lambda: (p.press_key("ctrl+q"), p.window(K.QUESTION_TITLE)),
                  ["alert  Kavmelo.", EXIT_QUESTION, K.YES + " push button."], once=["האם אתה בטוח"])
        self.step("Escape: No", lambda: p.press_key("Escape"), [BOOK_CHOICE_FRAME, *lamentations])

    def walk_days_verse_window(self, p):
        """The verse window of the day's seder, Kings' seder 18 from 1 Kings
        21:17, by keys that reach it from anywhere: the answer again, the
        verse's box, the forms of its text, letters typed on Do, the about
        box and the exit question."""
        answer = "הפסוק המבוקש נמצא בספר מלכים א', בפרק כא, בפסוק יז"
        self.step("F2: the answer again", lambda: p.press_key("F2"), [Containing("notification " + answer)],
                  once=[answer])
        self.check(p.focus_name() == ("push button", K.DO), f"F2 moved the focus to {p.focus_name()}")
        for _ in range(4):
            p.press_key("Tab")
        message = "תנ״ך יומי, כ״ו טבת תשפ״ז: סדר יח במלכים, עד מלכים א' כב, מב label."
        self.step("Tab to the message line", lambda: p.press_key("Tab"), [message])
        # Its own menu and Ctrl+C follow the results' rules: the first entry
        # spoken, what was copied said.
        select_all = "בחר הכל"
        self.step("Shift+F10 on the message line", lambda: p.press_key("shift+F10"), [Containing(select_all)],
                  unwanted=["\t", "Ctrl"], in_menu=True)
        self.step("Escape from its menu", lambda: p.press_key("Escape"), [message])
        self.step("Ctrl+C on the message line", lambda: p.press_key("ctrl+c"),
                  [Containing("notification הועתק: תנ״ך יומי, כ״ו טבת תשפ״ז: סדר יח")])
        # The verse once, whole, by its consonants, not its pointed text.
        verse = "ויהי דבר־יהוה אל־אליהו התשבי לאמר׃"
        self.step("Tab to the verse's box", lambda: p.press_key("Tab"), [Containing(verse)], once=[verse],
                  unwanted=["וַיְהִי"])
        self.step("Shift+F10 on the verse's box", lambda: p.press_key("shift+F10"), [Containing(select_all)],
                  unwanted=["\t", "Ctrl"], in_menu=True)
        self.step("Escape from its menu", lambda: p.press_key("Escape"), [Containing(verse)], unwanted=["וַיְהִי"])
        self.step("Tab to the forms of the text", lambda: p.press_key("Tab"), ["טעמים וניקוד.", "selected radio button"])
        self.step("Down", lambda: p.press_key("Down"), ["ניקוד בלבד.", "selected radio button"])
        self.step("Up", lambda: p.press_key("Up"), ["טעמים וניקוד.", "selected radio button"])
        # Letters typed on Do go to the first field, which says so.
        p.tab_to("push button", K.DO)
        for _ in range(3):
            self.step("typing יט on Do", lambda: (self.d.type_on_layout("יט"), p.settled()), [UNIT_FIELD])
            typed = D.fresh(p.verse_field("txtSdr")).queryText().getText(0, -1)
            # A Latin letter is the harness's: mutter switched back to the
            # first layout before the key. Typed again from Do.
            if not re.search("[a-z]", typed):
                break
            p.tab_to("push button", K.DO)
        self.check(typed == "יט", f"typing on Do left the unit field holding {typed!r}")
        # Every part of the old answer is the previous search's now.
        for _ in range(6):
            p.press_key("Tab")
        self.step("Tab to the message line, edited", lambda: p.press_key("Tab"), [PREVIOUS + message])
        self.step("F2, edited", lambda: p.press_key("F2"), [Containing("notification " + PREVIOUS + answer)])
        self.step("F1: the about box", lambda: (p.press_key("F1"), p.window(K.ABOUT)), [*ABOUT_BOX, "OK push button."],
                  once=["תוכנה למציאת החלוקה"])
        self.step("Escape", lambda: p.press_key("Escape"), [VERSES_FRAME, UNIT_FIELD])
        self.step("Ctrl+Q: the exit question", lambda: (p.press_key("ctrl+q"), p.window(K.QUESTION_TITLE)),
                  ["alert  Kavmelo.", EXIT_QUESTION, K.YES + " push button."], once=["האם אתה בטוח"])
        self.step("Escape: No", lambda: p.press_key("Escape"), [VERSES_FRAME])

    def walk_list(self, p, names, division, key, books):
        """Presses `key` once for each of `books`, each of which must be
        spoken with its place, without the list's caption."""
        for book in books:
            self.step(f"{key} to {names[book - 1]}", lambda: p.press_key(key),
                      [Containing(names[book - 1]), "selected radio button", place(book, *division)],
                      unwanted=[BOOK_CAPTION])

    def walk_lists(self, p):
        """Both book lists by keyboard alone."""
        sedarim, chapters = book_names()
        self.step("start", lambda: p.wait_active(p.book_choice()), [BOOK_CHOICE_FRAME, *BOOK_LIST])
        # Down through the whole list, in its order, and round to its first
        # book; Up back the same way.
        self.walk_list(p, sedarim, DIVISIONS["sedarim"], "Down", [*range(2, 25), 1])
        self.walk_list(p, sedarim, DIVISIONS["sedarim"], "Up", [*range(24, 0, -1)])
        self.walk_list(p, sedarim, DIVISIONS["sedarim"], "End", [24])
        self.walk_list(p, sedarim, DIVISIONS["sedarim"], "Home", [1])
        # Letters: the next book that begins with them.
        for typed, book in (("ש", 2), ("מוא", 8)):
            self.step(f"typing {typed}", lambda: self.d.type(typed),
                      [Containing(sedarim[book - 1]), "selected radio button", place(book, *DIVISIONS["sedarim"])])
        # Entering the list by Tab says its caption once.
        p.tab_to("radio button", K.SDR_TO_PRK)
        self.step("Tab into the list", lambda: p.press_key("Tab"), [BOOK_CAPTION, Containing(sedarim[7])],
                  once=["בחר את הספר"])
        # The chapter-books, Down through all 39.
        p.tab_to("radio button", K.SDR_TO_PRK)
        p.press_key("Right")
        p.wait_focus("radio button", K.PRK_TO_SDR)
        self.step("Tab into the chapter-books", lambda: p.press_key("Tab"),
                  [BOOK_CAPTION, Containing(chapters[0]), "selected radio button", "1 מתוך 39, תורה."])
        self.walk_list(p, chapters, DIVISIONS["chapters"], "Down", [*range(2, 40), 1])
        self.step("typing שמואל ב", lambda: self.d.type("שמואל ב"),
                  [Containing(chapters[8]), "selected radio button", place(9, *DIVISIONS["chapters"])])
        self.walk_list(p, chapters, DIVISIONS["chapters"], "End", [39])


if __name__ == "__main__":
    unittest.main(verbosity=2, warnings="ignore")
