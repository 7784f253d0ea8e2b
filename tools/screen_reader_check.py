#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Trefolia from the keyboard while the real Orca listens, and checks
what Orca said. Run by tools/check-screen-reader.sh inside its own display
and D-Bus session; three parts:

    screen_reader_check.py orca LOG              runs Orca, its debug log in LOG
    screen_reader_check.py play LOG GAME STEPS   plays, writes the steps to STEPS
    screen_reader_check.py check LOG STEPS [CONTENT]  checks LOG against STEPS
                                                 (and the descriptions' grammar
                                                 against CONTENT's item lists)

and one more that checks nothing: a level-3 game played with the keys O, P,
where-am-I and the mode keys, which waits for the keys that choose the shelf
(one line in OUT.keys, written by whoever listened) and writes what was said
and pressed to OUT:

    screen_reader_check.py play-new-keys LOG GAME OUT

Keys go through plain `xdotool key` to the focused window, so that Orca
hears them as a pupil's keys. A step records where Orca's log stood before
and after its keys; the check then looks for its spoken words in between.
"""

import json
import os
import re
import subprocess
import sys
import time

# One row per thing a blind pupil must hear: the check's name, the step
# kinds it applies to, the pattern every such step must have spoken (where
# it is None, the step's own "pattern", else its literal "expected" text
# from the game), a pattern it must not have spoken, and the failure line.
CHECKS = [
    ("shelf on arrow keys", ("arrow",), r"Półka [0-9A-F]+: \S", None,
     "an arrow key moved the focus to a shelf, and Orca did not say it as \"Półka N: …\""),
    ("description after a deal", ("deal", "deal-again"), None, None,
     "after a deal Orca did not read the description as the game shows it"),
    ("message after a mistake", ("mistake",), r"Pomyłka! Graj dalej", None,
     "after a mistake Orca did not say \"Pomyłka! Graj dalej\""),
    ("message after a win", ("win",), r"Brawo! Gra zakończona|Dobrze! W czasie", r"Poziom \d",
     "after a won game Orca did not say its message alone (\"Brawo! Gra zakończona\"), or the focus jumped"),
    ("state after a mark", ("mark",), r"(?<!nie)zaznaczona", None,
     "after a mark Orca did not say the shelf's new state \"zaznaczona\""),
    ("marked shelf with its state", ("marked",), r"Półka [0-9A-F]+: .*(?<!nie)zaznaczona", None,
     "the focus came to a marked shelf, and Orca did not say \"Półka N: …, zaznaczona\""),
    ("state after an unmark", ("unmark",), r"niezaznaczona", None,
     "after an unmark Orca did not say the shelf's new state \"niezaznaczona\""),
    ("one shelf after a removal", ("remove",), r"^(?!.*Półka.*Półka).*Półka [0-9A-F]+: ", None,
     "a removed shelf did not hand the focus straight to one neighbour, spoken once"),
    ("window title", ("title",), r"Trefolia", None,
     "Orca's \"read title\" (Insert+KP_Enter) did not say the window's title"),
    ("R in a game", ("switch",), r"Gra na czas", r"Półka|Zasady gry|Poziom",
     "R did not say the new way of playing (\"Gra na czas\") alone: the focus ran over other controls"),
    ("rules on F1", ("rules",), r"Zasady gry\. Znajdź półkę", None,
     "F1 did not read the rules as text"),
    ("shelf after a deal", ("deal", "deal-only"), r"Półka [0-9A-F]+: \S", None,
     "after a deal Orca did not name the focused shelf"),
    ("shelf after a deal onto the focused shelf", ("deal-again",), r"Półka [0-9A-F]+: \S", None,
     "a deal put the focus on the first shelf, where it already was, and Orca did not name the shelf"),
    ("description before the shelf", ("deal-order",), None, None,
     "after a deal Orca did not say the description first and then the focused shelf, and no shelf before it"),
    ("shelf again after Home on the first shelf", ("home-again",), r"Półka [0-9A-F]+: \S", None,
     "Home on the first shelf left the focus where it was, and Orca said nothing"),
    ("mode on U, W, Z", ("mode",), None, None,
     "a mode key did not say its own mode in the words of the rules"),
    ("answer on a decided game", ("decided",), r"Gra zakończona\. Następną grę zaczyna", None,
     "an arrow on a finished game met silence"),
    ("answer on a lost game", ("decided-loss",), r"Gra zakończona\. Następną grę zaczyna", None,
     "an arrow on a game lost (\"Pomyłka! Koniec gry\") met silence"),
    ("repeat key", ("repeat",), None, None,
     "O did not read the description again"),
    ("read-all key", ("all",), None, None,
     "P did not read every shelf on the table, in reading order (top row first)"),
    ("where am I among the shelves", ("whereami",), r"\b\d+ (z|of) (6|12)\b", None,
     "Orca's where-am-I did not give the shelf's place among the shelves on the table"),
    ("switch name and state agree", ("switch", "switch-warm"), None, None,
     "the focused warm-up/timed switch did not say \"Gra na czas\" checked in timed play, not checked in warm-up"),
]
# Never said, anywhere in the session: the clock is in seconds.
FORBIDDEN = [("no percentage", r"procent|percent|%",
              "Orca said a percentage: the round clock must be read in seconds"),
             ("no role word against a state", r"rozgrzewka\S* (pole wyboru|przycisk opcji|check box|radio button) (niezaznaczon|not checked)",
              "Orca named warm-up and said unchecked in one breath")]

# Where a description names an item, the case its sentence needs: the
# nominative (form 0), genitive (1) or instrumental (2) of the item lists.
# "obok siebie" ("nie leżą obok siebie") names no item.
CASES = [(r"pomiędzy (\w+) i (\w+)", 2), (r"\b(?:od|obok) (?!siebie\b)(\w+)", 1), (r"leżą (\w+) i (\w+)", 0)]


def item_forms(content):
    """The three forms of every item of the content's lists, lower-cased."""
    forms = [set(), set(), set()]
    for name in ("F.tx", "G.tx", "H.tx"):
        with open(os.path.join(content, name), encoding="utf-8-sig", errors="replace") as f:
            for line in f:
                for k in range(3):
                    word = line[9 + 30 * k:39 + 30 * k].strip()
                    if word:
                        forms[k].add(word.lower())
    return forms


def grammar_faults(text, forms):
    """What is wrong with a spoken description: a name in the wrong case, a
    sentence begun in lower case."""
    faults = []
    for pattern, case in CASES:
        for match in re.finditer(pattern, text):
            faults += ["%r is not a form %d" % (w, case) for w in match.groups() if w.lower() not in forms[case]]
    faults += ["a sentence begins with %r" % c for c in re.findall(r"(?:^|[.!?] )(\w)", text) if c.islower()]
    return faults


SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established")
STEP_WAIT = 3.0     # seconds a step may take to be spoken
QUIET = 0.6         # no new speech for this long: the step is over


def speech_lines(log):
    """The spoken lines of the log, each with its line number."""
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            lines = f.read().split("\n")
    except FileNotFoundError:
        return []
    return [(n, m.group(1)) for n, line in enumerate(lines) if (m := SPEECH.search(line))]


def log_length(log):
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            return f.read().count("\n")
    except FileNotFoundError:
        return 0


# ---- Orca

def run_orca(log):
    # As /usr/bin/orca --debug-file does, with the log line-buffered so that
    # every utterance is in the file the moment it is spoken.
    from orca import debug
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")
    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(None, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


# ---- the game

class Session:
    def __init__(self, log, steps_file):
        self.log = log
        self.steps = open(steps_file, "w", encoding="utf-8")

    def key(self, *keys):
        for k in keys:
            subprocess.run(["xdotool", "key", k], check=True)
            time.sleep(0.15)

    def wait_spoken(self, start, pattern=None):
        """Waits until Orca has said something after line `start` (matching
        `pattern` if given) and then falls quiet, or STEP_WAIT has passed."""
        deadline = time.time() + STEP_WAIT
        last, last_change = None, time.time()
        while time.time() < deadline:
            said = [(n, s) for n, s in speech_lines(self.log) if n >= start]
            if said != last:
                last, last_change = said, time.time()
            heard = said and (pattern is None or any(re.search(pattern, s) for _, s in said))
            if heard and time.time() - last_change >= QUIET:
                break
            time.sleep(0.1)

    def step(self, kind, keys, pattern=None, expected=None, wait=True, says=None):
        """Presses `keys` and records the step; `says` is what its check
        wants spoken where the check's row leaves that to the step."""
        start = log_length(self.log)
        self.key(*keys)
        if wait:
            self.wait_spoken(start, pattern or says or (re.escape(expected) if expected else None))
        return self.record(kind, keys, start, expected=expected, pattern=says)

    def record(self, kind, keys, start, **fields):
        record = {"kind": kind, "keys": list(keys), "start": start, "end": log_length(self.log)}
        record.update((k, v) for k, v in fields.items() if v)
        self.steps.write(json.dumps(record, ensure_ascii=False) + "\n")
        self.steps.flush()
        return record

    def deal_text(self, app):
        """The description is known only once dealt: recorded after the deal."""
        self.record("deal-text", [], 0, expected=description_text(app))


def find_app(name, seconds):
    import pyatspi
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and name in (app.name or "").lower():
                return app
        time.sleep(0.3)
    return None


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def showing(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_SHOWING)


def description_text(app):
    """The description as the game gives it to a screen reader."""
    for node in nodes(app):
        if node.description == "Opis ułożenia owoców na szukanej półce":
            return " ".join(node.name.split())
    return ""


SHELF = r"Półka [0-9A-F]+: "
NO_SHELF = r"(?:(?!Półka [0-9A-F]+:).)*"   # any words, no shelf among them
MODES = {"u": r"Tryb usuwania półki, która nie pasuje do opisu",
         "w": r"Tryb wskazywania półki, która pasuje do opisu",
         "z": r"Tryb zaznaczania półek, które nie pasują do opisu"}


def shelves_in_reading_order(app):
    """The numbers of the shelves on the table as they stand on the screen,
    the top row first, each row from the left."""
    import pyatspi
    found = []
    for node in nodes(app):
        match = re.match(r"Półka ([0-9A-F]+):", node.name or "")
        state = node.getState()
        if match and state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_ENABLED):
            x, y, _, _ = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            found.append((y, x, match.group(1)))
    return [number for _, _, number in sorted(found)]


def mode(s, key):
    s.step("mode", [key], says=MODES[key])


def message(app):
    """What the message bar says now."""
    for node in nodes(app):
        if (node.name or "").startswith(("Pomyłka!", "Brawo!", "Dobrze!")):
            return node.name
    return ""


def play_game(s, app, level, shelves, think=0, remove=False):
    """Deals `level`, waits `think` seconds (the round clock runs in timed
    play), walks the shelves with the arrow keys, marks and unmarks one,
    removes the focused one if `remove`, then points at shelf after shelf
    until the game is won."""
    s.step("deal", [str(level)], pattern=r"Półka [0-9A-F]+:")
    time.sleep(think)
    s.deal_text(app)
    text = description_text(app)
    for key in ("Right", "Down", "Left", "Up", "End", "Home"):
        s.step("arrow", [key], pattern=r"Półka [0-9A-F]+:")
    s.step("home-again", ["Home"], pattern=r"Półka [0-9A-F]+:")
    s.step("whereami", ["KP_Enter"], pattern=r" z ")
    rec = s.step("repeat", ["o"], expected=text)
    # Every shelf on the table once, in reading order, and no other.
    numbers = shelves_in_reading_order(app)
    wanted = "^" + "".join(NO_SHELF + "Półka %s: " % n for n in numbers) + NO_SHELF + "$"
    note = None
    if len(numbers) != shelves:
        wanted, note = r"(?!)", "the table showed %d shelves, not %d" % (len(numbers), shelves)
    rec = s.step("all", ["p"], pattern=r"Półka [0-9A-F]+: .*Półka", says=wanted)
    if note:
        s.record("all", [], rec["start"], note=note, pattern=wanted)
    s.key("Escape")  # stops the reading
    mode(s, "z")
    s.step("mark", ["space"], pattern=r"zaznaczona")
    s.step("arrow", ["Right"], pattern=r"Półka [0-9A-F]+:")
    s.step("marked", ["Left"], pattern=r"Półka [0-9A-F]+:")
    s.step("unmark", ["space"], pattern=r"niezaznaczona")
    if remove:
        mode(s, "u")
        s.step("remove", ["Return"], pattern=r"Półka [0-9A-F]+:")
    mode(s, "w")
    mistakes = 0
    for i in range(shelves):
        before = message(app)
        rec = s.step("press", ["Return"])
        now = message(app)
        if now.startswith(("Brawo!", "Dobrze!")):
            s.steps.write(json.dumps({"kind": "win", "start": rec["start"], "end": rec["end"]}) + "\n")
            s.step("decided", ["Right"], pattern=r"Gra zakończona")
            return
        if now.startswith("Pomyłka! Graj dalej") and (mistakes == 0 or before != now):
            s.steps.write(json.dumps({"kind": "mistake", "start": rec["start"], "end": rec["end"]}) + "\n")
            mistakes += 1
        s.step("arrow", ["Tab"], pattern=r"Półka [0-9A-F]+:")
    s.steps.write(json.dumps({"kind": "win", "start": 0, "end": 0, "note": "never won"}) + "\n")


def lose_game(s, app, tries=5):
    """Warm-up on level 1 in the remove mode: the focused shelf removed
    again and again until the matching one goes and the game is lost (a
    game won by removing down to the last shelf is dealt again); then an
    arrow on the lost game."""
    for _ in range(tries):
        s.step("deal-only", ["1"], pattern=r"Półka [0-9A-F]+:")
        mode(s, "u")
        for _ in range(6):
            s.step("removing", ["Return"])
            now = message(app)
            if now.startswith("Pomyłka! Koniec gry"):
                s.step("decided-loss", ["Right"], pattern=r"Gra zakończona")
                return
            if now.startswith(("Brawo!", "Dobrze!")):
                break
    s.record("decided-loss", [], 0, note="never lost")


def back_to_warm_up(s):
    """R in a round: the focus goes to the switch, the game asks whether to
    give up the timed play (when the round still runs), Enter says yes;
    then Orca's where-am-I on the switch."""
    start = log_length(s.log)
    s.key("r")
    s.wait_spoken(start, r"zrezygnować")
    keys = ["r"]
    if any("zrezygnować" in said for n, said in speech_lines(s.log) if n >= start):
        s.key("Return")
        keys.append("Return")
        # The question gone, a window manager gives the game's window the
        # focus again; Xvfb has none, so it is given here.
        time.sleep(0.3)
        subprocess.run(["xdotool", "windowfocus", "--sync", s.window], check=False)
    s.wait_spoken(start, r"Gra na czas\W.*(niezaznaczon|not checked)")
    # The last state said is the switch's state now.
    s.record("switch-warm", keys, start,
             pattern=r"Gra na czas\W.*(niezaznaczon|not checked)(?!.*(?<!nie)zaznaczon)(?!.*(?<!not )checked)")
    # The switch keeps the focus: where-am-I says it, unchecked in warm-up.
    s.step("switch-warm", ["KP_Enter"], says=r"Gra na czas\W.*(niezaznaczon|not checked)")


def with_game(log, game, steps_file, playing):
    """Starts the game under the listening Orca, focuses its window and
    runs `playing(session, app)`; the game is stopped afterwards."""
    # Orca first: the game comes up under a screen reader already listening.
    deadline = time.time() + 30
    while not speech_lines(log) and time.time() < deadline:
        time.sleep(0.2)
    if not speech_lines(log):
        print("Orca nie zaczęła mówić w ciągu 30 s (zob. %s)" % log, file=sys.stderr)
        return 1
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_FONT_DPI="96", QT_QPA_PLATFORM="xcb",
               TREFOLIA_SEED="3")
    out = open(os.path.join(os.path.dirname(steps_file), "trefolia.out"), "w")
    proc = subprocess.Popen([game], env=env, stdout=out, stderr=subprocess.STDOUT)
    try:
        app = find_app("trefolia", 30)
        if app is None:
            print("Gra nie pojawiła się na magistrali AT-SPI", file=sys.stderr)
            return 1
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Trefolia$"],
                                capture_output=True, text=True, timeout=30).stdout.split()
        time.sleep(2)  # the splash fades
        subprocess.run(["xdotool", "windowfocus", "--sync", window[-1]], check=False)
        session = Session(log, steps_file)
        session.window = window[-1]
        return playing(session, app)
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()


