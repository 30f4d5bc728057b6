# SPDX-License-Identifier: GPL-3.0-or-later
"""The screen reader Orca on a Desktop, and what it speaks.

Orca runs with its own settings folder and its own debug log, in English
(LANG=C.UTF-8), so that the words it adds of its own ("frame", "panel",
"notification") are always the same. Everything it would say aloud is in the
log as a `SPEECH OUTPUT: '...'` line; `spoken()` returns those utterances."""

import os
import re
import subprocess
import time

import desktop as D

HERE = os.path.dirname(os.path.abspath(__file__))
# An utterance may run over several lines; after it Orca logs the voice.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?\{[^{}\n]*\}\n", re.S)


class ScreenReader:
    def __init__(self, desktop):
        self.desktop = desktop
        folder = os.path.join(desktop.tmp, "orca")
        os.makedirs(os.path.join(folder, "settings"))
        self.log = os.path.join(folder, "debug.log")
        env = dict(desktop.env, LANG="C.UTF-8")
        for name in ("LC_ALL", "LANGUAGE"):
            env.pop(name, None)
        self._output = open(os.path.join(folder, "output.txt"), "w")
        self.process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(HERE, "orca_launcher.py"), "-u", os.path.join(folder, "settings"),
             "--debug-file", self.log],
            env=env, stdin=subprocess.DEVNULL, stdout=self._output, stderr=subprocess.STDOUT)
        D.wait_for(lambda: "Screen reader on." in self.spoken(), "Orca to start", timeout=60)
        # Its listeners are all registered once it has greeted.
        self.quiet()

    def close(self):
        D._end_popen(self.process)
        self._output.close()

    def _log_text(self):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return log.read()

    def mark(self):
        """A place in the log: what is spoken after it is `spoken(mark)`."""
        return len(self._log_text())

    def spoken(self, since=0):
        return UTTERANCE.findall(self._log_text()[since:])

    def quiet(self, pause=0.7, timeout=8.0):
        """Waits until Orca has said nothing new for `pause` seconds."""
        deadline = time.monotonic() + timeout
        count, still_since = len(self.spoken()), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = len(self.spoken())
            if now != count:
                count, still_since = now, time.monotonic()
            elif time.monotonic() - still_since >= pause:
                return
