"""The window as it first shows, and what a start-up leaves on the screen."""

from harness import (CLIENT_SIZE, DEFAULT_TEXT, PREVIEW_SIZE, SYMBOL_EDGE, TITLE, E2ETest, main)


class FirstLook(E2ETest):
    def test_window_has_title_fixed_client_area_and_no_resize(self):
        app = self.launch()
        self.assertEqual(self.xs.name_of(app.window), TITLE)
        self.assertEqual(self.xs.geometry(app.window)[2:], CLIENT_SIZE)
        hints = self.xs.prop(app.window, "WM_NORMAL_HINTS")
        self.assertIn("minimum size: 538 by 340", hints)
        self.assertIn("maximum size: 538 by 340", hints)
        # The window manager offers neither resizing nor maximising for it.
        actions = self.xs.prop(app.window, "_NET_WM_ALLOWED_ACTIONS")
        self.assertIn("_NET_WM_ACTION_CLOSE", actions)
        for forbidden in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                          "_NET_WM_ACTION_MAXIMIZE_VERT"):
            self.assertNotIn(forbidden, actions)

    def test_preview_shows_default_network_edge_to_edge_on_white(self):
        app = self.launch()
        shot = app.wait_preview_text(DEFAULT_TEXT, "default")
        preview = app.preview(shot)
        self.assertEqual(preview.width, PREVIEW_SIZE[0])
        # The symbol is 220 pixels square with no quiet zone of its own: its finder patterns
        # reach all four edges of the picture, and the control's white surrounds it.
        left, top, right, bottom = preview.dark_box()
        self.assertEqual((right - left + 1, bottom - top + 1), (SYMBOL_EDGE, SYMBOL_EDGE))
        for x, y in ((left, top), (right, top), (left, bottom)):
            self.assertEqual(preview.pixel(x, y), (0, 0, 0), f"finder pattern corner at {x},{y}")
        self.assertEqual(preview.pixel(right, bottom), (255, 255, 255), "no finder pattern bottom right")
        below = min(preview.height, bottom + 1 + 10)
        margins = [preview.crop(0, 0, preview.width, top),                     # above
                   preview.crop(0, 0, left, below),                            # left
                   preview.crop(right + 1, 0, preview.width - right - 1, below),  # right
                   preview.crop(0, bottom + 1, preview.width, below - bottom - 1)]  # below
        self.assertTrue(all(m.width and m.height and m.is_white() for m in margins),
                        "the control is white around the symbol")
        # The symbol sits in the middle of the control.
        self.assertLessEqual(abs((left + right) / 2 - (PREVIEW_SIZE[0] - 1) / 2), 1)
        self.assertLessEqual(abs((top + bottom) / 2 - (PREVIEW_SIZE[1] - 1) / 2), 1)

    def test_markers_hidden_and_save_enabled_at_start(self):
        app = self.launch()
        shot = app.settled("start")
        self.assertFalse(app.marker_shown("ssid", shot))
        self.assertFalse(app.marker_shown("password", shot))
        self.assertTrue(app.save_enabled(shot))
        self.assertEqual(app.selected_size(shot), 200)


if __name__ == "__main__":
    main()
