#!/usr/bin/python3
"""Walks the real app as a blind student's screen reader meets it: the app
on a virtual display with its own session and accessibility buses, every
screen reached through Press actions and keys, and on each one the tree
held to what a reader needs (focus somewhere, controls named in words, no
focusable static text, no separators or decorations, checked views, the
maths in words, a modal interstitial, announced verdicts). A keyboard-only
run then goes from the main menu to a solved result and back.

Prints each screen's tree (role, name, states, focus) with the failing
assertions under it. Exit status: 0 when every assertion holds, 1 when some
fail, 2 when the walk itself broke (the app died, a screen never came), 77
when the accessibility bus cannot start on this machine."""

import argparse
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import traceback

# No bytecode beside the sources: the walk runs from the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from a11y_session import A11ySession, SessionUnavailable  # noqa: E402
from a11y_session import die_with_parent  # noqa: E402

SKIP = 77

# What a student hears for each control, in the two languages walked. The
# glyphs after the words are today's captions, so that the walk still
# reaches every screen while the names are glyphs (and reports them).
NAMES = {
    "English": {
        "language": ["English"],
        "done": ["Done"],
        "allow": ["Allow"],
        "deny": ["Deny"],
        "solver": ["Solver"],
        "classic": ["Classic proportion"],
        "continued": ["Continued proportion"],
        "place_x": ["Place the x"],
        "x_in_a": ["Put the x in a", "x → a", "a"],
        "x_in_b": ["Put the x in b", "x → b", "b"],
        "enter": ["Enter", "→"],
        "calculate": ["Calculate"],
        "exact": ["Exact"],
        "decimal": ["Decimal"],
        "steps": ["Steps"],
        "result": ["Result"],
        "back": ["Back", "←"],
        "settings": ["Settings", "⚙"],
        "checker": ["Checker"],
        "check": ["Check"],
        "theory": ["Theory"],
        "language_row": ["Language"],
        "report_row": ["Send a report / feedback"],
        "consent_row": [re.compile(r"^Manage consent", re.I)],
        "cancel": ["Cancel"],
        "send": ["Send"],
        "history": ["History"],
        "clear_history": ["Clear the history"],
    },
    "Italiano": {
        "language": ["Italiano"],
        "done": ["Fatto"],
        "allow": ["Acconsenti"],
        "deny": ["Nega"],
        "solver": ["Risolutore"],
        "classic": ["Proporzione classica"],
        "continued": ["Proporzione continua"],
        "place_x": ["Posiziona la x"],
        "x_in_a": ["Metti la x in a", "x → a", "a"],
        "x_in_b": ["Metti la x in b", "x → b", "b"],
        "enter": ["Invio", "→"],
        "calculate": ["Calcola"],
        "exact": ["Intero"],
        "decimal": ["Decimale"],
        "steps": ["Passaggi"],
        "result": ["Risultato"],
        "back": ["Indietro", "←"],
        "settings": ["Impostazioni", "⚙"],
        "checker": ["Verificatore"],
        "check": ["Verifica"],
        "theory": ["Teoria"],
        "language_row": ["Lingua / Language", "Lingua"],
        "report_row": ["Invia una segnalazione / feedback"],
        "consent_row": [re.compile(r"^Gestisci il consenso", re.I)],
        "cancel": ["Annulla"],
        "send": ["Invia"],
        "history": ["Cronologia"],
        "clear_history": ["Svuota la cronologia"],
    },
}
CLOSE_AD = re.compile(r"^(✕|×)$|close|chiudi|cerrar|fermer", re.I)
LANGUAGE_NAMES = ["English", "Español", "Français", "Italiano"]

