#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The search window and the reading view with the screen reader Orca under
mutter, by keyboard alone: the menu entry, the count before the list, each
verse found by its reference and words, the verse window opened at one, and
Ctrl+R's reading view read line by line, each verse's numbers before its
text."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop as D  # noqa: E402
import kavmelo_windows as K  # noqa: E402
import test_orca  # noqa: E402
from test_orca import EXECUTABLE, VERSES_FRAME, Containing  # noqa: E402

SEARCH = "חיפוש פסוק"
READING = "קריאה: בראשית יב א – יג יח"


class ReadingWithOrca(test_orca.WithOrca):
    # The whole use of the verse window is test_orca's own.
    test_whole_use_is_spoken = None

    def focused_nodes(self):
        """The focused controls of the active window. Qt reports a list
        focused beside its item that has the keyboard, and an item of a list
        in a window left behind as focused still: the list and the other
        windows are left out."""
        import pyatspi
        active = [w for w in D.fresh(self.p.app()) if w.getState().contains(pyatspi.STATE_ACTIVE)]
        return [D.describe(n) for w in active for n in D.nodes(w)
                if n.getState().contains(pyatspi.STATE_FOCUSED) and n.getRoleName() != "list"]

    def test_search_and_reading_are_spoken(self):
        self.p = p = K.Kavmelo(self.d, EXECUTABLE)
        try:
            p.wait_active(p.book_choice())
            self.reader.quiet()
            # The menu bar keeps its item focused beside the bar itself.
            mark = self.reader.mark()
            p.press_key("alt", "Left", "Left", "Left", "Left")
            self.reader.quiet()
            self.check(test_orca.follows(self.reader.spoken(mark), [Containing(SEARCH)]),
                       f"Alt, Left four times: Orca said {self.reader.spoken(mark)}")
            self.step("Enter: the search window", lambda: p.press_key("Return"), ["המילים לחיפוש: text."])
            # Typed as text: the desktop's keyboard has no Hebrew layout.
            D.find_one(p.app(), role="text", name="המילים לחיפוש").queryEditableText().setTextContents("מזבח לה׳")
            self.step("Enter: the count, then the list", lambda: p.press_key("Return"),
                      ["נמצאו 16 פסוקים.", Containing("16 items")])
            self.step("Down: a verse by its reference and the words found", lambda: p.press_key("Down"),
                      [Containing("בראשית יב ז (בראשית סדר י ז): ", "לַיהוָה")], once=["בראשית יב ז"])
            self.step("Enter: the verse window at it", lambda: (p.press_key("Return"), p.wait_active(p.verses())),
                      [VERSES_FRAME, Containing("notification הפסוק המבוקש נמצא בספר", "סדר")])
            self.step("Ctrl+R: the reading view", lambda: p.press_key("ctrl+r"), [READING + " frame.", "הטקסט label."])
            # The caret stands at the verse found: Down reads its next line,
            # Up its first, the numbers before the text.
            self.step("Down: the verse's next line", lambda: p.press_key("Down"))
            self.step("Up: the verse found, its numbers first", lambda: p.press_key("Up"),
                      [Containing("(ז", "יב", "ז)", "וַיֵּרָ֤א")])
        except (AssertionError, D.Timeout) as stop:
            self.faults.append(f"the walk stopped after {getattr(self, 'last_step', 'nothing')!r}: {stop}")
        finally:
            p.end()
        self.assertEqual(self.faults, [], "\n" + "\n".join(self.faults))


if __name__ == "__main__":
    unittest.main(verbosity=2, warnings="ignore")