def play_checked(s, app):
    s.step("start", [], wait=True)
    s.step("hide", ["Escape"])
    s.step("title", ["Insert+KP_Enter"], pattern=r"Trefolia")
    play_game(s, app, 3, 12, remove=True)
    # A deal onto the shelf that has the focus: the first shelf, after
    # Home there (warm-up asks nothing before a deal of the same level).
    s.step("deal-only", ["1"], pattern=r"Półka [0-9A-F]+:")
    s.step("home-again", ["Home"], pattern=r"Półka [0-9A-F]+:")
    s.step("deal-again", ["1"], pattern=r"Półka [0-9A-F]+:")
    s.deal_text(app)
    # R in the middle of a game: timed play, the shelves leave the table.
    s.step("arrow", ["Right"], pattern=r"Półka [0-9A-F]+:")
    s.step("switch", ["r"], pattern=r"Gra na czas",
           says=r"Gra na czas.*(?<!nie)(zaznaczon|(?<!not )checked)")
    # A timed game on level 1, with time for the clock to be heard.
    play_game(s, app, 1, 6, think=12)
    s.step("rules", ["F1"], pattern=r"Zasady gry\. ")
    s.step("hide", ["Escape"])
    # Back to warm-up from a game of the round, then a game lost there.
    s.step("deal-only", ["1"], pattern=r"Półka [0-9A-F]+:")
    back_to_warm_up(s)
    lose_game(s, app)
    return 0


