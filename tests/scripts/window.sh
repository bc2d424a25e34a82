#!/usr/bin/env bash
# The game in a real window under a virtual X server: it starts, keeps running, and ends cleanly when asked.
set -u
if [[ ${1:-} == --inside ]]; then
    build=$2 log=$3 save=$4
    "$build/quellmoor" --save-dir "$save" >"$log" 2>&1 &
    pid=$!
    # The clock starts once the window is up: a slow start under a sanitizer or a busy machine is no failure.
    timeout 60 xdotool search --sync --onlyvisible --name Quellmoor >/dev/null || { kill -TERM $pid; exit 2; }
    sleep 3
    kill -TERM $pid
    wait $pid
    exit $?
fi
build=$1
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }
done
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
if grep -q 'missing:' "$log"; then
    echo "the game addressed missing assets:"
    cat "$log"
    exit 1
fi
