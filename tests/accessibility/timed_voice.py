#!/usr/bin/python3
"""A voice for the speech server that takes as long as the audio would and
writes down what it said: the speech server's generic module runs it once
an utterance, with the text on standard input.

    timed_voice.py LANGUAGE RATE    (RATE from -100 to 100, 0 the normal)

It asks espeak-ng how long the utterance lasts in that language at that
rate, and waits that long. Each line of $QUORLENDIX_VOICE_LOG is one
event, its fields separated by tabs:

    start  TIME  ID  LANGUAGE  SECONDS  TEXT
    end    TIME  ID
    cut    TIME  ID

TIME in seconds since the epoch. The speech server stops an utterance by
killing the voice; a watcher of its own session then writes the cut.
"""
import os
import subprocess
import sys
import time

NORMAL_WORDS_A_MINUTE = 175  # espeak-ng's own rate


def words_a_minute(rate):
    """The speech server's rate, -100 to 100, as espeak-ng's: double or half the normal at the ends."""
    return max(80, min(450, round(NORMAL_WORDS_A_MINUTE * 2 ** (rate / 100))))


def seconds_of(text, language, rate):
    """How long espeak-ng speaks text for: its wave, 16-bit mono at 22050 Hz."""
    wave = subprocess.run(["espeak-ng", "-v", language, "-s", str(words_a_minute(rate)), "--stdout", text],
                          check=True, capture_output=True).stdout
    return max(0, len(wave) - 44) / (2 * 22050)


def write(log, *fields):
    line = "\t".join(str(f).replace("\t", " ").replace("\n", " ") for f in fields) + "\n"
    with open(log, "a", encoding="utf-8") as f:
        f.write(line)


def watch(log, ident, done, ready):
    """In a session of its own, which the server's kill does not reach: a
    cut when the voice ends without saying it finished."""
    os.setsid()
    os.write(ready, b"1")
    finished = os.read(done, 1)
    if not finished:
        write(log, "cut", f"{time.time():.3f}", ident)
    os._exit(0)


def main(language, rate):
    log = os.environ["QUORLENDIX_VOICE_LOG"]
    text = sys.stdin.read()
    ident = f"{os.getpid()}-{time.time():.6f}"
    seconds = seconds_of(text, language, float(rate))
    read_end, write_end = os.pipe()
    ready_read, ready_write = os.pipe()
    if os.fork() == 0:
        os.close(write_end)
        watch(log, ident, read_end, ready_write)
    os.close(read_end)
    # Only once the watcher is out of reach of the kill does the utterance
    # begin: a kill before then stops an utterance never begun.
    os.read(ready_read, 1)
    write(log, "start", f"{time.time():.3f}", ident, language, f"{seconds:.2f}", text)
    time.sleep(seconds)
    write(log, "end", f"{time.time():.3f}", ident)
    os.write(write_end, b"1")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
