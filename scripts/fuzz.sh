#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in a build directory of their own and runs each for a
# while: FUZZ_SECONDS (default 20) per target, FUZZ_BUILD_DIR (default build-fuzz), FUZZ_JOBS
# targets at once (default: one per core, at most one per 3 GB of memory); JOBS and LINK_JOBS
# as for make. Inputs that the runs
# find are kept in the build directory; the seed corpus in tests/fuzz/corpus stays as it is. A
# crash fails the script and leaves the input (crash-…) in the build directory.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
build=${FUZZ_BUILD_DIR:-build-fuzz}
targets=(StreamReaderFuzz CsvFuzz FonFuzz SaveFileFuzz JsonFuzz LoginReplyFuzz CustomPropertiesFuzz QueryDecoderFuzz UserRecordFuzz ActionGrammarFuzz UrlSchemeFuzz BundleManifestFuzz BundleCatalogueFuzz)
corpora=(stream csv fon save json login properties query user actions urlscheme manifest catalogue)

# clang 16 or later: the code captures structured bindings in lambdas, which clang 14 rejects.
cxx=${FUZZ_CXX:-}
if [[ -z "$cxx" ]]; then
  for candidate in clang++-18 clang++-17 clang++-16; do
    if command -v "$candidate" >/dev/null 2>&1; then cxx=$candidate; break; fi
  done
fi
if [[ -z "$cxx" ]]; then
  echo "fuzz: no clang++ 16 or later (scripts/install-deps.sh installs clang-16)" >&2
  exit 1
fi
cc=${cxx/clang++/clang}

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
# -O1 and line tables are what libFuzzer and the sanitizers' reports need; the unity build
# parses the libraries' shared headers once per batch.
cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DFUNVALE_UNITY=ON \
  -DFUNVALE_FUZZ=ON -DFUNVALE_BENCH=OFF ${LINK_JOBS:+-DFUNVALE_LINK_JOBS=$LINK_JOBS} >/dev/null
cmake --build "$build" --target "${targets[@]}" -j "${JOBS:-$(nproc)}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
parallel=${FUZZ_JOBS:-}
if [[ -z "$parallel" ]]; then
  mem_mb=$(awk '/^MemTotal:/ { print int($2 / 1024) }' /proc/meminfo)
  parallel=$(( mem_mb / 3072 ))
  (( parallel <= $(nproc) )) || parallel=$(nproc)
  (( parallel >= 1 )) || parallel=1
fi

# One target's run; its exit status goes to a file beside its log.
fuzz_one() {
  local target=${targets[$1]} corpus=${corpora[$1]} status=0
  mkdir -p "$build/corpus/$corpus"
  cp -n tests/fuzz/corpus/"$corpus"/* "$build/corpus/$corpus"/ 2>/dev/null || true
  (cd "$build" && "./tests/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
     -print_final_stats=1 "corpus/$corpus" 2>"$target.log") || status=$?
  echo "$status" >"$build/$target.status"
}

running=0
for i in "${!targets[@]}"; do
  if (( running >= parallel )); then
    wait -n
    running=$((running - 1))
  fi
  echo "fuzz: ${targets[$i]} for ${seconds}s"
  rm -f "$build/${targets[$i]}.status"
  fuzz_one "$i" &
  running=$((running + 1))
done
wait

failed=0
for target in "${targets[@]}"; do
  if [[ "$(cat "$build/$target.status" 2>/dev/null)" == 0 ]]; then
    echo "fuzz: $target $(grep -E "stat::number_of_executed_units" "$build/$target.log" || true)"
  else
    tail -n 60 "$build/$target.log"
    echo "fuzz: $target failed" >&2
    failed=$((failed + 1))
  fi
done
echo "fuzz: $(( ${#targets[@]} - failed )) passed, $failed failed"
(( failed == 0 ))