# What the result of x : 9 = 12 : 30 reads as, in words.
SPOKEN = {
    "English": {"exact": "x equals 18 over 5", "decimal": "x equals 3.6",
                "proportion": "x is to 9 as 12 is to 30",
                "continued": "49 is to x as x is to 16", "continued_x": "x equals 28"},
    "Italiano": {"exact": "x è uguale a 18 fratto 5", "decimal": "x è uguale a 3,6",
                 "proportion": "x sta a 9 come 12 sta a 30",
                 "continued": "49 sta a x come x sta a 16", "continued_x": "x è uguale a 28"},
}
# What must be heard when it changes: the verdict of 3 : 2 = 21 : 14, and
# the status of a report whose send fails (and the answer when its view
# changes, above).
HEARD = {
    "English": {"verdict": "The proportion is correct",
                "report": "The report could not be sent. Please try again later.",
                "clear": "Clear the whole history? This cannot be undone."},
    "Italiano": {"verdict": "La proporzione è corretta",
                 "report": "Impossibile inviare la segnalazione. Per favore riprova più tardi.",
                 "clear": "Vuoi cancellare tutta la cronologia? Non si può annullare."},
}
REPORT_TEXT = "The fraction bar is hard to find."
SLOT_NAME = re.compile(r"^([abcd]): ")
BOARD = {"English": "Proportion: a is to b as c is to d", "Italiano": "Proporzione: a sta a b come c sta a d"}
# The continued board, a : x = x : d, named by its own shape.
CONTINUED_BOARD = {"English": "Proportion: a is to x as x is to d",
                   "Italiano": "Proporzione: a sta a x come x sta a d"}
EMPTY = {"English": "empty", "Italiano": "vuoto"}


def in_words(name):
    """A control's name is in words when a reader can say what it does: a
    word, a number, or a slot's letter with its value ("b: 9"), never a
    glyph or a lone letter ("←", "⚙", "√", "+/-", "/", "→", ".", "C", "x",
    "x → a")."""
    text = name.strip()
    return bool(re.search(r"[^\W\d_]{2,}", text) or re.fullmatch(r"[0-9]+", text)
                or re.fullmatch(r"[a-z]: \S.*", text))


class Results:
    def __init__(self, out):
        self.out = out
        self.total = 0
        self.failures = []  # (run, screen, check, detail)

    def record(self, run, screen, check, ok, detail):
        self.total += 1
        mark = "ok  " if ok else "FAIL"
        self.out(f"  {mark} {check}: {detail}")
        if not ok:
            self.failures.append((run, screen, check, detail))
        return ok


