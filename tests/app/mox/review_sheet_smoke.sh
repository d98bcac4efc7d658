#!/usr/bin/env bash
# One state of the review sheet, in one language on one screen: `mox --sheet` exits 0 and writes the
# state's picture, its contact sheet and an index that shows it.
# usage: review_sheet_smoke.sh MOX
set -euo pipefail
mox=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$mox" --sheet "$work/sheet" --language GER --size 720x1280 --sheet-screens home >"$work/out" 2>"$work/log" ||
  { echo "mox --sheet exited $?"; grep -v '^\[Info\]' "$work/log" | tail -5; exit 1; }
for png in "$work/sheet/home.png" "$work/sheet/frames/home/GER_9x16.png"; do
  [[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || { echo "$png is not a PNG"; exit 1; }
done
grep -q '<img src="home.png"' "$work/sheet/index.html" || { echo "the index does not show home.png"; exit 1; }
# Nothing but what was asked for.
[[ $(ls "$work/sheet/frames") == home ]] || { echo "unexpected states: $(ls "$work/sheet/frames")"; exit 1; }
