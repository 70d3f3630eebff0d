"""The app as an accessibility client reaches it: its tree read fresh, its
controls pressed through their Press action, keys typed through the
registry, and the events a screen reader would hear, collected as they
come. Run with Debian's python3, which has pyatspi."""

import os
import re
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402

import pyatspi  # noqa: E402

KEYS = {
    "Tab": 0xFF09,
    "Return": 0xFF0D,
    "Escape": 0xFF1B,
    "space": 0x20,
    "BackSpace": 0xFF08,
    "Delete": 0xFFFF,
}

CONTROL_ROLES = {
    "push button",
    "toggle button",
    "radio button",
    "check box",
    "menu item",
    "link",
    "combo box",
    "spin button",
    "slider",
    "page tab",
}
TEXT_ROLES = {"label", "static", "paragraph", "caption", "comment", "text", "heading"}


class Node:
    """One showing item of the tree, read once."""

    def __init__(self, acc, depth, path):
        self.acc = acc
        self.depth = depth
        self.path = path
        self.role = acc.getRoleName()
        self.name = acc.name or ""
        self.description = acc.description or ""
        states = acc.getState()
        self.states = {pyatspi.stateToString(s) for s in states.getStates()}
        try:
            action = acc.queryAction()
            self.actions = [action.getName(i) for i in range(action.nActions)]
        except NotImplementedError:
            self.actions = []
        try:
            ext = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.rect = (ext.x, ext.y, ext.width, ext.height)
        except NotImplementedError:
            self.rect = None

    @property
    def showing(self):
        return "showing" in self.states

    @property
    def is_control(self):
        return self.role in CONTROL_ROLES or (self.role in ("text", "entry") and
                                              "editable" in self.states)

    @property
    def is_static_text(self):
        return self.role in TEXT_ROLES and "editable" not in self.states

    def label(self):
        name = self.name.replace("\n", "\\n")
        return f'{self.role} "{name}"'

    def line(self):
        shown = [s for s in ("focused", "focusable", "checked", "pressed", "editable", "modal")
                 if s in self.states]
        if "sensitive" not in self.states:
            shown.append("insensitive")
        text = "  " * self.depth + self.label()
        if self.description and self.description != self.name:
            text += f' (description "{self.description}")'
        if shown:
            text += " [" + ", ".join(shown) + "]"
        return text


class Tree:
    """The showing part of the app's tree: what a screen reader presents.
    Items that are not showing (hidden, or under a hidden parent) are left
    out with their children, as a reader leaves them out."""

    def __init__(self, app_acc, hidden_too=False):
        self.nodes = []
        self.hidden = 0
        self.hidden_too = hidden_too
        app_acc.clearCache()
        self._walk(app_acc, 0, ())

    def _walk(self, acc, depth, path):
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is None:
                continue
            node = Node(child, depth, path + (i,))
            if not node.showing and not self.hidden_too:
                self.hidden += 1
                continue
            self.nodes.append(node)
            self._walk(child, depth + 1, node.path)

    def controls(self):
        return [n for n in self.nodes if n.is_control]

    def focused(self):
        return [n for n in self.nodes if "focused" in n.states]

    def signature(self):
        return tuple((n.role, n.name, n.description, tuple(sorted(n.states))) for n in self.nodes)

    def find(self, candidates, controls=False):
        """The first showing item named one of `candidates` (case and
        spacing aside; a compiled pattern matches by search)."""
        for want in candidates:
            for n in self.nodes:
                if controls and not n.is_control:
                    continue
                if isinstance(want, re.Pattern):
                    if want.search(n.name):
                        return n
                elif norm(n.name) == norm(want):
                    return n
        return None

    def lines(self):
        return [n.line() for n in self.nodes]


def norm(text):
    return " ".join(text.split()).casefold()


