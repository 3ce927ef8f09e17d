#!/bin/sh
# Plays the golden runs again with the headless runner and writes what each ends with to its
# folder under tests/golden/ (see tests/golden/README.md): run it when a change to how the
# game plays is meant, and review the diff before committing it.
#
#   scripts/update-golden.sh [CLI] [RUN...]
#
# CLI is the sakanova-cli to play with (or a build folder holding one); build/debug/sakanova-cli
# by default. RUN names the runs to write, e.g. autoplay-seed1-20min (a new name makes a new
# run); by default every run already in tests/golden/. Nothing is built here.
set -eu
cd "$(dirname "$0")/.."
GOLDEN=tests/golden

CLI=build/debug/sakanova-cli
case "${1:-}" in
    "" | autoplay-*) ;;
    *)
        CLI=$1
        shift
        [ -d "$CLI" ] && CLI=$CLI/sakanova-cli
        ;;
esac
if [ ! -f "$CLI" ] || [ ! -x "$CLI" ]; then
    echo "update-golden: no sakanova-cli at $CLI (build it: cmake --build --preset debug, or name it:" \
        "scripts/update-golden.sh PATH/TO/sakanova-cli)" >&2
    exit 2
fi

if [ $# -eq 0 ]; then
    for dir in "$GOLDEN"/*/; do
        [ -d "$dir" ] && set -- "$@" "$(basename "$dir")"
    done
    if [ $# -eq 0 ]; then
        echo "update-golden: no run in $GOLDEN/; name one, e.g. autoplay-seed1-20min" >&2
        exit 2
    fi
fi
for run in "$@"; do
    if ! echo "$run" | grep -Eq '^autoplay-(stage[1-9]-)?seed[0-9]{1,9}-[0-9]{1,9}min$'; then
        echo "update-golden: '$run' is no run name: autoplay-[stage<n>-]seed<seed>-<minutes>min" >&2
        exit 2
    fi
done

WORK=$(mktemp -d /tmp/sakanova-golden-XXXXXX)
trap 'rm -rf "$WORK"' EXIT INT TERM
export SAKANOVA_CONTENT="$PWD/content"

for run in "$@"; do
    stage=$(echo "$run" | sed -E 's/^autoplay-(stage([1-9])-)?seed([0-9]+)-([0-9]+)min$/\2/')
    seed=$(echo "$run" | sed -E 's/^autoplay-(stage([1-9])-)?seed([0-9]+)-([0-9]+)min$/\3/')
    minutes=$(echo "$run" | sed -E 's/^autoplay-(stage([1-9])-)?seed([0-9]+)-([0-9]+)min$/\4/')
    stageFlag=""
    [ -n "$stage" ] && stageFlag="--stage $stage"
    tmp=$WORK/$run
    mkdir -p "$tmp/data" "$tmp/out"
    echo "update-golden: $run: playing $minutes game minutes from seed $seed"
    # The run starts on the test harness's date, not the machine's.
    # shellcheck disable=SC2086 # $stageFlag is empty or two words
    if ! "$CLI" play --autoplay $stageFlag --seed "$seed" --minutes "$minutes" --start-time 2027-01-01T00:00:00 \
        --data-dir "$tmp/data" \
        --report "$tmp/report.json" >"$tmp/play.log" 2>&1; then
        tail -n 20 "$tmp/play.log" >&2
        echo "update-golden: $run: the run failed; $GOLDEN/$run is left as it was" >&2
        exit 1
    fi
    if ! "$CLI" save dump --data-dir "$tmp/data" >"$tmp/dump.json" 2>"$tmp/dump.err"; then
        cat "$tmp/dump.err" >&2
        echo "update-golden: $run: the save cannot be read back; $GOLDEN/$run is left as it was" >&2
        exit 1
    fi

    # One file per record: `save dump` prints {"GameData": {...}, "StageData0": {...}} two
    # spaces a level, so a record is the lines of its entry, one level less indented.
    awk -v dir="$tmp/out" '
        NR == 1 || /^}$/ { next }
        {
            top = ($0 ~ /^  [^ ]/)
            line = substr($0, 3)
            if (top && line ~ /^"[^"]*": /) {
                if (out != "") close(out)
                key = line
                sub(/^"/, "", key)
                sub(/".*$/, "", key)
                if (key !~ /^[A-Za-z0-9_.]+$/) { print "odd record name " key > "/dev/stderr"; exit 1 }
                out = dir "/" key ".json"
                sub(/^"[^"]*": /, "", line)
            }
            if (out == "") { print "unexpected dump line " NR > "/dev/stderr"; exit 1 }
            if (top) sub(/,$/, "", line)
            print line > out
        }' "$tmp/dump.json"

    # The counters: the run report without its timings, the frame count and how its saving went.
    awk '
        function flush() {
            if (name == "") return
            if (name !~ /^(frames|gameSeconds|gameStep|maxFrame[A-Za-z]*|meanFrame[A-Za-z]*|worst[A-Za-z]*|peakRssMb|progressStored|saveWriteFailures|stoppedBySignal|speedup|videos|startupWorkMs|wallSeconds)$/)
                kept[++n] = text
            name = ""
        }
        NR == 1 { next }
        /^}$/ { flush(); next }
        /^  "[^"]*": / { flush(); name = $0; sub(/^  "/, "", name); sub(/".*$/, "", name); text = "" }
        {
            line = $0
            if (line ~ /^  [^ ]/) sub(/,$/, "", line)
            text = text == "" ? line : text "\n" line
        }
        END {
            print "{"
            for (i = 1; i <= n; ++i) print kept[i] (i < n ? "," : "")
            print "}"
        }' "$tmp/report.json" >"$tmp/out/counters.json"

    if [ ! -s "$tmp/out/GameData.json" ]; then
        echo "update-golden: $run: the save holds no GameData record; $GOLDEN/$run is left as it was" >&2
        exit 1
    fi
    mkdir -p "$GOLDEN/$run"
    rm -f "$GOLDEN/$run"/*.json
    cp "$tmp/out"/*.json "$GOLDEN/$run/"
    echo "update-golden: $run: wrote $(ls "$tmp/out" | tr '\n' ' ')"
done
git --no-pager diff --stat -- "$GOLDEN/" || true
