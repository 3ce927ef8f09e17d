#!/usr/bin/env bash
# Builds every fuzz/*Fuzz.cpp with clang's libFuzzer, AddressSanitizer and UBSan in
# build/fuzz, then runs each target for SECONDS and prints how many inputs it tried.
# A crash stops with a non-zero exit; the input that caused it is left in build/fuzz/.
set -euo pipefail
usage() { echo "usage: fuzz/run.sh SECONDS" >&2; exit 2; }
[ $# -eq 1 ] || usage
[[ "$1" =~ ^[0-9]+$ ]] && [ "$1" -gt 0 ] || { echo "fuzz/run.sh: SECONDS must be a whole number above 0, got '$1'" >&2; exit 2; }
seconds=$1
cd "$(dirname "$0")/.."
out=build/fuzz

cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSAKANOVA_FUZZ=ON \
  -DSAKANOVA_DESKTOP=OFF -DSAKANOVA_TESTS=OFF -DSAKANOVA_BENCH=OFF >/dev/null
cmake --build "$out" -j "$(nproc)"

status=0
for source in fuzz/*Fuzz.cpp; do
  name=$(basename "$source" .cpp)
  corpus="$out/corpus/$name"
  mkdir -p "$corpus" "$out/crashes"
  args=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/crashes/$name-")
  [ -f "fuzz/$name.dict" ] && args+=(-dict="fuzz/$name.dict")
  args+=("$corpus")  # new inputs are kept here; the seeds folder is only read
  [ -d "fuzz/seeds/$name" ] && args+=("fuzz/seeds/$name")
  log="$out/$name.log"
  echo "fuzz: $name for ${seconds}s"
  if "$out/fuzz/$name" "${args[@]}" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: $name ok, $runs runs"
  else
    echo "fuzz: $name FAILED, see $log" >&2
    tail -n 40 "$log" >&2
    status=1
  fi
done
exit $status
