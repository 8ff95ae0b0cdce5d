#!/usr/bin/env python3
"""The manual page as man shows it: groff formats it without a warning, no
line is wider than 80 columns, no variable name is hyphenated at any width
from 60 to 80 columns, it has a SEE ALSO, and its header names the version
and the date of the release.

    check_manual_page.py <manual page> <version> <date>
"""
import re
import shutil
import subprocess
import sys
from collections import Counter

# The status that ctest reports as skipped (tests/tiers.cmake).
SKIPPED = 77
# The names of environment variables: DISPLAY and every capital word with an
# underscore (XDG_SESSION_TYPE), which hyphenation would break.
VARIABLE = re.compile(r"\b(?:[A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+|DISPLAY)\b")


def formatted(page, width=None):
    command = ["groff", "-k", "-man", "-Tutf8", "-ww", "-P-cbou"]
    if width is not None:
        command.append(f"-rLL={width}n")
    run = subprocess.run(command + [page], capture_output=True, text=True, check=True)
    if run.stderr:
        sys.exit(f"groff warns:\n{run.stderr}")
    return run.stdout


def faults(page, version, date):
    with open(page, encoding="utf-8") as source:
        text = "\n".join(line for line in source.read().splitlines() if not line.startswith(".TH"))
    names = Counter(VARIABLE.findall(text))
    shown = formatted(page)
    for line in shown.splitlines():
        if len(line) > 80:
            yield f"{len(line)} columns: {line.strip()}"
    if "\nSEE ALSO\n" not in shown:
        yield "no SEE ALSO"
    header, footer = shown.strip().splitlines()[0], shown.strip().splitlines()[-1]
    if f"Quorlendix {version}" not in footer or date not in footer:
        yield f"the footer names another release than {version} of {date}: {footer}"
    if not header.startswith("QUORLENDIX(6)"):
        yield f"the header is not the page quorlendix(6): {header}"
    for width in range(60, 81):
        broken = names - Counter(VARIABLE.findall(formatted(page, width)))
        if broken:
            yield f"at {width} columns a variable name is hyphenated: {', '.join(sorted(broken))}"


def main():
    page, version, date = sys.argv[1:]
    if shutil.which("groff") is None:
        print("SKIP: missing groff (scripts/install-deps installs it)")
        return SKIPPED
    found = list(faults(page, version, date))
    for fault in found:
        print(f"FAIL: {fault}")
    if found:
        return 1
    print("ok: the manual page formats silently, within 80 columns, its variable names whole")
    return 0


if __name__ == "__main__":
    sys.exit(main())
