#!/usr/bin/env bash
# An installed game runs from any folder: its assets, sounds, desktop entry and icon are where it and a desktop
# look for them, and it gets past loading to the language page without the source tree.
set -u
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0
fail() {
    echo "FAIL: $*"
    fails=$((fails + 1))
}

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null || fail "cmake --install"
prefix=$tmp/prefix
for f in bin/quellmoor share/applications/quellmoor.desktop share/icons/hicolor/scalable/apps/quellmoor.svg \
    share/quellmoor/assets/home/titlescreen.clip share/quellmoor/assets/sounds/alarm.ogg; do
    [[ -e $prefix/$f ]] || fail "missing after install: $f"
done
[[ -z $(find "$prefix/share/quellmoor/assets/sounds" -type f ! -name '*.ogg') ]] || fail "sound sources installed"
grep -q '^Exec=quellmoor$' "$prefix/share/applications/quellmoor.desktop" || fail "desktop entry Exec"
grep -q '^Icon=quellmoor$' "$prefix/share/applications/quellmoor.desktop" || fail "desktop entry Icon"

# Run it from elsewhere, with a fresh home, for a few seconds: it must still be running (no load error).
mkdir -p "$tmp/home" "$tmp/elsewhere"
(cd "$tmp/elsewhere" && HOME=$tmp/home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    timeout 6 "$prefix/bin/quellmoor" >"$tmp/out" 2>&1)
rc=$?
[[ $rc -eq 124 ]] || fail "installed game exited $rc: $(head -5 "$tmp/out")"
[[ -d $tmp/home/.local/share/quellmoor ]] || fail "no record folder in the user's data folder"

exit $((fails > 0))
