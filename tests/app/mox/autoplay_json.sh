#!/usr/bin/env bash
# The built-in player from a fresh record: `mox --headless --autoplay LEVELS --json` exits 0, wins at
# least MIN_WINS levels, and a second run prints the same lines (all but the summary's wall time).
# usage: autoplay_json.sh MOX LEVELS MIN_WINS
set -euo pipefail
mox=$1 levels=$2 minWins=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in 1 2; do
  "$mox" --headless --autoplay "$levels" --json --data-dir "$work/data$run" >"$work/out$run" 2>"$work/log$run" ||
    { echo "run $run exited $?"; tail -5 "$work/log$run"; exit 1; }
done
cat "$work/out1"
[[ $(grep -c '^{"Level":' "$work/out1") -eq $levels ]] || { echo "expected $levels level lines"; exit 1; }
wins=$(grep -c '"IsWin":true' "$work/out1" || true)
(( wins >= minWins )) || { echo "won $wins of $levels, fewer than $minWins"; exit 1; }
tail -1 "$work/out1" | grep -q "^{\"Kind\":\"summary\",\"Levels\":$levels,\"Wins\":$wins,\"GameSeconds\":[0-9.]*,\"WallSeconds\":[0-9.]*}$" ||
  { echo "the last line is not the summary"; exit 1; }
sed 's/"WallSeconds":[0-9.]*//' "$work/out1" >"$work/a"
sed 's/"WallSeconds":[0-9.]*//' "$work/out2" >"$work/b"
diff "$work/a" "$work/b" || { echo "the two runs differ"; exit 1; }
