"""A screen reader's session with Sonatine over AT-SPI, through pyatspi, the
library Orca is built on. Run by screen_reader_session.sh, which starts the
accessibility bus, the X server and the program:

    screen_reader_client.py WINDOW_ID PHASE

PHASE "session": finds the main window and its controls by role and name,
follows the focus through each Tab (the keys come from xdotool, as a person's
would), then, by AT-SPI actions alone, presses Queue All, reads the queue's
items and selects the first, presses Play and reads the caption and the status
text as they change; when the queue goes on to a broken file, it reads the
error box's text and presses its OK button.
PHASE "large": reads the last item of a list of 30,000 files at once, and
finds no object made for any item before it was asked for.
PHASE "absent": the program is not among the desktop's applications.

Prints "ok: ..." for each check passed and "FAIL: ..." for each failed one;
exits non-zero when any failed.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# A program that does not answer fails in seconds, not minutes.
pyatspi.setTimeout(3000, 6000)
failures = 0


def check(ok, what):
    global failures
    print(("ok:   " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures += 1
    return ok


def run_loop_until(predicate, seconds=5.0):
    """Dispatches the events that arrive until predicate() holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if predicate():
            return True
        context.iteration(False)
        time.sleep(0.02)
    return predicate()


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "sonatine":
            return app
    return None


def find(node, role, name):
    """Depth first, not into lists' items."""
    if node.getRoleName() == role and node.name == name:
        return node
    if node.getRoleName() in ("list", "combo box"):
        return None
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), role, name)
        if found is not None:
            return found
    return None


def press(node):
    action = node.queryAction()
    return action.nActions > 0 and action.doAction(0)


class Listener:
    def __init__(self, types):
        self.events = []
        self.types = types
        for t in types:
            pyatspi.Registry.registerEventListener(self.heard, t)

    def heard(self, event):
        try:
            role, name = event.source.getRoleName(), event.source.name
        except Exception:  # an object gone before it could be read
            role = name = ""
        self.events.append((event.type, role, name, event.detail1, event.any_data))

    def seen(self, kind, role=None, name=None):
        return [e for e in self.events
                if e[0].startswith(kind) and (role is None or e[1] == role) and (name is None or e[2] == name)]

    def stop(self):
        for t in self.types:
            pyatspi.Registry.deregisterEventListener(self.heard, t)


