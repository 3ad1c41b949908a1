"""The real Orca screen reader, headless: a private desktop in which a program
is started, keys are typed into it, and what Orca speaks is read back.

The desktop is built in this order, and each step matters:

1. A private HOME and XDG_* folders (the runtime folder too) are exported
   before the session bus starts, so that dconf keeps its settings there
   rather than in the real home, where gsettings would not read them back.
2. dbus-run-session runs the rest on a session bus of its own.
3. Xvfb, then the accessibility bus (at-spi-bus-launcher --launch-immediately),
   then gsettings switches the screen reader and toolkit accessibility on,
   then openbox as the window manager.
4. speech-dispatcher with a configuration of its own: its one module appends
   every text it is given to a file, and ALSA gets a null device, since it
   will not start without a sound device; then whatever helpers the program
   needs (the web page's server).
5. orca --debug-file: each utterance is a "SPEECH OUTPUT" line of that log,
   which Orca's customisation file makes line-buffered so that it is written
   as it is spoken.
6. The program, with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.

Orca 43 will not start while any other process named "orca" of the same user
exists, defunct ones included, so runs take turns under a lock file and wait
until an earlier Orca has been reaped. About one start in 25, Orca attaches to
the program late and presents nothing of it for several seconds: the start is
then made once more rather than failed. Every process started here is ended
by its id (its process group) when the run ends, however it ends.
"""

from __future__ import annotations

import contextlib
import datetime
import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable, Iterator, Sequence

from orca_speech import Utterance, read_speech

# The environment variable that marks the part of a run inside the private
# session bus; it holds the run's private folder.
INSIDE_MARK = "HEADLESS_ORCA_RUN"

SCREEN = "1280x1024x24"
# How long a start may take before it is given up, in seconds.
START_SECONDS = 30
# How long Orca may take to present anything of a started program before the
# start is made again.
ATTACH_SECONDS = 10


# Orca logs each key it takes in; a key is taken in once its release is.
_KEY_RELEASED = "^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT"
# How long Orca may take to take in a key, and the pause before the next.
KEY_SECONDS = 5
KEY_PAUSE_SECONDS = 0.3


class SetUpError(RuntimeError):
    """The headless desktop could not be built."""


class Busy(RuntimeError):
    """Another Orca of this user runs outside these tests and will not end."""


# --------------------------------------------------------------------------
# Processes
# --------------------------------------------------------------------------


class Processes:
    """Every process a run starts, each in a process group of its own, so that
    ending it by its id also ends what it started (the accessibility bus's
    daemon, speech-dispatcher's module)."""

    def __init__(self, log_dir: Path):
        self._log_dir = log_dir
        self._started: list[tuple[str, subprocess.Popen]] = []

    def start(self, name: str, argv: Sequence[str], env: dict | None = None,
              **kwargs) -> subprocess.Popen:
        log = open(self._log_dir / f"{name}.log", "ab")
        process = subprocess.Popen(
            list(argv), env=env, stdin=subprocess.DEVNULL,
            stdout=kwargs.pop("stdout", log), stderr=log,
            start_new_session=True, **kwargs)
        log.close()
        self._started.append((name, process))
        return process

    def stop(self, process: subprocess.Popen, grace: float = 5.0) -> None:
        """Ends a process this run started, and its group, and reaps it."""
        if process.poll() is None:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGTERM)
            try:
                process.wait(grace)
            except subprocess.TimeoutExpired:
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        else:
            # The leader has gone; what it started may still be in its group.
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGKILL)
        self._started = [(n, p) for n, p in self._started if p is not process]

    def stop_all(self) -> None:
        for _, process in reversed(list(self._started)):
            self.stop(process)


def _wait_until(condition: Callable[[], bool], seconds: float,
                step: float = 0.1) -> bool:
    deadline = time.monotonic() + seconds
    while True:
        if condition():
            return True
        if time.monotonic() >= deadline:
            return False
        time.sleep(step)


def _time_of_day() -> float:
    """Now, in seconds since midnight, as Orca stamps its log."""
    now = datetime.datetime.now()
    return now.hour * 3600 + now.minute * 60 + now.second + now.microsecond / 1e6


