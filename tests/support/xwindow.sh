# Shared by the window tests: runs the calling script again inside a virtual X server, with a fresh save folder
# and a log, and fails on a bad exit or on missing assets. The caller then checks the log for what it expects.
# Usage, from a test script: source tests/support/xwindow.sh; in_window "$0" "$build" || exit 1

in_window() {
    local script=$1 build=$2
    for tool in xvfb-run xdotool; do
        command -v "$tool" >/dev/null || { echo "$tool is missing"; return 1; }
    done
    window_log=$(mktemp)
    window_save=$(mktemp -d)
    trap 'rm -rf "$window_log" "$window_save"' EXIT
    xvfb-run -a -s "-screen 0 1280x720x24" env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
        bash "$script" --inside "$build" "$window_log" "$window_save"
    local rc=$?
    if [[ $rc -ne 0 ]]; then
        echo "the game exited $rc in a window:"
        cat "$window_log"
        return 1
    fi
    if grep -q 'missing:' "$window_log"; then
        echo "the game addressed missing assets:"
        cat "$window_log"
        return 1
    fi
}

# Inside the server: the game's window, once it shows, or nothing after a minute
game_window() {
    timeout 60 xdotool search --sync --onlyvisible --name Quellmoor | head -1
}

# Inside the server: starts the game on the given save folder and log, and waits for its window. Sets `pid` and
# `window_id`; with no window after a minute it stops the game and leaves the script with 2.
start_game() {
    local build=$1 log=$2 save=$3
    "$build/quellmoor" --save-dir "$save" >"$log" 2>&1 &
    pid=$!
    # The clock starts once the window is up: a slow start under a sanitizer or a busy machine is no failure.
    window_id=$(game_window)
    [[ -n $window_id ]] || { echo "no game window appeared"; kill -TERM $pid; exit 2; }
}