def session(window):
    app = None
    run_loop_until(lambda: application() is not None, 10)
    app = application()
    if not check(app is not None, "the desktop lists sonatine among its applications"):
        return
    frame = find(app, "frame", "Sonatine")
    if not check(frame is not None, "it shows a frame named Sonatine"):
        return

    expected = [("push button", n) for n in ("Play", "Pause", "Stop", "Skip", "Queue", "Queue All", "Record",
                                             "Exit", "Open", "Save", "Remove", "Clear")]
    expected += [("list", "Audio Files:"), ("list", "Directories:"), ("list", "Playlist Queue - [untitled]"),
                 ("combo box", "Drives:"), ("text", "Filename:"), ("scroll bar", "Position:"),
                 ("check box", "Continuous Play"), ("check box", "Random Play"), ("radio button", "Both"),
                 ("label", "Ready"), ("menu bar", ""), ("menu", "Control"), ("menu item", "Set delay between files...")]
    missing = [f"{r} '{n}'" for r, n in expected if find(frame, r, n) is None]
    check(not missing, "the main window's controls are found by role and name" +
          (f" (missing: {', '.join(missing)})" if missing else ""))

    # Extents on the screen, at the display's scale: the frame is where X has its window.
    geometry = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
    values = {line.split(":")[0].strip(): line.split(":")[1].strip() for line in geometry.splitlines() if ":" in line}
    extents = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    check((extents.x, extents.y, extents.width, extents.height) ==
          (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]), int(values["Width"]),
           int(values["Height"])),
          f"the frame's extents ({extents.x}, {extents.y}, {extents.width} x {extents.height}) are its X window's")
    play = find(frame, "push button", "Play")
    inner = play.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    check(frame.queryComponent().getAccessibleAtPoint(extents.x + inner.x + 2, extents.y + inner.y + 2,
                                                      pyatspi.DESKTOP_COORDS) == play,
          "the object at Play's place on the screen is Play")

    listener = Listener(["focus:", "object:state-changed:focused", "object:property-change:accessible-name",
                         "object:children-changed", "window:"])

    # Each Tab moves the focus with an event naming where it went.
    tab_order = ["Pause", "Stop", "Skip", "Audio Files:", "Directories:", "Both", "Continuous Play", "Random Play",
                 "Queue", "Queue All"]
    for name in tab_order:
        before = len(listener.seen("object:state-changed:focused"))
        subprocess.run(["xdotool", "key", "--window", window, "Tab"], check=False)
        run_loop_until(lambda: any(e[3] == 1 for e in listener.seen("object:state-changed:focused")[before:]))
        gained = [e for e in listener.seen("object:state-changed:focused")[before:] if e[3] == 1]
        check(len(gained) == 1 and gained[0][2] == name,
              f"Tab moves the focus to '{name}' with one focus event (got {[g[2] for g in gained]})")

    queue = find(frame, "list", "Playlist Queue - [untitled]")
    check(press(find(frame, "push button", "Queue All")), "Queue All's action is done")
    run_loop_until(lambda: queue.childCount == 2, 10)
    items = [queue.getChildAtIndex(i).name for i in range(queue.childCount)]
    check(items == ["c:\\music\\first.wav", "c:\\music\\zbad.wav"], f"the queue holds the two files ({items})")
    check(len(listener.seen("object:children-changed:add", "list", "Playlist Queue - [untitled]")) == 2,
          "and said so as each was added")
    selection = queue.querySelection()
    check(selection.selectChild(0), "the queue's first item can be selected")
    run_loop_until(lambda: selection.isChildSelected(0))
    check(selection.nSelectedChildren == 1 and selection.getSelectedChild(0).name == "c:\\music\\first.wav",
          "the selection is the first file")

    check(press(play), "Play's action is done")
    run_loop_until(lambda: listener.seen("object:property-change:accessible-name", "frame", "Sonatine - FIRST.WAV"))
    check(bool(listener.seen("object:property-change:accessible-name", "frame", "Sonatine - FIRST.WAV")),
          "the caption's change to 'Sonatine - FIRST.WAV' is heard")
    check(bool(listener.seen("object:property-change:accessible-name", "label", "Playing")),
          "the status text's change to 'Playing' is heard")
    status = find(frame, "label", "Playing")
    check(status is not None and status.queryText().getText(0, -1) == "Playing", "the status text reads 'Playing'")

    # The queue goes on to the broken file: the error box is an alert that
    # says what went wrong, and its OK button dismisses it.
    run_loop_until(lambda: any(e[1] == "alert" for e in listener.seen("window:activate")), 10)
    alerts = [e for e in listener.seen("window:activate") if e[1] == "alert"]
    if check(bool(alerts), f"an alert appears and is activated ({alerts[:1]})"):
        caption = alerts[0][2]
        alert = find(app, "alert", caption)
        text = alert.queryText().getText(0, -1) if alert is not None else ""
        check(len(text) > 0 and text == alert.description, f"its text is the box's text ('{text}')")
        check(alert is not None and alert.getState().contains(pyatspi.STATE_MODAL), "it is modal")
        ok = find(alert, "push button", "OK")
        check(ok is not None and press(ok), "its OK button's action is done")
        run_loop_until(lambda: any(e[4] == caption for e in listener.seen("window:destroy")))
        check(any(e[4] == caption for e in listener.seen("window:destroy")), "the box goes")
        check(find(app, "alert", caption) is None, "and is no longer in the tree")
    listener.stop()


def large():
    run_loop_until(lambda: application() is not None, 10)
    app = application()
    if not check(app is not None, "the desktop lists sonatine"):
        return
    files = find(app, "list", "Audio Files:")
    if not check(files is not None, "the Audio Files list is found"):
        return
    start = time.monotonic()
    count = files.childCount
    last = files.getChildAtIndex(count - 1).name if count else ""
    spent = time.monotonic() - start
    check(count == 30000, f"it holds 30,000 items ({count})")
    check(last == "f29999.wav", f"its last item reads '{last}' in {spent * 1000:.0f} ms")
    # No object was made for the items: the list's path has no nodes below it.
    introspection = subprocess.run(["dbus-send", f"--bus={sys.argv[3]}", "--print-reply",
                                    f"--dest={files.app.bus_name}", files.path,
                                    "org.freedesktop.DBus.Introspectable.Introspect"],
                                   capture_output=True, text=True).stdout
    check("<interface name=\"org.a11y.atspi.Selection\">" in introspection and "<node " not in introspection,
          "the list's object lists no objects made for its items" +
          ("" if introspection else f" (no answer from {files.app.bus_name} at {files.path})"))


def absent():
    desktop = pyatspi.Registry.getDesktop(0)
    names = [desktop.getChildAtIndex(i).name for i in range(desktop.childCount)]
    check("sonatine" not in names, f"the desktop does not list sonatine ({names})")


def main():
    phase = sys.argv[2]
    if phase == "session":
        session(sys.argv[1])
    elif phase == "large":
        large()
    else:
        absent()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
