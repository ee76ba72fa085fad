#!/usr/bin/env bash
# The connectivity probe never holds up a frame: against a local server that takes the connection
# and never answers, with the longest time-outs the settings allow, the store's first frames run
# at once and read offline, and a stop signal still ends the run promptly.
#   probe_in_background_test.sh PROGRAM
set -u
prog=$1
command -v python3 >/dev/null || { echo "skipped: python3 is needed for the silent server"; exit 77; }
work=$(mktemp -d)
trap 'kill "${server:-}" "${bg:-}" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

python3 -c '
import socket, sys, time
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(16)
print(s.getsockname()[1], flush=True)
time.sleep(600)
' >"$work/port" &
server=$!
for _ in $(seq 1 100); do [ -s "$work/port" ] && break; sleep 0.05; done
[ -s "$work/port" ] || { echo "FAIL: the silent server did not start"; exit 1; }
mkdir -p "$work/data"
cat >"$work/data/settings.ini" <<INI
probe.url = http://127.0.0.1:$(cat "$work/port")/
probe.connect_timeout = 600
probe.total_timeout = 600
INI

# The store's first frames do not wait ten minutes for the answer.
cat >"$work/store.scn" <<'SCN'
scene Tienda
frames 2
expect Conexion.Conexion.Conexion_establecida == false
print Check_conexion_video.Check_conexion_store.watch_video
SCN
timeout -k 5 30 "$prog" --headless --data-dir "$work/data" --script "$work/store.scn" >"$work/out" 2>"$work/err"
code=$?
[ "$code" = 0 ] || fail "the store run exited $code (124 or 137: it waited for the network): $(head -c 300 "$work/err")"
grep -qF '"active":false' "$work/out" || fail "the video button did not read offline: $(cat "$work/out")"

# A stop signal while the question is still out: the run ends at once with 128 + 15.
"$prog" --headless --data-dir "$work/data" --scene Tienda >/dev/null 2>"$work/err" &
bg=$!
sleep 0.5
kill -TERM "$bg"
if ! timeout 10 tail -s 0.05 --pid="$bg" -f /dev/null; then
    fail "SIGTERM did not end a run whose probe was waiting"
    kill -KILL "$bg"
fi
wait "$bg"
code=$?
[ "$code" = 143 ] || fail "the run stopped by SIGTERM exited $code, wanted 143"
bg=

[ "$failures" = 0 ] && echo "all background probe checks passed"
exit $((failures > 0))
