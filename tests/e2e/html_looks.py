#!/usr/bin/env python3
"""Prints the look of every character of an HTML page as LibreOffice writes
it: paragraph alignment and spacing, bold, italic, underline, font, size, colour and
link, one line per run of equal look, so that two pages can be compared by
what they show rather than by how the markup is nested."""
import html.parser
import re
import sys

DEFAULTS = {"bold": False, "italic": False, "underline": False, "face": "Liberation Serif",
            "size": "12pt", "color": "#000000", "link": ""}
SIZES = {"1": "8pt", "2": "10pt", "3": "12pt", "4": "14pt", "5": "18pt", "6": "24pt", "7": "36pt"}


class Looks(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.stack = [dict(DEFAULTS)]
        self.paragraphs = []
        self.in_body = False

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "body":
            self.in_body = True
        look = dict(self.stack[-1])
        if tag in ("b", "strong"):
            look["bold"] = True
        elif tag in ("i", "em"):
            look["italic"] = True
        elif tag == "u":
            look["underline"] = True
        elif tag == "a" and "href" in a:
            look["link"] = a["href"]
        elif tag == "font":
            if "face" in a:
                look["face"] = a["face"].split(",")[0].strip()
            if "color" in a:
                look["color"] = a["color"].lower()
            if "size" in a:
                look["size"] = SIZES.get(a["size"], a["size"])
        elif tag == "p":
            # A paragraph's own font words show only in its text, which is compared below.
            spacing = " ".join(sorted(p.strip() for p in a.get("style", "").split(";")
                                      if p.strip() and not p.strip().startswith("font")))
            self.paragraphs.append((a.get("align", "left") + " " + spacing, []))
        style = a.get("style", "")
        for prop, value in re.findall(r"([a-z-]+)\s*:\s*([^;]+)", style):
            value = value.strip()
            if prop == "font-weight":
                look["bold"] = value in ("bold", "700")
            elif prop == "font-style":
                look["italic"] = value == "italic"
            elif prop == "text-decoration":
                look["underline"] = "underline" in value
            elif prop == "font-size" and tag != "p":
                look["size"] = value
            elif prop == "color":
                look["color"] = value.lower()
            elif prop == "font-family":
                look["face"] = value.split(",")[0].strip().strip("\"'")
        if tag not in ("br", "meta", "link", "img"):
            self.stack.append(look)

    def handle_endtag(self, tag):
        if tag not in ("br", "meta", "link", "img") and len(self.stack) > 1:
            self.stack.pop()

    def handle_data(self, data):
        if not self.in_body or not self.paragraphs:
            return
        text = re.sub(r"\s+", " ", data)
        if not text.strip():
            return
        runs = self.paragraphs[-1][1]
        look = tuple(sorted(self.stack[-1].items()))
        if runs and runs[-1][0] == look:
            runs[-1][1] += text
        else:
            runs.append([look, text])


parser = Looks()
parser.feed(open(sys.argv[1], encoding="utf-8").read())
for align, runs in parser.paragraphs:
    print("paragraph", align)
    for look, text in runs:
        print("  ", " ".join(f"{k}={v}" for k, v in look), "|", text.strip())
