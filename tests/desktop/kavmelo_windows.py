# SPDX-License-Identifier: GPL-3.0-or-later
"""The windows of `kavmelo` as a user meets them on a real desktop: their
titles, how to find their controls through AT-SPI, and the user's steps
(keyboard first, the mouse where a user would click).

Controls that carry a caption are found by it; fields and results, which have
none of their own, by the place the window's layout gives them."""

import desktop as D

BOOK_CHOICE = 'Kavmelo -תוכנה למציאת החלוקה היהודית של פסוקי התנ"ך'
VERSES = "Kavmelo- הזנת נתוני הפסוק "
ABOUT = " אודות   Kavmelo"
QUESTION_TITLE = " Kavmelo"
QUESTION = " ? האם אתה בטוח שברצונך לצאת מהתוכנית"
REFUSAL_TITLE = "Kavmelo"

SDR_TO_PRK = "להפוך מחלוקה יהודית לפרק"
PRK_TO_SDR = "להפוך מפרק לחלוקה יהודית"
CONTINUE = "המשך לבחירת הפסוק"
END = "צא מהתוכנית"
DO = "בצע"
BACK = "חזור לבחירת ספר"
REDO = "חיפוש נוסף בספר זה"
ABOUT_MENU = "אודות"
TANAKH_YOMI_MENU = "תנ״ך יומי"
WEEKLY_PORTION = "פרשת השבוע"
ABROAD = "הקריאה בחוץ לארץ"
YES = "כן"
NO = "לא"

# Places in twips from the client area's top left: (left, top) of the
# controls that sit at their left edge, (right, top) of those that grow to
# the left from their right edge.
VERSE_FIELDS = {"txtSdr": (3840, 840), "txtPsk": (1200, 840)}
VERSE_RESULTS_BY_RIGHT = {"lblBookName": (5520, 1680), "lblPrkRes": (5730, 2400), "lblPskRes": (3360, 2400)}
VERSE_LABELS_BY_LEFT = {"lblOpeningPskInSeder": (360, 1920), "lblMsg": (90, 4920)}


def button_name(node):
    """A button's caption without its mnemonic marker."""
    return D.strip_marks(node.name).replace("&", "")


