#!/usr/bin/env bash
# Runs every benchmark program of a build directory: scripts/bench.sh BUILD_DIR [ARGS...]; the
# first that fails ends the run with its status.
set -uo pipefail
build=$1
shift
source "$(dirname "$0")/sanitizer-env.sh"
for program in "$build"/bench/*_bench; do
  echo "== $program"
  "$program" "$@" || exit $?
done
