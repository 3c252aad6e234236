#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root as dpkg would install it, and plays
# the installed binary headless under a short script: it must find its own content, drift, earn,
# and quit on a back press with the progress saved.
# Usage: install_and_play.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "install_and_play: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log" >&2; fail "cpack could not make the package"; }
deb=$(ls "$scratch"/package/*.deb)
depends=$(dpkg-deb --field "$deb" Depends)
for library in libsdl2 libsdl2-ttf libsqlite3 libssl libepoxy; do
  grep -q "$library" <<<"$depends" || fail "the package does not declare $library: $depends"
done

root="$scratch/root"
dpkg -x "$deb" "$root"
for file in usr/bin/torqueloop usr/share/applications/torqueloop.desktop \
  usr/share/icons/hicolor/48x48/apps/torqueloop.png \
  usr/share/icons/hicolor/256x256/apps/torqueloop.png \
  usr/share/icons/hicolor/scalable/apps/torqueloop.svg \
  usr/share/torqueloop/content/leagues usr/share/torqueloop/art/coin.png; do
  [ -e "$root/$file" ] || fail "the package has no $file"
done
desktop-file-validate "$root/usr/share/applications/torqueloop.desktop" ||
  fail "the desktop entry is not valid"
grep -q '^Exec=torqueloop$' "$root/usr/share/applications/torqueloop.desktop" ||
  fail "the desktop entry does not start torqueloop"

# The keys reach the game only encrypted (content/toolkit/SdkKeys.txt): no installed file may
# hold one in the clear, nor the plain list they are made from.
[ ! -e "$root/usr/share/torqueloop/content/toolkit/SdkKeys.plain.json" ] ||
  fail "the package holds the plain key list"
here=$(cd "$(dirname "$0")/../.." && pwd)
keys=$(python3 -c 'import json, sys
for key in json.load(open(sys.argv[1]))["keys"]: print(key["_key"])' \
  "$here/content/toolkit/SdkKeys.plain.json")
[ -n "$keys" ] || fail "no key values read from the plain key list"
while IFS= read -r key; do
  if holder=$(grep -rlF -- "$key" "$root"); then
    fail "an installed file holds a key in the clear: $holder"
  fi
done <<<"$keys"

game="$root/usr/bin/torqueloop"
"$game" --version | grep -qE '^torqueloop [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version says: $("$game" --version)"

# The script itself checks that the game played: each "until" fails the run when it times out.
cat >"$scratch/play.txt" <<'SCRIPT'
{"until": "tapToStart", "timeout": 5}
{"press": "tapToStart"}
{"playArea": "down"}
{"until": "game.drift.accelerating == true", "timeout": 2}
{"until": "game.money.real > 0", "timeout": 5}
{"playArea": "up"}
{"dump": "played"}
{"back": true}
{"dump": "not reached: back with nothing open quits"}
SCRIPT
cat >"$scratch/reopen.txt" <<'SCRIPT'
{"until": "game.money.real > 0", "timeout": 1}
SCRIPT
# Run from elsewhere, so nothing can be found through the working directory either.
cd "$scratch"
"$game" --headless --seed 1 --script play.txt --dump dump.jsonl --data-dir save >/dev/null ||
  fail "the installed game did not play"
[ "$(wc -l <dump.jsonl)" -eq 1 ] || fail "the back press did not quit the game"
"$game" --headless --script reopen.txt --data-dir save >/dev/null ||
  fail "the money earned was not saved"
echo "install_and_play: $(basename "$deb") installs and plays"
