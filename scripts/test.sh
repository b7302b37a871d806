#!/usr/bin/env bash
# Runs a build directory's tests with ctest: scripts/test.sh BUILD_DIR JOBS [SLOWEST]. With
# SLOWEST=N it then lists the N slowest tests of the run (from ctest's log of it) and repeats
# ctest's closing summary after them; when tests failed, what each said of why comes last.
set -uo pipefail
build=$1
jobs=$2
slowest=${3:-0}
# Mesa's on-disk shader cache is shared by every run on the machine; its writer thread, still
# busy when a GL test's process exits, crashes LeakSanitizer's exit check. Tests compile afresh.
export MESA_SHADER_CACHE_DISABLE=${MESA_SHADER_CACHE_DISABLE:-true}
# Leaks inside system libraries are not ours to fix (the file says which). LeakSanitizer's tracer
# crashes ("Tracer caught signal 11") while it scans the thread-local storage that libraries
# loaded at run time hold (glibc's dynamic TLS of Mesa's and the streaming library's threads),
# depending on the process's memory layout; use_tls=0 leaves thread-local storage out of the
# roots, which can only report more leaks, never hide one.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "$0")" && pwd)/lsan-suppressions.txt:print_suppressions=0:use_tls=0}
# A test takes a "cpu" slot a core it uses, a scripted run (which plays in real time and mostly
# waits) a "scripted" slot: half as many run at once as there are jobs, beside the others. Each
# sanitized process holds over a gigabyte, so memory caps the two together (1.5 GB a process).
mkdir -p "$build/Testing"
scripted=$(( jobs / 2 > 0 ? jobs / 2 : 1 ))
room=$(awk '/^MemTotal:/ { print int($2 / 1024 / 1536) }' /proc/meminfo)
if (( jobs + scripted > room )); then
  # Both pools shrink in proportion: on many cores with little memory the scripted runs keep
  # their share instead of being queued one at a time behind a full "cpu" pool.
  total=$(( jobs + scripted ))
  scripted=$(( room * scripted / total > 0 ? room * scripted / total : 1 ))
  jobs=$(( room - scripted > 0 ? room - scripted : 1 ))
fi
resources="$(cd "$build" && pwd)/Testing/resources.json"  # ctest reads it from the build directory
printf '{"version":{"major":1,"minor":0},"local":[{"cpu":[{"id":"0","slots":%d}],"scripted":[{"id":"0","slots":%d}]}]}\n' \
  "$jobs" "$scripted" > "$resources"
pooled=(-j "$(( jobs + scripted ))" --resource-spec-file "$resources")
if (( slowest == 0 )); then
  exec ctest --test-dir "$build" --output-on-failure "${pooled[@]}"
fi

output="$build/Testing/ctest-output.txt"
ctest --test-dir "$build" --output-on-failure "${pooled[@]}" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}

echo
echo "The $slowest slowest tests:"
awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 }
     /^Test time = / { print $4, name }' "$build/Testing/Temporary/LastTest.log" |
  sort -rn | head -n "$slowest" | awk '{ printf "%8.2f s  %s\n", $1, $2 }'
echo
sed -n '/^[0-9]*% tests passed, /,$p' "$output"
# A failing run ends with what each failed test said that tells why (its failed expectations,
# its sanitizer report's first frames, its last lines), so the tail of a CI log is enough.
if (( status != 0 )); then
  echo
  echo "Why they failed:"
  awk '/^[0-9]+\/[0-9]+ Test: / { name = $3; n = 0; tail = ""; inside = 0; next }
       /^Output:$/ { inside = 1; next }
       /^<end of output>$/ { inside = 0; next }
       inside && /(Failure|ERROR: |SUMMARY: |runtime error|LLVM ERROR|what\(\)|terminate called|Expected|Which is|Value of|pixels differ|    #[0-3] )/ {
         if (n < 8) lines[n++] = $0
       }
       inside { tail = $0 }
       /^Test Failed\.$/ || /^Test Passed\.$/ {
         if ($0 ~ /Failed/) {
           print "  " name ":"
           for (i = 0; i < n; ++i) print "    " substr(lines[i], 1, 200)
           if (n == 0) print "    (last line) " substr(tail, 1, 200)
         }
       }' "$build/Testing/Temporary/LastTest.log" | head -n 60
fi
exit "$status"
