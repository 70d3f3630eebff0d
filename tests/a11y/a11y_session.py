"""A private desktop for an accessibility client: a virtual X display, a
session bus and the accessibility bus with its registry, all ended when the
session closes. Nothing of the caller's desktop is reached: the display is
one Xvfb picks free (tests run in parallel) and the buses are new."""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class SessionUnavailable(Exception):
    """The buses cannot start on this machine (a sandbox without D-Bus)."""


def die_with_parent():
    # Helpers end with the walk that started them, even when a test runner
    # kills it outright: nothing is left running on the shared machine.
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def _read_line(fd, timeout, what, failure=RuntimeError):
    deadline = time.monotonic() + timeout
    data = b""
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0:
            raise failure(f"{what} did not start within {timeout} s")
        ready, _, _ = select.select([fd], [], [], left)
        if not ready:
            continue
        chunk = os.read(fd, 256)
        if not chunk:
            raise failure(f"{what} exited before it started")
        data += chunk
    return data.decode().strip()


class A11ySession:
    """Use as a context manager; `env` is the environment to run clients in."""

    def __init__(self, screen="1280x1024x24"):
        self.screen = screen
        self.env = dict(os.environ)
        self._procs = []
        self.tmp = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _spawn(self, argv, **kw):
        # Each helper in a process group of its own, so that ending it ends
        # what it started (the bus launcher's bus and registry) and nothing else.
        proc = subprocess.Popen(argv, start_new_session=True, preexec_fn=die_with_parent, **kw)
        self._procs.append(proc)
        return proc

    def _start(self):
        # A missing tool is a broken install (scripts/install-deps.sh adds
        # them all), not a reason to skip.
        for tool in ("Xvfb", "dbus-daemon", "dbus-send", "xdotool"):
            if shutil.which(tool) is None:
                raise RuntimeError(f"{tool} is not installed: run scripts/install-deps.sh")
        if not os.access(BUS_LAUNCHER, os.X_OK):
            raise RuntimeError(f"{BUS_LAUNCHER} is not installed: run scripts/install-deps.sh")
        self.tmp = tempfile.mkdtemp(prefix="a11y-session-")

        r, w = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(w), "-screen", "0", self.screen,
                     "-nolisten", "tcp", "-noreset"],
                    pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        try:
            display = _read_line(r, 15, "Xvfb")
        finally:
            os.close(r)
        self.env["DISPLAY"] = ":" + display

        runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(runtime, 0o700)
        self.env["XDG_RUNTIME_DIR"] = runtime
        for var in ("WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_PID"):
            self.env.pop(var, None)

        r, w = os.pipe()
        self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                     f"--print-address={w}"],
                    pass_fds=(w,), env=self.env,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        try:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(r, 15, "the session bus",
                                                              SessionUnavailable)
        finally:
            os.close(r)

        # The bus launcher, started here rather than by activation so that it
        # runs in a group this session ends; --launch-immediately starts the
        # accessibility bus now, and the registry comes up by activation on it.
        self._spawn([BUS_LAUNCHER, "--launch-immediately"], env=self.env,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.bus_address = self._wait_for_a11y_bus(15)

    def _wait_for_a11y_bus(self, timeout):
        deadline = time.monotonic() + timeout
        last = ""
        while time.monotonic() < deadline:
            out = subprocess.run(
                ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                env=self.env, capture_output=True, text=True, timeout=10)
            if out.returncode == 0 and out.stdout.strip():
                return out.stdout.strip()
            last = out.stderr.strip()
            time.sleep(0.1)
        raise SessionUnavailable(f"the accessibility bus did not start: {last}")

    def spawn(self, argv, env=None, **kw):
        """Starts a client in the session; it is ended when the session closes."""
        full = dict(self.env)
        full.update(env or {})
        return self._spawn(argv, env=full, **kw)

    def close(self):
        for proc in reversed(self._procs):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for proc in reversed(self._procs):
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()
        self._procs = []
        if self.tmp:
            shutil.rmtree(self.tmp, ignore_errors=True)
            self.tmp = None
