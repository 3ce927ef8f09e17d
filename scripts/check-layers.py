#!/usr/bin/env python3
"""Checks the include rules the folder READMEs write down.

- A file in src/game/<folder>/ includes "game/<other>/..." only when <other> is on the
  `May call:` line of src/game/<folder>/README.md, or the edge is listed in
  scripts/layer-exceptions.txt (known exceptions on their way out).
- src/game and src/engine include no SDL, OpenGL, epoxy or Dear ImGui header.
- src/engine includes nothing from src/game.

The README line is a paragraph of its own: `May call: core, data, stacks` (game folders,
comma separated; `none` for none). The engine is always allowed. Prints one line per fault
and exits 1 when there is any.
"""
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
GAME = os.path.join(ROOT, "src", "game")
ENGINE = os.path.join(ROOT, "src", "engine")
EXCEPTIONS = os.path.join(ROOT, "scripts", "layer-exceptions.txt")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
DRAWING = re.compile(r"^(SDL2?/|SDL[_.]|GL/|GLES\d?/|EGL/|epoxy/|imgui|backends/imgui|glad/|GLFW/)")
MAY_CALL = re.compile(r"^May call:\s*(.*?)\s*\.?\s*$", re.M)


def sources(top):
    for root, _, names in os.walk(top):
        for n in sorted(names):
            if n.endswith((".h", ".hpp", ".cpp", ".cc", ".inl")):
                yield os.path.join(root, n)


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(2)


def rel(path):
    return os.path.relpath(path, ROOT)


def main():
    faults = []
    folders = sorted(d for d in os.listdir(GAME) if os.path.isdir(os.path.join(GAME, d)))
    allowed = {}
    for folder in folders:
        readme = os.path.join(GAME, folder, "README.md")
        if not os.path.isfile(readme):
            faults.append("%s: missing (it must say what the folder owns and end with a 'May call:' line)" % rel(readme))
            continue
        with open(readme, encoding="utf-8") as f:
            lines = MAY_CALL.findall(f.read())
        if len(lines) != 1:
            faults.append("%s: needs exactly one 'May call: a, b, c' line, found %d" % (rel(readme), len(lines)))
            continue
        names = [n.strip() for n in lines[0].split(",") if n.strip()]
        if names == ["none"]:
            names = []
        for n in names:
            if n not in folders:
                faults.append("%s: 'May call' names '%s', which is not a folder of src/game" % (rel(readme), n))
        allowed[folder] = set(names)

    exceptions = set()
    used_exceptions = set()
    if os.path.isfile(EXCEPTIONS):
        with open(EXCEPTIONS, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.split("#", 1)[0].strip()
                if not line:
                    continue
                m = re.fullmatch(r"(\w+)\s*->\s*(\w+)", line)
                if not m:
                    faults.append("%s:%d: expected 'folder -> other', got '%s'" % (rel(EXCEPTIONS), number, line))
                    continue
                exceptions.add((m.group(1), m.group(2)))

    for folder in folders:
        for path in sources(os.path.join(GAME, folder)):
            for number, inc in includes(path):
                if DRAWING.match(inc):
                    faults.append("%s:%d: includes <%s>: the game draws through the front ends only" % (rel(path), number, inc))
                m = re.match(r"game/(\w+)/", inc)
                if not m or m.group(1) == folder:
                    continue
                other = m.group(1)
                if other in allowed.get(folder, set()):
                    continue
                if (folder, other) in exceptions:
                    used_exceptions.add((folder, other))
                    continue
                faults.append("%s:%d: includes \"%s\", but src/game/%s/README.md does not list '%s' under 'May call'"
                              % (rel(path), number, inc, folder, other))

    for path in sources(ENGINE):
        for number, inc in includes(path):
            if DRAWING.match(inc):
                faults.append("%s:%d: includes <%s>: the engine draws through the front ends only" % (rel(path), number, inc))
            if inc.startswith("game/"):
                faults.append("%s:%d: includes \"%s\": the engine depends on nothing in src/game" % (rel(path), number, inc))

    for folder, other in sorted(exceptions - used_exceptions):
        print("check-layers: note: exception '%s -> %s' is no longer needed; remove it from %s"
              % (folder, other, rel(EXCEPTIONS)))
    for fault in faults:
        print("check-layers: " + fault)
    if faults:
        print("check-layers: %d fault(s)" % len(faults))
        return 1
    print("check-layers: ok (%d game folders, %d known exception(s))" % (len(folders), len(used_exceptions)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
