#!/usr/bin/env python3
"""Fails on a translation that is missing or broken: an unfinished or empty
entry, an entry the code no longer has, a placeholder (%1) or line break
lost or added, or a text in the code that the .ts files do not have yet
(lupdate is run on a copy of them)."""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

LANGUAGES = ("de", "fr", "es")


def text_of(element):
    # Qt writes a carriage return as <byte value="xd"/>.
    parts = [element.text or ""]
    for child in element:
        parts.append("\r" if child.tag == "byte" else "")
        parts.append(child.tail or "")
    return "".join(parts)


def problems_in(ts_path):
    found = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            translation = message.find("translation")
            where = f"{ts_path.name}: {name}: {source!r}"
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                found.append(f"{where} is {kind}")
                continue
            text = text_of(translation)
            if not text.strip() and source.strip():
                found.append(f"{where} has an empty translation")
            if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
                found.append(f"{where}: the placeholders differ in {text!r}")
            if source.count("\n") != text.count("\n"):
                found.append(f"{where}: the line breaks differ in {text!r}")
    return found


def main():
    root = Path(sys.argv[1])
    lupdate = sys.argv[2] if len(sys.argv) > 2 else "/usr/lib/qt6/bin/lupdate"
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        copies = []
        for language in LANGUAGES:
            source = root / "translations" / f"corvane_{language}.ts"
            problems += problems_in(source)
            copies.append(Path(tmp) / source.name)
            shutil.copy(source, copies[-1])
        # The texts as the code has them now: whatever lupdate adds or retires shows up above.
        script = (root / "tools" / "update-translations").read_text()
        options = re.search(r'"\$lupdate" (.*?) -ts', script, re.S).group(1).replace("\\\n", " ").split()
        subprocess.run([lupdate, *options, "-ts", *map(str, copies)], cwd=root, check=True,
                       stdout=subprocess.DEVNULL)
        for copy in copies:
            problems += [p + " (run tools/update-translations)" for p in problems_in(copy)
                         if p not in problems_in(root / "translations" / copy.name)]
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
