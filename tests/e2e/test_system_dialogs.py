"""The toolkit's own dialogs in the session's language, as every other GTK program on that desktop
shows them: the file chooser and the print dialog read through AT-SPI, while the window's title
and the code stay the same in every language."""

from atspi import Atspi, AccessibleTest, fresh, walk
from harness import LOCALE, PRINT_BUTTON, TITLE, Timeout, main, network_text, run, shown, wait_until

# GTK's words in each session (tests/e2e/CMakeLists.txt runs this file once per language).
#          file chooser: Cancel, Save, its name field's label; print dialog: title, its button, the file printer
GTK_WORDS = {
    "C": ("Cancel", "Save", "Name:", "Print", "Print", "Print to File"),
    "en_US": ("Cancel", "Save", "Name:", "Print", "Print", "Print to File"),
    "zh_CN": ("取消(C)", "保存(S)", "名称(N)：", "打印", "打印(P)", "打印到文件"),
    "zh_TW": ("取消(C)", "儲存(S)", "名稱(N)：", "列印", "列印(P)", "列印成檔案儲存"),
}
CANCEL, SAVE, NAME, PRINT_TITLE, PRINT, TO_FILE = GTK_WORDS[LOCALE.split(".")[0]]


class SystemDialogs(AccessibleTest):
    def dialog_named(self, root, name):
        """The program's top-level window of that name, once it shows on the bus."""
        def shows():
            for i in range(fresh(root).get_child_count()):
                child = root.get_child_at_index(i)
                if child is not None and child.get_name() == name and child.get_role_name() != "frame":
                    return child
            return None
        return wait_until(shows, f"a dialog named {name!r} on the accessibility bus")

    def names(self, node, roles):
        return {child.get_name() for child in walk(node) if child.get_role_name() in roles and child.get_name()}

    def expect_names(self, node, roles, wanted, timeout=None):
        """Waits until the dialog holds every name wanted among its nodes of those roles (GTK
        fills a dialog after it maps); fails naming what it holds instead."""
        seen = set()

        def holds():
            seen.clear()
            seen.update(self.names(node, roles))
            return set(wanted) <= seen
        try:
            wait_until(holds, f"{sorted(wanted)} among the {' and '.join(roles)}s",
                       **({"timeout": timeout} if timeout else {}))
        except Timeout:
            self.fail(f"no {sorted(set(wanted) - seen)} among the {' and '.join(roles)}s {sorted(seen)}")

    def test_file_chooser_speaks_the_sessions_language(self):
        app, root = self.launch_accessible()
        dialog = app.open_save_dialog()
        chooser = self.dialog_named(root, shown("保存"))
        self.expect_names(chooser, ("push button",), {CANCEL, SAVE})
        self.expect_names(chooser, ("label",), {NAME})
        app.key("Escape")
        app.wait_dialog_gone(dialog, "the file dialog to close on Escape")
        # The program's own window as before: its title names the lock, its code unchanged.
        self.assertEqual(app.xs.name_of(app.window), TITLE)
        app.wait_preview_text(network_text("youSSID", "myNetSecret"), "after-file-dialog")

    def test_print_dialog_speaks_the_sessions_language(self):
        app, root = self.launch_accessible()
        known = app.windows()
        app.click(PRINT_BUTTON[0] + 30, PRINT_BUTTON[1] + 14)
        # Our print-cards dialog comes first; Enter is its 打印…, which opens the system's.
        cards = app.new_window(known, "the print-cards dialog to open", timeout=60)
        app.settled("print-cards-dialog", window=cards)
        known = app.windows()
        app.key("Return")
        window = app.new_window(known, "the print dialog to open", timeout=60)
        self.assertEqual(app.xs.name_of(window), PRINT_TITLE)
        dialog = self.dialog_named(root, PRINT_TITLE)
        # The printers are listed as GTK finds them: at least the file printer, always there.
        self.expect_names(dialog, ("table cell", "label"), {TO_FILE}, timeout=60)
        self.expect_names(dialog, ("push button",), {CANCEL, PRINT})
        app.key("Escape")
        app.wait_dialog_gone(window, "the print dialog to close on Escape")
        app.settled("print-cards-dialog-again", window=cards)
        app.key("Escape")
        app.wait_dialog_gone(cards, "the print-cards dialog to close on Escape")
        self.assertEqual(app.xs.name_of(app.window), TITLE)
        app.wait_preview_text(network_text("youSSID", "myNetSecret"), "after-print-dialog")

    def test_print_to_file_through_the_print_dialog_writes_every_card(self):
        """Seven cards, as a user orders them: the copies typed in our dialog, then the system's
        dialog's file printer chosen with a click and its Print pressed. The PDF it writes holds
        two pages, six cards and one, every code read by both decoders."""
        app, root = self.launch_accessible()
        known = app.windows()
        app.click(PRINT_BUTTON[0] + 30, PRINT_BUTTON[1] + 14)
        cards = app.new_window(known, "the print-cards dialog to open", timeout=60)
        app.settled("print-cards-dialog", window=cards)
        app.key("ctrl+a")  # in the copies, which has the focus
        app.type("7")
        app.key("Tab")
        # Ours is a top-level window of its own on the bus, named by its title.
        dialog_of_cards = wait_until(lambda: next((fresh(root).get_child_at_index(i)
                                                   for i in range(fresh(root).get_child_count())
                                                   if root.get_child_at_index(i).get_name() == shown("打印卡片")), None),
                                     "the print-cards dialog on the accessibility bus")
        wait_until(lambda: any("共 7 张" in node.get_name() or "Cards: 7." in node.get_name()
                               or "共 7 張" in node.get_name() for node in walk(fresh(dialog_of_cards))
                               if node.get_role_name() == "label"), "the count to say 7 cards")
        known = app.windows()
        self.click(app, next(node for node in walk(fresh(dialog_of_cards))
                             if node.get_role_name() == "push button" and node.get_name() == shown("打印…")))
        window = app.new_window(known, "the print dialog to open", timeout=60)
        dialog = self.dialog_named(root, PRINT_TITLE)
        to_file = wait_until(lambda: next((node for node in walk(fresh(dialog)) if node.get_role_name() == "table cell"
                                           and node.get_name() == TO_FILE), None), "the file printer", timeout=60)
        self.click(app, to_file)
        # The file printer shows where it writes: the program's working folder, a name GTK gives
        # in the session's language ("output.pdf", "输出.pdf").
        wait_until(lambda: any(node.get_role_name() == "push button" and node.get_name().endswith(".pdf")
                               for node in walk(fresh(dialog))), "the file printer's file to show")
        self.click(app, next(node for node in walk(fresh(dialog))
                             if node.get_role_name() == "push button" and node.get_name() == PRINT))
        app.wait_dialog_gone(window, "the print dialog to close on Print")
        app.wait_dialog_gone(cards, "the print-cards dialog to close once printed")
        # GTK writes the file as the job runs: done when it ends as a PDF does.
        pdf = wait_until(lambda: next((path for path in (app.sandbox / "files").glob("*.pdf")
                                       if path.read_bytes().rstrip().endswith(b"%%EOF")), None),
                         "the PDF to be written", timeout=60)
        run(["pdftoppm", "-r", "300", "-png", str(pdf), str(app.sandbox / "files" / "page")])
        pages = sorted((app.sandbox / "files").glob("page*.png"))
        text = network_text("youSSID", "myNetSecret")
        zbar = [run(["zbarimg", "--quiet", "--raw", "-Sdisable", "-Sqrcode.enable", str(page)], check=False)
                .stdout.decode().splitlines() for page in pages]
        zxing = [[line for line in run(["ZXingReader", "-format", "QRCode", str(page)], check=False)
                  .stdout.decode().splitlines() if line.startswith("Text:")] for page in pages]
        self.assertEqual([len(codes) for codes in zbar], [6, 1], "zbar's codes a page")
        self.assertEqual([len(codes) for codes in zxing], [6, 1], "ZXing's codes a page")
        self.assertEqual({code for codes in zbar for code in codes}, {text})
        self.assertEqual({line.split('"', 1)[1][:-1] for codes in zxing for line in codes}, {text})
        words = run(["pdftotext", str(pdf), "-"]).stdout.decode()
        self.assertEqual((words.count("youSSID"), words.count("myNetSecret")), (7, 7))

    def click(self, app, node):
        box = fresh(node).get_extents(Atspi.CoordType.SCREEN)
        app.xs.xdotool("mousemove", box.x + box.width // 2, box.y + box.height // 2, "click", 1)

    def test_the_about_page_shows_alone(self):
        # GTK chooses its input method by the C library's character locale: a Chinese one made it
        # take XIM, under which the Generate page stayed drawn beneath the About page.
        app, root = self.launch_accessible()
        generate = app.wait_preview_text(network_text("youSSID", "myNetSecret"), "generate-page")
        tab = wait_until(lambda: next((node for node in walk(root) if node.get_role_name() == "page tab"
                                       and node.get_name() == shown("关于")), None), "the About tab")
        box = tab.get_extents(Atspi.CoordType.SCREEN)
        app.xs.xdotool("mousemove", box.x + box.width // 2, box.y + box.height // 2, "click", 1)
        wait_until(lambda: app.preview(app.grab()) != app.preview(generate), "the About page to show")
        about = app.settled("about-page")
        # Where the code was, the About page has its icon and a few lines of text; the code's
        # modules would be most of a 290*251 area in pure black (some 25,000 pixels).
        black = app.preview(about).count(lambda r, g, b: r + g + b == 0)
        self.assertLess(black, 3000, "the Generate page's code still shows beneath the About page")


if __name__ == "__main__":
    main()
