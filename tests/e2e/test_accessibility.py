"""What a screen reader learns through AT-SPI: the program started with GTK's accessibility
bridge on, under a D-Bus session of the test's own, its tree read as Orca reads it."""

from atspi import AccessibleTest, fresh, states, walk
from harness import PASSWORD_FIELD, SSID_FIELD, main, network_text, shown, wait_until

NO_CODE = shown("没有二维码：SSID 或密码无效")
SSID_REASON = shown("SSID 不能为空")
PASSWORD_REASON = shown("密码至少需要 8 个字符")
INVALID = shown("输入有误")


def code_of(ssid):
    return shown("WiFi 二维码：网络“{}”").format(ssid)


def related(node, kind):
    """Names of the targets of node's relations of the kind ("labelled-by", ...)."""
    names = []
    for relation in fresh(node).get_relation_set():
        if relation.get_relation_type().value_nick == kind:
            names += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
    return names


class ScreenReader(AccessibleTest):
    def launch_read(self):
        return self.launch_accessible()

    def find(self, root, role, name=None):
        found = [node for node in walk(root) if node.get_role_name() == role
                 and (name is None or node.get_name() == name)]
        self.assertTrue(found, f"no {role} named {name!r}")
        return found

    def test_fields_are_named_by_their_labels_and_say_why_input_is_refused(self):
        app, root = self.launch_read()
        ssid, password = self.find(root, "text")
        choice, = self.find(root, "combo box")
        preview, = self.find(root, "icon", code_of("youSSID"))
        markers = self.find(root, "label", INVALID)
        self.assertEqual([m.get_description() for m in markers], [SSID_REASON, PASSWORD_REASON])
        ssid_marker, password_marker = markers

        # Each field and the choice named by its own label, and the label naming it back.
        for control, label in ((ssid, shown("SSID:")), (password, shown("密码:")), (choice, shown("网络类型:"))):
            with self.subTest(label=label):
                self.assertEqual(control.get_name(), label)
                self.assertEqual(related(control, "labelled-by"), [label])
                label_node, = self.find(root, "label", label)
                self.assertEqual(related(label_node, "label-for"), [label])
        for field, marker in ((ssid, ssid_marker), (password, password_marker)):
            self.assertEqual(related(field, "described-by"), [INVALID])
            self.assertEqual(related(marker, "description-for"), [field.get_name()])

        def expect(ssid_invalid, password_invalid, preview_name, label):
            """Waits for the program to report the state, then checks each part of it."""
            def reported():
                return (("invalid-entry" in states(ssid)) == ssid_invalid
                        and ("invalid-entry" in states(password)) == password_invalid
                        and fresh(preview).get_name() == preview_name)
            try:
                wait_until(reported, f"the state after {label}")
            except AssertionError:
                pass  # the checks below say what differs
            with self.subTest(after=label):
                for field, marker, invalid, reason in ((ssid, ssid_marker, ssid_invalid, SSID_REASON),
                                                       (password, password_marker, password_invalid, PASSWORD_REASON)):
                    self.assertEqual("invalid-entry" in states(field), invalid, field.get_name())
                    self.assertEqual(fresh(field).get_description(), reason if invalid else "", field.get_name())
                    self.assertEqual("showing" in states(marker), invalid, f"marker of {field.get_name()}")
                self.assertEqual(fresh(preview).get_name(), preview_name)

        expect(False, False, code_of("youSSID"), "the start")

        app.focus_field(SSID_FIELD)
        app.type_visibly("BackSpace", SSID_FIELD, keys=True)
        expect(True, False, NO_CODE, "emptying the SSID")

        app.focus_field(PASSWORD_FIELD)
        app.type_visibly("short", PASSWORD_FIELD)
        expect(True, True, NO_CODE, "a password of 5 characters")

        app.focus_field(SSID_FIELD)
        app.type_visibly("家里的网络", SSID_FIELD)
        expect(False, True, NO_CODE, "an SSID again")

        app.focus_field(PASSWORD_FIELD)
        app.type_visibly("longenough1", PASSWORD_FIELD)
        app.wait_preview_text(network_text("家里的网络", "longenough1"), "valid-again")
        expect(False, False, code_of("家里的网络"), "a password of 11 characters")

    def test_the_strip_under_the_page_is_named_and_follows_save(self):
        app, root = self.launch_read()
        hidden, = self.find(root, "check box", shown("隐藏网络"))
        copy, = self.find(root, "push button", shown("复制"))
        printing, = self.find(root, "push button", shown("打印…"))
        save, = self.find(root, "push button", shown("保存"))
        self.assertNotIn("checked", states(hidden))
        for enabled, label in ((True, "the start"), (False, "emptying the SSID")):
            if not enabled:
                app.focus_field(SSID_FIELD)
                app.type_visibly("BackSpace", SSID_FIELD, keys=True)
            with self.subTest(after=label):
                wait_until(lambda: ("enabled" in states(save)) == enabled, f"Save to be {enabled} after {label}")
                for button in (copy, printing):
                    self.assertEqual("enabled" in states(button), enabled, button.get_name())
        # Ticked by a click on its square, the box says so.
        app.click(20, 321)
        wait_until(lambda: "checked" in states(hidden), "the box to report itself ticked")


if __name__ == "__main__":
    main()
