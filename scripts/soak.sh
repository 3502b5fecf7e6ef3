#!/usr/bin/env bash
# The simulation's soak: many runs of the player's life under every fault, on the sanitizer build
# (the dev preset: AddressSanitizer and UndefinedBehaviorSanitizer), and a summary at the end.
# Not part of CI: it takes hours. Usage:
#
#   scripts/soak.sh [RUNS] [SEED]        (10000 runs from seed 1 by default)
#
# Each pass lives a week of a player's (or a cheat's) days under one set of faults and adds its
# runs to the count, until RUNS runs are played. A pass that breaks a rule of the game, or that
# the sanitizers stop, is kept with its seed and faults in the summary, and its figures and
# output are left in the soak folder.
set -uo pipefail

runs_wanted=${1:-10000}
seed=${2:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
sim="$root/build/dev/app/velmora-sim"
if [ ! -x "$sim" ]; then
  (cd "$root" && cmake --preset dev >/dev/null && cmake --build --preset dev -j 5 --target velmora-sim) || exit 1
fi
out=$(mktemp -d "${TMPDIR:-/tmp}/velmora-soak-XXXXXX")

faults=(
  ""
  "no-time-server"
  "time-server-500"
  "time-server-garbage"
  "time-server-slow"
  "save-every-3"
  "read-only"
  "slow-disk"
  "save-every-7,time-server-garbage"
)
policies=(player cheat)

runs=0 passes=0 failed=0 breaches=0 flags_honest=0
start=$(date +%s)
while [ "$runs" -lt "$runs_wanted" ]; do
  f=${faults[$((passes % ${#faults[@]}))]}
  p=${policies[$(((passes / ${#faults[@]}) % 2))]}
  log="$out/pass-$passes.txt"
  args=(--policy "$p" --days 7 --seed "$seed" --data-out "$out/pass-$passes.jsonl")
  [ -n "$f" ] && args+=(--faults "$f")
  "$sim" "${args[@]}" >"$log" 2>&1
  status=$?
  got=$(sed -n 's/^runs: //p' "$log")
  runs=$((runs + ${got:-0}))
  b=$(sed -n 's/^invariant breaches: //p' "$log")
  breaches=$((breaches + ${b:-0}))
  flagged=$(sed -n 's/^clock moves: .*, flagged: //p' "$log")
  [ "$p" = player ] && flags_honest=$((flags_honest + ${flagged:-0}))
  if [ "$status" -ne 0 ]; then
    failed=$((failed + 1))
    echo "soak: pass $passes (--policy $p --seed $seed --faults '${f}') failed ($status): $log"
  else
    rm -f "$log" "$out/pass-$passes.jsonl"
  fi
  passes=$((passes + 1))
  seed=$((seed + 1))
done
secs=$(( $(date +%s) - start ))
echo "soak: $runs runs in $passes passes of a week, $secs s"
echo "soak: failed passes: $failed, invariant breaches: $breaches, honest players flagged: $flags_honest"
echo "soak: what failed is kept in $out"
[ "$failed" -eq 0 ] && [ "$flags_honest" -eq 0 ]