class Walk:
    """One app run: screens reached, read, and held to the checks."""

    def __init__(self, client, results, run, lingua, out):
        self.c = client
        self.r = results
        self.run = run
        self.lingua = lingua
        self.names = NAMES[lingua]
        self.out = out
        self.tree = client.settle()
        self.screen = "start"

    # --- moving -----------------------------------------------------------

    def find(self, key, tree=None):
        tree = tree or self.tree
        node = tree.find(self.names[key] if key in self.names else [key], controls=True)
        if node is None:
            raise Stuck(f'no control "{self.names.get(key, [key])[0]}" on {self.screen}')
        return node

    def press(self, key, tree=None, action="Press"):
        node = key if hasattr(key, "acc") else self.find(key, tree)
        before = self.tree
        mark = self.c.mark()
        self.c.press(node, action)
        self.tree = self.c.settle(before)
        return mark

    def describe(self, text):
        """Writes the report's description as a reader's user would: into
        the editable field, through the editable-text interface, or by
        focusing it and typing."""
        field = next((n for n in self.tree.nodes if "editable" in n.states), None)
        if field is None:
            raise Stuck(f"no editable field on {self.screen}")
        try:
            done = field.acc.queryEditableText().setTextContents(text)
        except NotImplementedError:
            done = False
        if not done:
            field.acc.queryComponent().grabFocus()
            pyatspi_type(text)
        self.tree = self.c.settle(self.tree, timeout=1)

    def slot(self, letter):
        """A board slot: by its name ("b: 9") once slots are named, else by
        its place beside the signs of the board (a : b = c : d)."""
        for n in self.tree.nodes:
            m = SLOT_NAME.match(n.name)
            if n.is_control and m and m.group(1) == letter:
                return n
        nodes = self.tree.nodes
        signs = [i for i, n in enumerate(nodes) if n.name in (":", "=")]
        if len(signs) >= 3:
            index = {"a": signs[0] - 1, "b": signs[0] + 1, "c": signs[1] + 1, "d": signs[2] + 1}[letter]
            if 0 <= index < len(nodes) and nodes[index].is_control:
                return nodes[index]
        raise Stuck(f"no slot {letter} on {self.screen}")

    def fill(self, letter, value, check=False):
        self.press(self.slot(letter))
        if check:
            self.check_screen(f"keypad for {letter}")
            self.check_display(letter)
        for ch in value:
            mark = self.press(ch)
        if check:
            # Pressed keys (unlike typed ones, which a reader echoes) change
            # the display unseen: it is said as it changes.
            self.check_announced(f"{letter}: {value}", mark)
        self.press("enter")

    # --- reading ----------------------------------------------------------

    def show(self, screen):
        self.screen = screen
        self.out(f"\n== [{self.run}] {screen}")
        for line in self.tree.lines():
            self.out("  " + line)
        focused = self.tree.focused()
        self.out("  focused: " + (", ".join(n.label() for n in focused) if focused else "none"))

    def ok(self, check, ok, detail):
        return self.r.record(self.run, self.screen, check, ok, detail)

    def check_screen(self, screen, wait_focus=True):
        """The checks every screen is held to."""
        if wait_focus:
            # Focus may land a moment after the screen is in place.
            deadline = time.monotonic() + 0.2
            while not self.tree.focused() and time.monotonic() < deadline:
                self.c.pump(0.05)
                self.tree = self.c.tree()
        self.show(screen)
        tree = self.tree
        # Focus on the window or a nameless container is focus on nothing
        # a reader can say.
        focused = [n for n in tree.focused() if n.name.strip() and n.role not in ("frame", "filler")]
        self.ok("focus", bool(focused),
                f"on {focused[-1].label()}" if focused else "focus is on nothing")
        bad = [n.label() for n in tree.controls() if not in_words(n.name)]
        self.ok("named in words", not bad,
                "every control" if not bad else "not in words: " + ", ".join(bad))
        # Tab stops are the controls and the editable field: a focusable text
        # (a heading too) is one more stop that does nothing.
        bad = [n.label() for n in tree.nodes if "focusable" in n.states and not n.is_control]
        self.ok("only controls take focus", not bad,
                "no other item focusable" if not bad else "focusable: " + ", ".join(bad))
        separators = [n.label() for n in tree.nodes if n.name.strip() in (":", "=")]
        ads = [n for n in tree.nodes if n.name.strip().upper() == "AD"]
        noise = separators + [n.label() for n in ads
                              if len(ads) > 1 or n.role in ("label", "static", "text")]
        cards = [n.label() for n in tree.nodes
                 if not n.name.strip() and not n.is_control and n.role not in ("filler", "panel", "frame")]
        noise += cards
        self.ok("no separators or decorations", not noise,
                "none in the tree" if not noise else "in the tree: " + ", ".join(noise))

    def check_board(self, values):
        """The board reads as one proportion: a group named in words, its
        four slots named by letter and value ("b: 9", "a: empty")."""
        names = CONTINUED_BOARD if values[1:3] == ["x", "x"] else BOARD
        group = self.tree.find([names[self.lingua]])
        self.ok("board as one group", group is not None and group.role == "panel",
                f"{group.label()}" if group else f'no group "{names[self.lingua]}"')
        want = [f"{letter}: {value or EMPTY[self.lingua]}" for letter, value in zip("abcd", values)]
        slots = [n.name for n in self.tree.controls() if SLOT_NAME.match(n.name)]
        self.ok("slots by letter and value", slots == want,
                ", ".join(f'"{w}"' for w in want) if slots == want
                else f'slots read {slots or "nothing"}, not {want}')

    def check_history(self, newest_first):
        """The history's rows are controls read in words, the proportion and
        what came of it, newest first."""
        rows = [n.name for n in self.tree.controls()
                if any(norm(n.name).startswith(norm(p)) for p, _ in newest_first)]
        want = [f"{p}, {r}" for p, r in newest_first]
        self.ok("history rows in words", [norm(r) for r in rows] == [norm(w) for w in want],
                "; ".join(f'"{w}"' for w in want) if [norm(r) for r in rows] == [norm(w) for w in want]
                else f"rows read {rows or 'nothing'}, not {want}")

    def check_display(self, letter):
        """The keypad's display says which slot it fills."""
        hit = next((n for n in self.tree.nodes if n.name.startswith(f"{letter}: ")), None)
        self.ok("display names its slot", hit is not None,
                f"{hit.label()}" if hit else f'no display reads "{letter}: …"')

    def check_checked(self, keys, on):
        nodes = {k: self.tree.find(self.names.get(k, [k])) for k in keys}
        missing = [k for k, n in nodes.items() if n is None]
        if missing:
            return self.ok("checked state", False, "not found: " + ", ".join(missing))
        wrong = []
        for k, n in nodes.items():
            checked = "checked" in n.states or "pressed" in n.states
            if (k == on) != checked:
                wrong.append(f"{n.label()} {'checked' if checked else 'not checked'}")
            if n.role not in ("toggle button", "radio button", "check box"):
                wrong.append(f'{n.label()} is not a toggle or radio button')
        return self.ok("checked state", not wrong,
                       f'"{nodes[on].name}" checked, the rest not' if not wrong else "; ".join(wrong))

    def check_spoken(self, *texts):
        for key in texts:
            want = SPOKEN[self.lingua][key]
            hit = next((n for n in self.tree.nodes
                        if norm(want) in norm(n.name) or norm(want) in norm(n.description)), None)
            self.ok("read in words", hit is not None,
                    f'{hit.label()} reads "{want}"' if hit else f'nothing reads "{want}"')

    def check_announced(self, text, mark):
        """A change the student must hear: a reader speaks it when it comes
        as an announcement, from an alert or notification, from a live
        region, or as a change of the focused item."""
        events = self.c.events_since(mark)
        spoken_by = None
        for e in events:
            carried = " ".join(str(x) for x in (e["name"], e["data"]) if x)
            if norm(text) not in norm(carried):
                continue
            if (e["type"].startswith("object:announcement")
                    or e["role"] in ("alert", "notification")
                    or (e["focused"] and (e["type"].startswith("object:property-change")
                                          or e["type"].startswith("object:text-changed")))
                    or e["type"].startswith("focus:")):
                spoken_by = e
                break
        heard = ", ".join(f'{e["type"]} on {e["role"]} "{e["name"]}"' for e in events
                          if not e["type"].startswith(("object:bounds-changed", "object:children-changed")))
        self.ok("announced", spoken_by is not None,
                f'"{text}" by {spoken_by["type"]} on {spoken_by["role"]}' if spoken_by
                else f'"{text}" not announced; events: {heard or "none"}')

    def check_interstitial(self, behind):
        """While the interstitial shows, only it is in the tree."""
        self.check_screen("interstitial")
        close = self.tree.find([CLOSE_AD])
        others = [n.label() for n in self.tree.controls() if n is not close]
        self.ok("modal", not others,
                "only its close control" if not others else "the screen behind shows: " + ", ".join(others))
        hits = []
        for n in behind.controls():
            if n.rect is None or n.rect[2] <= 0:
                continue
            x, y = n.rect[0] + n.rect[2] // 2, n.rect[1] + n.rect[3] // 2
            acc = self.c.item_at(x, y)
            if acc is not None and acc.name == n.name and acc.getRoleName() == n.role:
                hits.append(n.label())
        self.ok("modal to the pointer", not hits,
                "nothing behind is hit" if not hits else "hit tests reach: " + ", ".join(hits))
        # A reader that still holds a control of the screen behind (its
        # settings) presses it: nothing happens, the ad still shows.
        held = next((n for n in self.c.hidden_controls()
                     if any(norm(n.name) == norm(x) for x in self.names["settings"])), None)
        if held is not None:
            before = self.tree
            self.c.press(held)
            self.tree = self.c.settle(before, timeout=0.5)
            still = self.tree.find([CLOSE_AD]) is not None and self.tree.signature() == before.signature()
            self.ok("modal to a held control", still,
                    f"pressing {held.label()} behind does nothing" if still
                    else f"pressing {held.label()} behind the ad changed the window")
        return close

    def after_back(self, behind):
        """Leaving a result may show the interstitial over `behind`; it is
        read and closed as a student would."""
        close = self.tree.find([CLOSE_AD])
        if close is not None and close.is_control:
            self.check_interstitial(behind)
            self.press(close)


