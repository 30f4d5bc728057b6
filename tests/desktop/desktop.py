# SPDX-License-Identifier: GPL-3.0-or-later
"""A real desktop in a box, for driving the windowed program as its users do.

One `Desktop` is a private X server (Xvfb on a free display), a private D-Bus
session bus, a private XDG_RUNTIME_DIR and a real window manager. `Program`
is one run of `kavmelo` on it, read through AT-SPI and the window manager's
properties and driven through XTest (xdotool), by keyboard and mouse alone.

Everything waits for a condition with a deadline, never for a fixed time, and
everything started here is ended by its process id, also when a test fails:
the test process is made the subreaper of all it starts, so even daemons that
detach themselves (the accessibility bus) are found again and ended.

pyatspi reads the session bus address when it is first imported, so import
this module, start one Desktop per process, and only then call the AT-SPI
helpers (they import pyatspi on first use).
"""

import contextlib
import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time
import warnings

# pyatspi's own use of deprecated calls is no concern of the tests.
warnings.filterwarnings("ignore", category=DeprecationWarning)
warnings.filterwarnings("ignore", category=ImportWarning)

DEFAULT_TIMEOUT = 10.0

# The first line of what AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer write when the program is built with them.
SANITIZER_REPORT = re.compile(r"^==\d+==ERROR: \w+Sanitizer|: runtime error: ", re.M)

# Each window manager, started so that it keeps to itself: no session, no
# compositor, no configuration of the user's.
WINDOW_MANAGERS = {
    "metacity": ["metacity", "--replace", "--sm-disable", "--no-composite"],
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--replace", "--compositor=off", "--sm-client-disable"],
    # GNOME's window manager, without the shell around it.
    "mutter": ["mutter", "--x11", "--replace", "--sm-disable"],
    # Plasma's; it draws frames only with the Breeze decoration installed.
    "kwin_x11": ["kwin_x11", "--replace"],
}


class Timeout(AssertionError):
    pass


def wait_for(condition, what, timeout=DEFAULT_TIMEOUT, interval=0.02):
    """Polls `condition` until it returns something true and returns that;
    fails naming `what` (a text, or a function giving one) at the deadline."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # a window or node that is going away
            last_error = error
        if time.monotonic() > deadline:
            text = what() if callable(what) else what
            if last_error is not None:
                text += f" (last error: {last_error!r})"
            raise Timeout(f"timed out after {timeout:.0f} s waiting for {text}")
        time.sleep(interval)


def _become_subreaper():
    PR_SET_CHILD_SUBREAPER = 36
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def _descendants(pid):
    """The process ids below `pid`, deepest first."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    order = []

    def walk(p):
        for child in children.get(p, []):
            walk(child)
            order.append(child)

    walk(pid)
    return order


def _end(pid, grace=2.0):
    """Ends one process: SIGTERM, then SIGKILL after `grace` seconds."""
    with contextlib.suppress(ProcessLookupError):
        os.kill(pid, signal.SIGTERM)
    deadline = time.monotonic() + grace
    while time.monotonic() < deadline:
        try:
            done, _ = os.waitpid(pid, os.WNOHANG)
        except ChildProcessError:  # not ours to reap: poll its existence
            if not os.path.exists(f"/proc/{pid}") or _is_zombie(pid):
                return
            done = 0
        if done == pid:
            return
        time.sleep(0.01)
    with contextlib.suppress(ProcessLookupError):
        os.kill(pid, signal.SIGKILL)
    with contextlib.suppress(ChildProcessError):
        os.waitpid(pid, 0)


def _end_popen(process, grace=2.0):
    """Ends a process started here and what it started."""
    if process.poll() is None:
        for pid in _descendants(process.pid):
            _end(pid, grace)
        process.terminate()
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
    process.wait()