def other_orcas() -> list[int]:
    """The ids of the processes named "orca" of this user, as Orca itself
    finds them (zombies included)."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True, check=False)
    return [int(pid) for pid in found.stdout.split()]


# --------------------------------------------------------------------------
# The private desktop
# --------------------------------------------------------------------------

SPEECHD_CONF = """\
# Speech for a headless test: the one module writes every text to a file.
CommunicationMethod "unix_socket"
SocketPath "default"
LogLevel 3
LogDir "{log_dir}"
DefaultVolume 100
AudioOutputMethod "alsa"
AddModule "to-file" "sd_generic" "to-file.conf"
DefaultModule "to-file"
"""

# sd_generic puts the text in place of $DATA, inside the single quotes.
TO_FILE_CONF = """\
GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {spoken}"
GenericRecodeFallback "?"
GenericLanguage "ja" "ja" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "ja" "MALE1" "ja"
AddVoice "en" "MALE1" "en"
"""

ASOUNDRC = """\
pcm.!default { type null }
ctl.!default { type hw card 0 }
"""

# Loaded by Orca at start: its debug log is written line by line.
ORCA_CUSTOMIZATIONS = """\
from orca import debug
if debug.debugFile is not None:
    debug.debugFile.flush()
    debug.debugFile.reconfigure(line_buffering=True)
"""


def private_environment(run_dir: Path) -> dict:
    """The environment of a run: a home and XDG folders of its own, no bus or
    display of the caller's, Japanese messages."""
    home = run_dir / "home"
    runtime = run_dir / "runtime"
    folders = {
        "HOME": home,
        "XDG_CONFIG_HOME": home / ".config",
        "XDG_DATA_HOME": home / ".local" / "share",
        "XDG_CACHE_HOME": home / ".cache",
        "XDG_STATE_HOME": home / ".local" / "state",
        "XDG_RUNTIME_DIR": runtime,
    }
    for path in folders.values():
        path.mkdir(parents=True, exist_ok=True)
    runtime.chmod(0o700)
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("DBUS_", "AT_SPI_", "XDG_", "WAYLAND_",
                                  "QT_", "GTK_", "SPEECHD_"))
           and key not in ("DISPLAY", "XAUTHORITY", "SESSION_MANAGER")}
    env.update({key: str(path) for key, path in folders.items()})
    env["XDG_SESSION_TYPE"] = "x11"
    env["XDG_CONFIG_DIRS"] = "/etc/xdg"
    env["XDG_DATA_DIRS"] = "/usr/local/share:/usr/share"
    env["LANG"] = "ja_JP.UTF-8"
    env["LANGUAGE"] = "ja"
    env["NO_AT_BRIDGE"] = "0"
    return env


@dataclass
class Desktop:
    """The running private desktop, from inside the session bus."""

    run_dir: Path
    env: dict
    processes: Processes
    orca_log: Path
    spoken: Path
    program: subprocess.Popen | None = None
    orca: subprocess.Popen | None = None
    window: str = ""
    restarts: int = 0
    _mark: int = field(default=0)

    # -- reading what Orca said -------------------------------------------

    def log_text(self) -> str:
        try:
            return self.orca_log.read_text(encoding="utf-8", errors="replace")
        except FileNotFoundError:
            return ""

    def speech(self) -> list[Utterance]:
        return read_speech(self.log_text())

    def mark(self) -> int:
        """Remembers where the log stands; later reads start from here."""
        self._mark = len(self.log_text().splitlines())
        return self._mark

    def speech_since(self, mark: int | None = None) -> list[Utterance]:
        start = self._mark if mark is None else mark
        return [u for u in self.speech() if u.line >= start]

    def wait_for_speech(self, wanted: Callable[[str], bool], seconds: float,
                        mark: int | None = None) -> Utterance | None:
        found: list[Utterance] = []

        def heard() -> bool:
            found[:] = [u for u in self.speech_since(mark) if wanted(u.text)]
            return bool(found)

        _wait_until(heard, seconds)
        return found[0] if found else None

    def settle(self, quiet_seconds: float = 1.0, limit: float = 30.0) -> None:
        """Waits until Orca has said nothing new for a while and all it said
        has had time to be spoken."""
        deadline = time.monotonic() + limit
        last = -1
        quiet_since = time.monotonic()
        while time.monotonic() < deadline:
            utterances = self.speech()
            if len(utterances) != last:
                last = len(utterances)
                quiet_since = time.monotonic()
            elif time.monotonic() - quiet_since >= quiet_seconds and (
                    not utterances or _time_of_day() >= utterances[-1].end):
                return
            time.sleep(0.1)

    # -- acting as the pupil ----------------------------------------------

    def key(self, *keys: str) -> None:
        """Presses keys in the focused window, as xdotool names them
        ("Tab", "shift+Tab"), one after another as a pupil who listens does:
        each once Orca has taken in the one before. (Pressed faster, Orca
        may take in a key only after it has begun to speak of the focus the
        key moved, and then cuts itself off.) Keys given together, blank
        between ("Insert+KP_Enter Insert+KP_Enter"), are pressed in quick
        succession, as a double press."""
        for key in keys:
            released = self.log_text().count(_KEY_RELEASED)
            together = key.split()
            subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "80",
                            *together], env=self.env, check=True)
            presses = sum(len(chord.split("+")) for chord in together)
            _wait_until(lambda: self.log_text().count(_KEY_RELEASED) >= released + presses,
                        KEY_SECONDS, 0.05)
            time.sleep(KEY_PAUSE_SECONDS)


