"""What a screen reader finds in the program's windows, through the
desktop's accessibility bus (AT-SPI), with the program already up.
  accessible_tree.py main BPM VOLUME_DB: every control of the main window
    that can take the focus or be operated has a name and a role; the start
    key can be pressed and says that it now stops; the tempo and volume
    sliders give their values and take a new tempo.
  accessible_tree.py window TITLE [BUTTON]: the same names and roles in that
    window; then the button of that name is pressed, when one is given.
  accessible_tree.py shows TITLE NAME: waits until window TITLE has a part
    of that name (a group's title, a label's text).
  accessible_tree.py announcements WINDOW_ID BPM: what a screen reader is
    told as the state changes, with keys typed into the main window: the
    start key's name at a start and a stop, the meter's name after a rhythm
    key, and the tempo once (not at every step) after a run of arrow keys."""
import subprocess
import sys
import time

import pyatspi

APP = "corvane-metronome"


def fail(message):
    print(message)
    sys.exit(1)


def wait_for(find, what, timeout=10):
    end = time.time() + timeout
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    fail("not found: " + what)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            return app
    return None


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def named(root, name, role=None):
    for node in nodes(root):
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
    return None


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def value(node):
    return node.queryValue().currentValue


def where(node):
    path = []
    while node.parent is not None and node.getRoleName() != "application":
        node = node.parent
        path.append("%s %r" % (node.getRoleName(), node.name))
    return " < ".join(path)


def check_names(window):
    """Anything that takes the focus or does something says what it is. A
    combo box's list takes the box's name, a scroll bar is its area's."""
    unnamed = []
    for node in nodes(window):
        if node is window or node.getRoleName() == "scroll bar" or node.parent.getRoleName() == "combo box":
            continue
        operable = [a for a in actions(node) if a != "SetFocus"]
        focusable = node.getState().contains(pyatspi.STATE_FOCUSABLE)
        if (operable or focusable) and (not node.name or node.getRoleName() == "unknown"):
            unnamed.append("%s %r (actions %s) in %s" % (node.getRoleName(), node.name, ",".join(operable), where(node)))
    if unnamed:
        fail("controls of %r without a name or role:\n  %s" % (window.name, "\n  ".join(unnamed)))


def announcements(window_id, bpm):
    from gi.repository import GLib

    heard = []

    def listener(event):
        if "accessible-name" in event.type:
            heard.append(("name", event.source.name))
        else:
            heard.append(("value", value(event.source)))

    events = ("object:property-change:accessible-name", "object:property-change:accessible-value",
              "object:value-changed")
    pyatspi.Registry.registerEventListener(listener, *events)
    keys = [["space"], ["7"], ["Right"] * 5, ["space"]]

    def type_next():
        if not keys:
            pyatspi.Registry.stop()
            return False
        subprocess.run(["xdotool", "key", "--window", window_id, *keys.pop(0)], check=True)
        return True

    GLib.timeout_add(900, type_next)
    pyatspi.Registry.start()
    names = [what for kind, what in heard if kind == "name"]
    values = [what for kind, what in heard if kind == "value"]
    for expected in ("Stop", "Meter 4+3", "Start"):
        if expected not in names:
            fail("not told %r; heard %s" % (expected, heard))
    values = [v for v in values if v != bpm]  # (the last change before the keys may arrive late)
    if values != [bpm + 5]:
        fail("the tempo was not told once as %s after the arrows rested; heard %s" % (bpm + 5, heard))


app = wait_for(application, "the program on the accessibility bus")
if sys.argv[1] == "announcements":
    announcements(sys.argv[2], float(sys.argv[3]))
    print("ok announcements")
    sys.exit(0)
if sys.argv[1] == "shows":
    title, name = sys.argv[2], sys.argv[3]
    dialog = wait_for(lambda: next((w for w in app if w is not None and w.name == title), None), "the window " + title)
    wait_for(lambda: named(dialog, name), "%r in %r" % (name, title))
    print("ok", name)
    sys.exit(0)
if sys.argv[1] == "window":
    title = sys.argv[2]
    dialog = wait_for(lambda: next((w for w in app if w is not None and w.name == title and
                                    w.getState().contains(pyatspi.STATE_SHOWING)), None), "the window " + title)
    check_names(dialog)
    if len(sys.argv) > 3:
        button = named(dialog, sys.argv[3], "push button")
        if button is None:
            fail("no button %r in %r" % (sys.argv[3], title))
        button.queryAction().doAction(0)
    print("ok", title)
    sys.exit(0)

expected_bpm, expected_db = float(sys.argv[2]), float(sys.argv[3])
window = wait_for(lambda: named(app, "Corvane Metronome"), "the main window")
check_names(window)

for name in ("Tap", "Menu", "Presets", "Rhythm", "Close"):
    if named(window, name, "push button") is None:
        fail("no button named " + name)

tempo = named(window, "Tempo", "slider")
volume = named(window, "Volume", "slider")
if tempo is None or volume is None:
    fail("the tempo and volume sliders are not sliders")
if value(tempo) != expected_bpm or value(volume) != expected_db:
    fail("the sliders read %s BPM and %s dB, not %s and %s" % (value(tempo), value(volume), expected_bpm, expected_db))

start = named(window, "Start", "push button")
if start is None:
    fail("no start key")
start.queryAction().doAction(actions(start).index("Press"))
stop = wait_for(lambda: named(window, "Stop", "push button"), "the start key saying Stop once pressed", 5)
stop.queryAction().doAction(actions(stop).index("Press"))
wait_for(lambda: named(window, "Start", "push button"), "the key saying Start again", 5)

tempo.queryValue().currentValue = 150.0
wait_for(lambda: tempo if value(tempo) == 150.0 else None, "the tempo slider taking 150", 5)
wait_for(lambda: named(window, "150", "label"), "the display showing 150", 5)
print("ok")