class Stuck(Exception):
    """A screen or control the walk needs is not there."""


def norm(text):
    return " ".join(text.split()).casefold()


def pyatspi_type(text):
    import pyatspi

    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)


def tour(w):
    """Every screen, as a student on a first start."""
    L = w.lingua
    w.check_screen("language (first start)")
    w.press("language")
    w.check_screen("language chosen")
    w.check_checked(LANGUAGE_NAMES, L)
    w.press("done")
    w.check_screen("consent")
    w.press("allow")
    w.check_screen("main menu")
    w.press("solver")
    w.check_screen("solver menu")
    w.press("classic")
    w.check_screen("classic board")
    w.check_board(["", "", "", ""])
    w.press("place_x")
    w.check_screen("placing the x")
    w.press("x_in_a")
    w.fill("b", "9", check=True)
    w.fill("c", "12")
    w.fill("d", "30")
    w.check_screen("classic board, filled")
    w.check_board(["x", "9", "12", "30"])
    w.press("calculate")
    w.check_screen("result, exact view")
    w.check_spoken("exact", "proportion")
    w.check_checked(["exact", "decimal"], "exact")
    # A reader's own activation of a radio button is its Toggle.
    mark = w.press("decimal", action="Toggle")
    w.check_screen("result, decimal view")
    w.check_spoken("decimal")
    w.check_announced(SPOKEN[L]["decimal"], mark)
    w.check_checked(["exact", "decimal"], "decimal")
    w.press("steps")
    w.check_screen("steps")
    w.check_spoken("proportion")
    w.press("back")
    w.check_screen("classic board after a solve")
    w.press("calculate")
    w.check_screen("message: x not placed")
    w.press("back")
    w.press("place_x")
    w.press("x_in_b")
    w.press("calculate")
    w.check_screen("message: impossible")
    w.press("back")
    w.press("back")
    w.press("continued")
    w.fill("a", "49")
    w.fill("d", "16")
    w.check_screen("continued board, filled")
    w.check_board(["49", "x", "x", "16"])
    # The board the interstitial will cover: its controls' places are the
    # points that a pointer under the ad must not reach.
    board = w.tree
    w.press("calculate")
    w.check_screen("result, continued")
    w.press("back")
    w.after_back(board)
    w.check_screen("continued board after a solve")
    w.press("back")
    w.press("back")
    w.press("checker")
    w.check_screen("checker")
    w.check_board(["", "", "", ""])
    for letter, value in zip("abcd", ("3", "2", "21", "14")):
        w.fill(letter, value)
    mark = w.press("check")
    w.check_screen("checker, verdict")
    w.check_announced(HEARD[L]["verdict"], mark)
    w.press("back")
    # Each solve and check above, newest first; a row reopens its board.
    w.press("history")
    w.check_screen("history")
    w.check_history([(SPOKEN[L]["continued"], SPOKEN[L]["continued_x"]),
                     (SPOKEN[L]["proportion"], SPOKEN[L]["exact"])])
    mark = w.press("clear_history")
    w.check_screen("history, asking before it clears")
    w.check_announced(HEARD[L]["clear"], mark)
    w.press("cancel")
    w.press(w.tree.find([f'{SPOKEN[L]["proportion"]}, {SPOKEN[L]["exact"]}'], controls=True)
            or w.find("history"))
    w.check_screen("classic board, reopened from the history")
    w.check_board(["x", "9", "12", "30"])
    w.press("back")
    w.press("back")
    w.press("theory")
    w.check_screen("theory")
    w.press("classic")
    w.check_screen("theory: classic proportion")
    w.press("back")
    w.press("continued")
    w.check_screen("theory: continued proportion")
    w.press("back")
    w.press("back")
    w.press("settings")
    w.check_screen("settings")
    w.press("language_row")
    w.check_screen("language (settings)")
    w.check_checked(LANGUAGE_NAMES, L)
    w.press("done")
    w.press("report_row")
    w.check_screen("report")
    w.describe(REPORT_TEXT)
    mark = w.press("send")
    # The send fails (nothing listens at the endpoint): the status says so.
    failed = HEARD[L]["report"]
    deadline = time.monotonic() + 5
    while w.tree.find([failed]) is None and time.monotonic() < deadline:
        w.tree = w.c.settle(w.tree, timeout=0.5)
    w.check_screen("report, status")
    w.check_announced(HEARD[L]["report"], mark)
    w.press("cancel")
    w.press("consent_row")
    w.check_screen("consent (settings)")
    w.press("deny")
    w.check_screen("after the consent")


