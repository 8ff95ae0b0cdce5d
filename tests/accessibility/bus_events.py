#!/usr/bin/python3
"""Writes down every event the game sends on the accessibility bus, as a
screen reader receives them: one line each, its fields separated by tabs,
until it is stopped.

    bus_events.py LOG

    TIME  TYPE  ROLE  DETAIL1  DETAIL2  [TOLD]

TIME in seconds since the epoch, ROLE the role of the object the event is
about; TOLD, for a notification shown, the text of its label as this
client reads it then: a client that keeps what it read, as a screen
reader does, and is told of every change. The first line, "listening",
is written once the listener is in place.
"""
import sys
import time

import pyatspi

APPLICATION = "quorlendix"


def main(log):
    out = open(log, "a", encoding="utf-8", buffering=1)

    def write(event):
        told = ""
        try:
            if event.host_application is None or event.host_application.name != APPLICATION:
                return
            role = event.source.getRoleName()
            if event.type == "object:state-changed:showing" and event.detail1:
                told = "\t" + event.source[0].name
        except Exception:  # the object is gone already: the event still counts
            role = "?"
        out.write(f"{time.time():.3f}\t{event.type}\t{role}\t{event.detail1}\t{event.detail2}{told}\n")

    pyatspi.Registry.registerEventListener(write, "object", "focus", "window")
    out.write(f"{time.time():.3f}\tlistening\n")
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
