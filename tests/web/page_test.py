#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page in headless Chromium: a table of cases typed and clicked as a
user does, both directions, digits and letters, a refusal, Ruth and Psalms,
each answer read off the page, and the day's seder; then screenshots of one answer at 375 px (a
phone) and 1280 px, light and dark, for a person to look at; last, the page
reloaded with its server gone, from what its service worker kept.

    page_test.py PAGE_FOLDER SCREENSHOT_FOLDER [NATIVE_CLI]

With the native kavmelo-cli of the same tree, a reference's answer and the
days' calendar file are held to its own, byte for byte. Skipped (77) where
selenium or chromedriver is missing."""

import base64
import functools
import http.server
import os
import re
import subprocess
import sys
import threading
import time

SKIPPED = 77
try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError:
    print("skipped: python3-selenium is not installed")
    sys.exit(SKIPPED)

CHROMEDRIVER = "/usr/bin/chromedriver"
# axe-core, where tools/install-axe-core.sh put it; without it the
# accessibility check is left out, and said so.
AXE = os.path.join(os.environ.get("KAVMELO_AXE_MODULES", "/tmp/kavmelo-axe/node_modules"), "axe-core", "axe.min.js")

# direction, book (its number in the list), unit, verse typed; then what
# the page shows: the book found, the unit and verse found, and a piece of
# the message line, or the message box's text for a refusal.
CASES = [
    ("to-sedarim in letters", "to-sedarim", 1, "כז", "ה",
     {"lblBookName": "בראשית", "lblPrkRes": "כד", "lblPskRes": "ה", "lblParasha": "פרשת תולדות, עלייה חמישית",
      "lblOpeningPskInSeder": "סדר כד בבראשית פותח ויהי כי-זקן יצחק"}),
    ("to-sedarim in digits", "to-sedarim", 1, "27", "5",
     {"lblBookName": "בראשית", "lblPrkRes": "24", "lblPskRes": "5"}),
    ("to-chapters in digits", "to-chapters", 1, "24", "5",
     {"lblBookName": "בראשית", "lblPrkRes": "27", "lblPskRes": "5", "lblOutPrkOrSdr": "בפרק:"}),
    ("to-chapters in letters", "to-chapters", 1, "כד", "ה",
     {"lblBookName": "בראשית", "lblPrkRes": "כז", "lblPskRes": "ה"}),
    ("Ruth, a scroll without sedarim", "to-chapters", 14, None, "30",
     {"lblBookName": "רות", "lblPrkRes": "ב", "lblPskRes": "8",
      "lblMsg": "במגילת רות אין חלוקה לסדרים. הפסוקים נספרו בתוך כל המגילה.",
      "lblInPrkOrSdr": "הזן את מספר הפסוק במגילה:"}),
    ("Psalms, its place in the message line", "to-sedarim", 27, "23", "1",
     {"lblBookName": "תהילים", "lblPrkRes": "3", "lblPskRes": "48",
      "lblMsg": "הפסוק המבוקש נמצא בספר ראשון במזמור כב שלנו בפסוק א"}),
]
REFUSALS = [
    ("a chapter past the book", "to-sedarim", 1, "51", "1", ["בספר בראשית יש 50 פרקים"], False),
    ("unreadable text", "to-sedarim", 1, "כז", "x",
     ["הערכים שהזנת שגויים, הזן מספרים או אותיות עבריות ללא רווחים או סימנים נוספים"], True),
]

# A reference typed into its one field, and pieces of what the page shows
# of its answer.
REFERENCES = [
    ("a chapter position in letters", "בראשית כז ה",
     ["הפסוק המבוקש נמצא בספר: בראשית", "בסדר: כד בפסוק: ה", "פרשת תולדות, עלייה חמישית",
      "סדר כד בבראשית פותח ויהי כי-זקן יצחק"]),
    ("OSIS-like, in digits", "Gen 27:5", ["בסדר: 24 בפסוק: 5"]),
    ("a seder position", "בראשית סדר כד ה", ["בפרק: כז בפסוק: ה"]),
    ("a range", "Gen 1:1-3", ["מ־", "בפסוק: 1", "עד", "בפסוק: 3", "בסדרים: 1"]),
    ("a list", "Gen 1:1; 2:4", ["בסדר: 1 בפסוק: 1", "בסדר: 2 בפסוק: 1"]),
    ("a chapter past the book", "Gen 60:1", ["בספר בראשית יש 50 פרקים"]),
    ("no reference", "Gnn 1:1", ["no book named 'Gnn'"]),
]


def words(text):
    return " ".join(text.split())


class Page:
    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        options = webdriver.ChromeOptions()
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--lang=he",
                         "--window-size=1280,900", "--hide-scrollbars"):
            options.add_argument(argument)
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)

    def close(self):
        self.driver.quit()
        self.stop_serving()

    def stop_serving(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None

    def load(self):
        started = time.perf_counter()
        self.driver.get(self.url)
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))
        return time.perf_counter() - started

    def set_date(self, name, date):
        """A date as its picker gives it: typed digits follow the browser's
        locale, the value does not."""
        self.driver.execute_script(
            "const field = document.getElementById(arguments[0]); field.value = arguments[1];"
            "field.dispatchEvent(new Event('change', {bubbles: true}));", name, date)

    def by_id(self, name):
        return self.driver.find_element(By.ID, name)

    def text(self, name):
        return words(self.driver.execute_script(f"return document.getElementById('{name}').textContent"))

    def shown(self, name):
        """The text as it is laid out, a blank between its pieces."""
        return words(self.driver.execute_script(f"return document.getElementById('{name}').innerText"))

    def active(self):
        return self.driver.execute_script("return document.activeElement.id")

    def choose(self, direction, book):
        option = self.by_id("optSdrToPrk" if direction == "to-chapters" else "optPrkToSdr")
        if not option.is_selected():
            option.find_element(By.XPATH, "..").click()
        Select(self.by_id("book")).select_by_value(str(book))

    def type(self, unit, verse, enter=False):
        if unit is not None:
            field = self.by_id("txtSdr")
            field.clear()
            field.send_keys(unit)
        field = self.by_id("txtPsk")
        field.clear()
        field.send_keys(verse)
        if enter:
            field.send_keys(Keys.ENTER)
        else:
            self.by_id("cmdDo").click()

    def wait_for(self, condition, what):
        try:
            WebDriverWait(self.driver, 5).until(lambda d: condition())
        except Exception:
            raise AssertionError(f"timed out waiting for {what}") from None


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def check(failures, name, what, got, expected):
    if got != expected:
        failures.append(f"{name}: {what} is {got!r}, expected {expected!r}")


def run_cases(page, failures):
    for name, direction, book, unit, verse, expected in CASES:
        page.choose(direction, book)
        if unit is None:
            check(failures, name, "the unit field", page.by_id("txtSdr").is_displayed(), False)
        page.type(unit, verse, enter=name.endswith("digits"))
        for control, text in expected.items():
            check(failures, name, control, page.text(control), text)
        # The live region is filled after the next frame, to be read once.
        page.wait_for(lambda: page.text("spoken").startswith("הפסוק המבוקש נמצא בספר"), f"{name}: the live region")
        check(failures, name, "a message box", page.driver.execute_script(
            "return document.getElementById('messageBox').open"), False)


def run_days_seder(page, failures):
    """The menu entry for the day's seder, on a reading day and on a day
    without one (the entry asks for today; the page's own function is called
    with fixed dates)."""
    name = "the day's seder"
    page.choose("to-sedarim", 1)
    check(failures, name, "the date at first", page.by_id("daysDate").get_attribute("value"),
          page.driver.execute_script("return today()"))
    page.set_date("daysDate", "2027-01-03")
    page.by_id("mnuTanakhYomi").click()
    page.wait_for(lambda: page.active() == "cmdDo", f"{name}: the focus on Do")
    check(failures, name, "the direction", page.by_id("optSdrToPrk").is_selected(), True)
    check(failures, name, "the book", page.by_id("book").get_attribute("value"), "9")
    check(failures, name, "the fields", [page.by_id(f).get_attribute("value") for f in ("txtSdr", "txtPsk")],
          ["טז", "א"])
    check(failures, name, "the result", [page.text(r) for r in ("lblBookName", "lblPrkRes", "lblPskRes")],
          ["מלכים א'", "יח", "לט"])
    check(failures, name, "the message line", page.text("lblMsg"),
          "תנ״ך יומי, כ״ד טבת תשפ״ז: סדר טז במלכים, עד מלכים א' כ, יב")
    name = "a day without a reading"
    page.set_date("daysDate", "2026-09-12")
    page.by_id("mnuTanakhYomi").click()
    page.wait_for(lambda: page.driver.execute_script(
        "return document.getElementById('messageBox').matches(':modal')"), f"{name}: the message box")
    check(failures, name, "the message box", page.text("messageText"),
          "בא׳ תשרי תשפ״ז, אין קריאה בתנ״ך יומי: שבת, ראש השנה. הקריאה הבאה, בג׳ תשרי תשפ״ז: סדר י בדברי הימים.")
    page.by_id("messageOk").click()
    page.wait_for(lambda: page.active() == "book", f"{name}: the focus back on the book list")
    check(failures, name, "the verse window, as it was", page.text("lblPrkRes"), "יח")
    name = "a day the schedule does not know"
    page.set_date("daysDate", "1948-10-25")
    page.by_id("mnuTanakhYomi").click()
    page.wait_for(lambda: page.driver.execute_script(
        "return document.getElementById('messageBox').matches(':modal')"), f"{name}: the message box")
    check(failures, name, "the message box", page.text("messageText"), "לתאריך זה אין סדר בלוח של תנ״ך יומי.")
    page.by_id("messageOk").click()
    name = "the day's seder for today"
    page.set_date("daysDate", page.driver.execute_script("return today()"))
    page.by_id("mnuTanakhYomi").click()
    page.wait_for(lambda: page.active() in ("cmdDo", "messageOk"), f"{name}: Do or a message box")
    if page.active() == "messageOk":
        page.by_id("messageOk").click()
    else:
        check(failures, name, "the message line", page.text("lblMsg").startswith("תנ״ך יומי, "), True)


def run_calendar_file(page, failures, cli):
    """The days' calendar file, downloaded: the command line's own but for
    the moment it was made; a range without a reading day makes none."""
    name = "the calendar file"
    page.driver.execute_script(
        "window.downloads = []; const made = URL.createObjectURL;"
        "URL.createObjectURL = (blob) => { window.downloads.push(blob); return made(blob); };"
        "HTMLAnchorElement.prototype.click = function () { window.downloaded = this.download; };")
    page.set_date("icsFrom", "2026-09-10")
    page.set_date("icsTo", "2026-10-20")
    page.by_id("cmdIcs").click()
    check(failures, name, "its file name", page.driver.execute_script("return window.downloaded"),
          "tanakh-yomi-2026-09-10-2026-10-20.ics")
    encoded = page.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "const blob = window.downloads[0];"
        "blob.arrayBuffer().then((bytes) => done([blob.type, btoa(String.fromCharCode(...new Uint8Array(bytes)))]));")
    check(failures, name, "its type", encoded[0], "text/calendar")
    downloaded = base64.b64decode(encoded[1])
    stamped = re.compile(rb"^DTSTAMP:\d{8}T\d{6}Z\r\n", re.M)
    check(failures, name, "its events", downloaded.count(b"BEGIN:VEVENT"), 33)
    if cli:
        written = subprocess.run([cli, "tanakh-yomi", "--from", "2026-09-10", "--to", "2026-10-20", "--ics"],
                                 check=True, capture_output=True).stdout
        check(failures, name, "the command line's but for DTSTAMP", stamped.sub(b"", downloaded),
              stamped.sub(b"", written))
        check(failures, name, "its DTSTAMP lines", len(stamped.findall(downloaded)), len(stamped.findall(written)))
    name = "a calendar file of no reading day"
    page.set_date("icsFrom", "2026-09-12")
    page.set_date("icsTo", "2026-09-13")
    page.by_id("cmdIcs").click()
    page.wait_for(lambda: page.driver.execute_script(
        "return document.getElementById('messageBox').matches(':modal')"), f"{name}: the message box")
    check(failures, name, "no file", page.driver.execute_script("return window.downloads.length"), 1)
    page.by_id("messageOk").click()
    page.wait_for(lambda: page.active() == "icsFrom", f"{name}: the focus back on the first date")


def run_references(page, failures, cli):
    for name, typed, expected in REFERENCES:
        field = page.by_id("txtReference")
        field.clear()
        field.send_keys(typed, Keys.ENTER)
        shown = page.shown("referenceResult")
        for piece in expected:
            check(failures, name, f"{piece!r} in the answer", piece in shown, True)
        if cli:
            answer = page.driver.execute_script("return kavmelo.convertReference(arguments[0])", typed)
            written = subprocess.run([cli, "convert", typed, "--json"], capture_output=True)
            if "unread" in answer:
                check(failures, name, "the command line's reason",
                      written.stderr.decode().splitlines()[0], "kavmelo-cli: " + answer["unread"])
            else:
                check(failures, name, "the command line's answer", answer["answer"], written.stdout.decode())
    page.by_id("cmdReference").click()
    page.wait_for(lambda: page.text("spoken").startswith("no book named"), "a reference's answer in the live region")


def run_reading(page, failures):
    """The reading view: a passage typed, its books' text fetched, each verse
    a paragraph with its numbers, headings where a seder or chapter begins,
    the sized letters drawn so; a text that names none refused."""
    name = "the reading view of a seder"
    field = page.by_id("txtPassageReference")
    field.send_keys("בראשית סדר כד", Keys.ENTER)
    page.wait_for(lambda: not page.by_id("txtPassage").get_attribute("hidden"), f"{name}: the text")
    check(failures, name, "its title", page.text("passageTitle").startswith("קריאה: בראשית כז א"), True)
    headings = [e.text for e in page.driver.find_elements(By.CSS_SELECTOR, "#txtPassage .passage-heading")]
    check(failures, name, "its first headings", headings[:2], ["סדר כד", "בראשית פרק כז"])
    numbers = [e.text for e in page.driver.find_elements(By.CSS_SELECTOR, "#txtPassage .passage-numbers")]
    check(failures, name, "its first verse's numbers", numbers[0], "(א | כז א)")
    check(failures, name, "the focus in the text", page.active(), "txtPassage")
    name = "the sized letters"
    field.clear()
    field.send_keys("Deut 6:4", Keys.ENTER)
    page.wait_for(lambda: page.text("passageTitle") == "קריאה: דברים ו ד", f"{name}: the text")
    large = [e.text for e in page.driver.find_elements(By.CSS_SELECTOR, "#txtPassage .large-letter")]
    check(failures, name, "the large ayin and dalet", [letter[0] for letter in large], ["ע", "ד"])
    name = "a passage that is none"
    field.clear()
    field.send_keys("xyz", Keys.ENTER)
    page.wait_for(lambda: page.driver.execute_script(
        "return document.getElementById('messageBox').matches(':modal')"), f"{name}: the message box")
    check(failures, name, "the message box", page.text("messageText"), "no book named 'xyz'")
    page.by_id("messageOk").click()
    page.wait_for(lambda: page.active() == "txtPassageReference", f"{name}: the focus back in the field")


def asked_shown(page):
    """The number of the verse marked in the reading view, where it stands
    at the top of the view, with the caret at its start; else None."""
    return page.driver.execute_script(
        "const view = document.getElementById('txtPassage'), asked = view.querySelector('.asked');"
        "if (!asked) return null;"
        "const top = asked.getBoundingClientRect().top - view.getBoundingClientRect().top;"
        "const caret = getSelection().anchorNode;"
        "return Math.abs(top) < 2 && asked.contains(caret) ? asked.querySelector('.passage-numbers').textContent"
        " : 'not at the top: ' + top;")


def read_from_verse_window(page, failures, name, title, press):
    press()
    try:
        page.wait_for(lambda: page.text("passageTitle") == title, f"{name}: the passage")
    except AssertionError:
        check(failures, name, "the passage", page.text("passageTitle"), title)
        return
    check(failures, name, "the focus in the text", page.active(), "txtPassage")


def run_reading_from_verse_window(page, failures):
    """The reading view opened from the verse window at its last result, as
    its Ctrl+R opens it: the whole seder of the verse found, the day's
    reading, an aliyah; the verse asked marked and at the top; a copy of
    part of it ends with its reference."""
    name = "the seder of a verse found"
    page.choose("to-sedarim", 1)
    page.type("27", "40")
    read_from_verse_window(page, failures, name, "קריאה: בראשית כז כח – כח ט",
                           lambda: page.by_id("cmdDo").send_keys(Keys.CONTROL, "r"))
    check(failures, name, "the verse asked", asked_shown(page), "(יג | כז מ)")
    # Its numbers and first word selected: the no-break space between them
    # copied as a blank.
    name = "a copy of part of the passage"
    copied = page.driver.execute_script(
        "const text = document.querySelector('#txtPassage .asked');"
        "const range = document.createRange(); range.setStart(text, 0); range.setEnd(text.lastChild, 6);"
        "getSelection().removeAllRanges(); getSelection().addRange(range);"
        "const copy = new ClipboardEvent('copy', {clipboardData: new DataTransfer(), bubbles: true, cancelable: true});"
        "text.dispatchEvent(copy); return copy.clipboardData.getData('text/plain');")
    check(failures, name, "the text copied", copied, "(יג | כז מ) וְעַל־ (בראשית כז כח – כח ט)")
    name = "the day's reading"
    page.set_date("daysDate", "2027-01-03")
    page.by_id("mnuTanakhYomi").click()
    page.wait_for(lambda: page.active() == "cmdDo", f"{name}: the focus on Do")
    read_from_verse_window(page, failures, name, "קריאה: מלכים א' יח לט – כ יב", lambda: page.by_id("actRead").click())
    check(failures, name, "the verse asked", asked_shown(page), "(א | יח לט)")
    name = "an aliyah"
    page.set_date("weeklyDate", "2027-01-03")
    page.driver.find_elements(By.CSS_SELECTOR, "#lstEntries button")[2].click()
    page.wait_for(lambda: page.active() == "cmdDo", f"{name}: the focus on Do")
    read_from_verse_window(page, failures, name, "קריאה: שמות ו כט – ז ז",
                           lambda: page.by_id("cmdDo").send_keys(Keys.CONTROL, "r"))
    check(failures, name, "the verse asked", asked_shown(page), "(כח | ו כט)")


def run_search(page, failures):
    """The search window: words found in the whole Bible and in the book
    chosen alone, as it counts them; a verse found opens the verse window at
    it; too short a search said so."""
    name = "the search"
    field = page.by_id("txtWords")
    field.send_keys("מזבח ליהוה", Keys.ENTER)
    page.wait_for(lambda: page.text("lblCount") == "נמצאו 16 פסוקים", f"{name}: the count")
    found = page.driver.find_elements(By.CSS_SELECTOR, "#lstFound button")
    check(failures, name, "the verses listed", len(found), 16)
    first = page.driver.execute_script("return arguments[0].textContent", found[0])
    check(failures, name, "the first", first.startswith("בראשית ח כ (בראשית סדר ז ו): ") and "«" in first, True)
    found[0].click()
    page.wait_for(lambda: page.active() == "cmdDo", f"{name}: the focus on Do")
    check(failures, name, "the verse window at it", [page.text(r) for r in ("lblBookName", "lblPrkRes", "lblPskRes")],
          ["בראשית", "ז", "ו"])
    check(failures, name, "from chapters", page.by_id("optPrkToSdr").is_selected(), True)
    name = "the search in the book chosen"
    page.by_id("chkInBook").find_element(By.XPATH, "..").click()
    page.by_id("cmdSearch").click()
    page.wait_for(lambda: page.text("lblCount") == "נמצאו 4 פסוקים", f"{name}: the count")
    page.by_id("chkInBook").find_element(By.XPATH, "..").click()
    name = "a search too short"
    field.clear()
    field.send_keys("א", Keys.ENTER)
    page.wait_for(lambda: page.text("lblCount") == "הקלד לפחות 2 אותיות", f"{name}: the count")
    check(failures, name, "no verse listed", page.driver.find_elements(By.CSS_SELECTOR, "#lstFound button"), [])


def run_weekly_portion(page, failures):
    """The week's parasha: the Shabbat on or after a date, in Israel and
    abroad, the place kept; an entry opens the verse window at its first
    verse, the message line naming it."""
    name = "the week's parasha"
    check(failures, name, "the date at first", page.by_id("weeklyDate").get_attribute("value"),
          page.driver.execute_script("return today()"))
    page.set_date("weeklyDate", "2027-01-03")
    check(failures, name, "its heading", page.text("lblHeading"),
          "שבת א׳ שבט תשפ״ז (2027-01-09): פרשת וארא, שבת ראש חודש")
    entries = page.driver.find_elements(By.CSS_SELECTOR, "#lstEntries button")
    check(failures, name, "its entries", len(entries), 9)
    check(failures, name, "the third", page.driver.execute_script("return arguments[0].textContent", entries[2]),
          "עלייה שלישית: שמות ו, כט – ז, ז; בסדרים: שמות, סדר ד פסוק כח – סדר ד פסוק לו")
    entries[2].click()
    page.wait_for(lambda: page.active() == "cmdDo", f"{name}: the focus on Do")
    check(failures, name, "the verse window at it", [page.text(r) for r in ("lblBookName", "lblPrkRes", "lblPskRes")],
          ["שמות", "ד", "כח"])
    check(failures, name, "the message line", page.text("lblMsg"), "פרשת וארא, שבת ראש חודש, עלייה שלישית")
    name = "the week's parasha abroad"
    page.set_date("weeklyDate", "2029-04-07")
    israel = page.text("lblHeading")
    page.by_id("chkAbroad").find_element(By.XPATH, "..").click()
    check(failures, name, "another reading", page.text("lblHeading") != israel, True)
    page.load()
    check(failures, name, "the place kept over a reload", page.by_id("chkAbroad").is_selected(), True)
    page.by_id("chkAbroad").find_element(By.XPATH, "..").click()


def run_numbering(page, failures):
    """The numbering menu: its entries, the choice kept over a reload, the
    note where the numberings differ."""
    name = "the numbering"
    menu = Select(page.by_id("numbering"))
    check(failures, name, "its entries", [o.text for o in menu.options],
          ["מספור לוחות התוכנה (ברירת המחדל)", "מספור כתב יד לנינגרד", "מספור התרגומים האנגליים"])
    check(failures, name, "its accessible name", page.by_id("numbering").accessible_name, "מספור")
    menu.select_by_value("wlc")
    page.load()
    check(failures, name, "kept over a reload", page.by_id("numbering").get_attribute("value"), "wlc")
    page.choose("to-sedarim", 1)
    page.type("32", "1")
    check(failures, name, "Genesis 32:1 of Leningrad", [page.text("lblPrkRes"), page.text("lblPskRes")],
          ["29", "53"])
    check(failures, name, "the note", page.text("lblNumbering"), "בלוחות התוכנה ובתרגומים האנגליים: לא, נה")
    field = page.by_id("txtReference")
    field.clear()
    field.send_keys("Gen 32:1", Keys.ENTER)
    check(failures, name, "a reference in it", "בסדר: 29 בפסוק: 53" in page.shown("referenceResult"), True)
    Select(page.by_id("numbering")).select_by_value("tables")
    page.type("32", "1")
    check(failures, name, "back in the tables", [page.text("lblPrkRes"), page.text("lblPskRes")], ["29", "54"])


def run_fonts(page, failures):
    """The faces the page carries load as faces (this machine has them
    installed too, so the page itself takes those)."""
    for face in ("FrankRuehlCLM-Medium.ttf", "FrankRuehlCLM-Bold.ttf", "EzraSIL.ttf"):
        loaded = page.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            f"new FontFace('carried', 'url(fonts/{face})').load().then(() => done(true), () => done(false));")
        check(failures, "the carried faces", face, loaded, True)


def run_refusals(page, failures):
    for name, direction, book, unit, verse, texts, error in REFUSALS:
        page.choose(direction, book)
        page.type(unit, verse)
        for text in texts:
            page.wait_for(lambda: page.driver.execute_script(
                "return document.getElementById('messageBox').matches(':modal')"), f"{name}: the message box")
            check(failures, name, "the message box", page.text("messageText"), text)
            check(failures, name, "its error mark", "error" in page.by_id("messageBox").get_attribute("class"),
                  error)
            check(failures, name, "the focus in the box", page.active(), "messageOk")
            page.by_id("messageOk").send_keys(Keys.ENTER)
        page.wait_for(lambda: page.active() == "txtSdr", f"{name}: the focus back in the unit field")
        check(failures, name, "the unit field after it", page.by_id("txtSdr").get_attribute("value"), "")
        check(failures, name, "the book found after it", page.text("lblBookName"), "")


def run_keys(page, failures):
    name = "Enter in the unit field with the verse field empty"
    page.choose("to-sedarim", 1)
    page.by_id("txtSdr").send_keys("27", Keys.ENTER)
    check(failures, name, "the focus", page.active(), "txtPsk")
    page.by_id("txtPsk").send_keys("5", Keys.ENTER)
    check(failures, name, "the seder found", page.text("lblPrkRes"), "24")
    check(failures, name, "the focus after Do", page.active(), "cmdDo")
    name = "the verse text"
    page.wait_for(lambda: page.text("txtVerseText") != "", "the verse text of Genesis")
    check(failures, name, "its first word", page.text("txtVerseText").split()[0], "וְרִבְקָ֣ה")
    page.driver.find_element(By.CSS_SELECTOR, 'input[name="textForm"][value="2"]').find_element(By.XPATH, "..").click()
    check(failures, name, "in consonants", page.text("txtVerseText").split()[0], "ורבקה")
    page.driver.find_element(By.CSS_SELECTOR, 'input[name="textForm"][value="0"]').find_element(By.XPATH, "..").click()
    name = "the copy entries"
    page.driver.execute_script(
        "Object.defineProperty(navigator.clipboard, 'writeText', {value: (text) => {"
        " window.copied = text; return Promise.resolve(); }});")
    page.driver.find_element(By.CSS_SELECTOR, "#copyMenu summary").click()
    buttons = page.driver.find_elements(By.CSS_SELECTOR, "#copies button")
    check(failures, name, "their captions", [b.text for b in buttons][:3],
          ["העתק מראה מקום בעברית", "העתק מראה מקום OSIS", "העתק מראה מקום במספור האנגלי"])
    copied = []
    for button in buttons:
        button.click()
        copied.append(page.driver.execute_script("return window.copied"))
    check(failures, name, "the OSIS reference", copied[1:2], ["Gen.27.5"])
    check(failures, name, "the verse with its reference", copied[-1].endswith("(בראשית סדר 24 5)"), True)
    check(failures, name, "what is said", page.text("spoken"), "הועתק: " + " ".join(copied[-1].split()))
    name = "the book list's keys"
    page.choose("to-chapters", 1)
    books = page.by_id("book")
    books.send_keys(Keys.END)
    check(failures, name, "End", books.get_attribute("value"), "24")
    check(failures, name, "the verse window after End", page.text("lblSefer"), "דברי הימים")
    books.send_keys(Keys.ARROW_DOWN)
    check(failures, name, "Down from the last book", books.get_attribute("value"), "1")
    books.send_keys("י")
    check(failures, name, "a letter", books.get_attribute("value"), "6")


def accessibility(page, failures, state):
    """axe-core over the page as it stands: every rule of WCAG 2 A and AA and
    its best practices, no violation allowed."""
    if not os.path.exists(AXE):
        return
    if not page.driver.execute_script("return typeof axe !== 'undefined'"):
        with open(AXE, encoding="utf-8") as script:
            page.driver.execute_script(script.read())
    found = page.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "axe.run(document, {resultTypes: ['violations']}).then((r) => done(r.violations.map("
        "(v) => `${v.id} (${v.impact}): ${v.help}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)));")
    for violation in found:
        failures.append(f"accessibility, {state}: {violation}")


def run_accessibility(page, failures):
    page.load()
    accessibility(page, failures, "the page as it opens")
    page.choose("to-sedarim", 1)
    page.type("כז", "ה")
    page.wait_for(lambda: page.text("txtVerseText") != "", "the verse text")
    accessibility(page, failures, "an answer with its text")
    page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
        "features": [{"name": "prefers-color-scheme", "value": "dark"}]})
    accessibility(page, failures, "an answer with its text, dark")
    page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
    page.choose("to-chapters", 14)
    accessibility(page, failures, "Ruth, the unit field hidden")
    field = page.by_id("txtReference")
    field.send_keys("Gen 1:1-3", Keys.ENTER)
    field = page.by_id("txtPassageReference")
    field.send_keys("Deut 6:3-5", Keys.ENTER)
    page.wait_for(lambda: page.text("passageTitle") != "", "the passage")
    field = page.by_id("txtWords")
    field.send_keys("מזבח ליהוה", Keys.ENTER)
    page.wait_for(lambda: page.text("lblCount") == "נמצאו 16 פסוקים", "the search")
    accessibility(page, failures, "a reference's answer, a passage and a search")
    page.type(None, "999")
    page.wait_for(lambda: page.driver.execute_script("return document.getElementById('messageBox').open"),
                  "the message box")
    accessibility(page, failures, "a refusal's message box")
    page.by_id("messageOk").click()


def run_offline(page, failures):
    """Once every book's text is kept, the page works with its server gone:
    reloaded, it answers, and shows the text of a book never shown before."""
    page.wait_for(lambda: page.driver.execute_script("return document.documentElement.dataset.offline === 'true'"),
                  "every book's text kept for offline use")
    page.stop_serving()
    page.load()
    name = "offline"
    page.choose("to-sedarim", 39)
    page.type("36", "23")
    check(failures, name, "the book found", page.text("lblBookName"), "דברי הימים")
    page.wait_for(lambda: page.text("txtVerseText") != "", "the verse text of 2 Chronicles offline")
    # כֹּה־אָמַ֞ר, its marks in the text's order.
    check(failures, name, "the last verse's first word", page.text("txtVerseText").split()[0],
          "\u05db\u05bc\u05b9\u05d4\u05be\u05d0\u05b8\u05de\u05b7\u059e\u05e8")


def screenshots(page, folder):
    os.makedirs(folder, exist_ok=True)
    page.choose("to-sedarim", 1)
    page.type("כז", "ה")
    page.wait_for(lambda: page.text("txtVerseText") != "", "the verse text")
    field = page.by_id("txtReference")
    field.clear()
    field.send_keys("Gen 1:1-3", Keys.ENTER)
    field = page.by_id("txtPassageReference")
    field.clear()
    field.send_keys("Deut 6:3-5", Keys.ENTER)
    page.wait_for(lambda: page.text("passageTitle") == "קריאה: דברים ו ג – ו ה", "the passage")
    field = page.by_id("txtWords")
    field.clear()
    field.send_keys("מזבח ליהוה", Keys.ENTER)
    page.wait_for(lambda: page.text("lblCount") == "נמצאו 16 פסוקים", "the search")
    page.driver.execute_script("document.activeElement.blur()")
    shots = []
    for width, mobile in ((375, True), (1280, False)):
        for scheme in ("light", "dark"):
            page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                "features": [{"name": "prefers-color-scheme", "value": scheme}]})
            metrics = {"width": width, "height": 800, "deviceScaleFactor": 1, "mobile": mobile}
            page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
            height = page.driver.execute_script("return document.documentElement.scrollHeight")
            page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {**metrics, "height": height})
            # Painted at the new size before it is taken.
            page.driver.execute_async_script(
                "const done = arguments[arguments.length - 1];"
                "requestAnimationFrame(() => requestAnimationFrame(() => done()));")
            file = os.path.join(folder, f"page-{width}-{scheme}.png")
            page.driver.save_screenshot(file)
            shots.append(file)
    # A refusal's message box over the page, on a phone.
    page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                {"width": 375, "height": 700, "deviceScaleFactor": 1, "mobile": True})
    page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
    page.type("51", "1")
    page.wait_for(lambda: page.driver.execute_script(
        "return document.getElementById('messageBox').open"), "the message box")
    file = os.path.join(folder, "page-375-light-refusal.png")
    page.driver.save_screenshot(file)
    shots.append(file)
    page.by_id("messageOk").click()
    page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    return shots


def main():
    folder, shots_folder = sys.argv[1:3]
    cli = sys.argv[3] if len(sys.argv) > 3 and os.access(sys.argv[3], os.X_OK) else None
    if not cli:
        print("no native kavmelo-cli: the answers are not held to the command line's")
    if not os.access(CHROMEDRIVER, os.X_OK):
        print("skipped: chromium-driver is not installed")
        return SKIPPED
    page = Page(folder)
    failures = []
    try:
        print(f"page ready in {page.load() * 1000:.0f} ms")
        run_cases(page, failures)
        run_days_seder(page, failures)
        run_calendar_file(page, failures, cli)
        run_references(page, failures, cli)
        run_numbering(page, failures)
        run_reading(page, failures)
        run_reading_from_verse_window(page, failures)
        run_search(page, failures)
        run_weekly_portion(page, failures)
        run_fonts(page, failures)
        run_refusals(page, failures)
        run_keys(page, failures)
        for file in screenshots(page, shots_folder):
            print(f"screenshot: {file}")
        if os.path.exists(AXE):
            run_accessibility(page, failures)
        else:
            print(f"no accessibility check: no {AXE} (tools/install-axe-core.sh installs it)")
        run_offline(page, failures)
        errors = [entry for entry in page.driver.get_log("browser") if entry["level"] == "SEVERE"]
        for entry in errors:
            failures.append(f"the browser's console: {entry['message']}")
    finally:
        page.close()
    for failure in failures:
        print(failure)
    print(f"{len(CASES) + len(REFUSALS) + len(REFERENCES) + 26} cases and 6 accessibility checks, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
