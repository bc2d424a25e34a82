#!/usr/bin/env bash
# The game in a real window under a virtual X server: it starts, keeps running, and ends cleanly when asked.
set -u
source "$(dirname "$0")/../support/xwindow.sh"
if [[ ${1:-} == --inside ]]; then
    build=$2 log=$3 save=$4
    "$build/quellmoor" --save-dir "$save" >"$log" 2>&1 &
    pid=$!
    # The clock starts once the window is up: a slow start under a sanitizer or a busy machine is no failure.
    [[ -n $(game_window) ]] || { kill -TERM $pid; exit 2; }
    sleep 3
    kill -TERM $pid
    wait $pid
    exit $?
fi
in_window "$0" "$1"
