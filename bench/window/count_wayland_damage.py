#!/usr/bin/env python3
"""Reads a Wayland client's protocol log (WAYLAND_DEBUG=1 on its standard error) and tells, for
the surface that committed most often, how often it committed a new picture and what it said
had changed: the damage rectangles per commit and the pixels they cover, against the whole
buffer's. Only the commits after the first SKIP seconds of the log are counted (the window's
first full pictures).

Usage: count_wayland_damage.py LOG [SKIP_SECONDS, default 1]"""
import collections
import re
import sys

STAMP = r"^\[\s*(\d+\.\d+)\]\s+-> "
ATTACH = re.compile(STAMP + r"(wl_surface@\d+)\.attach\((wl_buffer@\d+)")
DAMAGE = re.compile(STAMP + r"(wl_surface@\d+)\.damage(?:_buffer)?\((-?\d+), (-?\d+), (\d+), (\d+)\)")
COMMIT = re.compile(STAMP + r"(wl_surface@\d+)\.commit\(\)")
BUFFER = re.compile(STAMP + r"wl_shm_pool@\d+\.create_buffer\(new id (wl_buffer@\d+), \d+, (\d+), (\d+),")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    skip = float(sys.argv[2]) if len(sys.argv) > 2 else 1.0
    buffers = {}                               # buffer -> (width, height)
    attached = {}                              # surface -> buffer
    pending = collections.defaultdict(list)    # surface -> damage rectangles since its commit
    commits = collections.defaultdict(list)    # surface -> (time in s, rects, buffer)
    for line in open(sys.argv[1], errors="replace"):
        if m := BUFFER.match(line):
            buffers[m[2]] = (int(m[3]), int(m[4]))
        elif m := ATTACH.match(line):
            attached[m[2]] = m[3]
        elif m := DAMAGE.match(line):
            pending[m[2]].append(tuple(int(v) for v in m.group(3, 4, 5, 6)))
        elif m := COMMIT.match(line):
            commits[m[2]].append((float(m[1]) / 1000, pending.pop(m[2], []), attached.get(m[2])))
    if not commits:
        sys.exit("no commits in the log: was WAYLAND_DEBUG=1 set?")
    surface, log = max(commits.items(), key=lambda item: len(item[1]))
    start = log[0][0] + skip
    counted = [c for c in log if c[0] >= start and c[1]]
    if len(counted) < 2:
        sys.exit(f"{surface}: fewer than two commits with damage after the first {skip} s")
    seconds = counted[-1][0] - counted[0][0]
    rects = sum(len(c[1]) for c in counted)
    pixels = sum(w * h for c in counted for (_, _, w, h) in c[1])
    width, height = buffers.get(counted[-1][2], (0, 0))
    print(f"{surface}: {(len(counted) - 1) / seconds:.1f} commits/s with damage over {seconds:.1f} s; "
          f"{rects / len(counted):.1f} damage rectangles and {pixels / len(counted):,.0f} pixels "
          f"a commit, of a {width} x {height} buffer ({width * height:,} pixels)")


if __name__ == "__main__":
    main()