def _is_zombie(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def reap_orphans():
    """Reaps the detached daemons that ended and were handed to this process."""
    with contextlib.suppress(ChildProcessError):
        while os.waitpid(-1, os.WNOHANG)[0] > 0:
            pass


class Desktop:
    """Xvfb, a session bus and a window manager, ended together on exit."""

    def __init__(self, wm, size=(1280, 1024), dpi=96):
        if wm not in WINDOW_MANAGERS:
            raise ValueError(f"unknown window manager {wm}")
        self.wm = wm
        self.size = size
        self.dpi = dpi
        self._processes = []  # Popen objects, in the order started
        self.env = None
        self.tmp = None

    # -- start and end -----------------------------------------------------

    def __enter__(self):
        _become_subreaper()
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _start(self):
        self.tmp = tempfile.mkdtemp(prefix="kavmelo-desktop-")
        runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(runtime, 0o700)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("DBUS_", "WAYLAND_", "QT_", "XDG_", "AT_SPI", "GTK_"))}
        env.pop("DISPLAY", None)
        env.update(XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(self.tmp, "config"),
                   XDG_CACHE_HOME=os.path.join(self.tmp, "cache"),
                   XDG_DATA_HOME=os.path.join(self.tmp, "data"),
                   XDG_SESSION_TYPE="x11",
                   LANG=os.environ.get("LANG", "C.UTF-8"))
        self.env = env

        read_end, write_end = os.pipe()
        width, height = self.size
        xvfb = self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                            "-dpi", str(self.dpi), "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + DEFAULT_TIMEOUT
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            if not ready or xvfb.poll() is not None:
                raise Timeout("Xvfb did not report its display")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Timeout("Xvfb closed its display pipe")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        env["DISPLAY"] = self.display

        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                          stdout=subprocess.PIPE)
        ready, _, _ = select.select([bus.stdout], [], [], DEFAULT_TIMEOUT)
        if not ready:
            raise Timeout("the session bus did not report its address")
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()

        # Every later process and the AT-SPI of this process see this desktop.
        os.environ.update({k: env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})

        self._spawn(WINDOW_MANAGERS[self.wm])
        wait_for(lambda: self.root_property("_NET_SUPPORTING_WM_CHECK"), f"{self.wm} to manage the screen")
        # Without a Hebrew layout XTest cannot type the first Hebrew letter.
        self.run(["setxkbmap", "-layout", "us,il"])

    def _spawn(self, argv, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL, **kwargs)
        self._processes.append(process)
        return process

    def close(self):
        """Ends what was started, newest first, then whatever they left
        behind below this process."""
        for process in reversed(self._processes):
            _end_popen(process)
            if process.stdout:
                process.stdout.close()
        self._processes.clear()
        for pid in _descendants(os.getpid()):
            _end(pid)
        reap_orphans()
        if self.tmp:
            shutil.rmtree(self.tmp, ignore_errors=True)
            self.tmp = None

    # -- commands and properties -------------------------------------------

    def run(self, argv, check=True, timeout=DEFAULT_TIMEOUT):
        result = subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=timeout)
        if check and result.returncode != 0:
            raise RuntimeError(f"{argv} failed ({result.returncode}): {result.stderr.strip()}")
        return result.stdout

    def root_property(self, name):
        return self.window_property("-root", name)

    def window_property(self, window, name):
        """The value of property `name` as xprop prints it after the '=' or
        ':' (or None when the window lacks it)."""
        target = ["-root"] if window == "-root" else ["-id", str(window)]
        out = self.run(["xprop", *target, name], check=False)
        match = re.match(r"^[^\s(=:]+(?:\([^)]*\))?\s*(?:=|:)\s?(.*)$", out.strip(), re.S)
        if not match or "not found" in out or "no such atom" in out:
            return None
        return match.group(1).strip()

    def window_ids(self, text):
        return [int(w, 16) for w in re.findall(r"0x[0-9a-fA-F]+", text or "")]

    def active_window(self):
        ids = self.window_ids(self.root_property("_NET_ACTIVE_WINDOW"))
        return ids[0] if ids and ids[0] else None

    def client_list(self):
        return self.window_ids(self.root_property("_NET_CLIENT_LIST"))

    def stacking(self):
        """The managed windows, bottom to top."""
        return self.window_ids(self.root_property("_NET_CLIENT_LIST_STACKING"))

    def pid_of(self, window):
        value = self.window_property(window, "_NET_WM_PID")
        return int(value) if value and value.isdigit() else None

    def title(self, window):
        value = self.window_property(window, "_NET_WM_NAME")
        if not value or not value.startswith('"'):
            return value
        return re.sub(r'\\(.)', r'\1', value[1:-1])

    def atoms(self, window, name):
        """A property holding atoms, as a set of names."""
        value = self.window_property(window, name) or ""
        return {a.strip() for a in value.split(",") if a.strip()}

    def window_types(self, window):
        """_NET_WM_WINDOW_TYPE, the preferred type first."""
        value = self.window_property(window, "_NET_WM_WINDOW_TYPE") or ""
        return [a.strip() for a in value.split(",") if a.strip()]

    def transient_for(self, window):
        ids = self.window_ids(self.window_property(window, "WM_TRANSIENT_FOR"))
        return ids[0] if ids else None

    def frame_extents(self, window):
        """left, right, top, bottom of the frame the window manager drew."""
        value = self.window_property(window, "_NET_FRAME_EXTENTS")
        return tuple(int(v) for v in value.split(",")) if value else (0, 0, 0, 0)

    def client_geometry(self, window):
        """x, y, width, height of the client area on the screen."""
        out = self.run(["xwininfo", "-id", str(window)])

        def field(label):
            return int(re.search(rf"{label}:\s+(-?\d+)", out).group(1))

        return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"))

    def frame_geometry(self, window):
        x, y, w, h = self.client_geometry(window)
        left, right, top, bottom = self.frame_extents(window)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def is_viewable(self, window):
        out = self.run(["xwininfo", "-id", str(window)], check=False)
        return "IsViewable" in out

    # -- keyboard and mouse (XTest) ----------------------------------------

    def key(self, *keys):
        """Presses each key (xdotool names: Tab, Return, Escape, alt+Tab,
        Down, space) on whatever has the keyboard."""
        self.run(["xdotool", "key", "--delay", "20", *keys])

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "30", text])

    def type_on_layout(self, text):
        """Types Hebrew letters as a student does: the keyboard switched to
        its second layout, `il`, the letters' own keys, then back. xdotool
        cannot: it types by remapping spare keys. The switch is the group
        lock that a layout switch key sets (a window manager may keep the
        switch keys to itself)."""
        if not hasattr(self, "_keys"):
            self._keys = {}
            for row in self.run(["xmodmap", "-pk"]).splitlines():
                fields = row.split()
                if fields and fields[0].isdigit():
                    for keysym in re.findall(r"0x([0-9a-f]+)", row):
                        self._keys.setdefault(int(keysym, 16), int(fields[0]))
            x11 = ctypes.CDLL("libX11.so.6")
            x11.XOpenDisplay.restype = ctypes.c_void_p
            x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
            x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
            xtst = ctypes.CDLL("libXtst.so.6")
            xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
            x11.XkbLockGroup.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint]
            self._xtest = (x11, xtst, x11.XOpenDisplay(self.env["DISPLAY"].encode()))

        x11, xtst, display = self._xtest

        def keys(*events):
            for code, down in events:
                xtst.XTestFakeKeyEvent(display, code, down, 0)
                x11.XSync(display, 0)
                time.sleep(0.03)

        def layout(group):
            x11.XkbLockGroup(display, 0x100, group)  # XkbUseCoreKbd
            x11.XSync(display, 0)

        for letter in text:
            # mutter without its shell puts the first layout back after a
            # key: the switch is made again before each.
            layout(1)
            # The Hebrew letters' keysyms run from 0xce0, alef, as the
            # letters from U+05D0.
            hebrew = "\u05d0" <= letter <= "\u05ea"
            code = self._keys[0xce0 + ord(letter) - 0x5d0 if hebrew else ord(letter)]
            keys((code, 1), (code, 0))
        layout(0)

    def click(self, x, y, button=1):
        # No --sync: it would wait for ever when the pointer is there already.
        # The click follows the move in the same stream of XTest events.
        self.run(["xdotool", "mousemove", str(int(x)), str(int(y)), "click", str(button)])

    def screenshot(self, path, window=None):
        """The screen, or one window with its frame, as the user sees it: a
        compositing window manager (mutter) fades a window in as it maps it,
        so the picture is taken once two in a row are alike."""
        crop = []
        if window is not None:
            x, y, w, h = self.frame_geometry(window)
            crop = ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]

        def pixels():
            return subprocess.run(["import", "-window", "root", *crop, "ppm:-"], env=self.env,
                                  stdin=subprocess.DEVNULL, capture_output=True, check=True,
                                  timeout=DEFAULT_TIMEOUT).stdout

        shot = pixels()
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            time.sleep(0.1)
            previous, shot = shot, pixels()
            if shot == previous:
                break
        subprocess.run(["convert", "ppm:-", path], input=shot, capture_output=True, check=True,
                       timeout=DEFAULT_TIMEOUT)


