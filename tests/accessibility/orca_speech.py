#!/usr/bin/python3
"""What Orca spoke, read from its debug output: one utterance a line, each
line break within one written as \\n.

    orca_speech.py LOG [FROM]    the utterances written from byte FROM on
"""
import re
import sys

# Orca stamps every entry with the time and indents the further lines of an
# entry by as many blanks; the voice it spoke in closes the entry, after a
# blank when Orca echoes a key.
START = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)$")
END = re.compile(r"^(.*)'(?: voice=\S+)? ?\{.*\}$")
INDENT = " " * 18


def utterances(text):
    lines = text.replace("\r", "").split("\n")
    i = 0
    while i < len(lines):
        start = START.match(lines[i])
        i += 1
        if not start:
            continue
        parts = [start.group(1)]
        while not END.match(parts[-1]) and i < len(lines) and lines[i].startswith(INDENT):
            parts.append(lines[i][len(INDENT):])
            i += 1
        end = END.match(parts[-1])
        if end:
            parts[-1] = end.group(1)
            yield "\n".join(parts)


def main(log, start="0"):
    with open(log, "rb") as f:
        f.seek(int(start))
        text = f.read().decode("utf-8", "replace")
    for utterance in utterances(text):
        print(utterance.replace("\n", "\\n"))
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
