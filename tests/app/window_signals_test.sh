#!/usr/bin/env bash
# The game in a window ends cleanly on SIGTERM and SIGINT: the window closes within a frame or so
# and the exit code is 128 + the signal's number.
#   window_signals_test.sh PROGRAM
set -u
prog=$(realpath "$1")
command -v xvfb-run >/dev/null || { echo "skipped: xvfb-run is needed for a window"; exit 77; }
work=$(mktemp -d)
trap 'kill "${bg:-}" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for sig in TERM INT; do
    mkdir -p "$work/$sig"
    echo 'probe.url = https://127.0.0.1:9/' >"$work/$sig/settings.ini"
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
        sh -c 'echo $$ >"$1/pid"; exec "$2" --data-dir "$1"' sh "$work/$sig" "$prog" \
        >"$work/out" 2>&1 &
    bg=$!
    # Up: its preferences are open.
    for _ in $(seq 1 200); do [ -s "$work/$sig/pid" ] && [ -e "$work/$sig/prefs.sqlite3" ] && break; sleep 0.05; done
    sleep 1
    kill -"$sig" "$(cat "$work/$sig/pid")"
    if ! timeout 20 tail -s 0.05 --pid="$bg" -f /dev/null; then
        fail "SIG$sig did not close the window"
        kill -KILL "$(cat "$work/$sig/pid")"
    fi
    wait "$bg"
    code=$?
    want=$((128 + $(kill -l "$sig")))
    [ "$code" = "$want" ] || fail "the window stopped by SIG$sig exited $code, wanted $want: $(tail -c 300 "$work/out")"
    bg=
done

[ "$failures" = 0 ] && echo "all window signal checks passed"
exit $((failures > 0))
