#!/usr/bin/python3
# A screen-reader user's match against the computer: this client reads only the program's
# accessibility tree (never its pixels) and sends only keys, while kazuro-engine plays the same
# match beside it. After the deal and after every move the tree must show the engine's position,
# the news must tell the moves, the blockers and the round's end, and every change must have
# been signalled by its event; the focus must follow the arrow keys; the squares' places must
# be those of the scene at zoom 1 and 2.
#
#   screen_reader_client.py PID WINDOW ENGINE SEEDS RANDOM-SEED
#
# PID and WINDOW are the program's process and main window, SEEDS the nine seeds of its deal
# (from kazuro_e2e_deals), RANDOM-SEED chooses the person's moves. It prints the tree as it reads
# it.
import random
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WAIT_SECONDS = 20
LEVEL = 4
SIZE = 5
# The scene's geometry, as a sighted person sees it at zoom 1.
SCENE_SIZE = (328, 346)
BOARD_LEFT, BOARD_TOP, PITCH, TILE = 117, 76, 35, 32
COMPUTER = "com%d" % LEVEL


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def place(index):
    return "row %d, column %d" % (index // SIZE + 1, index % SIZE + 1)


def empty_words(lower, upper):
    low, high = lower + 1, upper - 1
    if low > high:
        return "empty, takes nothing yet"
    return "empty, takes %d only" % low if low == high else "empty, takes %d to %d" % (low, high)


def taken_range(words):
    """The numbers an empty square takes, from its words; None for a square that is not empty."""
    match = re.fullmatch(r"empty, takes (\d+)(?: to (\d+)| only)", words)
    if not match:
        return None
    return int(match.group(1)), int(match.group(2) or match.group(1))


class Hand:
    """The person's keyboard on the main window and on the boxes it opens."""

    def __init__(self, window):
        self.window = window

    def keys(self, *keys, window=None):
        target = window or self.window
        subprocess.run(["xdotool", "windowfocus", "--sync", target], check=False,
                       stderr=subprocess.DEVNULL)
        subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)

    def box(self, caption):
        for _ in range(WAIT_SECONDS * 10):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                    "^%s$" % caption], capture_output=True, text=True)
            if found.stdout.split():
                return found.stdout.split()[0]
            time.sleep(0.1)
        fail("the box %r did not open" % caption)


class Events:
    """Every event of the kinds the test watches, in the order they came."""

    KINDS = ("object:property-change:accessible-name", "object:state-changed:focused",
             "object:state-changed:showing", "object:children-changed")

    def __init__(self):
        self.seen = []
        self.listener = Atspi.EventListener.new(self.record)
        for kind in self.KINDS:
            self.listener.register(kind)

    def record(self, event):
        self.seen.append((event.type, event.source, event.detail1))

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def mark(self):
        self.pump()
        return len(self.seen)

    def since(self, mark, kind):
        self.pump()
        return [(source, detail) for seen, source, detail in self.seen[mark:]
                if seen.startswith(kind)]


def children(accessible):
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]


