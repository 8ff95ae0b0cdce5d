#!/usr/bin/python3
"""Reads the game's window as any client of the accessibility bus does.

    read_bus.py wait            the window is on the bus (waits up to 30 s)
    read_bus.py page            the page's text
    read_bus.py buttons         name, description and 1 or 0 for enabled, a line a button
    read_bus.py colour TEXT     the foreground colour of the last TEXT on the page
    read_bus.py announcement    what the status line said last
    read_bus.py status-name     the status line's name
    read_bus.py focused         the name of the button that has the keyboard focus
    read_bus.py row-name        the name of the row that holds the buttons
    read_bus.py rows            the board's rows as its list names them, a line a row
    read_bus.py places          "x y width height" of the window, the page, the status line,
                                the buttons together and each row of the board, a line each
    read_bus.py runs            every attribute run of the page, walked as a screen reader
                                walks them: fails unless each holds the offset asked for,
                                the runs cover the text and each says it is Russian
    read_bus.py locale          the application's locale
"""
import sys
import time

import pyatspi


APPLICATION = "quorlendix"


def game_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APPLICATION:
            return app
    return None


def game_window():
    app = game_app()
    for window in app or []:
        if window is not None and window.getRole() == pyatspi.ROLE_FRAME and window.name == "Quorlendix":
            return window
    return None


def children_of_role(parent, role):
    return [child for child in parent if child.getRole() == role]


def button_row(window):
    (row,) = children_of_role(window, pyatspi.ROLE_TOOL_BAR)
    return row


def buttons_of(window):
    return children_of_role(button_row(window), pyatspi.ROLE_PUSH_BUTTON)


def page_of(window):
    (page,) = children_of_role(window, pyatspi.ROLE_LABEL)
    return page.queryText()


def box(accessible):
    return tuple(accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))


def union(boxes):
    left = min(b[0] for b in boxes)
    top = min(b[1] for b in boxes)
    right = max(b[0] + b[2] for b in boxes)
    bottom = max(b[1] + b[3] for b in boxes)
    return left, top, right - left, bottom - top


def places(window):
    (line,) = children_of_role(window, pyatspi.ROLE_STATUS_BAR)
    (board,) = children_of_role(window, pyatspi.ROLE_LIST)
    (page,) = children_of_role(window, pyatspi.ROLE_LABEL)
    yield "window", box(window)
    yield "page", box(page)
    yield "status", box(line)
    yield "buttons", union([box(b) for b in buttons_of(window)])
    for row in board:
        yield "row", box(row)


def walk_runs(text):
    """As Orca walks them: each run from where the last ended; a run that
    does not move on would make it walk for ever."""
    count = text.characterCount
    offset = 0
    runs = 0
    while offset < count:
        attributes, start, end = text.getAttributeRun(offset, False)
        if not start <= offset < end:
            return f"the run at {offset} is {start}-{end}"
        if "language:ru" not in attributes:
            return f"the run {start}-{end} says {attributes}"
        if any(":" not in a or not a.split(":", 1)[1] for a in attributes):
            return f"the run {start}-{end} has an empty attribute: {attributes}"
        offset = end
        runs += 1
    return f"{runs} runs over {count} characters"


def application_locale():
    """Application.GetLocale of the game's root on the bus, which the bus
    client library does not ask for."""
    from gi.repository import Gio, GLib

    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None, 0,
                                -1).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    root = "/org/a11y/atspi/accessible/root"
    names = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames", None,
                          None, 0, -1).unpack()[0]
    for name in (n for n in names if n.startswith(":")):
        try:
            app = bus.call_sync(name, root, "org.freedesktop.DBus.Properties", "Get",
                                GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")), None, 0, 500).unpack()[0]
            if app == APPLICATION:
                return bus.call_sync(name, root, "org.a11y.atspi.Application", "GetLocale", GLib.Variant("(u)", (0,)),
                                     None, 0, 500).unpack()[0]
        except GLib.Error:
            continue  # a name that is no application
    return ""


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
        for button in buttons_of(window):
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
        for button in buttons_of(window):
            if button.getState().contains(pyatspi.STATE_FOCUSED):
                print(button.name)
    elif command == "row-name":
        print(button_row(window).name)
    elif command == "announcement":
        (line,) = children_of_role(window, pyatspi.ROLE_STATUS_BAR)
        print(line[0][0].name)
    elif command == "status-name":
        (line,) = children_of_role(window, pyatspi.ROLE_STATUS_BAR)
        print(line.name)
    elif command == "rows":
        (board,) = children_of_role(window, pyatspi.ROLE_LIST)
        for row in board:
            print(row.name)
    elif command == "places":
        for what, (x, y, w, h) in places(window):
            print(what, x, y, w, h)
    elif command == "runs":
        said = walk_runs(page_of(window))
        print(said)
        return 0 if said.endswith("characters") else 1
    elif command == "locale":
        print(application_locale())
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
