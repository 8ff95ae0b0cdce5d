#!/usr/bin/python3
"""Prints the texts of the game's message window as a screen reader finds
them on the accessibility bus: the window's role and name, then the name of
each of its labels, a line each. Waits up to 20 s for the window."""
import sys
import time

import pyatspi


def message_window():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "quorlendix":
            continue
        for window in app:
            if window is not None and window.name == "Quorlendix":
                return window
    return None


def labels(accessible):
    for child in accessible:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_LABEL and child.name:
            yield child.name
        yield from labels(child)


for _ in range(200):
    window = message_window()
    if window is not None:
        print(window.getRoleName(), window.name)
        for name in labels(window):
            print(name)
        sys.exit(0)
    time.sleep(0.1)
sys.exit("no window of quorlendix named Quorlendix on the accessibility bus")
