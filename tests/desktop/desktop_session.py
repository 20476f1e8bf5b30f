"""What the scripts that play the wizard on a real X desktop share: a virtual X server
(Xvfb) with the openbox window manager, the program's window found and typed into with
xdotool as a player types (the keys go to whichever window has the keyboard focus, never to
a chosen widget), the clipboard read with xclip, the simulated game (desktop_game) that tells
what the board shows after each in-game press, and the failure report with a picture of the
screen.

A script subclasses Session, writes its run(), and hands the class to main().
"""

import contextlib
import os
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import zlib

TITLE = "Ardumar Rovidex II Pre release"
START = "123450"
TARGET = "054321"
# The spin field's value when the max-presses page first shows.
DEFAULT_MAX_PRESSES = 7
TYPING_DELAY_MS = "25"
# How long one state may take to come about: the window to show, the clipboard to change.
WAIT_SECONDS = 30
# How long the window must stay active after a search before the player types: longer than a
# search runs before it minimises the window.
SEARCH_SETTLE_SECONDS = 1.5


class Failure(Exception):
    pass


class WaitedTooLong(Failure):
    pass


class OutOfTime(Exception):
    pass


def xwd_to_png(source, target):
    """Writes the screen that Xvfb keeps as an XWD file (32 bits a pixel) as a PNG."""
    with open(source, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    colours = fields[19]
    if bits_per_pixel != 32:
        raise ValueError("the screen has %d bits a pixel" % bits_per_pixel)
    offset = header_size + colours * 12
    red, green, blue = (2, 1, 0) if byte_order == 0 else (1, 2, 3)
    rows = []
    for y in range(height):
        line = data[offset + y * bytes_per_line: offset + y * bytes_per_line + width * 4]
        row = bytearray(width * 3)
        row[0::3] = line[red::4]
        row[1::3] = line[green::4]
        row[2::3] = line[blue::4]
        rows.append(b"\0" + bytes(row))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body)))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 6))
    png += chunk(b"IEND", b"")
    with open(target, "wb") as f:
        f.write(png)


