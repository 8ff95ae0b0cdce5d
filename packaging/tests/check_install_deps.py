#!/usr/bin/env python3
"""The sets of scripts/install-deps against what a new machine needs:

- every file under /usr that the game's own build reads (the compiler, the
  build tools, every header its objects include, every library and tool it
  links or runs) comes from the set of `make run` (play);
- every program the tests call comes from the sets of `make test` (play,
  deb and test): the first word of every ctest command, and every name in a
  test script's list of the programs it needs (tools="..."; for tool in
  ...; do; require_tools ...).

A package comes from a set when the set names it, when a package of the
set depends on it, or when every Debian system has it (Essential). Where a
package of the sets is not installed, what it brings cannot be told, and
the test is skipped.

    check_install_deps.py <source dir> <build dir>
"""
import json
import os
import pathlib
import re
import subprocess
import sys

TOOL_LISTS = re.compile(r'^\s*(?:tools="([^"]*)"|for tool in ([^;$]*); do|require_tools ([^$\n]*)$)', re.MULTILINE)
# Where Debian's packages put programs; a program elsewhere on PATH (a
# Python of the developer's own, say) is not what a new machine has.
PROGRAM_DIRS = ["/usr/bin", "/bin", "/usr/sbin", "/sbin", "/usr/games"]
# The status that ctest reports as skipped (tests/tiers.cmake).
SKIPPED = 77


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=False).stdout


def programs_of_ctest(build):
    tests = json.loads(run("ctest", "--test-dir", str(build), "--show-only=json-v1"))["tests"]
    for test in tests:
        if "command" not in test:  # ctest found its program nowhere
            yield None, f"ctest {test['name']}"
            continue
        program = pathlib.Path(test["command"][0])
        if build.resolve() not in program.resolve().parents:
            yield program.name, f"ctest {test['name']}"


def programs_of_scripts(source):
    for script in sorted(source.glob("**/*.sh")):
        if any(part.startswith("build") for part in script.relative_to(source).parts):
            continue
        for listed in TOOL_LISTS.findall(script.read_text(encoding="utf-8")):
            for name in " ".join(listed).split():
                yield name, str(script.relative_to(source))


def owners_of_files(paths):
    """For each path, the packages that have it, as found or with its links
    (an alternative, say) resolved."""
    resolved = {path: {path, os.path.realpath(path)} for path in paths}
    found = {}
    every = sorted(set().union(*resolved.values())) if resolved else []
    for line in run("dpkg-query", "--search", *every).splitlines() if every else []:
        packages, _, path = line.partition(": ")
        found.setdefault(path, set()).update(package.split(":")[0] for package in packages.split(", "))
    return {path: set().union(*(found.get(candidate, set()) for candidate in candidates))
            for path, candidates in resolved.items()}


def owners(name):
    """The packages whose files are the program of that name."""
    paths = [f"{folder}/{name}" for folder in PROGRAM_DIRS if os.path.exists(f"{folder}/{name}")]
    return set().union(*owners_of_files(paths).values())


def files_of_the_game_build(build):
    """The files under /usr that building the game reads: its inputs (the
    libraries it links, the tools it runs), the headers of its objects, and
    the compiler, build tool and pkg-config of the build's cache."""
    inputs = run("ninja", "-C", str(build), "-t", "inputs", "app/quorlendix").split()
    objects = [path for path in inputs if path.endswith(".o")]
    headers = run("ninja", "-C", str(build), "-t", "deps", *objects).split() if objects else []
    cache = (build / "CMakeCache.txt").read_text(encoding="utf-8")
    tools = re.findall(r"^(?:CMAKE_CXX_COMPILER|CMAKE_MAKE_PROGRAM|PKG_CONFIG_EXECUTABLE):[A-Z]+=(/\S+)$",
                       cache, re.MULTILINE)
    return sorted({os.path.normpath(path) for path in [*inputs, *headers, *tools] if path.startswith("/usr/")})


def pulled_in(sets):
    """The packages that the sets name or bring in, and the essential ones."""
    closure = run("apt-cache", "depends", "--recurse", "--installed", "--no-recommends", "--no-suggests",
                  "--no-conflicts", "--no-breaks", "--no-replaces", "--no-enhances", *sets)
    depended_on = {line.split(":")[0] for line in closure.splitlines() if line and not line.startswith(" ")}
    essential = {line.split()[0] for line in run("dpkg-query", "-W", "-f=${Package} ${Essential}\n").splitlines()
                 if line.endswith(" yes")}
    return set(sets) | depended_on | essential


def listed(source, *sets):
    return run("bash", str(source / "scripts/install-deps"), "--list", *sets).split()


def faults_of_the_game_build(source, build):
    available = pulled_in(listed(source, "play"))
    files = files_of_the_game_build(build)
    if not files:
        yield "the build's files could not be read: is the game built?"
    missing = {}
    for path, packages in owners_of_files(files).items():
        if not packages & available:
            missing.setdefault(", ".join(sorted(packages)) or "no Debian package", []).append(path)
    for packages, paths in sorted(missing.items()):
        yield f"the game's build reads {paths[0]} ({len(paths)} files in all) from {packages}: not in the play set"
    print(f"{len(files)} files of the system that the game's build reads")


def faults_of_the_tests(source, build):
    available = pulled_in(listed(source, "play", "deb", "test"))
    called = {}
    for name, caller in [*programs_of_ctest(build), *programs_of_scripts(source)]:
        if name is None:
            yield f"{caller}: its program is on no path of this machine"
        else:
            called.setdefault(name, caller)
    for name, caller in sorted(called.items()):
        packages = owners(name)
        if not packages:
            yield f"{name} ({caller}): no Debian package on this machine has it"
        elif not packages & available:
            yield f"{name} ({caller}): from {', '.join(sorted(packages))}, which no set of make test brings"
    print(f"{len(called)} programs the tests call: {' '.join(sorted(called))}")


def not_installed(packages):
    status = run("dpkg-query", "-W", "-f=${Package} ${db:Status-Abbrev}\n", *packages)
    installed = {line.split()[0] for line in status.splitlines() if line.split()[1:2] == ["ii"]}
    return [package for package in packages if package not in installed]


def main():
    source, build = (pathlib.Path(argument) for argument in sys.argv[1:])
    missing = not_installed(listed(source, "play", "deb", "test"))
    if missing:
        print(f"SKIP: missing {' '.join(missing)} (scripts/install-deps installs them)")
        return SKIPPED
    found = [*faults_of_the_game_build(source, build), *faults_of_the_tests(source, build)]
    for fault in found:
        print(f"FAIL: {fault}")
    if found:
        return 1
    print("ok: the play set brings what the game's build reads, the sets of make test every program the tests call")
    return 0


if __name__ == "__main__":
    sys.exit(main())