class HeadlessOrca:
    """Builds the desktop, starts the program in it and hands the running
    desktop to a scenario. Use from inside the session bus (see run())."""

    def __init__(self, run_dir: Path,
                 program: Sequence[str] | Callable[[], Sequence[str]],
                 window_name: str, program_env: dict | None = None,
                 first_words: str | None = None,
                 helpers: Sequence[Callable[["HeadlessOrca"], None]] = ()):
        """program: the program's command line, or a function that makes it
        afresh for each start (a browser, with a new profile each time).
        window_name: a part of its window's title. first_words: what Orca
        says of the program once it has attached in time to hear it from its
        start; the window's name by default. helpers: each is called once
        the desktop stands, before Orca starts, to start what the program
        needs (through self.processes, so that it ends with the run)."""
        self.run_dir = run_dir
        self.program_argv = program if callable(program) else (lambda: list(program))
        self.window_name = window_name
        self.program_env = program_env or {}
        self.first_words = first_words or window_name
        self.helpers = list(helpers)
        self.logs = run_dir / "logs"
        self.logs.mkdir(exist_ok=True)
        self.env = dict(os.environ)
        self.processes = Processes(self.logs)

    # -- the steps ----------------------------------------------------------

    def _x_server(self) -> None:
        display_file = self.run_dir / "display"
        read_end, write_end = os.pipe()
        xvfb = self.processes.start(
            "xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                     SCREEN, "-nolisten", "tcp", "-noreset"],
            env=self.env, pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number or xvfb.poll() is not None:
            raise SetUpError("Xvfb did not start")
        display_file.write_text(number)
        self.env["DISPLAY"] = f":{number}"

    def _accessibility_bus(self) -> None:
        self.processes.start(
            "at-spi-bus-launcher",
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
            env=self.env)

        # Asked whether the bus has its name, rather than for its address,
        # which would have the session bus start a second launcher.
        def bus_answers() -> bool:
            return "true" in subprocess.run(
                ["dbus-send", "--session", "--print-reply",
                 "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                 "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                env=self.env, capture_output=True, text=True,
                check=False).stdout

        if not _wait_until(bus_answers, START_SECONDS, 0.2):
            raise SetUpError("the accessibility bus did not start")

    def _switch_accessibility_on(self) -> None:
        for schema, key in (
                ("org.gnome.desktop.a11y.applications", "screen-reader-enabled"),
                ("org.gnome.desktop.interface", "toolkit-accessibility")):
            subprocess.run(["gsettings", "set", schema, key, "true"],
                           env=self.env, check=True)
            value = subprocess.run(["gsettings", "get", schema, key],
                                   env=self.env, capture_output=True,
                                   text=True, check=True).stdout.strip()
            if value != "true":
                raise SetUpError(f"gsettings reads {schema} {key} back as {value}")

    def _window_manager(self) -> None:
        self.processes.start("openbox", ["openbox"], env=self.env)

        def managed() -> bool:
            return subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                capture_output=True, text=True,
                check=False).stdout.find("window id") >= 0

        if not _wait_until(managed, START_SECONDS, 0.2):
            raise SetUpError("openbox did not start")

    def _speech(self) -> Path:
        home = Path(self.env["HOME"])
        (home / ".asoundrc").write_text(ASOUNDRC)
        conf_dir = self.run_dir / "speech-dispatcher"
        (conf_dir / "modules").mkdir(parents=True, exist_ok=True)
        spoken = self.logs / "spoken.txt"
        spoken.touch()
        (conf_dir / "speechd.conf").write_text(
            SPEECHD_CONF.format(log_dir=self.logs))
        (conf_dir / "modules" / "to-file.conf").write_text(
            TO_FILE_CONF.format(spoken=spoken))
        self.processes.start(
            "speech-dispatcher",
            ["speech-dispatcher", "--run-single", "--timeout", "0",
             "--config-dir", str(conf_dir),
             "--communication-method", "unix_socket", "--socket-path", "default"],
            env=self.env)
        socket = Path(self.env["XDG_RUNTIME_DIR"]) / "speech-dispatcher" / "speechd.sock"
        if not _wait_until(socket.exists, START_SECONDS, 0.2):
            raise SetUpError("speech-dispatcher did not start")
        return spoken

    def _orca(self, desktop: Desktop) -> None:
        prefs = Path(self.env["XDG_DATA_HOME"]) / "orca"
        prefs.mkdir(parents=True, exist_ok=True)
        (prefs / "orca-customizations.py").write_text(ORCA_CUSTOMIZATIONS)
        wait_for_orcas_reaped()
        desktop.orca_log.unlink(missing_ok=True)
        desktop.orca = self.processes.start(
            "orca", ["orca", "--debug-file", str(desktop.orca_log)], env=self.env)

        def ready() -> bool:
            return "Starting ATSPI registry" in desktop.log_text()

        if not _wait_until(ready, START_SECONDS, 0.2):
            raise SetUpError("Orca did not start (see orca.log)")

    def _program(self, desktop: Desktop) -> None:
        env = dict(self.env)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env.update(self.program_env)
        desktop.program = self.processes.start("program", self.program_argv(), env=env)
        windows: list[str] = []

        # Searched again until found: a search ends in an X error when a
        # window it looks at goes away meanwhile, as a browser's passing
        # windows do at its start.
        def shown() -> bool:
            found = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", self.window_name],
                env=self.env, capture_output=True, text=True, check=False)
            windows[:] = found.stdout.split() if found.returncode == 0 else []
            return bool(windows)

        if not _wait_until(shown, START_SECONDS, 0.2):
            raise SetUpError(f"no window named {self.window_name!r}")
        desktop.window = windows[0]
        subprocess.run(["xdotool", "windowactivate", "--sync", desktop.window],
                       env=self.env, check=False, capture_output=True)

    def _orca_presents_program(self, desktop: Desktop) -> bool:
        """Orca has attached in time when it says the program's first words."""
        return desktop.wait_for_speech(
            lambda text: self.first_words in text, ATTACH_SECONDS, 0) is not None

    # -- the whole run -------------------------------------------------------

    @contextlib.contextmanager
    def running(self) -> Iterator[Desktop]:
        try:
            self._x_server()
            self._accessibility_bus()
            self._switch_accessibility_on()
            self._window_manager()
            spoken = self._speech()
            for helper in self.helpers:
                helper(self)
            desktop = Desktop(self.run_dir, self.env, self.processes,
                              self.logs / "orca-debug.log", spoken)
            for attempt in (1, 2):
                self._orca(desktop)
                self._program(desktop)
                if self._orca_presents_program(desktop):
                    break
                if attempt == 2:
                    raise SetUpError("Orca presented nothing of the program twice")
                # Orca attached late: start both again, once.
                shutil.copy(desktop.orca_log, self.logs / "orca-debug.late.log")
                self.processes.stop(desktop.program)
                self.processes.stop(desktop.orca)
                desktop.restarts += 1
            desktop.settle()
            yield desktop
        finally:
            self.processes.stop_all()


