#!/usr/bin/env bash
# The game refuses to start on content that `moxtool validate` refuses, with the same message.
#   bad_content.sh MOX MOXTOOL CONTENT_DIR
set -uo pipefail
mox=$1 moxtool=$2 content=$3
work=$(mktemp -d "${TEST_TMPDIR:-/tmp}/bad-content.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# name | file | how it is damaged (a command run in the copy's folder)
cases=(
  "truncated|ranks.json|head -c 120 ranks.json > t && mv t ranks.json"
  "empty|levels.json|: > levels.json"
  "wrong type|recipes.json|echo '{\"FluidRecipes\": 5}' > recipes.json"
  "unknown name|levels.json|sed -i '0,/\"FluidRecipe\": \"[^\"]*\"/s//\"FluidRecipe\": \"No Such Drink\"/' levels.json"
  "out of range|initial_record.json|sed -i 's/\"addLevelNum\": 1/\"addLevelNum\": 0/' initial_record.json"
  "clip leaves its folder|sounds.json|sed -i 's/\"CupFill.wav\"/\"..\\/..\\/..\\/etc\\/passwd\"/' sounds.json"
  "missing text|localization.csv|sed -i '3s/;[^;]*\$//' localization.csv"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r name file damage <<<"$entry"
  dir="$work/$RANDOM"
  cp -r "$content" "$dir"
  (cd "$dir" && eval "$damage")
  if cmp -s "$content/$file" "$dir/$file"; then
    echo "FAIL $name: the damage left $file unchanged"; failures=$((failures + 1)); continue
  fi
  "$moxtool" validate --content "$dir" >/dev/null 2>"$work/tool.err"; tool=$?
  "$mox" --headless --frames 1 --content "$dir" --data-dir "$dir.data" >/dev/null 2>"$work/game.err"; game=$?
  # The first error line names the file; the game must print the same lines.
  problem=$(grep -m1 "$file" "$work/tool.err")
  if (( tool != 1 || game != 1 )) || [[ -z $problem ]] || ! grep -qF -- "$problem" "$work/game.err"; then
    echo "FAIL $name ($file): moxtool exit $tool, mox exit $game"
    sed 's/^/  moxtool: /' "$work/tool.err"; sed 's/^/  mox: /' "$work/game.err"
    failures=$((failures + 1))
  else
    echo "ok   $name: $problem"
  fi
done
exit $(( failures > 0 ))
