#!/usr/bin/env bash
# The game in a real window under a virtual X server: it starts, keeps running, and ends cleanly when asked.
set -u
source "$(dirname "$0")/../support/xwindow.sh"
if [[ ${1:-} == --inside ]]; then
    start_game "$2" "$3" "$4"
    sleep 3
    kill -TERM $pid
    wait $pid
    exit $?
fi
in_window "$0" "$1"
