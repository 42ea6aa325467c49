#!/usr/bin/env python3
"""What a screen reader hears of Velox, through the real AT-SPI bridge.

Run with Velox started (its Readings panel open, its window focused) on $DISPLAY, in the same
D-Bus session, with an accessibility bus. Drives Velox with real keys (xdotool) and checks:
  - the reading named "t′ rear" tells its value with its unit, the very text the panel shows,
    equal to the copied reading rounded to 1 ps;
  - stepping a frame ("." while paused) changes it, and the change is announced (an event a
    screen reader hears) with the new value;
  - the diagram's frame choices are radio buttons, exactly one of them checked;
  - each panel's Float and Close buttons can take the keyboard focus.
Prints what it heard; exits 1 with a message on the first failure.
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

REAR = "t\u2032 rear"
VALUE = re.compile(r"^-?\d+\.\d{3} ns$")


def fail(message):
    print("FAILED: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name.lower() == "velox":
                return app
        time.sleep(0.2)
    fail("Velox is not on the accessibility bus")


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def find(app, test):
    return [node for node in walk(app) if test(node)]


def rear_value(app):
    found = find(app, lambda n: n.name == REAR and n.getRole() == pyatspi.ROLE_LABEL)
    if len(found) != 1:
        fail("%d objects named %s with the role label" % (len(found), REAR))
    return found[0]


def copied_rear_clock():
    """The rear clock as Copy readings gives it (all its digits), once it is on the clipboard."""
    for _ in range(50):
        key("ctrl+c")
        time.sleep(0.1)
        text = subprocess.run(["xclip", "-o", "-selection", "clipboard"],
                              capture_output=True, text=True).stdout
        for line in text.splitlines():
            fields = line.split("\t")
            if fields[0] == "rear_clock":
                return "%.3f ns" % float(fields[1])
    fail("no readings copied")


def value_of(node):
    text = node.description
    if not VALUE.match(text):
        fail("the value of %s is %r, not a value in ns with three decimals" % (REAR, text))
    return text


def main():
    app = application()
    key("p")
    pump(0.5)
    value = rear_value(app)
    held = value_of(value)
    copied = copied_rear_clock()
    print("%s: %s (copied: %s)" % (REAR, held, copied))
    if held != copied:
        fail("%s tells %s, the copied reading is %s" % (REAR, held, copied))

    heard = []
    listener = lambda event: heard.append((event.source.name, event.source.description))
    pyatspi.Registry.registerEventListener(listener,
                                           "object:property-change:accessible-description")
    pump(0.5)
    heard.clear()
    key("period")
    stepped = None
    for _ in range(50):
        pump(0.1)
        stepped = value_of(value)
        if stepped != held and (REAR, stepped) in heard:
            break
    copied = copied_rear_clock()
    print("after a step: %s (copied: %s); announced: %s" %
          (stepped, copied, [h for h in heard if h[0] == REAR]))
    if stepped == held:
        fail("%s still tells %s after a step" % (REAR, held))
    if stepped != copied:
        fail("%s tells %s after a step, the copied reading is %s" % (REAR, stepped, copied))
    if (REAR, stepped) not in heard:
        fail("the step's new value of %s was not announced: %s" % (REAR, heard))
    pyatspi.Registry.deregisterEventListener(listener,
                                             "object:property-change:accessible-description")

    key("F3")  # the spacetime diagram, with its frame choices
    choices = []
    for _ in range(50):
        pump(0.1)
        choices = find(app, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON)
        if len(choices) == 2:
            break
    names = sorted(c.name for c in choices)
    print("radio buttons: %s" % names)
    if names != ["Parked frame", "Ship frame"]:
        fail("the frame choices as radio buttons: %s" % names)
    checked = [c.name for c in choices if c.getState().contains(pyatspi.STATE_CHECKED)]
    if checked != ["Parked frame"]:
        fail("checked: %s" % checked)
    if find(app, lambda n: n.getRole() == pyatspi.ROLE_CHECK_BOX and n.name in names):
        fail("a frame choice is also a check box")

    for name in ("Float", "Close"):
        buttons = find(app, lambda n: n.name == name and n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        focusable = [b for b in buttons if b.getState().contains(pyatspi.STATE_FOCUSABLE)]
        print("%s buttons: %d, focusable: %d" % (name, len(buttons), len(focusable)))
        if len(buttons) != 2 or len(focusable) != 2:
            fail("%s: %d buttons, %d of them focusable" % (name, len(buttons), len(focusable)))


main()
