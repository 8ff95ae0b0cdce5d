# What the tier's Orca writes into its debug output besides its own
# entries, for the test to tell what it did with each announcement: every
# stop of its speech with what stopped it, and every message it saved for
# its notification history, each a line "TIER<tab>time<tab>what<tab>detail"
# with the time in seconds since the epoch, the clock of the speech
# server's voice: "saved" for a notification Orca spoke, "shown" for one it
# only showed, whose labels have no name to speak. Orca loads this file
# from its data folder at start.
import inspect
import time
import traceback

import orca.debug as debug
import orca.notification_messages as notification_messages
import orca.speech as speech


def _write(what, detail):
    debug.println(debug.LEVEL_INFO, "TIER\t%.3f\t%s\t%s" % (time.time(), what, detail), False)


def _cause():
    """The Orca function that asked for the stop: "key" when a key press did."""
    for frame in reversed(traceback.extract_stack()[:-2]):
        if frame.name == "_present" and frame.filename.endswith("input_event.py"):
            return "key"
        if frame.name not in ("presentationInterrupt", "stop"):
            return frame.name
    return "unknown"


_stop = speech.stop


def _logged_stop():
    _write("stop", _cause())
    return _stop()


speech.stop = _logged_stop

_save = notification_messages.saveMessage


def _spoken(notification):
    """Whether Orca spoke the notification it saves: it speaks its labels' names."""
    try:
        return any(child.name for child in notification)
    except Exception:  # gone from the bus since: its event was spoken, if at all, from what it held
        return True


def _notification():
    for frame in inspect.stack()[2:]:
        if frame.function == "onShowingChanged":
            return frame.frame.f_locals.get("obj")
    return None


def _logged_save(message):
    notification = _notification()
    spoken = notification is None or _spoken(notification)
    _write("saved" if spoken else "shown", message.replace("\n", " "))
    return _save(message)


notification_messages.saveMessage = _logged_save