class Kavmelo(D.Program):
    """`kavmelo` on a Desktop, with the steps of its user."""

    def __init__(self, desktop, executable, args=(), env=None):
        super().__init__(desktop, executable, args, env)
        self.dpi = desktop.dpi
        self.scale = float(self.env.get("QT_SCALE_FACTOR") or 1)

    # -- windows --------------------------------------------------------

    def book_choice(self):
        return self.window(BOOK_CHOICE)

    def verses(self):
        return self.window(VERSES)

    def shown_titles(self):
        """The titles of the program's mapped windows, sorted."""
        return sorted(self.titles())

    def wait_titles(self, titles, timeout=D.DEFAULT_TIMEOUT):
        """Waits until exactly these windows of the program are mapped."""
        want = sorted(titles)
        D.wait_for(lambda: self.shown_titles() == want,
                   lambda: f"the windows {want}; mapped: {self.shown_titles()}", timeout)

    def settled(self):
        """A round trip through the program's event loop: once it returns, every
        key and click sent before has been handled."""
        D.fresh(self.app()).childCount
        for i in range(self.app().childCount):
            child = self.app().getChildAtIndex(i)
            if child is not None:
                D.fresh(child).name

    # -- controls ---------------------------------------------------------

    def button(self, title, caption):
        return D.wait_for(lambda: next((n for n in D.find(self.frame(title), "push button")
                                        if button_name(n) == caption), None),
                          f"the button {caption!r} in {title!r}")

    def option(self, caption):
        """A shown option of the book choice window by its caption, blanks of
        the stored book names ignored."""
        return D.wait_for(lambda: next((n for n in D.find(self.frame(BOOK_CHOICE), "radio button")
                                        if D.strip_marks(n.name).strip() == caption.strip()), None),
                          f"the option {caption!r}")

    def client_origin(self, title):
        """The client area's top left in Qt's coordinates, as AT-SPI gives
        places."""
        x, y, _, _ = self.desktop.client_geometry(self.window(title))
        return x / self.scale, y / self.scale

    def _twips(self, pixels):
        return pixels * 1440 / self.dpi

    def verse_field(self, name):
        """txtSdr or txtPsk of the verse window."""
        ox, oy = self.client_origin(VERSES)
        want = VERSE_FIELDS[name]

        def near(node):
            x, y, _, _ = D.extents(node)
            return abs(self._twips(x - ox) - want[0]) < 60 and abs(self._twips(y - oy) - want[1]) < 60

        return D.wait_for(lambda: next(iter(D.find(self.frame(VERSES), "text", where=near)), None),
                          f"the field {name}")

    def verse_label(self, name):
        """What a screen reader reads of a result label (its caption with its
        value) or of the message line and the opening box (their text), read
        afresh; empty when the label shows nothing."""
        node = self.verse_label_node(name)
        return D.text_of(node) if node is not None else ""

    def verse_label_node(self, name):
        """A result label, the message line or the opening box by its place;
        None while it shows nothing."""
        ox, oy = self.client_origin(VERSES)
        by_right = name in VERSE_RESULTS_BY_RIGHT
        want = VERSE_RESULTS_BY_RIGHT.get(name) or VERSE_LABELS_BY_LEFT[name]

        def near(node):
            x, y, w, _ = D.extents(node)
            edge = x + w if by_right else x
            return abs(self._twips(edge - ox) - want[0]) < 60 and abs(self._twips(y - oy) - want[1]) < 60

        labels = D.find(self.frame(VERSES), "label", where=near)
        return labels[0] if labels else None

    def result(self):
        """Book, unit and verse as a screen reader reads them, each with its
        caption: ("הפסוק המבוקש נמצא בספר בראשית", "בפרק כז", "בפסוק ה")."""
        return tuple(self.verse_label(n) for n in ("lblBookName", "lblPrkRes", "lblPskRes"))

    def focus_name(self):
        """Role and caption of the control with the keyboard focus, e.g.
        ('push button', 'בצע'), or None."""
        node = self.focused()
        return (node.getRoleName(), button_name(node).strip()) if node is not None else None

    def wait_focus(self, role, caption=None, timeout=D.DEFAULT_TIMEOUT):
        def there():
            f = self.focus_name()
            return f is not None and f[0] == role and (caption is None or f[1] == caption.strip())

        D.wait_for(there, lambda: f"the focus on {role} {caption!r}; it is on {self.focus_name()}", timeout)

    def wait_field_focus(self, name, timeout=D.DEFAULT_TIMEOUT):
        field = self.verse_field(name)
        D.wait_for(lambda: D.has_state(field, "focused"),
                   lambda: f"the focus in {name}; it is on {self.focus_name()}", timeout)

    # -- the user's steps -------------------------------------------------

    def click(self, node):
        self.desktop.click(*self.on_screen(*D.centre(node)))

    def on_screen(self, x, y):
        """A point of AT-SPI's extents in the screen's pixels: Qt reports
        extents in its own coordinates, which QT_SCALE_FACTOR scales."""
        return round(x * self.scale), round(y * self.scale)

    def press_key(self, *keys):
        """Keys, then a wait until the program has handled them."""
        self.desktop.key(*keys)
        self.settled()

    def _focus_key(self):
        """The focused control with its place, which tells apart two fields
        without captions."""
        node = self.focused()
        if node is None:
            return None
        return node.getRoleName(), button_name(node).strip(), D.extents(node)

    def tab_to(self, role, caption=None, limit=80):
        """Presses Tab until the focus is on the control; the captions
        visited on the way, or an AssertionError naming them."""
        visited = []
        for _ in range(limit):
            before = self._focus_key()
            self.desktop.key("Tab")
            try:
                D.wait_for(lambda: self._focus_key() != before, "the focus to move", timeout=2)
            except D.Timeout:
                pass
            now = self._focus_key()
            if now is not None and now[0] == role and (caption is None or now[1] == caption.strip()):
                return [v[:2] for v in visited] + [now[:2]]
            if now in visited:  # round the whole cycle
                visited.append(now)
                break
            visited.append(now)
        raise AssertionError(f"Tab never reached {role} {caption!r}; the focus went "
                             f"{[v[:2] if v else None for v in visited]}")

    def arrow_to(self, key, caption, limit=10):
        """Presses an arrow key until the focus is on the option: the arrows
        move the choice inside a list of options."""
        for _ in range(limit):
            if self.focus_name() == ("radio button", caption.strip()):
                return
            self.press_key(key)
        self.wait_focus("radio button", caption, timeout=1)

    def type_into(self, name, text):
        """Types into a verse field that has the focus, and waits until it holds
        the text."""
        self.desktop.type(text)
        field = self.verse_field(name)
        D.wait_for(lambda: D.text_of(field).endswith(text),
                   lambda: f"{name} to end in {text!r}; it holds {D.text_of(field)!r}")

    def show_result(self, unit, verse, unit_result):
        """In the verse window just entered: the unit and the verse typed,
        Do pressed, and a wait until the result unit reads `unit_result`
        ("בפרק כז"). The verse window."""
        verses = self.verses()
        self.wait_active(verses)
        self.wait_field_focus("txtSdr")
        self.press_do_with(unit, verse)
        D.wait_for(lambda: self.result()[1] == unit_result, "the result")
        self.settled()
        return verses

    def press_do_with(self, unit, verse):
        """Types the unit into txtSdr, which has the focus, Tab, the verse into
        txtPsk, then Tab on to Do and presses it with the space bar, as a user
        of the keyboard alone does."""
        self.type_into("txtSdr", unit)
        self.press_key("Tab")
        self.type_into("txtPsk", verse)
        self.tab_to("push button", DO)
        self.press_key("space")