def keyboard_run(w):
    """From the first start to a solved result and back to the main menu,
    by Tab, Shift+Tab, Space, Enter, Escape and typed digits alone: the
    language and consent screens, the Tab order of the screens on the way,
    the focus kept when the control that had it goes, and the keypad's
    keys typed wherever its focus is."""
    c = w.c

    def tab(shift=False):
        """One Tab (or Shift+Tab): the role and name of the item that took
        the focus, from the focus event a reader hears, or None."""
        mark = c.mark()
        c.key("Tab", shift=shift)
        deadline = time.monotonic() + 1.0
        got = []
        while not got and time.monotonic() < deadline:
            c.pump(0.02)
            got = [e for e in c.events_since(mark)
                   if e["type"] == "object:state-changed:focused" and e["detail1"] == 1]
        c.pump(0.03)
        got = [e for e in c.events_since(mark)
               if e["type"] == "object:state-changed:focused" and e["detail1"] == 1]
        return (got[-1]["role"], got[-1]["name"]) if got else None

    def tab_until(found, what, limit=30):
        if any(found((n.role, n.name)) for n in w.tree.focused()):
            return
        still = 0
        for _ in range(limit):
            took = tab()
            if took is not None and found(took):
                w.tree = c.settle(timeout=0.4)
                return
            # Three Tabs in a row that focus nothing mean it goes nowhere.
            still = still + 1 if took is None else 0
            if still == 3:
                raise Stuck(f"Tab does not move focus (looking for {what} on {w.screen})")
        raise Stuck(f"Tab never reaches {what} on {w.screen}")

    def tab_to(key):
        names = {norm(x) for x in w.names.get(key, [key]) if isinstance(x, str)}
        tab_until(lambda took: norm(took[1]) in names, f'"{w.names.get(key, [key])[0]}"')

    def key(name, shift=False):
        before = w.tree
        c.key(name, shift=shift)
        w.tree = c.settle(before)

    def tab_to_slot(letter):
        tab_until(lambda took: took[0] == "push button" and took[1].startswith(f"{letter}: "),
                  f"slot {letter}")

    def focused_control():
        return next((n for n in reversed(w.tree.focused()) if n.is_control), None)

    def tab_cycle(shift, most):
        """The controls Tab (or Shift+Tab) visits from where the focus is,
        until it comes round to the first again."""
        seen = []
        for _ in range(most + 2):
            took = tab(shift)
            if took is None or (seen and took == seen[0]):
                break
            seen.append(took)
        return seen

    def check_tab_order():
        """Tab visits every control once, in reading order (the tree's),
        and Shift+Tab the same way back; wherever it starts, it goes round."""
        controls = w.tree.controls()
        order = [(n.role, n.name) for n in controls]
        # From the item that has the focus (the title, the display), Tab goes
        # on to the next control in reading order, not back to the first.
        start = max((n.path for n in w.tree.focused()), default=())
        first = next((k for n, k in zip(controls, order) if n.path > start),
                     order[0] if order else None)

        def goes_round(seen, begin=None):
            if len(seen) != len(order) or not seen or seen[0] not in order:
                return False
            i = order.index(begin if begin is not None else seen[0])
            return seen == order[i:] + order[:i]

        def said(seen):
            return ", ".join(f'{role} "{name}"' for role, name in seen) or "nothing"

        from_item = next((n.label() for n in w.tree.nodes if n.path == start), "the window")
        forward = tab_cycle(False, len(order))
        if goes_round(forward, first):
            detail = f"{len(forward)} controls in reading order from {from_item}"
        elif goes_round(forward):
            detail = (f"from {from_item} Tab goes first to {said(forward[:1])}, "
                      f"not on to {said([first])}")
        else:
            detail = f"Tab visits {said(forward)}; the screen reads {said(order)}"
        w.ok("Tab in reading order", goes_round(forward, first), detail)
        backward = tab_cycle(True, len(order))
        back = list(reversed(backward))
        w.ok("Shift+Tab in reverse order", goes_round(back),
             f"{len(backward)} controls in reverse order" if goes_round(back)
             else f"Shift+Tab visits {said(backward)}; the screen reads {said(order)}")
        w.tree = c.settle(timeout=0.4)

    def check_focus_kept(after):
        n = focused_control() or next((n for n in w.tree.focused() if n.name.strip()
                                       and n.role not in ("frame", "filler")), None)
        w.ok("focus kept", n is not None,
             f"after {after}, on {n.label()}" if n else f"after {after}, focus is on nothing")

    # The first start: a language by Space, Done and the consent by Enter.
    w.screen = "language (keyboard)"
    w.check_screen(w.screen)
    tab_to("language")
    key("space")
    w.check_checked(LANGUAGE_NAMES, w.lingua)
    tab_to("done")
    key("Return")
    w.check_screen("consent (keyboard)")
    tab_to("allow")
    key("Return")

    w.check_screen("main menu (keyboard)")
    check_tab_order()
    tab_to("solver")
    key("space")
    w.check_screen("solver menu (keyboard)")
    tab_to("classic")
    key("Return")
    w.check_screen("classic board (keyboard)")
    check_tab_order()
    # The control that has the focus goes as it is pressed.
    tab_to("place_x")
    key("Return")
    check_focus_kept('"Place the x"')
    tab_to("x_in_a")
    key("Return")
    check_focus_kept('"x → a"')
    for letter, value in (("b", "9"), ("c", "12"), ("d", "30")):
        tab_to_slot(letter)
        key("Return")
        w.screen = f"keypad for {letter} (keyboard)"
        # The display has the focus as the keypad opens, so that Enter is its
        # →; its keys type wherever the focus is, and then → is reached by
        # Tab like any key.
        if letter == "b":
            w.check_screen(w.screen)
            check_tab_order()
        if letter == "c":
            tab_to("enter")
        for ch in value:
            key(ch)
        w.check_display(letter)
        typed = next((n for n in w.tree.nodes if n.name == f"{letter}: {value}"), None)
        w.ok("typed on the keypad", typed is not None,
             f"{typed.label()}" if typed else f'the display does not read "{letter}: {value}"')
        if letter == "b":
            tab_to("enter")
        key("space" if letter == "c" else "Return")
        w.screen = "classic board (keyboard)"
    w.check_board(["x", "9", "12", "30"])
    tab_to("calculate")
    key("Return")
    w.check_screen("result (keyboard)")
    w.check_spoken("exact")
    check_tab_order()
    tab_to("decimal")
    key("space")
    w.check_checked(["exact", "decimal"], "decimal")
    for _ in range(3):
        key("Escape")
        if w.tree.find([CLOSE_AD]) is not None:
            w.check_screen("interstitial (keyboard)")
            key("Escape")
            w.check_screen("after the interstitial (keyboard)")
    w.check_screen("main menu again (keyboard)")
    back_home = w.tree.find(w.names["solver"]) is not None
    w.ok("keyboard only", back_home, "solved and back on the main menu by Escape" if back_home
         else "Escape did not lead back to the main menu")


