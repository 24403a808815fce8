"""The 本机网络 page as a user meets it, against Debian's own NetworkManager on a private bus
(tests/networks/with-network-manager.sh over the keyfiles of tests/networks/connections): open the
page, pick a row, press Enter, and the Generate page shows the network's code, read by both
decoders; where the password cannot be had, the user stays on the page, whose status line (a live
region) says why, and the Generate page keeps what it held.
The program runs as an ordinary user and is read through AT-SPI, as a screen reader reads it."""

import os
import subprocess
import sys
import time
from pathlib import Path

from atspi import AccessibleTest, Atspi, fresh, states, text_of, walk
from gi.repository import GLib
from harness import main, network_text, run, wait_until

AGENT = Path(__file__).resolve().parent.parent / "networks" / "secret-agent.py"
KEYRING_UUID = "7a1f0c52-2b1e-4d0e-9a51-0c3c0d7b0009"  # tests/networks/connections/keyring.nmconnection
CHINESE = "家里的网络"
CHINESE_PASSWORD = 'a\\b;c,d"e:f\\;,":'
NO_CODE = "没有二维码：SSID 或密码无效"
DROPPED = "读取密码期间选择或输入已改变，未填入"


def polkit(method, *arguments):
    """Tells python3-dbusmock's polkit stand-in what to answer."""
    run(["gdbus", "call", "--system", "--dest", "org.freedesktop.PolicyKit1",
         "--object-path", "/org/freedesktop/PolicyKit1/Authority",
         "--method", "org.freedesktop.DBus.Mock." + method, *arguments])


def polkit_hanging():
    """A password request waits on the polkit stand-in's answer."""
    done = run(["gdbus", "call", "--system", "--dest", "org.freedesktop.PolicyKit1",
                "--object-path", "/org/freedesktop/PolicyKit1/Authority",
                "--method", "org.freedesktop.DBus.Mock.HaveHangingCalls"])
    return b"true" in done.stdout


def polkit_checks():
    """How many times NetworkManager has asked the polkit stand-in for a decision so far."""
    done = run(["gdbus", "call", "--system", "--dest", "org.freedesktop.PolicyKit1",
                "--object-path", "/org/freedesktop/PolicyKit1/Authority",
                "--method", "org.freedesktop.DBus.Mock.GetCalls"])
    return done.stdout.count(b"'CheckAuthorization'")


def codes_in(path):
    """Every code zbar finds in a picture, as text."""
    done = run(["zbarimg", "--quiet", "--raw", "-Sdisable", "-Sqrcode.enable", str(path)], check=False)
    return sorted(done.stdout.decode().splitlines())


def zxing_codes_in(path):
    """Every code ZXing finds in a picture, as text."""
    done = run(["ZXingReader", "-format", "QRCode", str(path)], check=False)
    return [line.split('"', 1)[1][:-1] for line in done.stdout.decode().splitlines() if line.startswith("Text:")]