class Scene:
    """The program's scene as the accessibility tree tells it."""

    def __init__(self, pid):
        self.app = self.find_application(pid)
        # Everything is asked afresh, never taken from what the bus library kept.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.panel = self.find(self.app, Atspi.Role.PANEL, "game")
        parts = children(self.panel)
        roles = [part.get_role() for part in parts]
        expected = [Atspi.Role.TABLE, Atspi.Role.LIST, Atspi.Role.LABEL, Atspi.Role.LABEL,
                    Atspi.Role.LABEL, Atspi.Role.NOTIFICATION]
        if roles != expected:
            fail("the scene's parts are %s, not %s" % (roles, expected))
        self.board, self.tray, self.side0, self.side1, self.round, self.news = parts
        if self.board.get_name() != "board" or self.tray.get_name() != "tray":
            fail("the board and the tray are named %r and %r"
                 % (self.board.get_name(), self.tray.get_name()))
        self.cells = children(self.board)
        if len(self.cells) != SIZE * SIZE:
            fail("the board has %d cells" % len(self.cells))
        if (self.board.get_n_rows(), self.board.get_n_columns()) != (SIZE, SIZE):
            fail("the board is not a table of 5 x 5 cells")
        for index, cell in enumerate(self.cells):
            if self.board.get_accessible_at(index // SIZE, index % SIZE) != cell:
                fail("cell %d is not at %s of the table" % (index, place(index)))
            if cell.get_description() != place(index):
                fail("cell %d is described as %r" % (index, cell.get_description()))

    @staticmethod
    def find_application(pid):
        for _ in range(WAIT_SECONDS * 10):
            desktop = Atspi.get_desktop(0)
            for app in children(desktop):
                if app and app.get_process_id() == pid:
                    return app
            time.sleep(0.1)
        fail("the program's accessible application did not appear on the bus")

    def find(self, accessible, role, name):
        for child in children(accessible):
            if child.get_role() == role and child.get_name() == name:
                return child
            found = self.find(child, role, name) if child.get_role() != Atspi.Role.MENU_BAR else None
            if found:
                return found
        return None

    def squares(self):
        return [cell.get_name() for cell in self.cells]

    def tray_numbers(self):
        return [item.get_name() for item in children(self.tray)]

    def focused(self):
        states = [cell.get_state_set().contains(Atspi.StateType.FOCUSED) for cell in self.cells]
        return states.index(True) if states.count(True) == 1 else None

    def reading(self):
        """Everything the tree tells, as one value to compare."""
        return {"squares": self.squares(), "tray": self.tray_numbers(),
                "sides": [self.side0.get_name(), self.side1.get_name()],
                "round": self.round.get_name()}

    def dump(self):
        squares = self.squares()
        lines = ["  board:"]
        for row in range(SIZE):
            lines.append("    " + " | ".join(squares[row * SIZE:(row + 1) * SIZE]))
        lines.append("  tray: " + " ".join(self.tray_numbers()))
        lines.append("  sides: %s / %s" % (self.side0.get_name(), self.side1.get_name()))
        lines.append("  round: " + self.round.get_name())
        lines.append("  news: " + self.news.get_name())
        return "\n".join(lines)

    def extents(self, accessible):
        box = accessible.get_extents(Atspi.CoordType.SCREEN)
        return box.x, box.y, box.width, box.height


class Engine:
    """kazuro-engine, holding the match the program plays."""

    def __init__(self, path):
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True)

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        lines = []
        while True:
            line = self.process.stdout.readline()
            if line in ("", "\n"):
                break
            lines.append(line.rstrip("\n"))
        if not lines or not lines[0].startswith("="):
            fail("the engine answered %r with %r" % (command, lines))
        return lines

    def state(self):
        show = self.ask("show")
        head = show[0].split()
        return {"round": int(head[2]), "rounds": int(head[4]), "player": int(head[8]),
                "board": " ".join(show[1:6]).split(), "tray": show[6].split()[1:],
                "running": [int(n) for n in show[7].split()[1:]],
                "totals": [int(n) for n in show[9].split()[1:]], "state": show[10].split()[1]}

    def reading(self):
        """What the tree must tell of the engine's position: navigation is on."""
        state = self.state()
        bounds = " ".join(self.ask("bounds")[1:]).split()
        squares = []
        for token, bound in zip(state["board"], bounds):
            if token == "*":
                squares.append("blocked")
            elif token == ".":
                lower, upper = (int(n) for n in bound.split(":"))
                squares.append(empty_words(lower, upper))
            else:
                squares.append(token)
        sides = []
        for side, label in enumerate(("player", COMPUTER)):
            to_move = state["state"] == "play" and state["player"] == side
            sides.append("%s%s: %d this round, total %d"
                         % (label, ", to move" if to_move else "", state["running"][side],
                            state["totals"][side]))
        return {"squares": squares, "tray": state["tray"], "sides": sides,
                "round": "round %d of %d" % (state["round"], state["rounds"])}


