#!/usr/bin/env bash
# Runs every fuzz/*Fuzz.cpp target (libFuzzer, AddressSanitizer and UBSan) for SECONDS and
# prints how many inputs each tried. The targets live in the `ci` build (build/ci, the one
# `make test` builds and tests); this configures it when it is not there yet and builds only
# the fuzz targets. A crash stops with a non-zero exit; the input that caused it is left in
# build/ci/fuzz/crashes/.
set -euo pipefail
usage() { echo "usage: fuzz/run.sh SECONDS" >&2; exit 2; }
[ $# -eq 1 ] || usage
[[ "$1" =~ ^[0-9]+$ ]] && [ "$1" -gt 0 ] || { echo "fuzz/run.sh: SECONDS must be a whole number above 0, got '$1'" >&2; exit 2; }
seconds=$1
cd "$(dirname "$0")/.."
out=build/ci/fuzz

targets=()
for source in fuzz/*Fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
[ -f build/ci/build.ninja ] || cmake --preset ci >/dev/null
cmake --build --preset ci -j "$(nproc)" --target "${targets[@]}"

status=0
for name in "${targets[@]}"; do
  corpus="$out/corpus/$name"
  mkdir -p "$corpus" "$out/crashes"
  args=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/crashes/$name-")
  [ -f "fuzz/$name.dict" ] && args+=(-dict="fuzz/$name.dict")
  args+=("$corpus")  # new inputs are kept here; the seeds folder is only read
  [ -d "fuzz/seeds/$name" ] && args+=("fuzz/seeds/$name")
  log="$out/$name.log"
  echo "fuzz: $name for ${seconds}s"
  if "$out/$name" "${args[@]}" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: $name ok, $runs runs"
  else
    echo "fuzz: $name FAILED, see $log" >&2
    tail -n 40 "$log" >&2
    status=1
  fi
done
exit $status
