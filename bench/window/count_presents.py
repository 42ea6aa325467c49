#!/usr/bin/env python3
"""Counts how often an X window's pixels change, from outside the program that draws them.

Usage: count_presents.py WINDOW_ID SECONDS
Prints "ready" once it watches the window, then, SECONDS later, the changes per second.

The X DAMAGE extension reports a window going from undamaged to damaged; subtracting the
damage after each report makes the next present report again. A present that lands before
the subtraction merges with the one before it, so at thousands per second the count is a
lower bound; at the refresh rate it is exact.
"""
import select
import sys
import time

from Xlib import display
from Xlib.ext import damage


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: count_presents.py WINDOW_ID SECONDS")
    window_id = int(sys.argv[1], 0)
    seconds = float(sys.argv[2])

    x = display.Display()
    if not x.has_extension("DAMAGE"):
        sys.exit("count_presents.py: the X server has no DAMAGE extension")
    x.damage_query_version()
    window = x.create_resource_object("window", window_id)
    watch = window.damage_create(damage.DamageReportNonEmpty)
    x.sync()
    notify = x.extension_event.DamageNotify
    print("ready", flush=True)

    changes = 0
    start = time.monotonic()
    deadline = start + seconds
    while True:
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            break
        if x.pending_events() == 0:
            select.select([x], [], [], remaining)
            continue
        event = x.next_event()
        if event.type == notify:
            changes += 1
            x.damage_subtract(watch)
            x.flush()
    print(f"{changes / (time.monotonic() - start):.1f}", flush=True)


if __name__ == "__main__":
    main()
