#!/usr/bin/env python3
"""The folders are the layers, and includes run only downwards:

  core (base, settings, engine, wave, xml, presets, songs, export, flasher,
        metronome, meter, auxiliary): plain C++; includes only core headers,
        never Qt, SDL, X11 or anything of ui/ or platform/;
  platform/: the platform's services behind core interfaces; core and the
        platform's own libraries, never ui/;
  ui/: the Qt windows; core and Qt, never platform/;
  app/, cli/: wire them together and may include anything.

Usage: layers_check.py SOURCE_DIR     checks the tree; lists every wrong include
       layers_check.py --self-test    shows that a wrong include fails the check
"""
import os
import re
import sys
import tempfile

CORE = {"base", "settings", "engine", "wave", "xml", "presets", "songs", "export", "flasher", "metronome", "meter",
        "auxiliary"}
FOREIGN = re.compile(r"^(Q[A-Za-z]*|Qt[A-Za-z]*/.*|SDL.*|xcb/.*|X11/.*|xkbcommon/.*|jack/.*|alsa/.*)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer(path):
    top = path.split("/")[0]
    if top in CORE:
        return "core"
    return top if top in ("ui", "platform", "app", "cli") else None


def problems(root):
    found = []
    for folder, _, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel.split(os.sep)[0] in ("build", "tests", "bench", "fuzz", "tools", ".git"):
            continue
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(rel, name).replace(os.sep, "/")
            own = layer(path)
            if own in (None, "app", "cli"):
                continue
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    kind, target = m.groups()
                    theirs = layer(target) if kind == '"' else None
                    wrong = (own == "core" and (theirs in ("ui", "platform") or FOREIGN.match(target))) or \
                            (own == "platform" and theirs == "ui") or (own == "ui" and theirs == "platform")
                    if wrong:
                        found.append(f"{path}:{number}: a {own} file includes {target}")
    return found


def self_test():
    with tempfile.TemporaryDirectory() as root:
        def write(path, text):
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        write("engine/a.h", '#include "base/b.h"\n#include <vector>\n')
        write("ui/main/w.h", '#include "engine/a.h"\n#include <QWidget>\n')
        write("app/main.cpp", '#include "ui/main/w.h"\n#include "platform/p.h"\n')
        if problems(root):
            print("self-test: a clean tree was refused")
            return 1
        write("engine/bad.cpp", '#include "ui/main/w.h"\n')
        write("platform/p.h", '#include "ui/main/w.h"\n')
        write("settings/q.h", '#include <QString>\n')
        found = problems(root)
        if len(found) != 3:
            print("self-test: wrong includes not all found:", found)
            return 1
    print("self-test: a core file including ui/ fails the check")
    return 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    found = problems(sys.argv[1])
    for p in found:
        print(p)
    print(f"{len(found)} includes against the layers")
    sys.exit(1 if found else 0)