def wait_for_orcas_reaped(seconds: float = 60) -> None:
    """Orca 43 refuses to start beside another "orca" of the same user,
    defunct ones included: waits until there is none."""
    if not _wait_until(lambda: not other_orcas(), seconds, 0.2):
        raise Busy(f"another Orca of this user keeps running: {other_orcas()}")


# --------------------------------------------------------------------------
# Entering and leaving the private session
# --------------------------------------------------------------------------

SKIP = 77  # ctest's code for a test that could not run here


def lock_path() -> Path:
    return Path(tempfile.gettempdir()) / f"headless-orca-{os.getuid()}.lock"


def run(scenario: Callable[[Path], int]) -> int:
    """Runs scenario(run_dir) inside a private session bus, one run at a time
    on this machine. Call from the script's main; the script is started
    again under dbus-run-session, where scenario runs."""
    inside = os.environ.get(INSIDE_MARK)
    if inside:
        # A run that is told to end still ends every process it started.
        for signum in (signal.SIGTERM, signal.SIGHUP):
            signal.signal(signum, lambda signum, _frame: sys.exit(128 + signum))
        return scenario(Path(inside))

    with open(lock_path(), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            wait_for_orcas_reaped()
        except Busy as busy:
            print(f"SKIP: {busy}", file=sys.stderr)
            return SKIP
        run_dir = Path(tempfile.mkdtemp(prefix="headless-orca-"))
        keep = os.environ.get("HEADLESS_ORCA_KEEP")
        try:
            env = private_environment(run_dir)
            env[INSIDE_MARK] = str(run_dir)
            session = subprocess.Popen(
                ["dbus-run-session", "--", sys.executable, *sys.argv],
                env=env, start_new_session=True)

            def forward(signum, _frame):
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(session.pid, signum)

            for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
                signal.signal(signum, forward)
            code = session.wait()
            # The bus and anything left in its group end with the session.
            with contextlib.suppress(ProcessLookupError):
                os.killpg(session.pid, signal.SIGKILL)
            wait_for_orcas_reaped()
            return code
        finally:
            if keep:
                shutil.copytree(run_dir / "logs", keep, dirs_exist_ok=True)
            shutil.rmtree(run_dir, ignore_errors=True)