class Client:
    def __init__(self, pid, window, engine, seeds, rng):
        self.hand = Hand(window)
        self.window = window
        self.engine = Engine(engine)
        self.seeds = seeds
        self.rng = rng
        self.scene = Scene(pid)
        self.events = Events()

    def wait_for(self, what, condition):
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            self.events.pump()
            if condition():
                return
            time.sleep(0.05)
        fail("the tree never showed %s:\n%s" % (what, self.scene.dump()))

    def expect_position(self, what):
        """Waits until the tree shows the engine's position; fails on the first difference
        once the time is up."""
        expected = self.engine.reading()
        deadline = time.monotonic() + WAIT_SECONDS
        while (read := self.scene.reading()) != expected:
            if time.monotonic() > deadline:
                differences = ["  %s: the tree tells %r, the engine %r" % (key, read[key], value)
                               for key, value in expected.items() if read[key] != value]
                fail("the tree never showed %s:\n%s" % (what, "\n".join(differences)))
            self.events.pump()
            time.sleep(0.05)
        return expected

    def expect_news(self, mark, sentences):
        """The news holds these sentences, and was announced since the mark."""
        self.wait_for("the news %r" % sentences,
                      lambda: all(s in self.scene.news.get_name() for s in sentences))
        self.wait_for("the news announced", lambda: any(
            source == self.scene.news and detail == 1
            for source, detail in self.events.since(mark, "object:state-changed:showing")))

    def check_signalled(self, mark, before, after):
        """Every square whose words changed had its name-change event, and the tray its
        children's."""
        named = [source for source, _ in
                 self.events.since(mark, "object:property-change:accessible-name")]
        for index, (was, now) in enumerate(zip(before["squares"], after["squares"])):
            if was != now and self.scene.cells[index] not in named:
                fail("%s changed from %r to %r without its event" % (place(index), was, now))
        for part, key in ((self.scene.side0, 0), (self.scene.side1, 1)):
            if before["sides"][key] != after["sides"][key] and part not in named:
                fail("the side %d changed without its event" % key)
        changed = [source for source, _ in self.events.since(mark, "object:children-changed")]
        if before["tray"] != after["tray"] and self.scene.tray not in changed:
            fail("the tray changed without its event")

    def start_match(self):
        mark = self.events.mark()
        self.hand.keys("ctrl+n")
        self.hand.keys("Return", window=self.hand.box("New Game"))
        self.engine.ask("new_match %d 1 %s" % (LEVEL, self.seeds))
        after = self.expect_position("the deal")
        self.expect_news(mark, ["Round 1 of 1: player to move."])
        print("after the deal:\n" + self.scene.dump(), flush=True)
        return after

    def check_places(self):
        """Each square covers its tile of the scene, at zoom 1 and 2; the scene fills the
        window below its menu and toolbar."""
        for zoom, keys in ((1, None), (2, "ctrl+plus"), (1, "ctrl+0")):
            if keys:
                self.hand.keys(keys)
            self.wait_for("the scene at zoom %d, not at %s" % (zoom, self.scene.extents(
                self.scene.panel)), lambda: self.scene.extents(self.scene.panel)[2:] == (
                    SCENE_SIZE[0] * zoom, SCENE_SIZE[1] * zoom))
            left, top, width, height = self.scene.extents(self.scene.panel)
            info = subprocess.run(["xwininfo", "-id", self.window], capture_output=True,
                                  text=True).stdout
            value = {key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
                     for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                                 "Height")}
            if (left + width, top + height) != (
                    value["Absolute upper-left X"] + value["Width"],
                    value["Absolute upper-left Y"] + value["Height"]):
                fail("the scene at %s does not end at the window's corner" % [left, top])
            for index, cell in enumerate(self.scene.cells):
                square = (left + zoom * (BOARD_LEFT + PITCH * (index % SIZE)),
                          top + zoom * (BOARD_TOP + PITCH * (index // SIZE)), zoom * TILE,
                          zoom * TILE)
                if self.scene.extents(cell) != square:
                    fail("%s lies at %s at zoom %d, not at %s"
                         % (place(index), self.scene.extents(cell), zoom, square))
        print("the squares lie on their tiles at zoom 1 and 2", flush=True)

    def press_arrow(self, key, expected):
        mark = self.events.mark()
        self.hand.keys(key)
        target = self.scene.cells[expected]
        self.wait_for("the focus on %s after %s" % (place(expected), key),
                      lambda: self.scene.focused() == expected)
        self.wait_for("the focus event of %s" % place(expected), lambda: any(
            source == target and detail == 1
            for source, detail in self.events.since(mark, "object:state-changed:focused")))

    def walk_to(self, index):
        at = self.scene.focused()
        if at is None:
            # The first key only shows the cursor, on the middle square.
            at = SIZE * SIZE // 2
            self.press_arrow("Up", at)
        col, row = at % SIZE, at // SIZE
        while (col, row) != (index % SIZE, index // SIZE):
            if col != index % SIZE:
                step, key = (1, "Right") if col < index % SIZE else (-1, "Left")
                col += step
            else:
                step, key = (1, "Down") if row < index // SIZE else (-1, "Up")
                row += step
            self.press_arrow(key, row * SIZE + col)

    def check_focus_follows_arrows(self):
        """A walk round the board's edge from the middle: each key's square takes the focus,
        and a key against the edge keeps it."""
        self.walk_to(SIZE * SIZE // 2)
        for key, expected in (("Up", 7), ("Up", 2), ("Up", 2), ("Left", 1), ("Left", 0),
                              ("Left", 0), ("Down", 5), ("Right", 6)):
            if expected == self.scene.focused():
                # Against the edge the focus stays, as the next key's square shows.
                self.hand.keys(key)
            else:
                self.press_arrow(key, expected)
        print("the focus follows the arrow keys", flush=True)

    def choose(self, index, number, words, by_keys):
        """Chooses the number for the square under the cursor, typed or with Page Down; the
        square's name tells the choice."""
        chosen = lambda: self.scene.cells[index].get_name()
        if by_keys:
            self.hand.keys(*str(number))
            self.wait_for("%d chosen" % number, lambda: chosen() == "%d chosen, %s" % (number,
                                                                                        words))
            return
        for _ in range(len(self.scene.tray_numbers())):
            before = chosen()
            self.hand.keys("Next")
            self.wait_for("a number chosen by Page Down", lambda: chosen() != before)
            if chosen() == "%d chosen, %s" % (number, words):
                return
        fail("Page Down never chose %d for %s" % (number, place(index)))

    def try_refused(self, index, words, tray):
        """A number the square does not take is refused, and the news says so."""
        low, high = taken_range(words)
        wrong = [n for n in tray if not low <= int(n) <= high]
        if not wrong:
            return False
        self.choose(index, int(wrong[0]), words, True)
        before = self.scene.reading()
        mark = self.events.mark()
        self.hand.keys("Return")
        self.expect_news(mark, ["%s does not fit on %s." % (wrong[0], place(index))])
        if self.scene.cells[index].get_name() != "%s chosen, %s" % (wrong[0], words):
            fail("the refused number is no longer chosen")
        self.hand.keys("Escape")
        self.wait_for("the choice dropped", lambda: self.scene.reading() == dict(
            before, squares=before["squares"][:index] + [words] + before["squares"][index + 1:]))
        print("refused: %s on %s" % (wrong[0], place(index)), flush=True)
        return True

    def play_move(self, before, move_number, refuse):
        legal = [(index, int(n)) for index, words in enumerate(before["squares"])
                 if taken_range(words) for n in before["tray"]
                 if taken_range(words)[0] <= int(n) <= taken_range(words)[1]]
        if not legal:
            fail("no square takes a number of the tray:\n" + self.scene.dump())
        index, number = self.rng.choice(legal)
        words = before["squares"][index]
        self.walk_to(index)
        refused = refuse and self.try_refused(index, words, before["tray"])
        self.choose(index, number, words, move_number % 2 == 0)
        mark = self.events.mark()
        self.hand.keys("Return")
        board_before = self.engine.state()["board"]
        self.engine.ask("place %d %d %d" % (index % SIZE, index // SIZE, number))
        news = ["player placed %d on %s." % (number, place(index))]
        last = ("player", number)
        if self.engine.state()["state"] == "play":
            reply = self.engine.ask("genmove")[0].split()
            news.append("%s placed %s on %s." % (COMPUTER, reply[1],
                                                 place(int(reply[3]) * SIZE + int(reply[2]))))
            last = (COMPUTER, int(reply[1]))
        after = self.expect_position("the position after the move %d on %s" % (number,
                                                                               place(index)))
        board_after = self.engine.state()["board"]
        news += ["A blocker closes %s." % place(i) for i, (was, now) in
                 enumerate(zip(board_before, board_after)) if was != "*" and now == "*"]
        self.expect_news(mark, news)
        self.check_signalled(mark, before, after)
        print("move %d: %s" % (move_number, self.scene.news.get_name()), flush=True)
        return after, refused, last

    def play(self):
        position = self.start_match()
        self.check_places()
        self.check_focus_follows_arrows()
        refuse = True
        moves = 0
        while self.engine.state()["state"] == "play":
            moves += 1
            position, refused, last = self.play_move(position, moves, refuse)
            refuse = refuse and not refused
        if refuse:
            fail("no move gave a chance to try a refused number")
        self.check_match_end(last)

    def check_match_end(self, last):
        """The totals the sides' objects read are the engine's, and the news tells the finish
        by the last move, the round's end and the match's result."""
        state = self.engine.state()
        totals = state["totals"]
        read = [int(re.search(r"total (\d+)$", side.get_name()).group(1))
                for side in (self.scene.side0, self.scene.side1)]
        if read != totals:
            fail("the tree's totals are %s, the engine's %s" % (read, totals))
        news = self.scene.news.get_name()
        winner = ("A draw." if totals[0] == totals[1] else
                  "%s wins." % ("player" if totals[0] > totals[1] else COMPUTER))
        finish = "Finish! x2: %s scores %d." % (last[0], 2 * last[1])
        for sentence in (finish, "Round 1 is over: player %d, %s %d."
                         % (state["running"][0], COMPUTER, state["running"][1]),
                         "The match is over. Totals: player %d, %s %d."
                         % (totals[0], COMPUTER, totals[1]), winner):
            if sentence not in news:
                fail("the match's end told %r, without %r" % (news, sentence))
        print("at the end:\n" + self.scene.dump(), flush=True)
        print("totals %d %d, as the engine's" % tuple(totals), flush=True)
        self.hand.keys("ctrl+q")


def main():
    if len(sys.argv) != 6:
        fail("usage: screen_reader_client.py PID WINDOW ENGINE SEEDS RANDOM-SEED")
    pid, window, engine, seeds, random_seed = sys.argv[1:]
    print("moves chosen from random seed %s" % random_seed, flush=True)
    Client(int(pid), window, engine, seeds, random.Random(int(random_seed))).play()


if __name__ == "__main__":
    main()
