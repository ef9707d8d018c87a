"""What a screen reader reads of the running trelvo, through AT-SPI.

  screen_reader_view.py names          every control of the main window has a name to read
  screen_reader_view.py bar TEXT       the subtitle bar reads as TEXT (waits up to 20 s)
Exit status 0 when so, 1 with the reasons on stderr otherwise.
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The roles a user moves to and operates; their inner parts (a combo box's list) are not.
CONTROLS = {"push button", "toggle button", "text", "combo box", "check box", "list", "spin button"}


def application(timeout):
    """The trelvo application once its main window has its controls."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "trelvo" and app.get_child_count() > 0:
                window = app.get_child_at_index(0)
                if window is not None and window.get_child_count() > 5:
                    return app
        time.sleep(0.1)
    return None


def spoken_name(control):
    """The name a screen reader says: a combo box's comes from the label it is labelled by."""
    if control.get_role_name() == "combo box":
        for relation in control.get_relation_set():
            if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
                return relation.get_target(0).get_name()
        return ""
    return control.get_name()


def controls(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        if child.get_role_name() in CONTROLS:
            if child.get_state_set().contains(Atspi.StateType.SHOWING):
                yield child
            continue  # a control's inner parts are read as the control
        yield from controls(child)


def check_names(app):
    window = app.get_child_at_index(0)
    found = list(controls(window))
    unnamed = [(c.get_role_name(), c.get_description()) for c in found
               if not spoken_name(c).strip()]
    if len(found) < 10:
        return [f"only {len(found)} controls reached: {[c.get_role_name() for c in found]}"]
    return [f"a {role} without a name (described as {text!r})" for role, text in unnamed]


def check_bar(app, text):
    end = time.monotonic() + 20
    names = []
    while time.monotonic() < end:
        names = [app.get_child_at_index(i).get_name() for i in range(app.get_child_count())]
        if text in names:
            return []
        time.sleep(0.1)
    return [f"no window reads as {text!r}; the windows read {names}"]


def main():
    app = application(20)
    if app is None:
        print("trelvo did not appear on the accessibility bus", file=sys.stderr)
        return 1
    problems = check_names(app) if sys.argv[1] == "names" else check_bar(app, sys.argv[2])
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
