#!/usr/bin/env bash
# The recorded sessions kept with the tests replay to what they recorded: `mox --replay FILE` exits 0
# for each (it prints what it compared). After a change that is meant to alter play, record them
# again as sessions/README.md says.
# usage: replay_sessions.sh MOX SESSIONS_DIR
set -euo pipefail
mox=$1 dir=$2
shopt -s nullglob
files=("$dir"/*.replay)
(( ${#files[@]} > 0 )) || { echo "no sessions in $dir"; exit 1; }
status=0
for f in "${files[@]}"; do
  "$mox" --replay "$f" 2>/dev/null || { echo "FAILED: $f"; status=1; }
done
exit $status
