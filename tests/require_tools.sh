#!/usr/bin/env bash
# Sourced by the tests' scripts: a test that cannot run on this machine
# ends with its reason and the status that ctest reports as skipped
# (tests/tiers.cmake); require_tools <program>... skips it for a program
# the machine lacks.
skip() {
  echo "SKIP: $*"
  exit 77
}
require_tools() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null || skip "missing $tool (scripts/install-deps installs it)"
  done
}