def play(log, game, steps_file):
    return with_game(log, game, steps_file, play_checked)


def play_new_keys(log, game, out):
    """A level-3 game heard through the new keys: 3 deals, O repeats the
    description, P reads the table, KP_Enter is Orca's where-am-I, W the
    pointing mode; the keys that find the shelf come from OUT.keys."""
    def playing(s, app):
        first = log_length(log)
        pressed = []
        for keys, pattern in ((["Escape"], None), (["3"], SHELF), (["o"], None), (["p"], SHELF + ".*" + SHELF),
                              (["KP_Enter"], r" z "), (["w"], MODES["w"])):
            s.step("heard", keys, pattern=pattern)
            pressed += keys
        answer = out + ".keys"
        print("Orca has spoken; the keys that choose the shelf go in %s" % answer, flush=True)
        deadline = time.time() + 600
        while not os.path.exists(answer) and time.time() < deadline:
            time.sleep(0.5)
        if os.path.exists(answer):
            time.sleep(0.5)
            for key in open(answer, encoding="utf-8").read().split():
                s.step("heard", [key], pattern=None)
                pressed.append(key)
        said = [line for n, line in speech_lines(log) if n >= first]
        with open(out, "w", encoding="utf-8") as f:
            f.write("Klawisze (%d): %s\n\nOrca powiedziała:\n" % (len(pressed), " ".join(pressed)))
            f.writelines("    %s\n" % line for line in said)
        return 0
    return with_game(log, game, out + ".steps", playing)


