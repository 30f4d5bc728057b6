#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How the windows read on a real X server under a real window manager: what
a screen reader is told, what the mouse's primary selection holds, and the
windows in a dark palette with a platform font, and at twice the scale.

    test_look_desktop.py --wm metacity [unittest options]

KAVMELO names the program; KAVMELO_LOOK_SHOTS, when set, is a folder that
receives a screenshot of the windows in the dark palette and at 2x."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop as D  # noqa: E402
import kavmelo_windows as K  # noqa: E402
import test_desktop as T  # noqa: E402

DESKTOP = None

MARKS = ("\u200e", "\u200f")
GENERAL_NOTE_START = " גם הרעיון"
# Genesis, seder 24, verse 5 from sedarim: chapter 27, with the opening of the
# seder in five lines.
OPENING = "סדר כד בבראשית פותח\nויהי\nכי-זקן יצחק"
# The same position whole, as the result labels' menu copies it, by caption.
REFERENCES = {
    "העתק מראה מקום בעברית": "בראשית כז 5",
    "העתק מראה מקום OSIS": "Gen.27.5",
    "העתק מראה מקום במספור האנגלי": "Genesis 27:5",
}
# The menu's last entry, after the three references.
VERSE_COPY = "העתק את הפסוק עם מראה המקום"
RESULT_LABELS = ("lblBookName", "lblPrkRes", "lblPskRes")

# qt6ct with the Fusion style, its dark "darker" scheme and a larger
# application font, which it sets after the program has started.
QT6CT_DARK = """[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion

[Fonts]
fixed="DejaVu Sans Mono,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
general="DejaVu Sans,12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
"""


def setUpModule():
    global DESKTOP
    # Room for the windows at twice the scale.
    DESKTOP = D.Desktop(T.WM, size=(2800, 2200)).__enter__()


def tearDownModule():
    DESKTOP.close()


def has_mark(text):
    return any(mark in (text or "") for mark in MARKS)


def labelled_by(node):
    import pyatspi
    for relation in D.fresh(node).getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i) for i in range(relation.getNTargets())]
    return []


