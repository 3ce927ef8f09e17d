#!/bin/bash
# A game week of self-play on one data folder, as a player's week goes: the boss plays each game
# day through (travelling on as each restaurant's script ends), then the game is stopped, the
# wall clock jumps a few hours (offline earnings) and the game starts again on the same folder.
# After every restart `save check` must find the restaurant as its save describes it; every
# day's books must balance (earned = bundles + offline + videos, spent = paid into spots); no
# run may crash; and the peak memory of the last day must be within 10% of the first day's.
#
# usage: scripts/soak-week.sh [--minutes M] [--day-minutes D] [--break-hours H] [--cli PATH] [--out DIR]
#   [--video-fill FILL]
#   defaults: 10080 minutes (a week), 1440 a day, 3 hours between days, build/release/sakanova-cli,
#   videos at the desktop provider's default fill (always),
#   out: a new folder under /tmp. The out folder gets the data folder, each day's report and
#   chart (day-N.json, day-N.svg) and summary.txt.
set -u
minutes=10080 day=1440 breakHours=3 cli=build/release/sakanova-cli out="" fill=always
while [ $# -gt 0 ]; do
  case $1 in
    --minutes) minutes=$2; shift 2 ;;
    --day-minutes) day=$2; shift 2 ;;
    --break-hours) breakHours=$2; shift 2 ;;
    --cli) cli=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --video-fill) fill=$2; shift 2 ;;
    *) echo "soak-week: unknown argument $1" >&2; exit 2 ;;
  esac
done
for n in "$minutes" "$day" "$breakHours"; do
  [[ $n =~ ^[0-9]+$ ]] && [ "$n" -gt 0 -o "$n" = "$breakHours" ] || { echo "soak-week: '$n' is not a whole number above 0" >&2; exit 2; }
done
[ -x "$cli" ] || { echo "soak-week: no sakanova-cli at $cli (build the release preset or pass --cli)" >&2; exit 2; }
[ -n "$out" ] || out=$(mktemp -d /tmp/sakanova-soak.XXXXXX)
mkdir -p "$out" || exit 1
data=$out/data
summary=$out/summary.txt
: >"$summary"
say() { echo "$*" | tee -a "$summary"; }

# The first day starts on a fixed date; each later one starts from the save's last visit and
# moves the clock on by the break before the game starts.
clockFlags=(--start-time 2027-01-01T00:00:00)
played=0 n=0 failed=0
say "soak: $minutes game minutes in days of $day, $breakHours h offline between days, in $out"
printf '%-4s %8s %10s %8s %8s %10s %10s %12s %8s %7s %s\n' day minutes speedup stage step money earned spent peakMB check books | tee -a "$summary"
while [ "$played" -lt "$minutes" ]; do
  n=$((n + 1))
  left=$((minutes - played))
  today=$(( left < day ? left : day ))
  report=$out/day-$n.json
  "$cli" play --autoplay --minutes "$today" --seed "$n" --data-dir "$data" "${clockFlags[@]}" --video-fill "$fill" \
    --report "$report" --chart "$out/day-$n.svg" >"$out/day-$n.log" 2>"$out/day-$n.err"
  rc=$?
  if [ $rc -ne 0 ]; then
    say "day $n: play exited with $rc (see $out/day-$n.err)"; failed=1; break
  fi
  # The game stopped; it comes back after the break.
  clockFlags=(--away-hours "$breakHours")
  played=$((played + today))
  if "$cli" save check --data-dir "$data" >"$out/day-$n.check" 2>&1; then check=clean; else check=DIFFERS; failed=1; fi
  books=$(python3 - "$report" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
earned = r["bundlesCollected"] * r.get("moneyPerBundle", 1) + r["offlineMoney"] + r["videoMoney"]
ok = r["moneyEarned"] == earned and r["moneySpent"] == r["paidIntoSpots"]
print("balanced" if ok else "OFF(earned %d vs %d, spent %d vs %d)" % (r["moneyEarned"], earned, r["moneySpent"], r["paidIntoSpots"]))
print("%.0f %s %s %s %s %s %.1f" % (r["speedup"], r["stage"], r["stageLv"], r["money"], r["moneyEarned"], r["moneySpent"], r["peakRssMb"]))
PY
  )
  verdict=$(echo "$books" | head -n 1)
  read -r speed stage step money earned spent peak <<<"$(echo "$books" | tail -n 1)"
  [ "$verdict" = balanced ] || failed=1
  printf '%-4s %8s %10s %8s %8s %10s %10s %12s %8s %7s %s\n' "$n" "$today" "${speed}x" "$stage" "$step" "$money" \
    "$earned" "$spent" "$peak" "$check" "$verdict" | tee -a "$summary"
  echo "$peak" >>"$out/peaks.txt"
done
if [ -s "$out/peaks.txt" ] && [ "$(wc -l <"$out/peaks.txt")" -ge 2 ]; then
  first=$(head -n 1 "$out/peaks.txt") last=$(tail -n 1 "$out/peaks.txt")
  if python3 -c "import sys; f, l = float(sys.argv[1]), float(sys.argv[2]); sys.exit(0 if abs(l - f) <= 0.1 * f else 1)" "$first" "$last"; then
    say "peak memory: first day ${first} MB, last day ${last} MB (within 10%)"
  else
    say "peak memory: first day ${first} MB, last day ${last} MB: MORE THAN 10% APART"; failed=1
  fi
fi
if [ $failed -eq 0 ]; then say "soak: passed ($played game minutes over $n days)"; else say "soak: FAILED"; fi
exit $failed