class Session:
    """One play on a desktop of its own. args needs program, game and output; wine when the
    program runs under Wine."""

    def __init__(self, args):
        self.args = args
        self.wine = getattr(args, "wine", None)
        self.backend = "wine" if self.wine else "qt"
        self.steps = []
        self.processes = []  # what this script started, ended in reverse order
        self.work = tempfile.mkdtemp(prefix="rovidex-desktop-")
        self.env = dict(os.environ)
        self.program = None
        self.program_log = os.path.join(self.work, "program.log")
        self.window = None
        self.display = None
        self.window_manager = None
        # The key strokes sent to the program (a chord such as Alt+T is one), and how many of
        # them only read a field back or copy for the check.
        self.key_strokes = 0
        self.checking_strokes = 0
        self.checking = False

    # ---- Steps and failures ---------------------------------------------------------------

    def step(self, text):
        self.steps.append(text)
        print("step: " + text, flush=True)

    def check_program_alive(self):
        if self.program is None:
            return
        if self.program.poll() is not None:
            raise Failure("the program ended (exit code %d)" % self.program.returncode)
        # Wine says so at once when the program crashes; its debugger takes a while to end it.
        with open(self.program_log, "rb") as f:
            for line in f.read().decode("utf-8", "replace").splitlines():
                if line.startswith("wine: Unhandled"):
                    raise Failure("the program crashed")
        if self.window is not None and self.windows_named("^Program Error$"):
            raise Failure("Wine shows that the program crashed")

    def wait_for(self, what, done, seconds=WAIT_SECONDS):
        deadline = time.monotonic() + seconds
        while True:
            result = done()
            if result:
                return result
            self.check_program_alive()
            if time.monotonic() > deadline:
                raise WaitedTooLong("waited %d s for %s" % (seconds, what))
            time.sleep(0.05)

    # ---- The desktop --------------------------------------------------------------------

    def start(self, command, log_name, env=None, **options):
        log = open(os.path.join(self.work, log_name), "wb")
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, env=env or self.env, **options)
        self.processes.append(process)
        return process

    def start_desktop(self):
        for tool in ("Xvfb", "openbox", "xdotool", "xclip"):
            if shutil.which(tool) is None:
                raise Failure("%s is missing: run ./scripts/install-deps" % tool)
        # Xvfb picks a free display itself and writes its number to the pipe.
        read_end, write_end = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp", "-fbdir", self.work],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.work, "xvfb.log"), "wb"), pass_fds=(write_end,)))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.display = ":" + number
        self.env["DISPLAY"] = self.display
        self.env.pop("WAYLAND_DISPLAY", None)
        self.window_manager = self.start(["openbox"], "openbox.log")
        self.wait_for("openbox", lambda: self.xdotool("search", "--classname", "^openbox",
                                                      check=False))
        # The pointer rests in a corner, away from the window and its hint.
        self.xdotool("mousemove", "0", "0")
        print("desktop: Xvfb on display %s with openbox" % self.display, flush=True)

    def xdotool(self, *args, check=True, timeout=WAIT_SECONDS):
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True,
                                text=True, timeout=timeout)
        if check and result.returncode != 0:
            raise Failure("xdotool %s: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout.strip()

    def windows_named(self, pattern):
        return self.xdotool("search", "--name", pattern, check=False).split()

    def active_window(self):
        return self.xdotool("getactivewindow", check=False)

    def has_keyboard(self):
        """The window is active and has the X input focus. The window manager names the
        active window before a program that takes the focus itself (as Wine and Qt do when
        offered it) has taken it: keys typed in between go to the window that had it."""
        return (self.active_window() == self.window and
                self.xdotool("getwindowfocus", check=False) == self.window)

    def picture(self, name):
        screen = os.path.join(self.work, "Xvfb_screen0")
        if not os.path.exists(screen):
            return None
        os.makedirs(self.args.output, exist_ok=True)
        path = os.path.join(self.args.output, "%s-%s.png" % (self.backend, name))
        xwd_to_png(screen, path)
        return path

    # ---- The simulated game ---------------------------------------------------------------

    def ask_game(self, hidden_map, max_presses):
        command = [self.args.game, hidden_map, START, TARGET, str(max_presses)]
        if self.wine:
            command.insert(0, self.wine)
        result = subprocess.run(command, env=self.env, capture_output=True, timeout=120)
        output = result.stdout.decode("utf-8").replace("\r\n", "\n")
        if result.returncode != 0:
            raise Failure("the simulated game refused: " + result.stderr.decode("utf-8", "replace"))
        game = {"changed": {}, "listing": [], "pages": {}}
        for line in output.split("\n"):
            kind, _, rest = line.partition(" ")
            if kind == "presses-needed":
                game["needed"] = int(rest)
            elif kind == "changed":
                button, number = rest.split()
                game["changed"][int(button)] = number
            elif kind == "listing":
                game["listing"].append(rest)
            elif kind == "page":
                page, _, text = rest.partition(" ")
                game["pages"].setdefault(page, []).append(text)
            elif kind == "hint":
                game["hint"] = rest
        return game

    # ---- The keyboard and the clipboard ---------------------------------------------------

    @contextlib.contextmanager
    def checking_keys(self):
        """The keys sent within are the test's look at a field, not the player's."""
        self.checking = True
        try:
            yield
        finally:
            self.checking = False

    def count_strokes(self, strokes):
        self.key_strokes += strokes
        if self.checking:
            self.checking_strokes += strokes

    def keys(self, *keys):
        self.check_program_alive()
        self.count_strokes(len(keys))
        self.xdotool("key", "--delay", TYPING_DELAY_MS, *keys)

    def type(self, text):
        self.check_program_alive()
        self.count_strokes(len(text))
        self.xdotool("type", "--delay", TYPING_DELAY_MS, text)

    def clipboard(self, selection="clipboard"):
        result = subprocess.run(["xclip", "-o", "-selection", selection, "-t", "UTF8_STRING"],
                                env=self.env, capture_output=True, timeout=WAIT_SECONDS)
        if result.returncode != 0:
            return None
        return result.stdout.decode("utf-8", "replace").replace("\r\n", "\n")

    def copied_by(self, what, *keys, seconds=10):
        """Puts a marker on the clipboard, presses the keys that copy, and waits until the
        program has put something else there, for the given time at most."""
        marker = "rovidex-play-through-%d" % len(self.steps)
        # xclip stays in the background to hand the marker out until another owner takes the
        # clipboard.
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=marker.encode(),
                       env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=WAIT_SECONDS, check=True)
        self.wait_for("the marker on the clipboard", lambda: self.clipboard() == marker)
        self.keys(*keys)

        def copied():
            text = self.clipboard()
            return text if text not in (None, marker) else None

        try:
            return self.wait_for("%s on the clipboard" % what, copied, seconds=seconds)
        except WaitedTooLong:
            raise Failure("nothing was copied from %s: the keys went elsewhere" % what)

    def expect_field(self, what, expected):
        """Reads the focused field back: its whole text is selected and copied."""
        self.step("read back %s, expecting %s" % (what, expected))
        with self.checking_keys():
            text = self.copied_by(what, "Home", "shift+End", "ctrl+Insert")
            self.keys("End")
        if text != expected:
            raise Failure("%s holds %r, not %r: the typed keys went elsewhere" %
                          (what, text, expected))

    def expect_listing(self, game):
        """Copies the listing with Ctrl+C: it must be the engine's presses for the hidden
        map."""
        self.step("Ctrl+C on the listing")
        copied = self.copied_by("the listing", "ctrl+c")
        self.picture("listing")
        listed = copied.rstrip("\n").split("\n")
        if listed != game["listing"]:
            raise Failure("the listing is not the engine's presses for the hidden map:\n"
                          "  copied:\n    " + "\n    ".join(listed) +
                          "\n  expected:\n    " + "\n    ".join(game["listing"]))
        presses = [line for line in listed if " gomb " in line]
        print("listing: %d presses, ending at %s" % (len(presses), presses[-1].split()[-1]),
              flush=True)

    # ---- The window ---------------------------------------------------------------------

    def start_program(self, extra_env=None):
        command = [self.args.program]
        env = dict(self.env)
        if self.wine:
            command.insert(0, self.wine)
        else:
            env["QT_QPA_PLATFORM"] = "xcb"
        env.update(extra_env or {})
        self.step("start " + " ".join(command))
        log = open(self.program_log, "wb")
        self.program = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log,
                                        stderr=subprocess.STDOUT, env=env,
                                        cwd=os.path.dirname(os.path.abspath(self.args.program)))
        self.processes.append(self.program)
        found = self.wait_for("the window " + TITLE,
                              lambda: self.xdotool("search", "--onlyvisible", "--name",
                                                   "^" + TITLE, check=False).split(),
                              seconds=90)
        self.window = found[0]
        self.step("wait until the window manager made the window active")
        self.wait_for("the window to be active with the keyboard", self.has_keyboard)

    def minimise_and_restore(self):
        self.step("the window manager minimises the window")
        self.xdotool("windowminimize", "--sync", self.window)
        self.wait_for("another window to be active",
                      lambda: self.active_window() != self.window)
        self.step("the window manager restores and activates the window")
        self.xdotool("windowactivate", "--sync", self.window, check=False)
        self.wait_for("the window to be active again with the keyboard", self.has_keyboard)

    def after_search(self):
        """A search that lasts minimises the window, with its progress in the title, and
        restores it when done; the player waits until the window is back, active and named
        as before. Nothing outside the program tells whether a search will last, so the window
        must stay so for a moment."""
        self.step("wait until the window is back and active after the search")
        steady_since = [None]

        def steady():
            back = (self.has_keyboard() and
                    self.xdotool("getwindowname", self.window, check=False) == TITLE)
            if not back:
                steady_since[0] = None
                return False
            if steady_since[0] is None:
                steady_since[0] = time.monotonic()
            return time.monotonic() - steady_since[0] >= SEARCH_SETTLE_SECONDS

        self.wait_for("the window to come back after the search", steady, seconds=120)

    def next_page(self, page):
        self.step("Alt+T (Tov\u00e1bb) to the " + page)
        self.keys("alt+t")

    def close_program(self):
        self.step("close the window (Alt+F4 of the window manager)")
        self.keys("alt+F4")
        try:
            code = self.program.wait(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after its window was closed")
        if code != 0:
            raise Failure("the program ended with exit code %d" % code)
        self.program = None

    # ---- The end ------------------------------------------------------------------------

    def report(self, reason):
        print("FAILED at step: %s" % (self.steps[-1] if self.steps else "start"), flush=True)
        print("  " + reason.replace("\n", "\n  "))
        print("  the steps before it:")
        for text in self.steps[-12:-1]:
            print("    " + text)
        try:
            path = self.picture("failure")
            if path:
                print("  the screen: " + path)
        except (OSError, ValueError) as error:
            print("  no picture of the screen: %s" % error)
        if os.path.exists(self.program_log):
            os.makedirs(self.args.output, exist_ok=True)
            kept = os.path.join(self.args.output, "%s-program.log" % self.backend)
            shutil.copy(self.program_log, kept)
            print("  the program's output: " + kept)
            with open(self.program_log, "rb") as f:
                tail = f.read().decode("utf-8", "replace").splitlines()[-40:]
            if tail:
                print("  the program's last output:")
                for line in tail:
                    print("    " + line)

    def finish(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.end_the_rest()
        shutil.rmtree(self.work, ignore_errors=True)

    def end_the_rest(self):
        """Ends what a script started that is not one of its processes, while its work
        folder is still there."""


def main(session_class, args, what):
    """Runs session_class(args).run() within args.timeout seconds; prints a failure's report
    and returns the exit code."""

    def out_of_time(signum, frame):
        raise OutOfTime()

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, out_of_time)
    signal.alarm(args.timeout)
    began = time.monotonic()
    session = session_class(args)
    failed = True
    try:
        session.run()
        failed = False
    except Failure as failure:
        session.report(str(failure))
    except OutOfTime:
        session.report("the %s did not end within %d s" % (what, args.timeout))
    except subprocess.TimeoutExpired as expired:
        session.report("%s did not end in time" % " ".join(map(str, expired.cmd)))
    finally:
        signal.alarm(0)
        session.finish()
    print("%s on %s: %s in %.1f s" % (what, session.backend, "FAILED" if failed else "passed",
                                      time.monotonic() - began), flush=True)
    return 1 if failed else 0