class Look(unittest.TestCase):
    def setUp(self):
        self.d = DESKTOP

    def start(self, env=None):
        p = K.Kavmelo(self.d, T.EXECUTABLE, env=env)
        self.addCleanup(p.end)
        p.book_choice()
        return p

    def search(self, p, direction, book, unit, verse):
        """Continues to the verse window with the mouse, types unit and verse,
        and presses Do from the keyboard; the focus is then on Do."""
        p.click(p.option(direction))
        p.click(p.option(book))
        p.click(p.button(K.BOOK_CHOICE, K.CONTINUE))
        p.verses()
        p.wait_field_focus("txtSdr")
        p.press_do_with(unit, verse)
        D.wait_for(lambda: p.result()[1], "a result")

    def label_named(self, p, text):
        return D.wait_for(lambda: next(iter(D.find(p.frame(K.VERSES), "label", where=lambda n: n.name == text)),
                                       None), f"a label named {text!r}")

    # -- screen readers ----------------------------------------------------------

    def test_fields_are_named_and_labelled_by_their_prompts(self):
        p = self.start()
        p.click(p.option("בראשית"))
        p.click(p.button(K.BOOK_CHOICE, K.CONTINUE))
        p.verses()
        # The prompts as they are read, from right to left.
        for field, prompt in (("txtSdr", "הזן את מספר הסדר:"), ("txtPsk", "פסוק:")):
            with self.subTest(field=field):
                node = p.verse_field(field)
                self.assertEqual(D.fresh(node).name, prompt)
                self.assertEqual([label.name for label in labelled_by(node)], [prompt])
                self.assertEqual(labelled_by(node)[0].getRoleName(), "label")

    def test_no_name_or_description_carries_a_mark(self):
        p = self.start()
        self.search(p, K.SDR_TO_PRK, "בראשית", "כד", "5")
        p.press_key("Tab")
        p.click(p.button(K.VERSES, K.END))
        p.window(K.QUESTION_TITLE)
        marked = [D.describe(node) for node in D.nodes(D.fresh(p.app()))
                  if has_mark(node.name) or has_mark(node.description)]
        self.assertEqual(marked, [])
        p.click(p.button(K.QUESTION_TITLE, K.NO))

    def test_captions_are_passed_over_while_the_results_hold_them(self):
        """A screen reader's review of the window reads each caption of the
        result line once: in the result's name, not beside it."""
        p = self.start()
        self.search(p, K.SDR_TO_PRK, "בראשית", "כד", "5")
        captions = ("הפסוק המבוקש נמצא בספר:", "בפרק:", "בפסוק:")
        # find() gives the nodes that are showing.
        self.assertEqual([n.name for n in D.find(p.frame(K.VERSES), "label", where=lambda n: n.name in captions)], [])
        self.label_named(p, "בפרק כז")

    def test_tab_after_do_reaches_each_result_by_its_text(self):
        p = self.start()
        self.search(p, K.SDR_TO_PRK, "בראשית", "כד", "5")
        # Do kept the focus, and a screen reader finds each result by Tab.
        p.wait_focus("push button", K.DO)
        reached = []
        for _ in range(6):
            before = p.focused()
            p.desktop.key("Tab")
            D.wait_for(lambda: p.focused() is not None and p.focused().name != before.name, "the focus to move")
            node = p.focused()
            self.assertEqual(node.getRoleName(), "label")
            reached.append(node.name)
        # Each result named by its caption and the value it shows.
        self.assertEqual(reached[:3], list(p.result()))
        self.assertEqual(reached[:3], ["הפסוק המבוקש נמצא בספר בראשית", "בפרק כז", "בפסוק 5"])
        # The parasha and aliyah of a verse of the Torah, below the result.
        self.assertEqual(reached[3], "פרשת תולדות, עלייה חמישית")
        self.assertEqual(reached[4].replace("\r\n", "\n"), OPENING)
        self.assertTrue(reached[5].startswith(GENERAL_NOTE_START), reached[5])

    # -- copying -------------------------------------------------------------------

    def test_primary_selection_is_the_stored_text(self):
        p = self.start()
        self.search(p, K.SDR_TO_PRK, "בראשית", "כד", "5")
        for name, accessible_name, stored in (("lblOpeningPskInSeder", OPENING, OPENING),
                                              ("lblPrkRes", "בפרק כז", "כז")):
            with self.subTest(label=name):
                x, y, w, h = D.extents(self.label_named(p, accessible_name))
                # A drag across the whole label, from its top right corner
                # to beyond its bottom left one.
                self.d.run(["xdotool", "mousemove", str(x + w - 1), str(y + 1), "mousedown", "1"])
                for step in (4, 2, 1):
                    self.d.run(["xdotool", "mousemove", str(x + w // step - 2), str(y + h - h // (2 * step))])
                self.d.run(["xdotool", "mousemove", str(x - 2), str(y + h + 2), "mouseup", "1"])
                p.settled()
                D.wait_for(lambda: self.primary() == stored,
                           lambda: f"the primary selection to hold {stored!r}, not {self.primary()!r}")

    def primary(self):
        return self.d.run(["xclip", "-o", "-selection", "primary"], check=False)

    def clipboard(self):
        return self.d.run(["xclip", "-o", "-selection", "clipboard"], check=False)

    def wait_copied(self, text):
        D.wait_for(lambda: self.clipboard() == text and self.primary() == text,
                   lambda: f"{text!r} in the clipboard and the primary selection, not {self.clipboard()!r} "
                           f"and {self.primary()!r}")

    def focus_events(self):
        events = D.FocusEvents()
        self.addCleanup(events.close)
        return events

    def test_result_menu_copies_the_references_by_mouse(self):
        p = self.start()
        self.search(p, K.SDR_TO_PRK, "בראשית", "כד", "5")
        events = self.focus_events()
        # Each entry from another of the three labels.
        for label, (caption, text) in zip(RESULT_LABELS, REFERENCES.items()):
            with self.subTest(label=label, entry=caption):
                node = p.verse_label_node(label)
                # The tooltip, which a screen reader reads as the description.
                self.assertEqual(D.fresh(node).description, "\n".join(REFERENCES.values()))
                x, y = p.on_screen(*D.centre(node))
                events.forget()
                self.d.click(x, y, button=3)
                # The pointer moves down into the menu, which opens to its left
                # and below it, until an entry is under it.
                entry = None
                for step in range(1, 40):
                    self.d.run(["xdotool", "mousemove", str(x - 20), str(y + 3 * step)])
                    try:
                        entry = events.wait("menu item", timeout=0.1)
                        break
                    except D.Timeout:
                        continue
                self.assertIsNotNone(entry, "no entry of the menu under the pointer")
                menu = entry.parent
                entries = {D.strip_marks(menu.getChildAtIndex(i).name): menu.getChildAtIndex(i)
                           for i in range(menu.childCount)}
                self.assertLessEqual(set(REFERENCES), set(entries))
                p.click(entries[caption])
                p.settled()
                self.wait_copied(text)

    def test_result_menu_by_keyboard(self):
        p = self.start()
        self.search(p, K.SDR_TO_PRK, "בראשית", "כד", "5")
        events = self.focus_events()
        # Tab from Do reaches the book found first, then the unit, the verse.
        for label, key, downs in (("lblBookName", "shift+F10", 0), ("lblPrkRes", "Menu", 1), ("lblPskRes", "Menu", 2)):
            with self.subTest(label=label, key=key):
                events.forget()
                p.desktop.key("Tab")
                node = events.wait("label")
                self.assertEqual(D.extents(node), D.extents(p.verse_label_node(label)))
                p.desktop.key(key)
                # The menu opens with its first entry chosen; Down goes on.
                entry = events.wait("menu item")
                for _ in range(downs):
                    p.desktop.key("Down")
                    entry = events.wait("menu item")
                caption = list(REFERENCES)[downs]
                self.assertEqual(D.strip_marks(entry.name), caption)
                # Described by the reference it copies.
                self.assertEqual(D.fresh(entry).description, REFERENCES[caption])
                p.desktop.key("Return")
                self.wait_copied(REFERENCES[caption])
                # The focus is back on the label.
                back = events.wait("label")
                self.assertEqual(D.extents(back), D.extents(node))
        # Escape closes the menu and gives the focus back to the label.
        p.desktop.key("shift+F10")
        events.wait("menu item", list(REFERENCES)[0])
        # The verse with its reference is the entry after the three.
        for _ in REFERENCES:
            p.desktop.key("Down")
        events.wait("menu item", VERSE_COPY)
        p.desktop.key("Escape")
        back = events.wait("label")
        self.assertEqual(D.extents(back), D.extents(p.verse_label_node("lblPskRes")))
        D.wait_for(lambda: D.has_state(p.verse_label_node("lblPskRes"), "focused"), "the focus on the verse found")

    # -- other desktops' settings ----------------------------------------------------

    def label_extents(self, p):
        return sorted((D.strip_marks(n.name), D.extents(n)[2:]) for n in D.find(p.frame(K.VERSES), "label"))

    def test_dark_palette_and_platform_font_leave_the_layout_whole(self):
        config = tempfile.mkdtemp(dir=self.d.tmp)
        os.makedirs(os.path.join(config, "qt6ct"))
        with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as conf:
            conf.write(QT6CT_DARK)
        sizes = []
        for env in ({}, {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": config}):
            p = self.start(env)
            self.search(p, K.SDR_TO_PRK, "בראשית", "כד", "5")
            p.settled()
            sizes.append(self.label_extents(p))
            if env:
                self.shoot(p, "dark-verse-window.png", K.VERSES)
            p.end()
        # The platform's font and palette came after start-up and changed no
        # label's size.
        self.assertEqual(sizes[1], sizes[0])

    def test_twice_the_scale(self):
        p = self.start()
        once = self.d.client_geometry(p.book_choice())[2:]
        p.end()
        resources = os.path.join(self.d.tmp, "Xresources")
        with open(resources, "w") as xrdb:
            xrdb.write("Xft.dpi: 192\n")
        self.d.run(["xrdb", "-merge", resources])
        self.addCleanup(self.d.run, ["xrdb", "-remove"])
        p = self.start()
        twice = self.d.client_geometry(p.book_choice())[2:]
        self.assertEqual(twice, (2 * once[0], 2 * once[1]))
        self.shoot(p, "2x-book-choice.png", K.BOOK_CHOICE)

    def shoot(self, p, name, title):
        folder = os.environ.get("KAVMELO_LOOK_SHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self.d.screenshot(os.path.join(folder, f"{T.WM}-{name}"), p.window(title))


if __name__ == "__main__":
    # The same command line as the end-to-end test's: it sets T.WM and runs
    # the tests of this script.
    T.main()
