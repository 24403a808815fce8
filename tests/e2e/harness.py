"""Drives the built program as a person would: its own X server and window manager, keys and
clicks through xdotool, and what shows read back from screenshots.

Every wait polls against a deadline: a loaded machine only makes a test slower, never wrong.
Screenshots a test takes are kept under the artifacts folder; they are removed when the test
passes and named in the output when it fails.
"""

import ctypes
import ctypes.util
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import zlib
from pathlib import Path

TITLE = "Tavlo v1.0.1"
CLIENT_SIZE = (538, 340)
DEFAULT_TEXT = "WIFI:S:youSSID;T:WPA;P:myNetSecret;;"

# Where things sit: dialog (client area) and page coordinates as the dialog lays them out.
SAVE_BUTTON = (330, 305)
EXIT_BUTTON = (448, 305)
PREVIEW_AT = (5, 6)
PREVIEW_SIZE = (290, 251)
SYMBOL_EDGE = 220
SSID_FIELD = (380, 38, 128, 22)
PASSWORD_FIELD = (380, 120, 128, 22)
TYPE_CHOICE = (380, 80, 100, 22)
SSID_MARKER = (370, 40)
PASSWORD_MARKER = (370, 124)
SIZE_RADIOS = {200: (312, 192), 400: (416, 192), 800: (312, 230), 1000: (416, 230)}
NETWORK_TYPES = ["WEP", "WPA", "nopass", "SAE"]  # in the order of the choice's items
# The strip under the page (dialog coordinates): the hidden-network box, Copy and Print.
HIDDEN_BOX = (12, 312)
COPY_BUTTON = (120, 305)
PRINT_BUTTON = (225, 305)

TOOLS = ["Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import", "convert", "zbarimg", "ZXingReader", "xclip",
         "rsvg-convert"]

WAIT = float(os.environ.get("TAVLO_E2E_WAIT", "15"))  # seconds before a wait gives up

BINARY = os.environ.get("TAVLO_BINARY", "")
# The session's language the program starts in (tests/e2e/CMakeLists.txt runs some suites in each):
# C.UTF-8 shows the code's own Simplified Chinese texts.
LOCALE = os.environ.get("TAVLO_E2E_LOCALE", "C.UTF-8")
# What the tests read, in the code's own words, and as the English and Traditional Chinese user see it.
TRANSLATIONS = {
    "保存": ("Save", "儲存"),
    "关于": ("About", "關於"),
    "复制": ("Copy", "複製"),
    "打印…": ("Print…", "列印…"),
    "打印卡片": ("Print cards", "列印卡片"),
    "隐藏网络": ("Hidden", "隱藏網路"),
    "SSID:": ("SSID:", "SSID:"),
    "密码:": ("Key:", "密碼:"),
    "网络类型:": ("Type:", "網路類型:"),
    "输入有误": ("Invalid input", "輸入有誤"),
    "SSID 不能为空": ("The SSID cannot be empty", "SSID 不能為空"),
    "密码至少需要 8 个字符": ("The password needs at least 8 characters", "密碼至少需要 8 個字元"),
    "没有二维码：SSID 或密码无效": ("No QR code: the SSID or the password is invalid", "沒有 QR 碼：SSID 或密碼無效"),
    "WiFi 二维码：网络“{}”": ("Wi-Fi QR code: network “{}”", "Wi-Fi QR 碼：網路「{}」"),
}
ARTIFACTS = Path(os.environ.get("TAVLO_E2E_ARTIFACTS", tempfile.gettempdir() + "/tavlo-e2e"))


class Timeout(AssertionError):
    pass


def shown(text):
    """text as the program shows it in LOCALE."""
    if LOCALE.startswith("en_"):
        return TRANSLATIONS[text][0]
    if LOCALE.startswith("zh_TW"):
        return TRANSLATIONS[text][1]
    return text


