#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader sees of Calcora over AT-SPI, checked in a running program (started by
# scripts/accessibility.sh): the converter's text box, its value labels, Copy, an element button
# and the element card. Prints what it finds; exits 1 if anything is not as it should be.
import subprocess
import sys
import time

import pyatspi

failures = []


def check(what, ok, seen):
    print(("ok    " if ok else "FAIL  ") + what + ": " + seen)
    if not ok:
        failures.append(what)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, test, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        for node in walk(root):
            try:
                if test(node):
                    return node
            except Exception:
                pass
        time.sleep(0.2)
    return None


def calcora():
    end = time.time() + 20
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Calcora":
                return app
        time.sleep(0.2)
    sys.exit("Calcora did not appear on the accessibility bus")


def button(app, name):
    return find(app, lambda n: n.getRoleName() == "push button" and n.name == name)


def press(node):
    node.queryAction().doAction(0)


def centre(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return str(e.x + e.width // 2), str(e.y + e.height // 2)


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True).stdout


def describe(n):
    return f"role {n.getRoleName()!r}, name {n.name!r}, description {n.description!r}" if n else "not found"


app = calcora()
press(button(app, "Conversions"))
numeric = find(app, lambda n: n.getRoleName() == "radio button" and n.name == "Numeric")
subprocess.run(["xdotool", "mousemove", *centre(numeric), "click", "--repeat", "2", "--delay", "80", "1"])

box = find(app, lambda n: n.getRoleName() == "text" and n.name == "Number:")
check("the Numeric Converter's text box is named after its caption", box is not None, describe(box))
subprocess.run(["xdotool", "type", "--delay", "50", "255"])
hexadecimal = find(app, lambda n: n.getRoleName() == "label" and n.name == "FF")
check("a value label is named by its text and described by its row caption",
      hexadecimal is not None and hexadecimal.description == "Hexadecimal", describe(hexadecimal))

subprocess.run(["xdotool", "key", "ctrl+c"])
time.sleep(0.5)
check("Ctrl+C in the text box copies the results", "Hexadecimal:  FF\n" in clipboard(), repr(clipboard()))
subprocess.run(["xdotool", "mousemove", *centre(hexadecimal), "click", "3"])
time.sleep(0.5)
subprocess.run(["xdotool", "key", "Down", "Return"])  # the menu's first item: Copy
time.sleep(0.5)
check("Copy on a value's menu copies that value", clipboard() == "FF", repr(clipboard()))

press(button(app, "Table of the Elements"))
iron = button(app, "Fe")
check("an element button is described by the element's name", iron is not None and iron.description == "Iron",
      describe(iron))
press(iron)
card = find(app, lambda n: n.name == "Table of the Elements" and "Text" in pyatspi.listInterfaces(n)
            and n.getRoleName() != "frame")
text = card.queryText().getText(0, -1) if card else ""
check("the element card is a text of its printed lines",
      card is not None and text.startswith("Element Name: Iron\nSymbol: Fe\n"),
      describe(card) + f", text {text[:40]!r}...")

sys.exit(1 if failures else 0)
