#!/usr/bin/env bash
# Runs a build directory's tests with ctest: scripts/test.sh BUILD_DIR JOBS [SLOWEST]. With
# SLOWEST=N it then lists the N slowest tests of the run (from ctest's log of it) and repeats
# ctest's closing summary after them, so that the summary stays the last thing said.
set -uo pipefail
build=$1
jobs=$2
slowest=${3:-0}
if (( slowest == 0 )); then
  exec ctest --test-dir "$build" --output-on-failure -j "$jobs"
fi

output="$build/Testing/ctest-output.txt"
mkdir -p "$build/Testing"
ctest --test-dir "$build" --output-on-failure -j "$jobs" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}

echo
echo "The $slowest slowest tests:"
awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 }
     /^Test time = / { print $4, name }' "$build/Testing/Temporary/LastTest.log" |
  sort -rn | head -n "$slowest" | awk '{ printf "%8.2f s  %s\n", $1, $2 }'
echo
sed -n '/^[0-9]*% tests passed, /,$p' "$output"
exit "$status"
