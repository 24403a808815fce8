"""Reading the program as a screen reader does, through AT-SPI: a D-Bus session of the test's own
(whose accessibility bus GTK's bridge joins), and the program's tree read fresh at every look."""

import os
import subprocess

from harness import WAIT, E2ETest, wait_until

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
except (ImportError, ValueError) as error:  # the interpreter has no PyGObject
    raise SystemExit(f"AT-SPI needs PyGObject and gir1.2-atspi-2.0 (scripts/install-deps.sh): {error}")


def fresh(node):
    # Read from the program, not from what this side kept of earlier answers.
    node.clear_cache()
    return node


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def states(node):
    return {state.value_nick for state in fresh(node).get_state_set().get_states()}


def text_of(node):
    fresh(node)
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


class AccessibleTest(E2ETest):
    """The program started with GTK's accessibility bridge on, under the test's D-Bus session."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # The accessibility bus is started on demand by the session bus; this one is the test's.
        cls.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                   env=dict(cls.xs.env, HOME=str(cls.workdir)))
        cls.bus_address = cls.bus.stdout.readline().decode().strip()
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = cls.bus_address
        os.environ["DISPLAY"] = cls.xs.display
        Atspi.init()

    @classmethod
    def tearDownClass(cls):
        Atspi.exit()
        cls.bus.terminate()
        cls.bus.wait(WAIT)
        super().tearDownClass()

    def launch_accessible(self, environment=None):
        """(the program, the root of its accessibility tree) once it shows on the bus."""
        app = self.launch(environment=dict(environment or {}, NO_AT_BRIDGE=None,
                                           DBUS_SESSION_BUS_ADDRESS=self.bus_address))
        desktop = Atspi.get_desktop(0)

        def registered():
            for i in range(fresh(desktop).get_child_count()):
                child = desktop.get_child_at_index(i)
                if child is not None and child.get_process_id() == app.process.pid:
                    return child
            return None
        return app, wait_until(registered, "the program to show on the accessibility bus")
