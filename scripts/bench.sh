#!/usr/bin/env bash
# Runs every benchmark program of a build directory: scripts/bench.sh BUILD_DIR [ARGS...]; the
# first that fails ends the run with its status.
set -uo pipefail
build=$1
shift
source "$(dirname "$0")/sanitizer-env.sh"
shopt -s nullglob
programs=("$build"/bench/*_bench)
if (( ${#programs[@]} == 0 )); then
  echo "no benchmark programs in $build/bench (configure with -DFUNVALE_BENCH=ON)" >&2
  exit 1
fi
for program in "${programs[@]}"; do
  echo "== $program"
  "$program" "$@" || exit $?
done
