#!/usr/bin/env bash
# The game in a real window under a virtual X server, played by real mouse clicks and a held key: from a fresh
# record the language picker, the caution, Play, then walking right through the first part of the first dream
# until the prologue begins.
set -u
source "$(dirname "$0")/../support/xwindow.sh"
if [[ ${1:-} == --inside ]]; then
    log=$3
    start_game "$2" "$log" "$4"
    id=$window_id
    sleep 6
    # In window pixels: Japanese, Continue; then Play on the caution screen
    xdotool mousemove --window "$id" 580 274 click 1
    sleep 1
    xdotool mousemove --window "$id" 480 424 click 1
    sleep 3
    xdotool mousemove --window "$id" 358 481 click 1
    sleep 4
    xdotool keydown --window "$id" d
    waited=0
    until grep -q 'begin story: 1\.' "$log" || ((waited >= 120)); do
        sleep 1
        ((waited++))
    done
    xdotool keyup --window "$id" d
    kill -TERM $pid
    wait $pid
    exit $?
fi
in_window "$0" "$1" || exit 1
if ! grep -q 'begin story: 1\.' "$window_log"; then
    echo "the clicks and the held key did not reach the prologue:"
    cat "$window_log"
    exit 1
fi