class Program:
    """One run of the windowed program on a Desktop."""

    def __init__(self, desktop, executable, args=(), env=None):
        """Starts the program on the desktop, with accessibility on; `env`
        adds to the desktop's environment (None removes a variable)."""
        self.desktop = desktop
        self.env = dict(desktop.env)
        self.env.update(QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # A value of None leaves the variable out.
        for name, value in (env or {}).items():
            if value is None:
                self.env.pop(name, None)
            else:
                self.env[name] = value
        self._log = tempfile.TemporaryFile(dir=desktop.tmp)
        self.process = subprocess.Popen([executable, *args], env=self.env, stdin=subprocess.DEVNULL,
                                        stdout=self._log, stderr=subprocess.STDOUT)
        self.pid = self.process.pid
        self._app = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.end()

    def end(self):
        """Ends the program; fails when its sanitizers reported anything."""
        _end_popen(self.process)
        if not self._log.closed:
            self._output = self.output()
            self._log.close()
            if SANITIZER_REPORT.search(self._output):
                raise AssertionError(f"the program's sanitizers reported:\n{self._output}")

    def output(self):
        """What the program wrote to standard output and error."""
        if self._log.closed:
            return self._output
        self._log.seek(0)
        return self._log.read().decode(errors="replace")

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        return wait_for(lambda: self.process.poll() is not None, "the program to end", timeout) and \
            self.process.returncode

    # -- its windows, as the window manager sees them ----------------------

    def windows(self):
        """The program's managed windows, in the order of _NET_CLIENT_LIST."""
        return [w for w in self.desktop.client_list() if self.desktop.pid_of(w) == self.pid]

    def window(self, title, timeout=DEFAULT_TIMEOUT):
        """Waits until a window of the program with this title is mapped."""
        d = self.desktop

        def find():
            for w in self.windows():
                if d.title(w) == title and d.is_viewable(w):
                    return w
            return None

        return wait_for(find, lambda: f"a window titled {title!r}; mapped: {self.titles()}", timeout)

    def titles(self):
        d = self.desktop
        return [d.title(w) for w in self.windows() if d.is_viewable(w)]

    def wait_active(self, window, timeout=DEFAULT_TIMEOUT):
        d = self.desktop
        wait_for(lambda: d.active_window() == window,
                 lambda: f"window {d.title(window)!r} to be active; active: {d.title(d.active_window()) if d.active_window() else None!r}",
                 timeout)

    # -- its widgets, through AT-SPI ----------------------------------------

    def app(self, timeout=DEFAULT_TIMEOUT):
        import pyatspi

        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                if child is not None and child.get_process_id() == self.pid:
                    return child
            return None

        if self._app is None:
            self._app = wait_for(find, "the program on the accessibility bus", timeout)
        return self._app

    def frame(self, title, timeout=DEFAULT_TIMEOUT):
        """The accessible top-level of a shown window with this title."""
        def find():
            app = fresh(self.app())
            for i in range(app.childCount):
                child = app.getChildAtIndex(i)
                if child is not None and strip_marks(child.name) == title and is_showing(child):
                    return child
            return None

        return wait_for(find, f"an accessible window named {title!r}", timeout)

    def focused(self):
        """The node that has the keyboard focus in any window, or None."""
        import pyatspi
        for node in nodes(fresh(self.app())):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        return None


# -- AT-SPI helpers -----------------------------------------------------------

MARKS = dict.fromkeys(map(ord, "\u200e\u200f\u202a\u202b\u202c\u202d\u202e\u2066\u2067\u2068\u2069"))


def strip_marks(text):
    """A name without the reading-order marks that the windows add."""
    return (text or "").translate(MARKS)


def fresh(node):
    """The node with its cached properties dropped, so that names and states
    are read anew from the program."""
    node.clearCache()
    return node


def nodes(root):
    """Every node below `root`, depth first, read afresh."""
    stack = [root]
    while stack:
        node = stack.pop()
        for i in range(node.childCount - 1, -1, -1):
            child = node.getChildAtIndex(i)
            if child is not None:
                child.clearCache()
                yield child
                stack.append(child)


def find(root, role=None, name=None, showing=True, where=None):
    """The nodes below `root` with the role name (e.g. 'push button', 'radio
    button', 'text', 'label', 'menu item') and the name without marks."""
    found = []
    for node in nodes(root):
        if role is not None and node.getRoleName() != role:
            continue
        if name is not None and strip_marks(node.name) != name:
            continue
        if showing and not is_showing(node):
            continue
        if where is not None and not where(node):
            continue
        found.append(node)
    return found


def find_one(root, role=None, name=None, timeout=DEFAULT_TIMEOUT, **kwargs):
    def one():
        found = find(fresh(root), role, name, **kwargs)
        return found[0] if len(found) == 1 else None

    return wait_for(one, f"one {role or 'node'} named {name!r}", timeout)


def is_showing(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_SHOWING)


def has_state(node, state_name):
    import pyatspi
    return fresh(node).getState().contains(getattr(pyatspi, "STATE_" + state_name.upper()))


def extents(node):
    """x, y, width, height on the screen."""
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def centre(node):
    x, y, w, h = extents(node)
    return x + w // 2, y + h // 2


def text_of(node):
    """The text of a field or label as the program holds it, marks removed."""
    fresh(node)
    try:
        text = node.queryText()
        return strip_marks(text.getText(0, -1))
    except NotImplementedError:
        return strip_marks(node.name)


def describe(node):
    """A short description of a node for failure messages."""
    if node is None:
        return "nothing"
    return f"{node.getRoleName()} {strip_marks(node.name)!r}"


class FocusEvents:
    """The controls that take the keyboard focus, as AT-SPI announces them to
    a screen reader. A popup menu is no child of the program's windows on the
    accessibility bus: its entries are met only through these events, as a
    screen reader meets them. Start it before the step that moves the focus."""

    def __init__(self):
        import pyatspi
        self._pyatspi = pyatspi
        self._seen = []
        pyatspi.Registry.registerEventListener(self._on, "object:state-changed:focused")

    def _on(self, event):
        if event.detail1:
            self._seen.append(event.source)

    def close(self):
        self._pyatspi.Registry.deregisterEventListener(self._on, "object:state-changed:focused")

    def _pump(self):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def forget(self):
        """Drops what was announced so far."""
        self._pump()
        self._seen.clear()

    def wait(self, role, name=None, timeout=DEFAULT_TIMEOUT):
        """The last node of this role (and name, marks ignored) to take the
        focus since the last call, waiting for one."""
        def announced():
            self._pump()
            for node in reversed(self._seen):
                with contextlib.suppress(Exception):
                    if node.getRoleName() == role and (name is None or strip_marks(node.name) == name):
                        self._seen.clear()
                        return node
            return None

        return wait_for(announced, f"the focus announced on {role} {name!r}", timeout)
