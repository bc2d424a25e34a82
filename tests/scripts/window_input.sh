#!/usr/bin/env bash
# The game in a real window under a virtual X server, played by real mouse clicks and a held key: from a fresh
# record the language picker, the caution, Play, then walking right through the first part of the first dream
# until the prologue begins.
set -u
if [[ ${1:-} == --inside ]]; then
    inside=1
    build=$2 log=$3 save=$4
else
    inside=0
    build=$1
fi
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }
done
walk_to_prologue() {
    "$build/quellmoor" --save-dir "$save" >"$log" 2>&1 &
    local pid=$!
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name Quellmoor | head -1)
    [[ -n $id ]] || { echo "no game window appeared"; kill -TERM $pid; return 1; }
    sleep 6
    # In window pixels: Japanese, Continue; then Play on the caution screen
    xdotool mousemove --window "$id" 580 274 click 1
    sleep 1
    xdotool mousemove --window "$id" 480 424 click 1
    sleep 3
    xdotool mousemove --window "$id" 358 481 click 1
    sleep 4
    xdotool keydown --window "$id" d
    local waited=0
    until grep -q 'begin story: 1\.' "$log" || ((waited >= 120)); do
        sleep 1
        ((waited++))
    done
    xdotool keyup --window "$id" d
    kill -TERM $pid
    wait $pid
}

if ((inside)); then
    walk_to_prologue
    exit $?
fi
log=$(mktemp)
save=$(mktemp -d)
trap 'rm -rf "$log" "$save"' EXIT
xvfb-run -a -s "-screen 0 1280x720x24" env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
    bash "$0" --inside "$build" "$log" "$save"
rc=$?
if [[ $rc -ne 0 ]]; then
    echo "the game exited $rc in a window:"
    cat "$log"
    exit 1
fi
if ! grep -q 'begin story: 1\.' "$log"; then
    echo "the clicks and the held key did not reach the prologue:"
    cat "$log"
    exit 1
fi
if grep -q 'missing:' "$log"; then
    echo "the game addressed missing assets:"
    cat "$log"
    exit 1
fi