# The runs, each an app of its own on a desktop of its own, walked side
# by side: a language's tour, and the keyboard-only run.
RUNS = {
    "English": ("English", False),
    "Italiano": ("Italiano", False),
    "English, keyboard": ("English", True),
}


def walk_one(binary, run, lines):
    """One run in a session of its own; returns its Results."""
    lingua, keyboard = RUNS[run]
    results = Results(lines.append)
    home = tempfile.mkdtemp(prefix="a11y-app-")
    try:
        with A11ySession() as session:
            os.environ.update(session.env)
            from atspi_client import Client, start_app

            # An endpoint where nothing listens: a report's send fails at once.
            with socket.socket() as sink:
                sink.bind(("127.0.0.1", 0))
                endpoint = f"http://127.0.0.1:{sink.getsockname()[1]}/report"
                proc = start_app(session, binary, home, ["--report-endpoint", endpoint])
                client = Client(session, proc)
                w = Walk(client, results, run, lingua, lines.append)
                try:
                    if keyboard:
                        keyboard_run(w)
                    else:
                        tour(w)
                except Stuck as stuck:
                    w.show(w.screen + " (stuck here)")
                    results.record(run, w.screen, "walk", False, str(stuck))
                finally:
                    client.close()
                    if proc.poll() is not None:
                        results.record(run, w.screen, "app alive", False,
                                       f"the app exited with status {proc.returncode}")
    finally:
        shutil.rmtree(home, ignore_errors=True)
    return results


