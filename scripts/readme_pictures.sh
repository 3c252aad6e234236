#!/usr/bin/env bash
# Remakes the README's pictures from the screenshot scripts in tools/screens, played by
# tools/screens/play_all.sh on the saves written for them: a new player's first two races and
# the home screen after them, then returning players' tuning bar, settings panel and its save
# code, leagues and boosts.
# Run it after a change of art; it builds the game if needed and plays each script in a window
# under Xvfb (or on the desktop's own display).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" build >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$here/docs/pictures"

"$here/tools/screens/play_all.sh" "$here/build" "$scratch"
pictures=(home race end_race tuning_shop settings move_progress tutorial_hint tutorial_window
  league_rookie league_silver league_gold league_platinum league_diamond league_change boosts)
for picture in "${pictures[@]}"; do
  cp "$scratch/screens/$picture.png" "$here/docs/pictures/$picture.png"
done
echo "docs/pictures: ${pictures[*]/%/.png}"
