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

# Run it from elsewhere, with a fresh home: it must make its record folder and still be running (no load error).
mkdir -p "$tmp/home" "$tmp/elsewhere"
(cd "$tmp/elsewhere" && HOME=$tmp/home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    exec "$prefix/bin/quellmoor" >"$tmp/out" 2>&1) &
game=$!
for _ in $(seq 120); do
    [[ -d $tmp/home/.local/share/quellmoor ]] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.5
done
sleep 1
if kill -0 "$game" 2>/dev/null; then
    kill "$game"
    wait "$game" 2>/dev/null
else
    wait "$game"
    fail "installed game exited $?: $(head -5 "$tmp/out")"
fi
[[ -d $tmp/home/.local/share/quellmoor ]] || fail "no record folder in the user's data folder"

exit $((fails > 0))
