"""Checks what a screen reader hears from Wendrake: the name of every control, the answer
after a date is entered with the keyboard, and the text of a refusal."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
program_pid = None
CONTROLS = {
    ("list", "Select a Month"),
    ("list", "Select a Date"),
    ("text", "Enter a Year between 1901 and 2099"),
    ("push button", "OK"),
    ("push button", "Close"),
    ("push button", "Help"),
}
failures = []
spoken_names = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def pump(seconds):
    """Lets the client's main loop run: the accessibility cache follows events there."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for _ in range(1000):
            if not context.pending():
                break
            context.iteration(False)
        time.sleep(0.02)


def wait_for(find, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        pump(0.1)
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == program_pid:
            return app
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def window(app, title):
    for child in app:
        if child is not None and child.name == title and child.getState().contains(
                pyatspi.STATE_SHOWING):
            return child
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)


def focus_main_window():
    found = subprocess.run(["xdotool", "search", "--sync", "--name", "^Brisklane's Wendrake$"],
                           check=True, capture_output=True, text=True)
    subprocess.run(["xdotool", "windowfocus", "--sync", found.stdout.split()[0]], check=True)


def refusal_text(app, title, text_box):
    dialog = wait_for(lambda: window(app, title))
    check(dialog is not None, f"the dialog '{title}' is there")
    if dialog is None:
        return ""
    boxes = [n for n in descendants(dialog) if n.name == text_box]
    check(len(boxes) == 1, f"its text box is named '{text_box}'")
    return text_of(boxes[0]) if boxes else ""


def run_checks():
    app = wait_for(application)
    check(app is not None, "the program is on the accessibility bus")
    if app is None:
        return
    main = wait_for(lambda: window(app, "Brisklane's Wendrake"))
    check(main is not None, "the main window is named by its caption")
    named = {(n.getRoleName(), n.name) for n in descendants(main)}
    for role, name in sorted(CONTROLS):
        check((role, name) in named, f"{role} '{name}'")

    focus_main_window()
    keys("Down", "Tab", "Down", "Tab")  # 1 January
    type_text("2000")
    keys("Return")
    time.sleep(0.5)
    answers = [n for n in descendants(main) if n.name.startswith("Was/is/will be")]
    check([n.name for n in answers] == ["Was/is/will be a Saturday."],
          "the answer for 1 January 2000 reads 'Was/is/will be a Saturday.'")

    keys("ctrl+a")
    type_text("abc")
    keys("Return")
    text = refusal_text(app, "Save keystrokss", "Year not a number")
    check(text.startswith("You must enter a year in \nnumeric format."),
          "the numeric-format refusal reads its text")
    keys("Return")
    pump(0.3)
    keys("Return")  # nothing entered now
    text = refusal_text(app, "You forgot something", "Missing input")
    check(text.startswith("You must first select a month, "),
          "the missing-input refusal reads its text")
    keys("Return")


def on_name_changed(event):
    # The new name travels with the event; the source's cached name may not have caught up.
    spoken_names.append(event.any_data if isinstance(event.any_data, str) else event.source.name)


def main():
    global program_pid
    # The program sends only the events some client has asked for, so the listener is in
    # place before it starts.
    pyatspi.Registry.registerEventListener(on_name_changed,
                                           "object:property-change:accessible-name")
    pump(0.5)
    program = subprocess.Popen([PROGRAM],
                               env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    program_pid = program.pid
    try:
        run_checks()
        pump(0.5)
    finally:
        program.terminate()
        program.wait(10)
    check("Was/is/will be a Saturday." in spoken_names,
          f"the new answer was announced as a name change (heard {spoken_names!r})")
    print(f"{len(failures)} failed")
    sys.exit(1 if failures else 0)


main()