def wait_until(probe, what, timeout=WAIT, interval=0.05):
    """Polls probe() until it gives a true value and returns that value."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        last = probe()
        if last:
            return last
        if time.monotonic() > deadline:
            raise Timeout(f"gave up after {timeout:.0f} s waiting for {what} (last: {last!r})")
        time.sleep(interval)


def run(args, env=None, check=True, timeout=60):
    done = subprocess.run(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout)
    if check and done.returncode != 0:
        raise RuntimeError(f"{args[0]} failed ({done.returncode}): {done.stderr.decode(errors='replace')}")
    return done


def network_text(ssid, password, kind="WPA", hidden=False):
    def escape(value):
        return "".join("\\" + c if c in '\\;,":' else c for c in value)
    return f"WIFI:S:{escape(ssid)};T:{kind};P:{escape(password)};" + ("H:true;" if hidden else "") + ";"


# ----------------------------------------------------------------------------------- pictures

class Picture:
    """An RGB picture, as read off the screen or out of a file."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, bytes(rgb)

    @classmethod
    def from_ppm(cls, data):
        # P6 header: magic, width, height, maxval, each separated by white space.
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        if not match or int(match.group(3)) != 255:
            raise ValueError("not an 8-bit P6 picture")
        width, height = int(match.group(1)), int(match.group(2))
        return cls(width, height, data[match.end():match.end() + width * height * 3])

    @classmethod
    def from_file(cls, path):
        # -alpha remove: a picture with transparency is judged as it shows on white.
        out = run(["convert", str(path), "-background", "white", "-alpha", "remove", "-depth", "8",
                   "ppm:-"]).stdout
        return cls.from_ppm(out)

    def __eq__(self, other):
        return isinstance(other, Picture) and (self.width, self.height, self.rgb) == (
            other.width, other.height, other.rgb)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def crop(self, x, y, width, height):
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + width), min(self.height, y + height)
        rows = [self.rgb[(r * self.width + x0) * 3:(r * self.width + x1) * 3] for r in range(y0, y1)]
        return Picture(x1 - x0, y1 - y0, b"".join(rows))

    def count(self, predicate):
        px = self.rgb
        return sum(1 for i in range(0, len(px), 3) if predicate(px[i], px[i + 1], px[i + 2]))

    def is_white(self):
        return self.rgb == b"\xff" * len(self.rgb)

    def dark_box(self, limit=128):
        """(left, top, right, bottom) of the pixels darker than limit, inclusive; None if none."""
        xs, ys = [], []
        for y in range(self.height):
            row = self.rgb[y * self.width * 3:(y + 1) * self.width * 3]
            dark = [x for x in range(self.width) if row[x * 3] < limit]
            if dark:
                xs += (dark[0], dark[-1])
                ys.append(y)
        return (min(xs), ys[0], max(xs), ys[-1]) if ys else None

    def save_png(self, path):
        raw = b"".join(b"\0" + self.rgb[y * self.width * 3:(y + 1) * self.width * 3]
                       for y in range(self.height))

        def chunk(kind, body):
            return (len(body).to_bytes(4, "big") + kind + body
                    + zlib.crc32(kind + body).to_bytes(4, "big"))
        header = self.width.to_bytes(4, "big") + self.height.to_bytes(4, "big") + b"\x08\x02\0\0\0"
        Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                               + chunk(b"IDAT", zlib.compress(raw, 1)) + chunk(b"IEND", b""))


def zbar_bytes(path):
    """What zbar reads from a picture file, as raw bytes; None when it finds no QR code."""
    done = run(["zbarimg", "--quiet", "--raw", "-Sdisable", "-Sqrcode.enable", "-Sbinary", str(path)],
               check=False)
    if done.returncode != 0 or not done.stdout:
        return None
    out = done.stdout
    return out[:-1] if out.endswith(b"\n") else out


def zxing_bytes(path):
    """What zxing-cpp reads from a picture file, as raw bytes; None when it finds no QR code."""
    done = run(["ZXingReader", "-bytes", "-format", "QRCode", str(path)], check=False)
    return done.stdout if done.returncode == 0 and done.stdout else None


