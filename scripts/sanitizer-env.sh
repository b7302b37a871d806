# The run-time environment of every program the sanitized tree builds (tests and benchmarks alike);
# sourced by scripts/test.sh and scripts/bench.sh.
# Mesa's on-disk shader cache is shared by every run on the machine; its writer thread, still
# busy when a GL program's process exits, crashes LeakSanitizer's exit check. Shaders compile
# afresh.
export MESA_SHADER_CACHE_DISABLE=${MESA_SHADER_CACHE_DISABLE:-true}
# Leaks inside system libraries are not ours to fix (the file says which). LeakSanitizer's tracer
# crashes ("Tracer caught signal 11") while it scans the thread-local storage that libraries
# loaded at run time hold (glibc's dynamic TLS of Mesa's and the streaming library's threads),
# depending on the process's memory layout; use_tls=0 leaves thread-local storage out of the
# roots, which can only report more leaks, never hide one.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan-suppressions.txt:print_suppressions=0:use_tls=0}
