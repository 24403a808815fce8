"""A hidden WPA3 network typed in as a user would, then its code copied to the clipboard and read
back by another program, marked as a secret for clipboard managers, and the print dialogs, ours and
the system's, opened and closed."""

from harness import (COPY_BUTTON, HIDDEN_BOX, NETWORK_TYPES, PRINT_BUTTON, SIZE_RADIOS, TYPE_CHOICE, E2ETest,
                     Picture, main, network_text, run, wait_until, zbar_bytes, zxing_bytes)


class Sharing(E2ETest):
    def clipboard(self, app, target):
        done = run(["xclip", "-selection", "clipboard", "-t", target, "-o"], env=app.env, check=False, timeout=10)
        return done.stdout if done.returncode == 0 else None

    def test_hidden_wpa3_code_is_copied_as_a_picture(self):
        app = self.launch()
        app.click(HIDDEN_BOX[0] + 30, HIDDEN_BOX[1] + 9)
        app.wait_preview_text(network_text("youSSID", "myNetSecret", "WPA", hidden=True), "hidden")
        x, y, width, height = TYPE_CHOICE
        app.choose_in_popup(*app.at(x + width // 2, y + height // 2), NETWORK_TYPES.index("SAE"), len(NETWORK_TYPES))
        text = network_text("youSSID", "myNetSecret", "SAE", hidden=True)
        app.wait_preview_text(text, "hidden-sae")

        for size in (400, 200):
            with self.subTest(size=size):
                sx, sy = SIZE_RADIOS[size]
                app.click_page(sx + 9, sy + 10)
                wait_until(lambda: app.selected_size() == size, f"{size}*{size} to be selected")
                before = self.clipboard(app, "image/png")
                app.click(COPY_BUTTON[0] + 30, COPY_BUTTON[1] + 14)
                # The program owns the clipboard while it runs: another program asks it for a PNG.
                png = wait_until(lambda: (lambda got: got if got and got != before else None)(
                    self.clipboard(app, "image/png")), "the clipboard to hold the new picture")
                self.assertTrue(png.startswith(b"\x89PNG\r\n\x1a\n"))
                # The code carries the password: clipboard managers are told to keep no copy of it.
                targets = self.clipboard(app, "TARGETS").decode().split()
                self.assertIn("image/png", targets)
                self.assertIn("x-kde-passwordManagerHint", targets)
                self.assertEqual(self.clipboard(app, "x-kde-passwordManagerHint"), b"secret")
                path = app.sandbox / f"clipboard-{size}.png"
                path.write_bytes(png)
                picture = Picture.from_file(path)
                self.assertEqual((picture.width, picture.height), (size, size))
                self.assertEqual(picture.dark_box(), (1, 1, size - 2, size - 2), "a 1-pixel white border, as saved")
                self.assertEqual(zbar_bytes(path), text.encode(), "zbar")
                self.assertEqual(zxing_bytes(path), text.encode(), "zxing-cpp")

    def test_print_opens_our_dialog_then_the_system_print_dialog(self):
        app = self.launch()
        known = app.windows()
        app.click(PRINT_BUTTON[0] + 30, PRINT_BUTTON[1] + 14)
        cards = app.new_window(known, "the print-cards dialog to open", timeout=60)
        self.assertIn(app.xs.name_of(cards), ("打印卡片", "Print cards", "列印卡片"))
        app.settled("print-cards-dialog", window=cards)
        # Enter is its 打印…: the system's dialog comes next.
        known = app.windows()
        app.key("Return")
        dialog = app.new_window(known, "the print dialog to open", timeout=60)
        title = app.xs.name_of(dialog)
        self.assertIn(title, ("Print", "打印", "列印"), f"print dialog titled {title!r}")
        app.settled("print-dialog", window=dialog)
        app.key("Escape")
        app.wait_dialog_gone(dialog, "the print dialog to close on Escape")
        # Cancelled there, ours stays for another try; Escape closes it too.
        app.settled("print-cards-dialog-again", window=cards)
        app.key("Escape")
        app.wait_dialog_gone(cards, "the print-cards dialog to close on Escape")
        app.wait_preview_text(network_text("youSSID", "myNetSecret"), "after-print-cancelled")

if __name__ == "__main__":
    main()
