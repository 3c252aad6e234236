#!/usr/bin/env bash
# Remakes the README's pictures from the screenshot scripts in tools/screens: a new player's
# first race and the home screen after it, then returning players' tuning bar, settings panel,
# leagues and boosts on saves written for them. Run it after a change of art; it builds the game
# if needed and plays each script in a window under Xvfb (or on the desktop's own display).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" build >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/screens" "$here/docs/pictures"

run() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}
play() {  # play SAVE SCRIPT
  (cd "$scratch" && run "$here/build/torqueloop" --data-dir "$scratch/$1" --seed 1 \
    --script "$here/tools/screens/$2.txt")
}
# A new player's first two races (a frozen shift hint in the first, which is lost; the second
# race, the presenter and the end screen after its win), then the home screen of the same
# player, every group in after the win.
play new drag_race
play new home
# Returning players on saves written for them: the tuning bar (with the money for its first two
# parts), the settings panel and its save code, the five leagues and a change, two boosts running.
"$here/build/make_save" "$scratch/tuning_shop" --past-tutorial money=400.0 >/dev/null
play tuning_shop tuning_shop
"$here/build/make_save" "$scratch/settings" --past-tutorial >/dev/null
play settings settings
"$here/build/make_save" "$scratch/leagues" --past-tutorial IsNextLeagueOpenRookie=1 \
  IsNextLeagueOpenSilver=1 IsNextLeagueOpenGold=1 IsNextLeagueOpenPlatinum=1 >/dev/null
play leagues leagues
"$here/build/make_save" "$scratch/boosts" --past-tutorial >/dev/null
play boosts boosts

pictures=(home race end_race tuning_shop settings move_progress tutorial_hint tutorial_window league_rookie
  league_silver league_gold league_platinum league_diamond league_change boosts)
for picture in "${pictures[@]}"; do
  cp "$scratch/screens/$picture.png" "$here/docs/pictures/$picture.png"
done
echo "docs/pictures: ${pictures[*]/%/.png}"