def file_kind(path):
    head = Path(path).read_bytes()[:8]
    if head.startswith(b"\x89PNG\r\n\x1a\n"):
        return "png"
    if head.startswith(b"\xff\xd8\xff"):
        return "jpg"
    if head.startswith(b"BM"):
        return "bmp"
    if head.startswith(b"<?xml") and b"<svg " in Path(path).read_bytes()[:200]:
        return "svg"
    return None


# ------------------------------------------------------------------------- X server, programs

class KeyMap:
    """Gives characters the keyboard lacks (Chinese, U+3000) keys of their own, once and for
    good. xdotool would lend each one a spare key for the moment of typing and take it back
    at once; GTK reads the changed map only when the key arrives, by then sometimes already
    taken back, and drops the character."""

    def __init__(self, display):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                            ctypes.POINTER(ctypes.c_int)]
        x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                               ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11 = x11
        self.display = x11.XOpenDisplay(display.encode())
        low, high = ctypes.c_int(), ctypes.c_int()
        x11.XDisplayKeycodes(self.display, ctypes.byref(low), ctypes.byref(high))
        per = ctypes.c_int()
        table = x11.XGetKeyboardMapping(self.display, low.value, high.value - low.value + 1, ctypes.byref(per))
        self.per = per.value
        self.free = [code for code in range(high.value, low.value - 1, -1)
                     if not any(table[(code - low.value) * self.per + i] for i in range(self.per))]
        x11.XFree(table)
        self.mapped = set()

    def add(self, text):
        missing = sorted({c for c in text if ord(c) > 0xFF} - self.mapped)
        for c in missing:
            keysym = 0x1000000 | ord(c)  # X's keysym for a Unicode character
            syms = (ctypes.c_ulong * self.per)(*[keysym] * self.per)
            self.x11.XChangeKeyboardMapping(self.display, self.free.pop(), self.per, syms, 1)
            self.mapped.add(c)
        if missing:
            self.x11.XSync(self.display, 0)

    def close(self):
        self.x11.XCloseDisplay(self.display)