# ---- the checks

def check(log, steps_file, content=None):
    said = speech_lines(log)
    steps = [json.loads(line) for line in open(steps_file, encoding="utf-8") if line.strip()]
    print("Orca said (%d lines):" % len(said))
    for _, s in said:
        print("    " + s)
    # The description of a deal is known from the line after it; a deal
    # says it first, then a shelf, and no shelf before it.
    for i, step in enumerate(steps):
        if step["kind"] in ("deal", "deal-again") and i + 1 < len(steps) and steps[i + 1]["kind"] == "deal-text":
            step["expected"] = steps[i + 1].get("expected", "")
            order = dict(step, kind="deal-order")
            order["pattern"] = "^" + NO_SHELF + re.escape(" ".join(step["expected"].split())) + ".*" + SHELF
            steps.append(order)
    failures = 0
    for name, kinds, pattern, forbidden, failure in CHECKS:
        applicable = [st for st in steps if st["kind"] in kinds]
        if not applicable:
            print("FAIL %s: the session never came to it" % name)
            failures += 1
            continue
        missed = 0
        for st in applicable:
            heard = " ".join(s for n, s in said if st["start"] <= n < st["end"])
            wanted = pattern or st.get("pattern") or re.escape(" ".join(st.get("expected", "").split()) or "\0")
            heard = " ".join(heard.split())
            if not re.search(wanted, heard) or (forbidden and re.search(forbidden, heard)):
                missed += 1
                print("FAIL %s: %s (keys %s; heard: %r)%s" % (name, failure, " ".join(st.get("keys", [])),
                                                            heard[:200], " – " + st["note"] if "note" in st else ""))
        if not missed:
            print("ok   %s (%d)" % (name, len(applicable)))
        failures += missed
    if content:
        forms = item_forms(content)
        deals = [st for st in steps if st["kind"] in ("deal", "deal-again") and st.get("expected")]
        bad = [(st["expected"], grammar_faults(st["expected"], forms)) for st in deals]
        bad = [(text, faults) for text, faults in bad if faults]
        for text, faults in bad:
            print("FAIL description in the cases of its sentence: %r: %s" % (text, "; ".join(faults)))
        failures += len(bad)
        if deals and not bad:
            print("ok   description in the cases of its sentence (%d)" % len(deals))
    for name, pattern, failure in FORBIDDEN:
        bad = [s for _, s in said if re.search(pattern, s, re.IGNORECASE)]
        if bad:
            print("FAIL %s: %s (%r)" % (name, failure, bad[0]))
            failures += 1
        else:
            print("ok   %s" % name)
    if failures:
        print("%d check(s) failed; Orca's log: %s" % (failures, log))
        return 1
    print("Orca said everything a blind pupil needs.")
    return 0


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "orca":
        return run_orca(sys.argv[2])
    if len(sys.argv) == 5 and sys.argv[1] == "play":
        return play(*sys.argv[2:])
    if len(sys.argv) == 5 and sys.argv[1] == "play-new-keys":
        return play_new_keys(*sys.argv[2:])
    if len(sys.argv) in (4, 5) and sys.argv[1] == "check":
        return check(*sys.argv[2:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
