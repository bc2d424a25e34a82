#!/usr/bin/env bash
# The game in a real window under a virtual X server: it starts, keeps running, and ends cleanly when asked.
set -u
build=$1
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing"; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
save=$(mktemp -d)
xvfb-run -a -s "-screen 0 1280x720x24" env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
    timeout --preserve-status -s TERM 4 "$build/quellmoor" --save-dir "$save" >"$log" 2>&1
rc=$?
rm -rf "$save"
if [[ $rc -ne 0 ]]; then
    echo "the game exited $rc in a window:"
    cat "$log"
    exit 1
fi
if grep -q 'missing:' "$log"; then
    echo "the game addressed missing assets:"
    cat "$log"
    exit 1
fi
