#!/usr/bin/python3
"""Reads the game's window as any client of the accessibility bus does.

    read_bus.py wait            the window is on the bus (waits up to 30 s)
    read_bus.py page            the page's text
    read_bus.py buttons         name, description and 1 or 0 for enabled, a line a button
    read_bus.py colour TEXT     the foreground colour of the last TEXT on the page
    read_bus.py announcement    what the status line said last
    read_bus.py focused         the name of the button that has the keyboard focus
"""
import sys
import time

import pyatspi


def game_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != "quorlendix":
            continue
        for window in app:
            if window is not None and window.getRole() == pyatspi.ROLE_FRAME and window.name == "Quorlendix":
                return window
    return None


def children_of_role(parent, role):
    return [child for child in parent if child.getRole() == role]


def page_of(window):
    (page,) = children_of_role(window, pyatspi.ROLE_LABEL)
    return page.queryText()


def main(command, *args):
    if command == "wait":
        for _ in range(300):
            if game_window() is not None:
                return 0
            time.sleep(0.1)
        print("the game's window is not on the accessibility bus", file=sys.stderr)
        return 1
    window = game_window()
    if window is None:
        print("the game's window is not on the accessibility bus", file=sys.stderr)
        return 1
    if command == "page":
        print(page_of(window).getText(0, -1))
    elif command == "buttons":
        for button in children_of_role(window, pyatspi.ROLE_PUSH_BUTTON):
            enabled = button.getState().contains(pyatspi.STATE_ENABLED)
            print(f"{button.name}\t{button.description}\t{int(enabled)}")
    elif command == "colour":
        text = page_of(window)
        offset = text.getText(0, -1).rfind(args[0])
        if offset < 0:
            print(f"no {args[0]!r} on the page", file=sys.stderr)
            return 1
        print(text.getAttributeValue(offset, "fg-color") or "")
    elif command == "focused":
        for button in children_of_role(window, pyatspi.ROLE_PUSH_BUTTON):
            if button.getState().contains(pyatspi.STATE_FOCUSED):
                print(button.name)
    elif command == "announcement":
        (line,) = children_of_role(window, pyatspi.ROLE_STATUS_BAR)
        print(line.getChildAtIndex(0).name)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
