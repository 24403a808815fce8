"""Every text of every page readable under GTK's light and dark themes and its two high-contrast
ones: found on a screenshot, with a contrast of at least 4.5 (WCAG AA) between its glyphs and the
background around it. The light theme keeps the dialog's own grey; the preview stays black on white."""

from harness import E2ETest, main, network_text, wait_until

DIALOG_GREY = (240, 240, 240)
MINIMUM_CONTRAST = 4.5

# Page coordinates of each text's box: where the dialog puts it, as wide as it may run. The SSID
# field's text is left out: it opens selected, in the theme's own selection colours.
GENERATE_TEXTS = {
    # The box titles only, clear of the frame line that runs on from their ends.
    "WIFI参数设置(字母与数字)": (302, 0, 140, 16),
    "SSID:": (312, 40, 56, 18),
    "网络类型:": (312, 84, 66, 18),
    "密码:": (312, 124, 56, 18),
    "WPA/WPA2": (384, 83, 92, 16),
    "myNetSecret": (384, 123, 120, 16),
    "图片保存尺寸(像素)": (302, 160, 102, 15),
    # Right of each radio's indicator, which is coloured when selected.
    "200*200": (334, 192, 72, 20),
    "400*400": (438, 192, 72, 20),
    "800*800": (334, 230, 72, 20),
    "1000*1000": (438, 230, 74, 20),
}
# The strip under the notebook, in dialog coordinates: the box's label right of its square, and the
# buttons' labels clear of their frames.
DIALOG_TEXTS = {
    "隐藏网络": (36, 312, 54, 20),
    "复制": (135, 311, 56, 22),
    "打印…": (240, 311, 56, 22),
}
ABOUT_TEXTS = {
    "title": (60, 32, 200, 18),
    "author": (16, 80, 246, 18),
    "说明": (16, 120, 246, 18),
    "本软件": (56, 144, 206, 18),
    "成二维码": (56, 168, 206, 18),
    "网络。": (56, 192, 206, 18),
    "compiler": (290, 32, 220, 18),
    "链接库": (290, 66, 220, 18),
    "qrencode": (350, 90, 160, 18),
    "build platform": (290, 123, 220, 18),
    "build system": (356, 147, 154, 18),
}


# The saved-networks page: the column titles, the status line and the Refresh button. Which status
# shows depends on the machine's wireless service: any of them is a text.
NETWORKS_TEXTS = {
    "网络名称": (12, 8, 60, 18),
    "类型": (314, 8, 40, 18),
    "status": (8, 206, 300, 18),
    "刷新": (334, 220, 56, 22),
}


def luminance(rgb):
    def channel(value):
        c = value / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def text_contrast(picture):
    """(background, glyph pixels, contrast): the background is the region's commonest colour,
    a glyph pixel one that stands out from it (ratio 1.5 or more), the contrast that of the
    glyph pixel standing out most, as the core of a stroke does."""
    counts = {}
    for i in range(0, len(picture.rgb), 3):
        pixel = picture.rgb[i:i + 3]
        counts[pixel] = counts.get(pixel, 0) + 1
    background = tuple(max(counts, key=counts.get))
    ratios = [contrast(background, tuple(pixel)) for pixel in counts]
    glyph_pixels = sum(n for pixel, n in counts.items() if contrast(background, tuple(pixel)) >= 1.5)
    return background, glyph_pixels, max(ratios)


def tab_labels(shot, page_top):
    """(left, right) of each run of columns in the tab strip that holds anything standing out
    from the strip; the selected tab's underline, at the strip's foot, is left out, and so are
    the lines the high-contrast themes draw along the strip and down its left edge."""
    strip = shot.crop(2, 2, 300, page_top - 8)
    background, _, _ = text_contrast(strip)
    standing_out = [[contrast(background, strip.pixel(x, y)) >= 1.5 for x in range(strip.width)]
                    for y in range(strip.height)]
    rows = [y for y in range(strip.height) if sum(standing_out[y]) < strip.width // 2]
    columns = [x for x in range(strip.width) if any(standing_out[y][x] for y in rows)]
    runs = []
    for x in columns:
        if runs and x - runs[-1][1] <= 12:
            runs[-1][1] = x
        else:
            runs.append([x, x])
    return strip, [(2 + left, 2 + right) for left, right in runs if right - left >= 4]


class Theme(E2ETest):
    def check_texts(self, shot, app, texts, theme, on_page=True):
        found = {}
        for name, box in texts.items():
            background, glyphs, ratio = text_contrast(app.region(shot, box) if on_page else shot.crop(*box))
            found[name] = round(ratio, 2)
            with self.subTest(theme=theme, text=name):
                self.assertGreaterEqual(glyphs, 10, f"{name!r} not to be seen on {background}")
                self.assertGreaterEqual(ratio, MINIMUM_CONTRAST, f"{name!r} on {background}")
        return found

    def test_every_text_stands_out_from_its_background(self):
        for theme in ("Adwaita", "Adwaita:dark", "HighContrast", "HighContrastInverse"):
            with self.subTest(theme=theme):
                self.stop_all()
                app = self.launch(sandbox=self.sandbox / theme.replace(":", "-"),
                                  environment={"GTK_THEME": theme})
                shot = app.wait_preview_text(network_text("youSSID", "myNetSecret"), f"{theme}-generate")
                ratios = self.check_texts(shot, app, GENERATE_TEXTS, theme)
                ratios.update(self.check_texts(shot, app, DIALOG_TEXTS, theme, on_page=False))

                page_top = app.at(0, 0)[1]
                strip, tabs = tab_labels(shot, page_top)
                self.assertEqual(len(tabs), 3, f"the page names 生成, 关于 and 本机网络 seen as {tabs}")
                for number, (left, right) in enumerate(tabs):
                    _, glyphs, ratio = text_contrast(shot.crop(left, 2, right - left + 1, page_top - 8))
                    ratios[f"tab {number}"] = round(ratio, 2)
                    self.assertGreaterEqual(ratio, MINIMUM_CONTRAST, f"tab {number} of {theme}")

                # The preview is black on white whatever the theme.
                preview = app.preview(shot)
                self.assertEqual(preview.pixel(3, 3), (255, 255, 255))
                if theme == "Adwaita":
                    # The light theme shows the dialog's own grey around the texts of the page.
                    self.assertEqual(text_contrast(app.region(shot, GENERATE_TEXTS["200*200"]))[0], DIALOG_GREY)

                # The About page, by its tab.
                left, right = tabs[1]
                app.click((left + right) // 2, page_top // 2)
                wait_until(lambda: app.preview(app.grab()) != preview, "the About page to show")
                about = app.settled(f"{theme}-about")
                ratios.update(self.check_texts(about, app, ABOUT_TEXTS, theme))

                left, right = tabs[2]
                app.click((left + right) // 2, page_top // 2)
                wait_until(lambda: app.preview(app.grab()) != app.preview(about), "the saved-networks page to show")
                networks = app.settled(f"{theme}-networks")
                ratios.update(self.check_texts(networks, app, NETWORKS_TEXTS, theme))
                print(f"\n{theme}: {ratios}")
                app.stop()


if __name__ == "__main__":
    main()
