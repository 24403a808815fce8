"""Typing into the SSID and password fields, checked on the preview after each edit."""

from harness import (PASSWORD_FIELD, SSID_FIELD, E2ETest, main, network_text,
                     wait_until)

FIELDS = {"ssid": SSID_FIELD, "password": PASSWORD_FIELD}
DEFAULTS = {"ssid": "youSSID", "password": "myNetSecret"}


def text_with(values, field, value):
    """The network text once field holds value, the other field keeping its value in values."""
    values[field] = value
    return network_text(values["ssid"], values["password"])


class Typing(E2ETest):
    def assert_blank(self, app, field, label):
        """The field's marker shows, the preview is all white and Save is off."""
        shot = app.settled(label)
        self.assertTrue(app.marker_shown(field, shot), f"{field} marker after {label}")
        self.assertTrue(app.preview(shot).crop(0, 0, 290, 240).is_white(), f"blank preview after {label}")
        self.assertFalse(app.save_enabled(shot), f"Save off after {label}")

    def assert_valid(self, app, text, label):
        shot = app.wait_preview_text(text, label)
        self.assertFalse(app.marker_shown("ssid", shot))
        self.assertFalse(app.marker_shown("password", shot))
        self.assertTrue(app.save_enabled(shot))

    def test_spaces_at_either_end_vanish_at_once_and_caret_goes_to_end(self):
        app = self.launch()
        values = dict(DEFAULTS)
        for field, rect in FIELDS.items():
            with self.subTest(field=field):
                value = values[field]
                app.focus_field(rect, select_all=False)
                app.key("End")
                at_end = app.region(app.settled(), rect)
                app.key("Home")
                wait_until(lambda: app.region(app.grab(), rect) != at_end, "the caret to move home")
                # A leading space: the field at once shows its text as before, caret at the end.
                app.type(" ")
                wait_until(lambda: app.region(app.grab(), rect) == at_end,
                           "the leading space to vanish and the caret to go to the end")
                app.wait_preview_text(text_with(values, field, value), f"{field}-leading-space")
                # What is typed next lands at the end.
                app.type("1")
                app.wait_preview_text(text_with(values, field, value + "1"), f"{field}-marker-1")
                # A trailing space is gone before the next key: no space between 1 and 2.
                app.type(" ")
                app.type("2")
                app.wait_preview_text(text_with(values, field, value + "12"), f"{field}-trailing-space")
                # A space inside the text stays, and so does a trailing space other than U+0020.
                app.type("34")
                app.key("Left")
                app.type(" ")
                app.key("End")
                app.type("\u3000")
                app.wait_preview_text(text_with(values, field, value + "123 4\u3000"), f"{field}-other-spaces")

    def test_each_key_updates_preview_with_escaped_values(self):
        app = self.launch()
        app.focus_field(SSID_FIELD)
        app.type_visibly("BackSpace", SSID_FIELD, keys=True)
        self.assert_blank(app, "ssid", "ssid-emptied")
        ssid = ""
        for i, c in enumerate('无线网络;:\\,"x'):
            app.type(c)
            ssid += c
            self.assert_valid(app, network_text(ssid, "myNetSecret"), f"ssid-key-{i}")
        app.focus_field(PASSWORD_FIELD)
        password = ""
        for i, c in enumerate('密码;:\\,"pass'):
            password += c
            if len(password) < 8:
                app.type_visibly(c, PASSWORD_FIELD)
                self.assert_blank(app, "password", f"password-key-{i}")
            else:
                app.type(c)
                self.assert_valid(app, network_text(ssid, password), f"password-key-{i}")

    def test_password_below_eight_characters_marks_and_blanks(self):
        # Characters, not bytes, count: seven Chinese characters are 21 bytes and still short.
        cases = [("ascii", "1234567", "8"), ("chinese", "一二三四五六七", "八"),
                 ("trailing-space", "1234567 ", "8")]
        app = self.launch()
        values = dict(DEFAULTS)
        for name, short, last in cases:
            with self.subTest(case=name):
                app.focus_field(PASSWORD_FIELD)
                app.type_visibly(short, PASSWORD_FIELD)
                self.assert_blank(app, "password", f"{name}-short")
                app.type(last)
                self.assert_valid(app, text_with(values, "password", short.strip() + last), f"{name}-long-enough")
                app.type_visibly("BackSpace", PASSWORD_FIELD, keys=True)
                self.assert_blank(app, "password", f"{name}-short-again")
        # An empty SSID keeps the code away whatever the password does; the SSID brings it back.
        app.focus_field(SSID_FIELD)
        app.type_visibly("BackSpace", SSID_FIELD, keys=True)
        self.assert_blank(app, "ssid", "ssid-empty")
        self.assertTrue(app.marker_shown("password"))
        app.focus_field(PASSWORD_FIELD)
        shot = app.type_visibly("password", PASSWORD_FIELD)
        app.keep(shot, "password-fixed-ssid-empty")
        self.assertTrue(app.marker_shown("ssid", shot))
        self.assertFalse(app.marker_shown("password", shot))
        self.assertTrue(app.preview(shot).crop(0, 0, 290, 240).is_white())
        self.assertFalse(app.save_enabled(shot))
        app.focus_field(SSID_FIELD)
        app.type("net")
        self.assert_valid(app, network_text("net", "password"), "both-fixed")

    def test_fields_stop_at_their_length_limits(self):
        cases = [("ssid", 32, "s"), ("password", 63, "p")]
        app = self.launch()
        values = dict(DEFAULTS)
        for field, limit, filler in cases:
            with self.subTest(field=field):
                app.focus_field(FIELDS[field])
                app.type(filler * limit + "X")
                app.wait_preview_text(text_with(values, field, filler * limit), f"{field}-at-limit")


if __name__ == "__main__":
    main()
