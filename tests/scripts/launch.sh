#!/usr/bin/env bash
# Launch settings and bad input: each refusal is one clear line on standard error and a non-zero exit.
set -u
build=$1
game=$build/quellmoor
fails=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

expect() {  # expect CODE PATTERN -- command...
    local code=$1 pattern=$2
    shift 3
    local out rc
    out=$("$@" 2>&1 </dev/null)
    rc=$?
    if [[ $rc -ne $code ]] || ! grep -qE -- "$pattern" <<<"$out"; then
        echo "FAIL: $* -> exit $rc, output: $out"
        fails=$((fails + 1))
    fi
}

expect 0 'quellmoor [0-9]' -- "$game" --version
expect 0 '--touch.*' -- "$game" --help
expect 2 '^quellmoor: .*--nonsense' -- "$game" --nonsense
expect 2 '^quellmoor: .*debug-level' -- "$game" --debug-level 7
expect 2 '^quellmoor: .*' -- "$game" --config "$tmp/absent.ini"
printf 'debug-level = "many"\n' >"$tmp/bad.ini"
expect 2 '^quellmoor: ' -- "$game" --config "$tmp/bad.ini"

# Missing assets: the program copied where no asset folder lies beside it.
mkdir -p "$tmp/build"
cp "$game" "$tmp/build/"
expect 1 '^quellmoor: .*no asset folder' -- env SDL_VIDEODRIVER=offscreen "$tmp/build/quellmoor"

# No display.
expect 1 '^quellmoor: no display' -- env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$game"

# A good settings file is read: the driver's twin flags are shared, so only check it parses.
printf 'touch = true\ndebug-level = 1\n' >"$tmp/good.ini"
expect 0 'quellmoor [0-9]' -- "$game" --config "$tmp/good.ini" --version

exit $((fails > 0))