class XSession:
    """A private Xvfb with openbox: nothing a test does reaches the user's desktop."""

    def __init__(self, workdir):
        self.workdir = Path(workdir)
        self.log = open(self.workdir / "x.log", "wb")
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             "-noreset"], pass_fds=[write_end], stdout=self.log, stderr=self.log)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + WAIT
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                raise RuntimeError("Xvfb did not start; see " + str(self.workdir / "x.log"))
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        # xdotool reads the text it types in the locale's encoding.
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": self.display,
                    "LANG": "C.UTF-8"}
        self.openbox = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=self.log,
                                        stderr=self.log)
        wait_until(lambda: b"window id" in self.x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                  check=False).stdout, "openbox to manage the screen")
        self.keys = KeyMap(self.display)

    def x(self, args, check=True):
        return run(args, env=self.env, check=check)

    def xdotool(self, *args):
        return self.x(["xdotool", *[str(a) for a in args]])

    def visible_windows(self, pid):
        done = self.x(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], check=False)
        return [int(w) for w in done.stdout.split()]

    def windows_named(self, name):
        done = self.x(["xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(name) + "$"],
                      check=False)
        return [int(w) for w in done.stdout.split()]

    def name_of(self, window):
        out = self.x(["xprop", "-id", str(window), "_NET_WM_NAME"], check=False).stdout.decode()
        match = re.search(r'= "(.*)"', out)
        return match.group(1) if match else None

    def geometry(self, window):
        """(x, y, width, height) of the window on the screen."""
        out = self.x(["xwininfo", "-id", str(window)]).stdout.decode()

        def field(label):
            return int(re.search(label + r":\s+(-?\d+)", out).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                field("Height"))

    def window_type(self, window):
        match = re.search(r"_NET_WM_WINDOW_TYPE_(\w+)", self.prop(window, "_NET_WM_WINDOW_TYPE"))
        return match.group(1) if match else None

    def transient_for(self, window):
        match = re.search(r"window id # (0x[0-9a-f]+)", self.prop(window, "WM_TRANSIENT_FOR"))
        return int(match.group(1), 16) if match else None

    def prop(self, window, name):
        return self.x(["xprop", "-id", str(window), name], check=False).stdout.decode()

    def grab(self, window="root"):
        args = ["import", "-window", str(window), "-depth", "8", "ppm:-"]
        return Picture.from_ppm(self.x(args).stdout)

    def close(self):
        self.keys.close()
        for process in (self.openbox, self.xvfb):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.log.close()


class Tavlo:
    """One run of the program with its own home and runtime folder, started from a folder of
    its own (which the file dialog opens in)."""

    def __init__(self, xs, sandbox, runtime_dir=True, artifacts=None, environment=None):
        self.xs = xs
        self.sandbox = Path(sandbox)
        self.home = self.sandbox / "home"
        self.runtime = self.sandbox / "run"
        self.files = self.sandbox / "files"
        for folder in (self.home, self.runtime, self.files):
            folder.mkdir(parents=True, exist_ok=True)
        self.runtime.chmod(0o700)
        # No caret blinking and no animations: a picture of the window changes only when the
        # program changes it, so "changed" and "settled" can be told from screenshots.
        settings = self.home / ".config" / "gtk-3.0"
        settings.mkdir(parents=True, exist_ok=True)
        (settings / "settings.ini").write_text(
            "[Settings]\ngtk-cursor-blink = false\ngtk-enable-animations = false\n")
        # A system bus where nobody answers: the saved-networks page sees no wireless service
        # rather than the machine's own, unless a test hands it a bus of its own.
        self.env = dict(xs.env, HOME=str(self.home), LANG=LOCALE, NO_AT_BRIDGE="1",
                        GSETTINGS_BACKEND="memory",
                        DBUS_SYSTEM_BUS_ADDRESS=f"unix:path={self.home}/no-system-bus")
        if runtime_dir:
            self.env["XDG_RUNTIME_DIR"] = str(self.runtime)
        for name, value in (environment or {}).items():  # None takes a variable away
            if value is None:
                self.env.pop(name, None)
            else:
                self.env[name] = value
        self.artifacts = artifacts
        self.process = None
        self.window = None
        self.page = None  # page origin in client coordinates, found from the preview

    # ---- life
    def start(self):
        self.log_path = self.sandbox / f"tavlo-{time.monotonic_ns()}.log"
        log = open(self.log_path, "wb")
        self.process = subprocess.Popen([BINARY], cwd=self.files, env=self.env, stdout=log, stderr=log,
                                        start_new_session=True)
        log.close()
        return self

    def wait_window(self):
        def main_window():
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended with {self.process.returncode} before its "
                                     f"window showed; log: {self.log_path}")
            for window in self.xs.visible_windows(self.process.pid):
                if self.xs.name_of(window) == TITLE:
                    return window
            return None
        self.window = wait_until(main_window, f'a window titled "{TITLE}"')
        self.page = wait_until(self._find_page, "the preview to be drawn")
        return self.window

    def wait_exit(self, timeout=WAIT):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Timeout(f"the program did not end within {timeout:.0f} s")

    def stop(self):
        if self.process and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()

    def windows(self):
        return self.xs.visible_windows(self.process.pid)

    # ---- seeing
    def grab(self, label=None):
        picture = self.xs.grab(self.window)
        if label:
            self.keep(picture, label)
        return picture

    def keep(self, picture, label):
        if self.artifacts is None:
            return None
        self.artifacts.mkdir(parents=True, exist_ok=True)
        number = len(list(self.artifacts.iterdir())) + 1  # one sequence for all runs of a case
        path = self.artifacts / f"{number:02d}-{label}.png"
        picture.save_png(path)
        return path

    def _find_page(self):
        """The page origin, from the preview control: the only pure white area on the left half
        of the dialog (the page and the tabs are grey)."""
        shot = self.xs.grab(self.window).crop(0, 0, 300, CLIENT_SIZE[1])
        run_of_white = b"\xff" * 3 * 20
        top = left = None
        for y in range(shot.height):
            row = shot.rgb[y * shot.width * 3:(y + 1) * shot.width * 3]
            at = row.find(run_of_white)
            while at >= 0 and at % 3:
                at = row.find(run_of_white, at + 1)
            if at >= 0:
                top = y if top is None else top
                left = at // 3 if left is None else min(left, at // 3)
        if top is None or not shot.crop(left, top, PREVIEW_SIZE[0], 200).dark_box():
            return None  # not drawn yet: the control shows no symbol
        return (left - PREVIEW_AT[0], top - PREVIEW_AT[1])

    def at(self, page_x, page_y):
        return (self.page[0] + page_x, self.page[1] + page_y)

    def preview(self, shot=None):
        """The preview control as shown (the notebook page clips its bottom edge)."""
        shot = shot or self.grab()
        x, y = self.at(*PREVIEW_AT)
        return shot.crop(x, y, PREVIEW_SIZE[0], PREVIEW_SIZE[1])

    def decode_preview(self, shot=None, label="preview"):
        """(zbar bytes, zxing bytes) of the preview; the crop is kept as a screenshot."""
        path = self.keep(self.preview(shot), label) if self.artifacts else None
        if path is None:
            path = self.sandbox / "preview.png"
            self.preview(shot).save_png(path)
        return zbar_bytes(path), zxing_bytes(path)

    def wait_preview_text(self, text, label="preview"):
        """Waits for the preview to read as text, by zbar, and then checks zxing-cpp agrees."""
        expected = text.encode()
        seen = []

        def reads():
            shot = self.grab()
            path = self.sandbox / "preview.png"
            self.preview(shot).save_png(path)
            got = zbar_bytes(path)
            seen.append(got)
            return shot if got == expected else None
        try:
            shot = wait_until(reads, f"the preview to read {text!r}")
        except Timeout:
            self.keep(self.grab(), label + "-window")
            raise Timeout(f"the preview never read {text!r}; last read: {seen[-1]!r}")
        zbar, zxing = self.decode_preview(shot, label)
        assert zbar == expected and zxing == expected, f"zbar {zbar!r}, zxing {zxing!r}, want {expected!r}"
        return shot

    def settled(self, label=None, window=None):
        """A screenshot (of the main window unless told) once two in a row are the same."""
        window = window or self.window
        previous = [self.xs.grab(window)]

        def same():
            shot = self.xs.grab(window)
            if shot == previous[0]:
                return shot
            previous[0] = shot
            return None
        shot = wait_until(same, "the window to stop changing")
        if label:
            self.keep(shot, label)
        return shot

    def region(self, shot, page_rect):
        x, y = self.at(page_rect[0], page_rect[1])
        return shot.crop(x, y, page_rect[2], page_rect[3])

    def marker_shown(self, which, shot=None):
        shot = shot or self.grab()
        x, y = self.at(*{"ssid": SSID_MARKER, "password": PASSWORD_MARKER}[which])
        return shot.crop(x - 2, y - 2, 12, 22).count(lambda r, g, b: r > 180 and g < 120 and b < 120) >= 3

    def save_enabled(self, shot=None):
        # A disabled button greys its label: nothing in it is as dark as enabled text.
        shot = shot or self.grab()
        button = shot.crop(SAVE_BUTTON[0] + 6, SAVE_BUTTON[1] + 4, 70, 22)
        return button.count(lambda r, g, b: r + g + b < 3 * 100) > 0

    def selected_size(self, shot=None):
        """The size whose radio shows the checked (blue) indicator; None unless exactly one."""
        shot = shot or self.grab()
        checked = [size for size, (x, y) in SIZE_RADIOS.items()
                   if self.region(shot, (x, y, 24, 22)).count(lambda r, g, b: b > 180 and r < 120) > 10]
        return checked[0] if len(checked) == 1 else None

    # ---- doing
    def click(self, x, y, window=None):
        self.xs.xdotool("mousemove", "--window", window or self.window, x, y, "click", 1)

    def click_page(self, page_x, page_y):
        self.click(*self.at(page_x, page_y))

    def key(self, *keys):
        self.xs.xdotool("key", "--delay", 30, *keys)

    def type(self, text):
        self.xs.keys.add(text)
        self.xs.xdotool("type", "--delay", 30, text)

    def field_focused(self, rect, shot=None):
        # The focused entry has a blue frame; its left edge is clear of text and selection.
        shot = shot or self.grab()
        x, y = self.at(rect[0], rect[1])
        return shot.crop(x - 2, y, 4, rect[3]).count(lambda r, g, b: b > 200 and r < 120) > 10

    def focus_field(self, rect, select_all=True):
        """Clicks into a field and waits for it to take the focus before any key is sent: the
        window manager holds a click back a while when the keyboard map has just changed (as
        xdotool does for each character it types that the keyboard lacks), keys are not held."""
        # A field that has the focus already gets no click: a held-back click could land after
        # the select-all below and put the caret at the end, so that typing appends.
        if not self.field_focused(rect):
            self.click_page(rect[0] + rect[2] - 10, rect[1] + rect[3] // 2)
            wait_until(lambda: self.field_focused(rect), "the field to take the focus")
        if select_all:
            # Under load a ctrl+a sent just after xdotool remapped a key for a character can go
            # missing; the selection's highlight shows it took, so send it until it shows.
            before = self.region(self.settled(), rect)
            for _ in range(3):
                self.key("ctrl+a")
                try:
                    wait_until(lambda: self.region(self.grab(), rect) != before, "the text to be selected", timeout=2)
                    return
                except Timeout:
                    continue  # an empty field shows no highlight: nothing to select then

    def type_visibly(self, text, rect, keys=False):
        """Types text (or presses keys) into the focused field and waits until the field shows a
        change, then until the window settles."""
        before = self.region(self.grab(), rect)
        if keys:
            self.key(*text.split())
        else:
            self.type(text)
        wait_until(lambda: self.region(self.grab(), rect) != before, f"the field to show {text!r}")
        return self.settled()

    def new_window(self, known, what, types=("DIALOG", "NORMAL"), timeout=WAIT):
        """Waits for a visible window of the program, not among known, of one of the given
        _NET_WM_WINDOW_TYPE kinds (so that a tooltip is never taken for a dialog). The main
        window never counts: a search that met a window being destroyed can leave it out of known."""
        def fresh():
            for window in self.windows():
                if window not in known and window != self.window and self.xs.window_type(window) in types:
                    return window
            return None
        return wait_until(fresh, what, timeout)

    def choose_in_popup(self, opener_x, opener_y, index, count, window=None):
        """Opens a drop-down list by a click and clicks its item index (of count)."""
        known = self.windows()
        self.settled(window=window)
        # A click that lands while a freshly shown dialog is still being laid out opens
        # nothing; like a person, click again when no list came up.
        for attempt in range(3):
            self.click(opener_x, opener_y, window)
            try:
                popup = self.new_window(known, "the drop-down list to open",
                                        ("POPUP_MENU", "COMBO", "DROPDOWN_MENU"), WAIT / 3)
                break
            except Timeout:
                if attempt == 2:
                    raise
        x, y, width, height = self.xs.geometry(popup)
        # Drawn once its current item shows highlighted; read off the screen, as a menu window
        # may refuse to be read on its own while it maps.
        wait_until(lambda: self.xs.grab("root").crop(x, y, width, height).count(
            lambda r, g, b: b > 180 and r < 120) > 100, "the drop-down list to be drawn")
        self.xs.xdotool("mousemove", x + width // 2, y + height * (2 * index + 1) // (2 * count),
                        "click", 1)
        wait_until(lambda: popup not in self.windows(), "the drop-down list to close")
        # Out of the way, or a tooltip opens over what the next screenshot looks at.
        self.xs.xdotool("mousemove", 0, 0)

    # ---- saving through the file dialog
    def open_save_dialog(self):
        known = self.windows()
        self.click(SAVE_BUTTON[0] + 40, SAVE_BUTTON[1] + 14)
        dialog = self.new_window(known, "the file dialog to open")
        assert self.xs.name_of(dialog) == shown("保存"), f"file dialog titled {self.xs.name_of(dialog)!r}"
        self.settled(window=dialog)
        return dialog

    def type_file_name(self, dialog, typed, filter_index=None):
        """Picks a filter in the open file dialog (its list sits at the bottom right), types the
        name into the Name field and presses Return."""
        _, _, width, height = self.xs.geometry(dialog)
        if filter_index is not None:
            self.choose_in_popup(width - 40, height - 69, filter_index, 4, window=dialog)
        self.key("alt+n", "ctrl+a")
        self.type(typed)
        # The dialog checks the typed folder in the background and ignores Return until its Save
        # button (bottom right) comes alive, as a person sees before pressing it.
        wait_until(lambda: self.xs.grab(dialog).crop(width - 92, height - 40, 84, 33).count(
            lambda r, g, b: r + g + b < 300) > 0, "the file dialog's Save button to come alive")
        self.key("Return")

    def wait_dialog_gone(self, dialog, what="the dialog to close", timeout=WAIT):
        wait_until(lambda: dialog not in self.windows(), what, timeout)


# -------------------------------------------------------------------------------- test cases

class E2ETest(unittest.TestCase):
    """One X server for the whole file, one fresh program per test."""

    xs = None

    @classmethod
    def setUpClass(cls):
        if not BINARY or not os.access(BINARY, os.X_OK):
            raise RuntimeError("TAVLO_BINARY does not name the built program")
        missing = [tool for tool in TOOLS if not shutil.which(tool)]
        if missing:
            raise RuntimeError(f"missing {', '.join(missing)}: run scripts/install-deps.sh")
        cls.workdir = Path(tempfile.mkdtemp(prefix="tavlo-e2e-"))
        cls.xs = XSession(cls.workdir)

    @classmethod
    def tearDownClass(cls):
        if cls.xs:
            cls.xs.close()
        shutil.rmtree(cls.workdir, ignore_errors=True)

    def setUp(self):
        self.artifacts = ARTIFACTS / self.id().split(".", 1)[1]
        shutil.rmtree(self.artifacts, ignore_errors=True)
        self.sandbox = Path(tempfile.mkdtemp(prefix="case-", dir=self.workdir))
        self.apps = []

    def tearDown(self):
        # The screen as it was at the end is the first thing to look at when a case failed.
        try:
            self.artifacts.mkdir(parents=True, exist_ok=True)
            number = len(list(self.artifacts.iterdir())) + 1
            self.xs.grab("root").save_png(self.artifacts / f"{number:02d}-screen-at-end.png")
        except Exception as error:  # the server may be the thing that failed
            print(f"no screenshot of the screen: {error}", file=sys.stderr)
        self.stop_all()

    def stop_all(self):
        """Ends every run this case started; a case with several rows calls it between them,
        so that a failed row leaves no window behind for the next."""
        for app in self.apps:
            app.stop()

    def launch(self, wait=True, sandbox=None, **options):
        app = Tavlo(self.xs, sandbox or self.sandbox, artifacts=self.artifacts, **options).start()
        self.apps.append(app)
        if wait:
            app.wait_window()
        return app


class _Result(unittest.TextTestResult):
    """Drops the screenshots of passing cases; names those of failing ones after the errors,
    once their tear-down has added the screen as it was left."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.kept = {}

    def _keep(self, test):
        self.kept[test.id()] = ARTIFACTS / test.id().split(".", 1)[1]

    def addFailure(self, test, err):
        super().addFailure(test, err)
        self._keep(test)

    def addError(self, test, err):
        super().addError(test, err)
        self._keep(test)

    def addSubTest(self, test, subtest, err):
        super().addSubTest(test, subtest, err)
        if err is not None:
            self._keep(test)

    def addSuccess(self, test):
        super().addSuccess(test)
        if test.id() not in self.kept:
            shutil.rmtree(ARTIFACTS / test.id().split(".", 1)[1], ignore_errors=True)

    def printErrors(self):
        super().printErrors()
        for name, folder in self.kept.items():
            shots = sorted(str(p) for p in folder.iterdir()) if folder.is_dir() else []
            self.stream.writeln(f"screenshots of {name}:" + "".join(f"\n    {s}" for s in shots))


def main():
    unittest.main(testRunner=unittest.TextTestRunner(resultclass=_Result, verbosity=2, stream=sys.stdout))
