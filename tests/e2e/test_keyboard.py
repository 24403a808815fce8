"""The whole task with the keyboard alone, from the program's start to the file on disk: no click
anywhere, Tab in the order the page reads."""

from harness import (PASSWORD_FIELD, SSID_FIELD, E2ETest, Picture, file_kind, main, network_text,
                     wait_until, zbar_bytes, zxing_bytes)


class KeyboardOnly(E2ETest):
    def test_fill_in_choose_and_save_without_the_mouse(self):
        app = self.launch()
        app.xs.xdotool("mousemove", 0, 0)  # nowhere near the dialog, and never used again
        # The dialog opens with the focus in the SSID field, its text selected.
        wait_until(lambda: app.field_focused(SSID_FIELD), "the SSID field to have the focus at the start")
        app.key("ctrl+a")
        app.type("家里的WiFi")
        app.wait_preview_text(network_text("家里的WiFi", "myNetSecret"), "ssid-typed")

        # Tab: the network type, just below the SSID. Up picks "WEP".
        app.key("Tab")
        app.key("Up")
        app.wait_preview_text(network_text("家里的WiFi", "myNetSecret", "WEP"), "type-chosen")

        # Tab: the password, below the type; Tab selects its whole text, typing replaces it.
        app.key("Tab")
        wait_until(lambda: app.field_focused(PASSWORD_FIELD), "Tab to reach the password field")
        app.type("abc;12345")
        text = network_text("家里的WiFi", "abc;12345", "WEP")
        app.wait_preview_text(text, "password-typed")

        # Tab: the sizes, at the selected 200*200; Right Down moves to 1000*1000.
        app.key("Tab", "Right", "Down")
        wait_until(lambda: app.selected_size() == 1000, "the arrows to select 1000*1000")

        # Tab: the hidden-network box under the page; space ticks it.
        app.key("Tab", "space")
        text = network_text("家里的WiFi", "abc;12345", "WEP", hidden=True)
        app.wait_preview_text(text, "hidden-ticked")

        # Tab past Copy and Print to Save; space presses it. The file dialog opens with its name
        # field focused.
        known = app.windows()
        app.key("Tab", "Tab", "Tab", "space")
        dialog = app.new_window(known, "the file dialog to open from the keyboard")
        app.settled(window=dialog)
        out = app.files / "out"
        out.mkdir()
        app.type_file_name(dialog, f"{out}/wifi")
        app.wait_dialog_gone(dialog, "the file dialog to close after Return")

        path = out / "wifi.png"
        wait_until(path.exists, f"{path} to be written")
        self.assertEqual(file_kind(path), "png")
        picture = Picture.from_file(path)
        self.assertEqual((picture.width, picture.height), (1000, 1000))
        self.assertEqual(zbar_bytes(path), text.encode(), "zbar")
        self.assertEqual(zxing_bytes(path), text.encode(), "zxing-cpp")

        # Tab: Exit after Save; space ends the program.
        app.key("Tab", "space")
        app.wait_exit()


if __name__ == "__main__":
    main()
