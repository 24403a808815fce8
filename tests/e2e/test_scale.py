"""The window at Large Text and on a doubled screen, read off the screen: the whole window scaled
with the text (or the screen), the code drawn for the screen's own pixels, pure black and white
and readable."""

from harness import CLIENT_SIZE, DEFAULT_TEXT, SYMBOL_EDGE, E2ETest, main, zbar_bytes, zxing_bytes

# (environment, layout scale, screen pixels per layout pixel)
SETTINGS = [
    ({}, 1.0, 1),
    ({"GDK_DPI_SCALE": "1.25"}, 1.25, 1),
    ({"GDK_DPI_SCALE": "1.5"}, 1.5, 1),
    ({"GDK_SCALE": "2"}, 1.0, 2),
]


NOTEBOOK_BOTTOM = 2 + 292  # the notebook's lower edge in the 96-dpi layout


def scaled(length, layout):
    """A 96-dpi length in layout pixels, rounded half up as the program rounds it."""
    return int(length * layout + 0.5)


def white_area(shot, rows):
    """(left, top, right, bottom) of the rows with a run of pure white in the left half of the
    window, above rows: the preview control, the only white thing on the notebook (page and tabs
    are grey; below it, a check box's white square grows as wide as the run on a doubled screen)."""
    run = b"\xff" * 3 * 24
    left = top = bottom = right = None
    for y in range(min(rows, shot.height)):
        row = shot.rgb[y * shot.width * 3:(y * shot.width + shot.width // 2) * 3]
        at = row.find(run)
        while at >= 0 and at % 3:
            at = row.find(run, at + 1)
        if at < 0:
            continue
        end = at
        while end + 3 <= len(row) and row[end:end + 3] == b"\xff\xff\xff":
            end += 3
        top = y if top is None else top
        bottom = y
        left = at // 3 if left is None else min(left, at // 3)
        right = max(right or 0, end // 3 - 1)
    return left, top, right, bottom


class Scaled(E2ETest):
    def test_window_and_code_follow_the_scale(self):
        for environment, layout, device in SETTINGS:
            with self.subTest(**environment):
                try:
                    self.check_setting(environment, layout, device)
                finally:
                    self.stop_all()

    def check_setting(self, environment, layout, device):
        app = self.launch(environment=dict(environment))
        # The harness's own preview helpers know the 96-dpi places only: the code is found here.
        shot = app.settled(f"settled-{layout}x{device}")
        # The client area: 538 x 340 layout pixels, rounded as the layout rounds them.
        width, height = self.xs.geometry(app.window)[2:]
        self.assertEqual((width, height), (scaled(CLIENT_SIZE[0], layout) * device,
                                           scaled(CLIENT_SIZE[1], layout) * device))

        left, top, right, bottom = white_area(shot, scaled(NOTEBOOK_BOTTOM, layout) * device)
        control = shot.crop(left, top, right - left + 1, bottom - top + 1)
        x0, y0, x1, y1 = control.dark_box()
        edge = scaled(SYMBOL_EDGE, layout) * device
        # Finder patterns reach three corners of the code: its dark box is the code.
        self.assertEqual((x1 - x0 + 1, y1 - y0 + 1), (edge, edge))
        code = control.crop(x0, y0, edge, edge)
        blurred = code.count(lambda r, g, b: (r, g, b) not in ((0, 0, 0), (255, 255, 255)))
        self.assertEqual(blurred, 0, "pixels neither black nor white")

        path = self.sandbox / f"code-{layout}x{device}.png"
        control.save_png(path)
        self.assertEqual(zbar_bytes(path), DEFAULT_TEXT.encode())
        self.assertEqual(zxing_bytes(path), DEFAULT_TEXT.encode())


if __name__ == "__main__":
    main()
