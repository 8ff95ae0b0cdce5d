#!/usr/bin/env python3
"""Every path of the repository that the README and docs/ name exists: the
files and folders written as code (`app/core/`, `scripts/install-deps`) and
the targets of their links and pictures. Paths of a build or an install
(`build/`, `~/.local/...`, `/usr/...`) are not the repository's and are
not checked."""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
TOP = {entry.name for entry in ROOT.iterdir() if not entry.name.startswith("build") and entry.name != ".git"}
CODE = re.compile(r"`([^`\s]+)`")
LINK = re.compile(r"\]\(([^)\s#]+)(?:#[^)]*)?\)")


def named_paths(text):
    for token in CODE.findall(text):
        token = token.rstrip(".,;:")
        if any(mark in token for mark in "<>*$=") or token.startswith(("-", "/", "~", ".")):
            if not token.startswith(".ci/") and not token.startswith(".clang"):
                continue
        first = token.split("/")[0]
        if first in TOP and ("/" in token or (ROOT / token).is_file()):
            yield token


def faults(document):
    text = document.read_text(encoding="utf-8")
    shown = document.relative_to(ROOT)
    for token in named_paths(text):
        if not (ROOT / token).exists():
            yield f"{shown}: `{token}` is not in the repository"
    for target in LINK.findall(text):
        if "://" in target:
            continue
        if not (document.parent / target).exists():
            yield f"{shown}: the link to {target} leads nowhere"


def main():
    documents = [ROOT / "README.md", *sorted((ROOT / "docs").glob("*.md"))]
    found = [fault for document in documents for fault in faults(document)]
    for fault in found:
        print(fault)
    print(f"{len(documents)} documents, {len(found)} paths that are not there")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
