"""Save through the real GTK file dialog: name, kind, size and content of the file written, and
no file replaced before the user agrees."""

import os
import subprocess

from harness import (NETWORK_TYPES, SIZE_RADIOS, SSID_FIELD, TYPE_CHOICE, WAIT, E2ETest, Picture,
                     file_kind, main, network_text, shown, wait_until, zbar_bytes, zxing_bytes)

KINDS = ["png", "jpg", "bmp", "svg"]  # in the order of the dialog's filters


class Saving(E2ETest):
    def choose_size(self, app, size, how):
        if how == "mouse":
            x, y = SIZE_RADIOS[size]
            app.click_page(x + 9, y + 10)
        elif how == "keyboard":
            # From the SSID, Tab passes the type and the password and lands on 200*200.
            app.focus_field(SSID_FIELD, select_all=False)
            app.key("Tab", "Tab", "Tab", {200: "space", 400: "Right", 800: "Down", 1000: "Right Down"}[size])
        wait_until(lambda: app.selected_size() == size, f"{size}*{size} to be selected")

    def assert_saved_picture(self, path, kind, size, text):
        self.assertEqual(file_kind(path), kind, f"{path.name} holds a {file_kind(path)} picture")
        if kind == "svg":  # as a program that opens it shows it, rendered by librsvg at its own size
            # on black, where only the file's own white square can give the code its quiet zone
            rendered = path.with_name(path.name + ".png")
            subprocess.run(["rsvg-convert", "-b", "black", "-o", str(rendered), str(path)], check=True)
            path = rendered
        picture = Picture.from_file(path)
        self.assertEqual((picture.width, picture.height), (size, size))
        self.assertEqual(zbar_bytes(path), text.encode(), "zbar")
        self.assertEqual(zxing_bytes(path), text.encode(), "zxing-cpp")
        left, top, right, bottom = picture.dark_box()
        if kind != "svg":  # one white pixel all round, the symbol filling the rest edge to edge
            self.assertEqual((left, top, right, bottom), (1, 1, size - 2, size - 2))
            return
        # Four white modules all round: of the symbols' widths (21, 25, ... 177 modules), the one
        # whose side with eight more modules fills the picture best is the symbol shown, and each
        # side's margin is four of its modules.
        side = right - left + 1
        modules = min(range(21, 178, 4), key=lambda width: abs(width * size / (width + 8) - side))
        quiet = 4 * size / (modules + 8)
        for margin in (left, top, size - 1 - right, size - 1 - bottom):
            self.assertLessEqual(abs(margin - quiet), 1, f"a quiet zone of {margin} px, not {quiet:.1f}")

    def test_each_filter_writes_its_kind_under_its_extension_at_the_chosen_size(self):
        #       filter, size, chosen by, network type, folder, name typed, file expected
        cases = [(0, 400, "mouse", "WEP", "out", "wifi", "wifi.png"),
                 (1, 800, "keyboard", "nopass", "out", "wifi", "wifi.jpg"),
                 (2, 1000, "mouse", "WPA", "out", "wifi", "wifi.bmp"),
                 (0, 200, None, "WPA", "输出", "家里的网络", "家里的网络.png"),
                 (3, 800, "mouse", "WPA", "out", "menu", "menu.svg"),
                 # A name with a known extension keeps it and says what is written, whatever the
                 # filter; another extension gets the filter's after it.
                 (1, 400, "keyboard", "WPA", "out", "photo.png", "photo.png"),
                 (0, 200, None, "WPA", "out", "poster.SVG", "poster.SVG"),
                 (2, 200, None, "WPA", "out", "cafe.menu", "cafe.menu.bmp")]
        for number, (filter_index, size, how, kind, folder, typed, expected) in enumerate(cases):
            with self.subTest(filter=KINDS[filter_index], size=size, typed=typed):
                self.stop_all()
                app = self.launch(sandbox=self.sandbox / f"case-{number}")
                if how:
                    self.choose_size(app, size, how)
                if kind != "WPA":
                    x, y, width, height = TYPE_CHOICE
                    app.choose_in_popup(*app.at(x + width // 2, y + height // 2), NETWORK_TYPES.index(kind),
                                        len(NETWORK_TYPES))
                text = network_text("youSSID", "myNetSecret", kind)
                app.wait_preview_text(text, f"case-{number}-before-save")
                out = app.files / folder
                out.mkdir()
                dialog = app.open_save_dialog()
                app.type_file_name(dialog, f"{out}/{typed}", filter_index)
                app.wait_dialog_gone(dialog, "the file dialog to close after Return")
                path = out / expected
                wait_until(path.exists, f"{path} to be written")
                self.assertEqual(sorted(os.listdir(out)), [expected], "nothing else written")
                written = {".png": "png", ".jpg": "jpg", ".bmp": "bmp", ".svg": "svg"}[path.suffix.lower()]
                self.assert_saved_picture(path, written, size, text)
                app.stop()

    def test_existing_file_is_replaced_only_after_the_user_agrees(self):
        # A bare name gets its extension from the program, which then asks itself; a full name is
        # asked about by the file dialog, which stays open behind its question.
        cases = [("bare-name", "wifi", "program"), ("full-name", "wifi.png", "file dialog")]
        for number, (name, typed, asker) in enumerate(cases):
            with self.subTest(case=name):
                self.stop_all()
                app = self.launch(sandbox=self.sandbox / name)
                out = app.files / "out"
                out.mkdir()
                target = out / "wifi.png"
                target.write_bytes(b"the user's own picture")

                def save_until_question():
                    dialog = app.open_save_dialog()
                    known = app.windows()
                    app.type_file_name(dialog, f"{out}/{typed}", 0)
                    question = app.new_window(known, "the question whether to replace")
                    owner = app.xs.transient_for(question)
                    if asker == "file dialog":
                        # Known by its title: in one run the question's owner was another, newer
                        # window than the one first seen after the click.
                        self.assertEqual(app.xs.name_of(owner), shown("保存"), "the file dialog asks")
                    else:
                        self.assertEqual(owner, app.window, "the program asks")
                    if asker == "program":
                        self.assertNotIn(dialog, app.windows(), "the file dialog closed first")
                    app.keep(app.xs.grab("root"), f"{name}-question")
                    self.assertEqual(target.read_bytes(), b"the user's own picture", "untouched while asked")
                    return dialog, question

                # Declined: nothing changes, and the program goes on.
                dialog, question = save_until_question()
                app.key("Escape")
                app.wait_dialog_gone(question)
                if asker == "file dialog":
                    app.key("Escape")
                    app.wait_dialog_gone(dialog)
                app.wait_preview_text(network_text("youSSID", "myNetSecret"), f"{name}-declined")
                self.assertEqual(target.read_bytes(), b"the user's own picture")
                self.assertEqual(sorted(os.listdir(out)), ["wifi.png"])

                # Agreed, by the Replace button's access key as GTK shows it (alt+R).
                dialog, question = save_until_question()
                app.key("alt+r")
                try:
                    app.wait_dialog_gone(question, "alt+R to answer Replace", timeout=min(WAIT, 5))
                except AssertionError as error:
                    app.keep(app.xs.grab("root"), f"{name}-alt-r-ignored")
                    with self.subTest(check="Replace button answers to alt+R"):
                        self.fail(f"{error}: the question's buttons take no access key "
                                  f"(labels shown with a literal underscore?)")
                    app.key("Return")  # the default button is Replace: go on to check the writing
                    app.wait_dialog_gone(question)
                wait_until(lambda: target.read_bytes() != b"the user's own picture", "the file to be replaced")
                self.assertEqual(sorted(os.listdir(out)), ["wifi.png"])
                self.assert_saved_picture(target, "png", 200, network_text("youSSID", "myNetSecret"))
                app.stop()


if __name__ == "__main__":
    main()
