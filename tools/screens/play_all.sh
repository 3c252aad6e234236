#!/usr/bin/env bash
# Plays every screenshot script of this folder in a window (under Xvfb when there is no
# display) on the saves the README's pictures are made from: a new player's first two races
# (the first lost, the presenter over the loading cover, the second won) and the home screen
# after them; a new player's drift and rewarded advertisement; returning players' tuning bar,
# settings panel, leagues and boosts, and the presenter's windows about the tuning bar and the
# second league, on saves written for them. The groups play side by side; the pictures land in
# OUT_DIR/screens.
# Usage: tools/screens/play_all.sh BUILD_DIR OUT_DIR [GAME_ARGUMENTS...]
# The exit status is non-zero when any run failed; each failure is on standard error.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
mkdir -p "$2/screens"
out=$(cd "$2" && pwd)
shift 2
game_arguments=("$@")

run() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}
play() {  # play SAVE SCRIPT
  mkdir -p "$out/saves/$1"
  (cd "$out" && run "$build/torqueloop" --data-dir "$out/saves/$1" --seed 1 \
    --script "$here/tools/screens/$2.txt" "${game_arguments[@]}")
}
save() {  # save NAME [make_save ARGUMENTS...]
  local name=$1
  shift
  rm -rf "$out/saves/$name"
  mkdir -p "$out/saves/$name"
  "$build/make_save" "$out/saves/$name" "$@" >/dev/null
}

rm -rf "$out/saves/new" "$out/saves/drift" "$out/saves/rewarded_ad"
pids=()
# The home screen after the first race plays on, whatever the race's pictures showed.
(status=0
  play new drag_race || status=1
  play new home || status=1
  exit "$status") &
pids+=($!)
(play drift drift) &

pids+=($!)
(play rewarded_ad rewarded_ad) &
pids+=($!)
(save tuning_shop --past-tutorial money=400.0 && play tuning_shop tuning_shop) &
pids+=($!)
(save settings --past-tutorial && play settings settings) &
pids+=($!)
(save leagues --past-tutorial IsNextLeagueOpenRookie=1 IsNextLeagueOpenSilver=1 \
  IsNextLeagueOpenGold=1 IsNextLeagueOpenPlatinum=1 &&
  play leagues leagues) &
pids+=($!)
(save boosts --past-tutorial && play boosts boosts) &
pids+=($!)
# The presenter's windows that a new player meets later: after the first part bought, and on
# entering Silver.
(save tuning_presenter --past-tutorial money=400.0 isTutorialAfterBuyFirstTuning=0 &&
  play tuning_presenter tuning_presenter) &
pids+=($!)
(save league_presenter --past-tutorial IsNextLeagueOpenRookie=1 isTutorialAfterChangeLeague1=0 \
  isTutorialAfterChangeLeague2=0 isTutorialAfterChangeLeague3=0 &&
  play league_presenter league_presenter) &
pids+=($!)
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit "$failed"
