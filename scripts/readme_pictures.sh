#!/usr/bin/env bash
# Remakes the pictures at the top of the README from the screenshot scripts in tools/screens:
# the home screen of a returning player while drifting, a race in flight, the end-of-race
# screen, the tuning bar and the settings panel. Run it after a change of art; it builds the
# game if needed and plays each script in a window under Xvfb (or on the desktop's own display
# when there is one) on a fresh save; the home screen is played on the save the won race left,
# so that every group of it is in.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" build >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/screens" "$here/docs/pictures"

run() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}
for script in drag_race home; do
  (cd "$scratch" && run "$here/build/torqueloop" --data-dir "$scratch/save" --seed 1 \
    --script "$here/tools/screens/$script.txt")
done

# The tuning bar and the settings panel open for a player past the tutorial, on saves written
# for one (the shop's with the money for its first two parts).
"$here/build/make_save" "$scratch/tuning_shop" --past-tutorial money=400.0 >/dev/null
"$here/build/make_save" "$scratch/settings" --past-tutorial >/dev/null
for script in tuning_shop settings; do
  (cd "$scratch" && run "$here/build/torqueloop" --data-dir "$scratch/$script" --seed 1 \
    --script "$here/tools/screens/$script.txt")
done

# README name <- screenshot the script wrote
cp "$scratch/screens/home.png" "$here/docs/pictures/home.png"
cp "$scratch/screens/race.png" "$here/docs/pictures/race.png"
cp "$scratch/screens/end_race.png" "$here/docs/pictures/end_race.png"
cp "$scratch/screens/tuning_shop.png" "$here/docs/pictures/tuning_shop.png"
cp "$scratch/screens/settings.png" "$here/docs/pictures/settings.png"
echo "docs/pictures: home.png race.png end_race.png tuning_shop.png settings.png"
