"""The toolkit's own dialogs in the session's language, as every other GTK program on that desktop
shows them: the file chooser and the print dialog read through AT-SPI, while the window's title
and the code stay the same in every language."""

from atspi import Atspi, AccessibleTest, fresh, walk
from harness import LOCALE, PRINT_BUTTON, TITLE, Timeout, main, network_text, shown, wait_until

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
