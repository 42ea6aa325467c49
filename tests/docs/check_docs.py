#!/usr/bin/env python3
"""Checks that what the documents name exists, so that a renamed option or script or a picture
no longer made shows up as a failed test rather than as a reader's dead end:
  - every link and picture ([..](target), ![..](target)) that is not a web address resolves to a
    file or folder, relative to the document, and a link to a heading (#anchor) to a heading;
  - every docs/....png named anywhere is a file in the repository;
  - every --option given to velox (a command starting velox, Velox, build/Velox, bin/velox or
    ./run.sh, or a code span starting with --) is one that `Velox --help` lists, and ./run.sh
    takes nothing but velox options or `web`;
  - every relative path in code (`tests/e2e/screen_reader.py`, `scene/`) exists, except the
    build and install trees, which a clean clone lacks.

check_docs.py ROOT VELOX [DOCUMENT...]   documents relative to ROOT; README.md and docs/*.md
                                         when none are given. Exit 1 naming each fault.
With --expect-marked first, the faults must be exactly the lines marked <!-- fault -->.
"""
import re
import subprocess
import sys
from pathlib import Path

VELOX_COMMANDS = {"velox", "Velox", "build/Velox", "bin/velox", "bin/Velox", "./run.sh"}
# Trees that exist only after a build or an install.
NOT_IN_A_CLONE = ("build/", "build-web/", "build-sanitize/", "bin/", "share/", "usr/")
# A folder (scene/) or a file with a folder (tools/install-deps.sh); a bare file name is an
# example's output (ship.png).
PATH = re.compile(r"^[\w.-]+(/[\w.-]+)*/$|"
                  r"^[\w.-]+(/[\w.-]+)+\.(sh|py|js|cpp|h|md|ts|png|svg|json|1|supp|txt)$", re.ASCII)
LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)[^)]*\)")
CODE_SPAN = re.compile(r"`([^`]+)`")
PICTURE = re.compile(r"(?<![\w/.-])docs/[\w/.-]+\.png", re.ASCII)


def accepted_options(velox):
    text = subprocess.run([velox, "--help"], capture_output=True, text=True, check=True).stdout
    options = text.split("Keys in the window:")[0]
    return set(re.findall(r"(?<![\w-])(--[a-z][a-z-]*)", options))


def code_fragments(lines):
    """(line number, code) for each code span and each line of a fenced block."""
    fenced = False
    for number, line in enumerate(lines, 1):
        if line.lstrip().startswith("```"):
            fenced = not fenced
            continue
        if fenced:
            yield number, line.split(" #")[0]
        else:
            for span in CODE_SPAN.findall(line):
                yield number, span


def command_faults(code, options):
    faults = []
    if code.startswith("--"):
        code = "velox " + code  # a code span naming an option alone (`--frames N`)
    for command in re.split(r"\||;|&&|\(|\)", code):
        words = command.split()
        while words and "=" in words[0] and not words[0].startswith("-"):
            words.pop(0)  # VARIABLE=value before the command
        if not words:
            continue
        if words[0] not in VELOX_COMMANDS:
            continue
        if words[0] == "./run.sh" and len(words) > 1 and not words[1].startswith("-") \
                and words[1] != "web":
            faults.append("./run.sh takes velox options or web, not " + words[1])
        for word in words[1:]:
            option = word.split("=")[0].rstrip(",.")
            if re.match(r"^--[a-z]", option) and option not in options:
                faults.append("velox does not accept " + option)
    return faults


def path_faults(code, root):
    faults = []
    for word in code.split():
        word = word.strip(",.:;()'\"")
        if word.startswith(NOT_IN_A_CLONE) or not PATH.match(word):
            continue
        if not (root / word).exists():
            faults.append("no such file or folder: " + word)
    return faults


def anchors(path):
    """The heading anchors GitHub makes for a Markdown file: lower case, punctuation dropped,
    spaces as hyphens."""
    found = set()
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            heading = line.lstrip("#").strip().lower()
            found.add(re.sub(r"[^\w\- ]", "", heading).replace(" ", "-"))
    return found


def document_faults(root, name, options):
    path = root / name
    lines = path.read_text(encoding="utf-8").splitlines()
    faults = []
    for number, line in enumerate(lines, 1):
        for target in LINK.findall(line):
            if re.match(r"^[a-z]+:", target):
                continue
            file, _, anchor = target.partition("#")
            linked = path.parent / file if file else path
            if not linked.exists():
                faults.append((number, "the link leads nowhere: " + target))
            elif anchor and linked.suffix == ".md" and anchor not in anchors(linked):
                faults.append((number, "no such heading: " + target))
        for picture in PICTURE.findall(line):
            if not (root / picture).is_file():
                faults.append((number, "no such picture: " + picture))
    for number, code in code_fragments(lines):
        faults += [(number, f) for f in command_faults(code, options) + path_faults(code, root)]
    return faults


def main(argv):
    expect_marked = argv[:1] == ["--expect-marked"]
    if expect_marked:
        argv = argv[1:]
    root, velox, names = Path(argv[0]), argv[1], argv[2:]
    if not names:
        names = ["README.md"] + sorted(str(p.relative_to(root)) for p in root.glob("docs/*.md"))
    options = accepted_options(velox)
    ok = True
    for name in names:
        faults = sorted(set(document_faults(root, name, options)))
        for number, fault in faults:
            print("%s:%d: %s" % (name, number, fault))
        if expect_marked:
            lines = (root / name).read_text(encoding="utf-8").splitlines()
            marked = {n for n, line in enumerate(lines, 1) if "<!-- fault -->" in line}
            found = {n for n, _ in faults}
            for n in sorted(marked - found):
                print("%s:%d: a fault here went unnoticed" % (name, n))
            for n in sorted(found - marked):
                print("%s:%d: reported, but nothing is wrong there" % (name, n))
            ok = ok and marked == found
        else:
            ok = ok and not faults
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
