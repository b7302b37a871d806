#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in a build directory of their own and runs each for a
# while: FUZZ_SECONDS (default 20) per target, FUZZ_BUILD_DIR (default build-fuzz). Inputs that
# the runs find are kept in the build directory; the seed corpus in tests/fuzz/corpus stays as
# it is. A crash fails the script and leaves the input (crash-…) in the build directory.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
build=${FUZZ_BUILD_DIR:-build-fuzz}
targets=(StreamReaderFuzz CsvFuzz FonFuzz SaveFileFuzz JsonFuzz LoginReplyFuzz CustomPropertiesFuzz
         QueryDecoderFuzz UserRecordFuzz BundleManifestFuzz BundleCatalogueFuzz ActionGrammarFuzz
         UrlSchemeFuzz)
corpora=(stream csv fon save json login properties query user manifest catalogue actions urlscheme)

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
cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUNVALE_FUZZ=ON -DFUNVALE_BENCH=OFF \
  >/dev/null
cmake --build "$build" --target "${targets[@]}" -j "$(nproc)"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  corpus="$build/corpus/${corpora[$i]}"
  mkdir -p "$corpus"
  cp -n tests/fuzz/corpus/"${corpora[$i]}"/* "$corpus"/ 2>/dev/null || true
  echo "fuzz: $target for ${seconds}s"
  (cd "$build" && "./tests/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
     -print_final_stats=1 "corpus/${corpora[$i]}" 2>"$target.log") ||
    { tail -n 60 "$build/$target.log"; echo "fuzz: $target failed" >&2; exit 1; }
  grep -E "stat::number_of_executed_units" "$build/$target.log" || true
done
echo "fuzz: ${#targets[@]} passed, 0 failed"
