#!/bin/bash
# Fuzzes the parsers of files the tool reads but did not write, natively with libFuzzer (Debian's
# clang, with AddressSanitizer and UndefinedBehaviorSanitizer): the asset index rewrite and the
# WAV reader. Not part of the tests or of CI: run it by hand after changing either parser.
#   bash tests/fuzz/run-fuzz.sh [SECONDS] [TARGET...]
# SECONDS per target (600 by default); TARGET: index_rewrite, wav_reader (both by default).
# Builds into $BUILD_ROOT/fuzz (build/fuzz), starts each target's corpus there from the seeds
# make_seed_corpus.py writes (kept and grown between runs) and runs the targets one after the
# other, one process on one core. An input that fails lands in build/fuzz/findings/TARGET/.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(index_rewrite wav_reader)
out=${BUILD_ROOT:-$here/build}/fuzz
fuzz=$here/tests/fuzz

cxx=clang++-14
if ! command -v $cxx >/dev/null || [ ! -f "$($cxx -print-resource-dir)/lib/linux/libclang_rt.fuzzer-x86_64.a" ]; then
  echo "Installing clang 14 and its runtimes (libFuzzer, the sanitizers)"
  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y clang-14 libclang-rt-14-dev
fi

# The product's code is instrumented for libFuzzer's coverage; the fuzz targets' own checks only
# for the sanitizers, so that their comparisons neither slow the run nor steer it.
common=(-std=c++20 -g -O1 -fno-omit-frame-pointer -fno-sanitize-recover=all -Wall -Wextra -Wno-unused-parameter
        -I "$here")
product_flags=("${common[@]}" -fsanitize=fuzzer-no-link,address,undefined)
harness_flags=("${common[@]}" -fsanitize=address,undefined)
product_index_rewrite=("$here/tool/IndexRewrite.cpp" "$here/commands/GbkSearch.cpp")
harness_index_rewrite=("$fuzz/fuzz_index_rewrite.cpp")
# The WAV reader's file calls go to an in-memory file (shim/windows.h, found before any other).
product_wav_reader=("$here/tool/audio/WavReader.cpp" "$here/tool/audio/AudioInputFile.cpp")
harness_wav_reader=("$fuzz/fuzz_wav_reader.cpp" "$fuzz/shim/memory_file.cpp")
include_wav_reader=(-I "$fuzz/shim")
include_index_rewrite=()

mkdir -p "$out"
python3 "$fuzz/make_seed_corpus.py" "$out/seeds"
for t in "${targets[@]}"; do
  case $t in
    index_rewrite | wav_reader) ;;
    *) echo "unknown target: $t (index_rewrite, wav_reader)" >&2; exit 2 ;;
  esac
  echo "== $t: building"
  declare -n product=product_$t harness=harness_$t include=include_$t
  objects=()
  mkdir -p "$out/obj/$t"
  for f in "${product[@]}"; do
    objects+=("$out/obj/$t/$(basename "$f").o")
    $cxx "${product_flags[@]}" "${include[@]}" -c "$f" -o "${objects[-1]}"
  done
  for f in "${harness[@]}"; do
    objects+=("$out/obj/$t/$(basename "$f").o")
    $cxx "${harness_flags[@]}" "${include[@]}" -c "$f" -o "${objects[-1]}"
  done
  $cxx -fsanitize=fuzzer,address,undefined "${objects[@]}" -o "$out/fuzz_$t"
  mkdir -p "$out/corpus/$t" "$out/findings/$t" "$out/logs"
  log=$out/logs/$t.log
  echo "== $t: fuzzing for $seconds s (log: $log)"
  status=0
  (cd "$out/logs" && rm -f fuzz-0.log &&
   "$out/fuzz_$t" "$out/corpus/$t" "$out/seeds/$t" -dict="$fuzz/$t.dict" -max_len=16384 -timeout=10 \
     -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/findings/$t/" \
     -workers=1 -jobs=1 >/dev/null 2>&1) || status=$?
  mv "$out/logs/fuzz-0.log" "$log"
  echo "-- $t: $(grep -m1 'INITED' "$log" | sed 's/^#[0-9]*[[:space:]]*//') (the seeds)"
  echo "-- $t: $(grep -E '^#[0-9]+' "$log" | tail -1 | sed 's/^#[0-9]*[[:space:]]*//') (at the end)"
  { grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" || true; } | sed "s/^/-- $t: /"
  findings=$(find "$out/findings/$t" -type f -newer "$out/fuzz_$t" | sort)
  if [ -n "$findings" ] || [ $status -ne 0 ]; then
    echo "-- $t: FOUND (exit $status):"
    { grep -E '^(==[0-9]+==ERROR|SUMMARY|.*expected |.*runtime error|ParseDictionaryFile)' "$log" || true; } | head -5 | sed 's/^/   /'
    for f in $findings; do echo "   $f"; done
  else
    echo "-- $t: nothing found"
  fi
done
