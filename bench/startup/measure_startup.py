#!/usr/bin/env python3
"""Start-up of tavlo against two floors, measured side by side in one run.

The empty dialog (tavlo_bare_dialog) is the toolkit's floor: one dialog of the program's size
and style. The same-controls dialog (tavlo_same_controls) is the widgets' floor: the dialog as it
was with its Generate and About pages, the same controls, texts, places and fonts with none of
tavlo's own start-up work. tavlo is held to the second, so that what a page added since costs at
start shows in the ratio; the first shows what the widgets themselves cost.

For each start: the time from just before the exec to the window manager mapping the window's
frame (read from the X server's MapNotify, not by polling), and the peak resident memory
(VmHWM) once the process has gone idle after its window showed. The programs take turns on
one private Xvfb with openbox, each start with a fresh home and runtime folder (the latter on
a tmpfs, as in a login session); the medians are compared. The load average before and after is printed, since the timings mean little on
a busy machine without it.

Usage: measure_startup.py [--build DIR] [--runs N] [--program LABEL=PATH ...]
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

GOAL = 1.10  # tavlo may take this many times the same-controls floor, in time and in memory

# Where the runtime folders go: a tmpfs like the session's own, when the machine has one.
RUNTIME_ROOT = "/dev/shm" if os.path.isdir("/dev/shm") and os.access("/dev/shm", os.W_OK) else None

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class MapWatch:
    """Reports each top-level window the X server maps, the moment the event is read."""

    def __init__(self, display):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        for name in ("XFlush", "XPending", "XConnectionNumber", "XCloseDisplay"):
            getattr(x11, name).argtypes = [ctypes.c_void_p]
        x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x11 = x11
        self.display = x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f"cannot open display {display}")
        x11.XSelectInput(self.display, x11.XDefaultRootWindow(self.display), SUBSTRUCTURE_NOTIFY_MASK)
        x11.XFlush(self.display)
        self.fd = x11.XConnectionNumber(self.display)
        self.event = ctypes.create_string_buffer(192)  # sizeof(XEvent) on LP64

    def drain(self):
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, self.event)

    def next_map(self, deadline):
        """(time, window) of the next MapNotify on the root, None at the deadline."""
        while True:
            while self.x11.XPending(self.display):
                self.x11.XNextEvent(self.display, self.event)
                if int.from_bytes(self.event.raw[0:4], "little") == MAP_NOTIFY:
                    now = time.perf_counter()
                    # XMapEvent: type, serial, send_event, display, event, window (offset 40).
                    return now, int.from_bytes(self.event.raw[40:48], "little")
            left = deadline - time.perf_counter()
            if left <= 0:
                return None
            select.select([self.fd], [], [], left)

    def close(self):
        self.x11.XCloseDisplay(self.display)


class Screen:
    """A private Xvfb with openbox."""

    def __init__(self, work):
        self.log = open(work / "x.log", "wb")
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                                      "-nolisten", "tcp"], pass_fds=[write_end], stdout=self.log, stderr=self.log)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], 20)
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": self.display}
        self.openbox = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=self.log,
                                        stderr=self.log)
        deadline = time.monotonic() + 20
        while b"window id" not in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                                 capture_output=True).stdout:
            if time.monotonic() > deadline:
                raise RuntimeError("openbox did not start")
            time.sleep(0.05)

    def close(self):
        for process in (self.openbox, self.xvfb):
            process.terminate()
            process.wait()
        self.log.close()


def cpu_ticks(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def peak_rss_kib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def start_once(screen, watch, program, work):
    """(seconds to the window's map, peak RSS in KiB) of one start of program."""
    home = Path(tempfile.mkdtemp(dir=work))
    # A login session's runtime folder is a tmpfs (/run/user/<uid>). tavlo's lock file lives
    # there and the toolkit syncs it to disk: on a disk-backed folder that sync waits for the
    # file system's journal, as long as whatever else writes to the disk makes it.
    runtime = Path(tempfile.mkdtemp(dir=RUNTIME_ROOT))
    env = dict(screen.env, HOME=str(home), XDG_RUNTIME_DIR=str(runtime), LANG="C.UTF-8",
               NO_AT_BRIDGE="1", GSETTINGS_BACKEND="memory")
    watch.drain()
    started = time.perf_counter()
    process = subprocess.Popen([program], cwd=home, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        mapped = watch.next_map(started + 30)
        if mapped is None:
            raise RuntimeError(f"{program} showed no window within 30 s (status {process.poll()})")
        elapsed = mapped[0] - started
        # The peak is read once the process has stopped working: its first paint and whatever
        # it does right after showing count too.
        deadline, still, last = time.monotonic() + 5, 0, cpu_ticks(process.pid)
        while still < 3 and time.monotonic() < deadline:
            time.sleep(0.05)
            now = cpu_ticks(process.pid)
            still, last = (still + 1, now) if now == last else (0, now)
        return elapsed, peak_rss_kib(process.pid)
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)


def load_average():
    return " ".join(Path("/proc/loadavg").read_text().split()[:3])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build", help="build folder holding tavlo and both floors")
    # Fewer starts let one busy moment of a shared machine move a median by a tenth: 31 starts
    # gave 1.04x and 1.12x back to back on one build, 101 starts 1.08x and 1.05x.
    parser.add_argument("--runs", type=int, default=101, help="measured starts of each program")
    parser.add_argument("--program", action="append", default=[], metavar="LABEL=PATH",
                        help="a further program to measure alongside (e.g. a variant build)")
    options = parser.parse_args()

    build = Path(options.build).resolve()
    empty = ("empty dialog", build / "tavlo_bare_dialog")
    floor = ("same controls", build / "tavlo_same_controls")
    programs = [("tavlo", build / "tavlo"), floor, empty]
    programs += [tuple(p.split("=", 1)) for p in options.program]
    for label, path in programs:
        if not os.access(path, os.X_OK):
            sys.exit(f"no program {label} at {path}: build tavlo, tavlo_same_controls and tavlo_bare_dialog first")

    load_before = load_average()
    work = Path(tempfile.mkdtemp(prefix="tavlo-startup-"))
    screen = Screen(work)
    watch = MapWatch(screen.display)
    results = {label: ([], []) for label, _ in programs}
    try:
        # One start of each first, not counted: it fills the file cache for all alike.
        for _, path in programs:
            start_once(screen, watch, str(path), work)
        # Turns, so that whatever else the machine does weighs on every program alike. The order
        # turns round too: the X server and the window manager are still clearing away the last
        # window when the next start begins, and with a fixed order the first program always paid
        # for that (the same binary measured 7% slower first in its turn than fourth).
        for turn in range(options.runs):
            shift = turn % len(programs)
            for label, path in programs[shift:] + programs[:shift]:
                elapsed, rss = start_once(screen, watch, str(path), work)
                results[label][0].append(elapsed * 1000)
                results[label][1].append(rss / 1024)
    finally:
        watch.close()
        screen.close()
        shutil.rmtree(work, ignore_errors=True)

    def medians(label):
        times, rss = results[label]
        return statistics.median(times), statistics.median(rss)

    empty_time, empty_rss = medians(empty[0])
    floor_time, floor_rss = medians(floor[0])
    print(f"\nStart-up, {options.runs} starts each in turns (median, min-max), exec to window mapped, peak RSS;"
          f" load average {load_before} before, {load_average()} after:")
    print(f"{'program':<15}{'time ms':>9}{'min-max':>15}{'x empty':>8}{'x floor':>8}"
          f"{'RSS MiB':>9}{'min-max':>13}{'x empty':>8}{'x floor':>8}")
    for label, _ in programs:
        times, rss = results[label]
        t, m = medians(label)
        print(f"{label:<15}{t:>9.1f}{min(times):>7.1f}-{max(times):<7.1f}{t / empty_time:>8.2f}{t / floor_time:>8.2f}"
              f"{m:>9.1f}{min(rss):>6.1f}-{max(rss):<6.1f}{m / empty_rss:>8.2f}{m / floor_rss:>8.2f}")
    t, m = medians("tavlo")
    t, m = t / floor_time, m / floor_rss
    verdict = "within" if t <= GOAL and m <= GOAL else "NOT within"
    print(f"goal: tavlo within {GOAL:.2f}x of the same-controls floor on both: {verdict}"
          f" (time {t:.2f}x, memory {m:.2f}x)")


if __name__ == "__main__":
    main()
