#!/usr/bin/python3
"""The reasoning of a player who plays by ear: it knows only the scores and
guesses it heard, and the code it keeps on paper.

    player.py next GUESS:SCORE...     a Game 1 guess that agrees with every score heard
    player.py wrong-digit GUESS:SCORE...  a digit that, four times over, cannot be the secret
    player.py places CODE GUESS       how many digits of GUESS stand in their places in CODE
"""
import itertools
import sys

CODES = ["".join(c) for c in itertools.product("123456", repeat=4)]


def places(code, guess):
    return sum(a == b for a, b in zip(code, guess))


def score(secret, guess):
    """One '$' for every right digit in its place, one '*' for every further right digit."""
    right = places(secret, guess)
    common = sum(min(secret.count(d), guess.count(d)) for d in "123456")
    return "$" * right + "*" * (common - right)


def heard(pairs):
    return [pair.split(":", 1) for pair in pairs]


def main(command, *args):
    if command == "next":
        history = heard(args)
        print(next(c for c in CODES if all(score(c, g) == s for g, s in history)))
    elif command == "wrong-digit":
        history = heard(args)
        print(next(d for d in "123456" if any(score(d * 4, g) != s for g, s in history)))
    elif command == "places":
        print(places(args[0], args[1]))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