class Client:
    """One running app, reached through the accessibility bus."""

    def __init__(self, session, proc):
        self.session = session
        self.proc = proc
        self.events = []
        self._ctx = GLib.MainContext.default()
        self._listener = self._on_event
        for kind in ("object:", "focus:", "window:"):
            pyatspi.Registry.registerEventListener(self._listener, kind)
        self.app = self._find_app(20)
        self._focus_window()

    def close(self):
        for kind in ("object:", "focus:", "window:"):
            pyatspi.Registry.deregisterEventListener(self._listener, kind)

    def _on_event(self, event):
        try:
            if event.host_application is None or event.host_application.get_process_id() != self.proc.pid:
                return
        except Exception:
            return
        try:
            role, name = event.source.getRoleName(), event.source.name or ""
            focused = event.source.getState().contains(pyatspi.STATE_FOCUSED)
        except Exception:
            role, name, focused = "?", "", False
        data = event.any_data if isinstance(event.any_data, (str, int)) else None
        self.events.append({"type": event.type, "detail1": event.detail1, "role": role,
                            "name": name, "focused": focused, "data": data,
                            "time": time.monotonic()})

    def _find_app(self, timeout):
        deadline = time.monotonic() + timeout
        desktop = pyatspi.Registry.getDesktop(0)
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                raise RuntimeError(f"the app exited with status {self.proc.returncode} before its tree showed")
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                try:
                    if app is not None and app.get_process_id() == self.proc.pid and app.childCount:
                        return app
                except Exception:
                    continue
            time.sleep(0.05)
        raise RuntimeError(f"the app's tree did not show within {timeout} s")

    def _focus_window(self):
        """Gives the window the keyboard, as a desktop does for the window a
        student opens: without a window manager nothing else would."""
        env = self.session.env
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid)],
                                 env=env, capture_output=True, text=True)
            ids = out.stdout.split()
            if ids:
                subprocess.run(["xdotool", "windowfocus", "--sync", ids[-1]], env=env,
                               capture_output=True, timeout=10)
                return
            time.sleep(0.05)
        raise RuntimeError("the app's window did not appear on the display")

    def pump(self, seconds=0.0):
        end = time.monotonic() + seconds
        while True:
            while self._ctx.pending():
                self._ctx.iteration(False)
            if time.monotonic() >= end:
                return
            time.sleep(0.01)

    def _read(self, hidden_too=False):
        """The tree read afresh. A screen may be torn down while it is read
        (a load that lands between two calls): its items are then gone from
        the bus, and the read starts over, as a reader reads again."""
        for attempt in range(20):
            self.pump()
            try:
                return Tree(self.app, hidden_too)
            except GLib.GError as e:
                if "No such object" not in str(e) or attempt == 19:
                    raise
                time.sleep(0.05)

    def tree(self):
        return self._read()

    def hidden_controls(self):
        """The controls in the app's tree that are not showing (what a
        reader that kept a reference could still reach)."""
        return [n for n in self._read(hidden_too=True).nodes if n.is_control and not n.showing]

    def settle(self, before=None, timeout=1.5):
        """The tree once it has changed from `before` (when given) and held
        still for a moment: a screen load is done by then."""
        deadline = time.monotonic() + timeout
        last = self.tree()
        changed = before is None or last.signature() != before.signature()
        while time.monotonic() < deadline:
            self.pump(0.08)
            now = self.tree()
            if now.signature() != last.signature():
                last = now
                changed = changed or before is None or now.signature() != before.signature()
                continue
            if changed:
                return now
        return last

    def press(self, node, name="Press"):
        """The node's Press action (or another by its name: a radio
        button's Toggle), as a screen reader's activate command."""
        action = node.acc.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == name:
                return action.doAction(i)
        raise LookupError(f"{node.label()} has no {name} action")

    def key(self, name, shift=False):
        if shift:
            # The registry presses a modifier by its key code, which differs
            # between keymaps: the X server's own test extension knows it.
            subprocess.run(["xdotool", "key", "--clearmodifiers", "shift+" + name],
                           env=self.session.env, capture_output=True, timeout=10)
            return
        sym = KEYS.get(name, ord(name) if len(name) == 1 else None)
        pyatspi.Registry.generateKeyboardEvent(sym, None, pyatspi.KEY_SYM)

    def mark(self):
        self.pump()
        return len(self.events)

    def events_since(self, mark):
        self.pump()
        return self.events[mark:]

    def item_at(self, x, y):
        frame = self.app.getChildAtIndex(0)
        acc = frame.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
        # The deepest item there, as a reader's pointer review finds it.
        while acc is not None:
            try:
                inner = acc.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
            except NotImplementedError:
                break
            if inner is None or inner == acc:
                break
            acc = inner
        return acc


def start_app(session, binary, home, extra_args=(), lang="C.UTF-8"):
    env = {
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_ACCESSIBILITY": "1",
        "QT_QPA_PLATFORM": "xcb",
        "XDG_CONFIG_HOME": os.path.join(home, "config"),
        "XDG_DATA_HOME": os.path.join(home, "data"),
        "XDG_CACHE_HOME": os.path.join(home, "cache"),
        "LANG": lang,
        "LC_ALL": lang,
        "LANGUAGE": "",
    }
    log = open(os.path.join(home, "app.log"), "ab")
    proc = session.spawn([binary, *extra_args], env=env, stdout=log, stderr=log)
    return proc
