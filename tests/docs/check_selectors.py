#!/usr/bin/env python3
"""The test commands the README and docs/ give select tests of this build:
every `ctest ...` with a selection (-L, -R, -E, -LE) selects at least one
test, and every `make test-<tier>` names a tier that has tests. Every test
is in a tier (a ctest label), and docs/testing.md gives `ctest -L <tier>`
for each tier there is.

    check_selectors.py <source dir> <build dir>
"""
import json
import pathlib
import re
import shlex
import subprocess
import sys

CODE = re.compile(r"`([^`]+)`")
SELECTIONS = {"-L", "--label-regex", "-R", "--tests-regex", "-E", "--exclude-regex", "-LE", "--label-exclude"}
# The Makefile's targets that are not tiers.
MAKE_TEST = re.compile(r"\bmake (test-[\w-]+)")


def commands(text):
    """The code of a document, one command a span or an indented line, with
    a span broken over lines joined again."""
    for span in CODE.findall(text):
        yield " ".join(span.split())
    for line in text.splitlines():
        if line.startswith("    "):
            yield line.split("#")[0].strip()


def selection(command):
    """The options of a ctest command that select tests, or None where it
    selects none of its own."""
    try:
        words = shlex.split(command)
    except ValueError:
        return None
    if not words or words[0] != "ctest":
        return None
    chosen = []
    for option, value in zip(words, words[1:]):
        if option in SELECTIONS:
            chosen += [option, value]
    # `ctest -R <name>` stands for any name.
    if any(value.startswith("<") for value in chosen[1::2]):
        return None
    return chosen or None


def selected(build, options):
    listing = subprocess.run(["ctest", "--test-dir", str(build), "-N", *options],
                             capture_output=True, text=True, check=False).stdout
    found = re.search(r"^Total Tests: (\d+)$", listing, re.MULTILINE)
    return int(found.group(1)) if found else 0


def explicit_make_targets(source):
    makefile = (source / "Makefile").read_text(encoding="utf-8")
    return set(re.findall(r"^([\w-]+):", makefile, re.MULTILINE))


def tests_and_labels(build):
    listing = subprocess.run(["ctest", "--test-dir", str(build), "--show-only=json-v1"],
                             capture_output=True, text=True, check=True).stdout
    for test in json.loads(listing)["tests"]:
        labels = [value for prop in test.get("properties", []) if prop["name"] == "LABELS" for value in prop["value"]]
        yield test["name"], labels


def faults_of_documents(source, build, documents):
    targets = explicit_make_targets(source)
    checked = 0
    for document in documents:
        shown = document.relative_to(source)
        text = document.read_text(encoding="utf-8")
        for command in sorted(set(commands(text))):
            options = selection(command)
            if options is not None:
                checked += 1
                if selected(build, options) == 0:
                    yield f"{shown}: `{command}` selects no test"
        for target in sorted(set(MAKE_TEST.findall(text)) - targets):
            checked += 1
            if selected(build, ["-L", f"^{target.removeprefix('test-')}$"]) == 0:
                yield f"{shown}: `make {target}` is no target of the Makefile and no tier with tests"
    print(f"{checked} test commands in {len(documents)} documents")


def faults_of_tiers(source, build):
    testing = (source / "docs" / "testing.md").read_text(encoding="utf-8")
    documented = {options[1] for options in map(selection, commands(testing))
                  if options and options[0] in ("-L", "--label-regex")}
    tiers = {}
    for name, labels in tests_and_labels(build):
        if not labels:
            yield f"{name} is in no tier: name it in the quorlendix_tier() call of its tier"
        for label in labels:
            tiers.setdefault(label, []).append(name)
    for tier in sorted(set(tiers) - documented):
        yield f"docs/testing.md gives no `ctest -L {tier}` for the tier of {tiers[tier][0]}"
    print(", ".join(f"{tier} {len(names)}" for tier, names in sorted(tiers.items())))


def main():
    source, build = (pathlib.Path(argument).resolve() for argument in sys.argv[1:3])
    documents = [source / "README.md", *sorted((source / "docs").glob("*.md"))]
    found = [*faults_of_documents(source, build, documents), *faults_of_tiers(source, build)]
    for fault in found:
        print(f"FAIL: {fault}")
    if found:
        return 1
    print("ok: every test command of the documents selects tests, every test is in a tier the docs give")
    return 0


if __name__ == "__main__":
    sys.exit(main())
