"""Network type and picture size, chosen by mouse and by keyboard."""

from harness import (NETWORK_TYPES, PASSWORD_FIELD, SIZE_RADIOS, SSID_FIELD, TYPE_CHOICE, E2ETest,
                     main, network_text, wait_until)


class Choices(E2ETest):
    def test_network_type_by_mouse(self):
        app = self.launch()
        x, y, width, height = TYPE_CHOICE
        for index in (2, 0, 1):  # every item, each time from a different one
            kind = NETWORK_TYPES[index]
            with self.subTest(kind=kind):
                app.choose_in_popup(*app.at(x + width // 2, y + height // 2), index, len(NETWORK_TYPES))
                app.wait_preview_text(network_text("youSSID", "myNetSecret", kind), f"mouse-{kind}")

    def test_keyboard_walks_fields_in_tab_order_and_chooses_type_and_size(self):
        app = self.launch()
        app.focus_field(SSID_FIELD, select_all=False)
        # Tab goes the way the page reads: the type first, below the SSID.
        app.key("Tab")
        for key, kind in (("Up", "WEP"), ("Down", "WPA"), ("Down", "nopass")):
            app.key(key)
            app.wait_preview_text(network_text("youSSID", "myNetSecret", kind), f"key-{kind}")
        app.key("Tab")
        wait_until(lambda: app.field_focused(PASSWORD_FIELD), "Tab to reach the password field")
        # Tab selects the whole text; End keeps it.
        app.key("End")
        app.type("!")
        app.wait_preview_text(network_text("youSSID", "myNetSecret!", "nopass"), "tab-to-password")
        # The size buttons come next; arrows move the choice the way they point.
        app.key("Tab")
        for key, size in (("Right", 400), ("Down", 1000), ("Left", 800), ("Up", 200)):
            app.key(key)
            wait_until(lambda: app.selected_size() == size, f"{key} to select {size}*{size}")
        # None of this touched the code.
        app.wait_preview_text(network_text("youSSID", "myNetSecret!", "nopass"), "after-sizes")

    def test_size_by_mouse_checks_exactly_one(self):
        app = self.launch()
        for size in (1000, 400, 800, 200):
            with self.subTest(size=size):
                x, y = SIZE_RADIOS[size]
                app.click_page(x + 9, y + 10)
                wait_until(lambda: app.selected_size() == size, f"{size}*{size} to be the one selected")

    def test_type_chosen_while_ssid_is_empty_shows_once_ssid_is_back(self):
        app = self.launch()
        app.focus_field(SSID_FIELD)
        app.type_visibly("BackSpace", SSID_FIELD, keys=True)
        x, y, width, height = TYPE_CHOICE
        app.choose_in_popup(*app.at(x + width // 2, y + height // 2), 0, len(NETWORK_TYPES))
        shot = app.settled("type-chosen-ssid-empty")
        self.assertTrue(app.preview(shot).crop(0, 0, 290, 240).is_white())
        self.assertTrue(app.marker_shown("ssid", shot))
        app.focus_field(SSID_FIELD)
        app.type("home")
        app.wait_preview_text(network_text("home", "myNetSecret", "WEP"), "ssid-back")


if __name__ == "__main__":
    main()
