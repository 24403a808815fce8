"""One running copy at a time, and how a run ends."""

import re

from harness import EXIT_BUTTON, SSID_FIELD, TITLE, E2ETest, main, network_text, wait_until


class Lifetime(E2ETest):
    def test_second_start_ends_at_once_with_255_and_no_window(self):
        # The lock lives in $XDG_RUNTIME_DIR when there is one, else in the home folder.
        cases = [("runtime-dir", True, "runtime"), ("home", False, "home")]
        for name, runtime_dir, lock_folder in cases:
            with self.subTest(lock=name):
                self.stop_all()
                sandbox = self.sandbox / name
                first = self.launch(sandbox=sandbox, runtime_dir=runtime_dir)
                self.assertTrue((getattr(first, lock_folder) / TITLE).exists(), "lock file in place")
                second = self.launch(wait=False, sandbox=sandbox, runtime_dir=runtime_dir)
                windows_of_second = set()

                def second_ended():
                    windows_of_second.update(second.windows())
                    return second.process.poll() is not None
                wait_until(second_ended, "the second start to end")
                self.assertEqual(second.process.returncode, 255)
                self.assertEqual(windows_of_second, set(), "the second start showed a window")
                self.assertEqual(self.xs.windows_named(TITLE), [first.window])
                # The first one is unharmed and still answers.
                first.focus_field(SSID_FIELD, select_all=False)
                first.key("End")
                first.type("2")
                first.wait_preview_text(network_text("youSSID2", "myNetSecret"), f"{name}-first-goes-on")
                first.stop()

    def click_close_box(self, app):
        # openbox puts the close box last in the title bar, 11 pixels in from the frame's right.
        x, y, width, _ = self.xs.geometry(app.window)
        left, right, top, _ = map(int, re.findall(r"\d+", self.xs.prop(app.window, "_NET_FRAME_EXTENTS")))
        self.xs.xdotool("mousemove", x + width + right - 11, y - top // 2, "click", 1)

    def test_exit_button_and_close_box_end_with_255(self):
        cases = [("exit-button", lambda app: app.click(EXIT_BUTTON[0] + 40, EXIT_BUTTON[1] + 14)),
                 ("close-box", self.click_close_box)]
        for name, close in cases:
            with self.subTest(way=name):
                self.stop_all()
                sandbox = self.sandbox / name
                app = self.launch(sandbox=sandbox)
                close(app)
                self.assertEqual(app.wait_exit(), 255)
                self.assertEqual(self.xs.windows_named(TITLE), [])
                # Nothing left behind keeps the next start out.
                again = self.launch(sandbox=sandbox)
                again.stop()


if __name__ == "__main__":
    main()