def child(args):
    """A single run, its lines and results written as JSON for the parent."""
    # Ended from outside (the parent gone, a runner's timeout), it still
    # closes its session and removes its folders.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(3))
    lines = []
    try:
        results = walk_one(args.app, args.run, lines)
    except SessionUnavailable as why:
        status, payload = SKIP, {"skip": str(why)}
    except Exception:
        lines.append(f"\n[{args.run}] the walk broke:\n" + traceback.format_exc())
        status, payload = 2, {}
    else:
        status = 1 if results.failures else 0
        payload = {"total": results.total, "failures": results.failures}
    payload["lines"] = lines
    with open(args.out, "w") as f:
        json.dump(payload, f)
    return status


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", required=True, help="the proporzioni binary")
    parser.add_argument("--findings", help="also write the failing assertions here")
    parser.add_argument("--run", choices=list(RUNS), help=argparse.SUPPRESS)
    parser.add_argument("--out", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.run:
        return child(args)

    try:
        import pyatspi  # noqa: F401
    except ImportError as why:
        print(f"pyatspi cannot load ({why}): run scripts/install-deps.sh, and this with /usr/bin/python3")
        return 2
    started = time.monotonic()
    tmp = tempfile.mkdtemp(prefix="a11y-walk-")
    try:
        procs = {}
        for run in RUNS:
            out = os.path.join(tmp, f"{len(procs)}.json")
            procs[run] = (subprocess.Popen([sys.executable, os.path.abspath(__file__), "--app",
                                            args.app, "--run", run, "--out", out],
                                           preexec_fn=die_with_parent), out)
        total, failures, broke, skipped = 0, [], False, None
        for run, (proc, out) in procs.items():
            status = proc.wait(timeout=600)
            payload = json.load(open(out)) if os.path.exists(out) else {"lines": []}
            for line in payload["lines"]:
                print(line)
            if status == SKIP:
                skipped = payload.get("skip", "")
            elif status not in (0, 1):
                broke = True
            total += payload.get("total", 0)
            failures += [tuple(f) for f in payload.get("failures", [])]
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    if skipped is not None:
        print(f"SKIP: the accessibility bus cannot start: {skipped}")
        return SKIP
    if broke:
        print("the walk broke: see above")
        return 2
    took = time.monotonic() - started
    summary = (f"accessibility check: {len(failures)} of {total} assertions failed ({took:.0f} s)"
               if failures else f"accessibility check: all {total} assertions passed ({took:.0f} s)")
    print("\n" + summary)
    if args.findings:
        write_findings(args.findings, failures, summary)
    return 1 if failures else 0


def write_findings(path, failures, summary):
    with open(path, "w") as f:
        f.write(summary + "\n")
        last = None
        for run, screen, check, detail in failures:
            if (run, screen) != last:
                f.write(f"\n[{run}] {screen}\n")
                last = (run, screen)
            f.write(f"  {check}: {detail}\n")


if __name__ == "__main__":
    sys.exit(main())