class NetworksPageTest(AccessibleTest):
    @classmethod
    def setUpClass(cls):
        if "DBUS_SYSTEM_BUS_ADDRESS" not in os.environ:
            raise RuntimeError("run under tests/networks/with-network-manager.sh")
        super().setUpClass()

    def launch_read(self):
        """The program on the test's system bus, its accessibility tree."""
        self.app, self.root = self.launch_accessible(
            {"DBUS_SYSTEM_BUS_ADDRESS": os.environ["DBUS_SYSTEM_BUS_ADDRESS"]})
        return self.root

    def nodes(self, role, name=None):
        # A status line too long for its width is wrapped: a line break then stands for a space,
        # or for nothing between two Chinese characters.
        def words(text):
            return "".join(text.split())
        return [node for node in walk(fresh(self.root)) if node.get_role_name() == role
                and (name is None or words(node.get_name()) == words(name))]

    def node(self, role, name=None):
        return wait_until(lambda: (self.nodes(role, name) or [None])[0], f"a {role} named {name!r}")

    @staticmethod
    def on_screen(node):
        """Its box on the screen; None for a row not laid out yet or scrolled out of view."""
        box = fresh(node).get_extents(Atspi.CoordType.SCREEN)
        return box if box.x >= 0 and box.y >= 0 and box.width > 0 and box.height > 0 else None

    def click_node(self, node):
        box = wait_until(lambda: self.on_screen(node), f"{node.get_name()} to be on the screen")
        self.app.xs.xdotool("mousemove", box.x + box.width // 2, box.y + box.height // 2, "click", 1)

    def open_page(self, name):
        tab = self.node("page tab", name)
        self.click_node(tab)
        wait_until(lambda: "selected" in states(tab), f"the page {name} to show")

    def status(self, text, timeout=None):
        """Waits for the 本机网络 page's status line, a polite live region, to say text."""
        try:
            line = wait_until(lambda: (self.nodes("status bar", text) or [None])[0], f"the status {text!r}",
                              **({"timeout": timeout} if timeout else {}))
        except AssertionError as error:
            lines = [node.get_name() for node in self.nodes("status bar")]
            raise AssertionError(f"{error}; the status lines: {lines}") from None
        self.assertEqual(fresh(line).get_attributes().get("live"), "polite")
        return line

    def listen(self, event_type):
        """The events of that type that AT-SPI delivers from now on, as a screen reader hears
        them: (the source's role, the event's text)."""
        heard = []

        def hear(event):
            heard.append((event.source.get_role_name(), str(event.any_data)))
        listener = Atspi.EventListener.new(hear)
        listener.register(event_type)
        self.addCleanup(listener.deregister, event_type)
        return heard

    def heard(self, heard, role, text):
        """Waits for AT-SPI to deliver an event with that text from a source of that role."""
        def delivered():
            while GLib.MainContext.default().iteration(False):
                pass
            return any(r == role and "".join(t.split()) == "".join(text.split()) for r, t in heard)
        wait_until(delivered, f"a screen reader to hear {text!r} from a {role}")

    def row(self, shown_name):
        """The list's first cell of the row showing that name, once the list has it."""
        return self.node("table cell", shown_name)

    def selected_row(self):
        cells = [cell for cell in self.nodes("table cell") if "selected" in states(cell)]
        return cells[0].get_name() if cells else None

    def use(self, shown_name):
        """Opens 本机网络, picks the row with the keyboard and presses Enter: the focus into the
        list, Home, then Down until the row is selected (rows below the list's bottom edge are
        not on the screen to be clicked)."""
        self.open_page("本机网络")
        target = self.row(shown_name)
        # The keyboard's way into the list (a click could land on a row scrolled out of view,
        # whose box AT-SPI still gives where the rows above it were).
        table = self.node("table")
        Atspi.Component.grab_focus(table)
        wait_until(lambda: "focused" in states(table), "the list to take the focus")
        self.app.key("Home")
        first = self.nodes("table cell")[0].get_name()
        wait_until(lambda: self.selected_row() == first, "Home to select the first row")
        for _ in range(len(self.nodes("table cell"))):
            if "selected" in states(target):
                break
            before = self.selected_row()
            self.app.key("Down")
            wait_until(lambda: self.selected_row() != before, "Down to move the selection")
        self.assertIn("selected", states(target), f"the row {shown_name} to be selected")
        self.app.key("Return")

    def fields(self):
        ssid, password = self.nodes("text")
        return ssid, password


class SavedNetworksFromNetworkManager(NetworksPageTest):
    def setUp(self):
        super().setUp()
        polkit("SimulateHang", "false")
        polkit("ReleaseHangingCalls")
        polkit("AllowUnknown", "true")
        self.launch_read()

    def test_a_usable_network_fills_the_generate_page_and_its_code_decodes(self):
        cases = [
            (CHINESE, network_text(CHINESE, CHINESE_PASSWORD, "WPA"), False),
            ("Garden", network_text("Garden", "garden-sae-pass", "SAE"), False),
            ("OldRouter", network_text("OldRouter", "Thirteen-Chrs", "WEP"), False),
            ("Attic", network_text("Attic", "attic-password", "WPA", hidden=True), True),
        ]
        hidden_box = self.node("check box", "隐藏网络")
        for shown, text, hidden in cases:
            with self.subTest(network=shown):
                self.use(shown)
                self.status(f"已填入“{shown}”")
                self.app.wait_preview_text(text, shown)
                self.assertEqual("checked" in states(hidden_box), hidden)
                self.assertEqual(text_of(self.fields()[0]), shown)

    def test_a_keyring_held_password_comes_from_the_users_agent(self):
        self.use("Keyring Net")
        self.status("密码没有保存在本机")
        agent = subprocess.Popen([sys.executable, str(AGENT), KEYRING_UUID, "from-the-keyring"],
                                 stdout=subprocess.PIPE)
        try:
            self.assertEqual(agent.stdout.readline(), b"ready\n")
            self.use("Keyring Net")
            self.app.wait_preview_text(network_text("Keyring Net", "from-the-keyring"), "keyring")
        finally:
            agent.terminate()
            agent.wait()

    def test_a_password_that_cannot_be_had_keeps_the_user_on_the_page_and_says_why(self):
        cases = [
            ("Loft WPA3", "保存的密码有 70 个字符，超过了二维码密码的 63 个字符", True),
            ("RawKey", "保存的密码有 64 个字符，超过了二维码密码的 63 个字符", True),
            ("Keyring Net", "密码没有保存在本机", True),
            # An open network: the Generate page wants 8 characters for every type, as before.
            ("Cafe Free", "此网络没有密码；密码栏仍需至少 8 个字符", True),
            # A 40-bit WEP key is right for its network, but shorter than the field takes.
            ("Tiny WEP", "保存的密码只有 5 个字符；密码栏至少需要 8 个字符", True),
            ("Attic", "读取密码被拒绝", False),
        ]
        # Another network's code first, so that what follows is seen to leave it alone.
        garden = network_text("Garden", "garden-sae-pass", "SAE")
        polkit("AllowUnknown", "true")
        self.use("Garden")
        self.app.wait_preview_text(garden, "before")
        for shown, reason, allowed in cases:
            with self.subTest(network=shown):
                polkit("AllowUnknown", "true" if allowed else "false")
                heard = self.listen("object:text-changed:insert")
                self.use(shown)
                self.status(reason)
                self.heard(heard, "status bar", reason)
                self.assertIn("selected", states(self.node("page tab", "本机网络")))
                ssid, password = self.fields()
                self.assertEqual(text_of(ssid), "Garden")
                self.assertEqual(text_of(password), "garden-sae-pass")
        self.open_page("生成")
        self.app.wait_preview_text(garden, "after")

    def test_a_network_no_code_can_carry_cannot_be_used_and_says_why(self):
        cases = [
            ("Office", "企业网络（802.1X）无法生成二维码"),
            # The name's BEL, which the SSID field would drop, shown as its byte.
            ("Zone\\x07Net", "网络名称含有控制字符，无法生成二维码"),
        ]
        for shown, reason in cases:
            with self.subTest(network=shown):
                self.use(shown)  # Enter on the greyed row
                self.status(reason)
                # Looked up once the page is shown: its buttons are made at its first showing.
                self.assertNotIn("enabled", states(self.node("push button", "使用此网络")))
                self.assertIn("selected", states(self.node("page tab", "本机网络")))

    def read_waiting_on_polkit(self, shown):
        """Uses the network while polkit keeps its password request waiting."""
        polkit("SimulateHang", "true")
        self.use(shown)
        self.status("正在读取密码…")
        wait_until(polkit_hanging, "the password request to wait on polkit")

    def polkit_answers(self):
        polkit("SimulateHang", "false")
        polkit("ReleaseHangingCalls")

    def test_a_late_password_never_overwrites_what_the_user_did_meanwhile(self):
        polkit("AllowUnknown", "true")
        with self.subTest("the SSID typed meanwhile"):
            self.read_waiting_on_polkit("Attic")
            self.open_page("生成")
            ssid, password = self.fields()
            self.click_node(ssid)
            self.app.key("ctrl+a")
            self.app.type("TypedMeanwhile")
            wait_until(lambda: text_of(ssid) == "TypedMeanwhile", "the SSID field to take the text")
            before = text_of(password)
            self.polkit_answers()
            self.status(DROPPED)
            self.assertIn("selected", states(self.node("page tab", "生成")))
            self.assertEqual(text_of(ssid), "TypedMeanwhile")
            self.assertEqual(text_of(password), before)
        with self.subTest("another network chosen meanwhile"):
            self.read_waiting_on_polkit("Attic")
            self.click_node(self.row("Garden"))
            wait_until(lambda: self.selected_row() == "Garden", "Garden to be chosen")
            self.polkit_answers()
            self.status(DROPPED)
            self.assertIn("selected", states(self.node("page tab", "本机网络")))
            ssid, password = self.fields()
            self.assertEqual(text_of(ssid), "TypedMeanwhile")
            self.assertEqual(text_of(password), before)

    def test_the_dialog_answers_while_polkit_keeps_the_password_request_waiting(self):
        before = [text_of(field) for field in self.fields()]
        polkit("SimulateHang", "true")
        self.use("Attic")
        self.status("正在读取密码…")
        # The program answers meanwhile: the Generate page opens at a click.
        self.open_page("生成")
        self.open_page("本机网络")
        # libnm gives up on the request after 25 s.
        self.status("读取密码超时", timeout=60)
        self.assertIn("selected", states(self.node("page tab", "本机网络")))
        self.assertEqual([text_of(field) for field in self.fields()], before)

    # ---- several rows chosen with the keyboard, 打印所选…, and the cards the print dialog shows

    def choose(self, wanted):
        """Chooses exactly those rows as a keyboard user does: Home, then Ctrl+Down from row to
        row and Ctrl+Space on each wanted one."""
        self.open_page("本机网络")
        for name in wanted:
            self.row(name)
        table = self.node("table")
        Atspi.Component.grab_focus(table)
        wait_until(lambda: "focused" in states(table), "the list to take the focus")
        self.app.key("Home")
        firsts = self.nodes("table cell")[::3]  # name, type, hidden: the name opens each row
        wait_until(lambda: "selected" in states(firsts[0]), "Home to choose the first row")
        for cell in firsts:
            if ("selected" in states(cell)) != (cell.get_name() in wanted):
                self.app.key("ctrl+space")
                wait_until(lambda: ("selected" in states(cell)) == (cell.get_name() in wanted),
                           f"Ctrl+Space to toggle {cell.get_name()}")
            self.app.key("ctrl+Down")
        chosen = {cell.get_name() for cell in self.nodes("table cell")[::3] if "selected" in states(cell)}
        self.assertEqual(chosen, set(wanted))

    def test_the_chosen_networks_become_cards_and_the_others_are_named_with_their_reasons(self):
        garden = network_text("Garden", "garden-sae-pass", "SAE")
        chinese = network_text(CHINESE, CHINESE_PASSWORD, "WPA")
        # Four chosen: two make cards, one is a network no code can carry, one has no password here.
        self.choose(["Garden", CHINESE, "Office", "Keyring Net"])
        button = self.node("push button", "打印所选…")
        self.app.key("Tab")
        wait_until(lambda: "focused" in states(button), "Tab to reach 打印所选…")
        checks = polkit_checks()
        known = self.app.windows()
        self.app.key("space")
        cards = self.app.new_window(known, "the print-cards dialog to open", timeout=60)
        self.assertEqual(self.app.xs.name_of(cards), "打印卡片")
        # A password each for the three that may have one, and none for the enterprise network
        # nor for any row not chosen.
        self.assertEqual(polkit_checks() - checks, 3)
        self.node("label", "以下网络不会打印：\n“Keyring Net”：密码没有保存在本机\n"
                           "“Office”：企业网络（802.1X）无法生成二维码")
        self.assertTrue(any("共 2 张" in node.get_name() for node in self.nodes("label")),
                        [node.get_name() for node in self.nodes("label")])
        # The toolkit's preview shows the sheet: both codes on it, read by zbar.
        known = self.app.windows()
        self.click_node(self.node("push button", "预览…"))
        preview = self.app.new_window(known, "the print preview to open", timeout=60)
        # Zoomed in to 100 % with the toolkit's + button beside the zoom choice, so that every
        # module is a whole screen pixel or more.
        frame = self.node("frame", "打印预览")
        zoom = wait_until(lambda: next((n for n in walk(fresh(frame)) if n.get_role_name() == "combo box"), None),
                          "the preview's zoom choice")
        box = wait_until(lambda: self.on_screen(zoom), "the zoom choice to be on the screen")
        for _ in range(6):
            self.app.xs.xdotool("mousemove", box.x + box.width + 22, box.y + box.height // 2, "click", 1)
            time.sleep(0.2)
        self.app.settled("print-preview", window=preview)
        path = self.app.sandbox / "print-preview.png"
        self.app.xs.grab(preview).save_png(path)
        self.assertEqual(codes_in(path), sorted([garden, chinese]), fresh(zoom).get_name())
        self.assertEqual(sorted(zxing_codes_in(path)), sorted([garden, chinese]))
        self.app.key("Escape")
        self.app.wait_dialog_gone(preview, "the preview to close on Escape")
        self.click_node(self.node("push button", "取消"))
        self.app.wait_dialog_gone(cards, "the print-cards dialog to close")


class NoNetworkManager(NetworksPageTest):
    def test_the_page_says_there_is_no_wireless_service(self):
        self.launch_read()
        self.open_page("本机网络")
        self.status("本机没有无线网络服务")
        self.assertNotIn("enabled", states(self.node("push button", "使用此网络")))
        # 刷新 asks again and gets the same answer.
        self.click_node(self.node("push button", "刷新"))
        self.status("本机没有无线网络服务")


if __name__ == "__main__":
    main()
