#!/usr/bin/env bash
# Runs one scenario script headless on a fresh data directory.
#   run_scenario.sh PROGRAM SCRIPT
# Header comments in the script:
#   # exit: N        the exit code wanted (default 0)
#   # args: ...      extra command-line options
#   # stderr: TEXT   text that must appear on stderr
#   # settings: LINE a line of the data directory's settings.ini (one header a line); without
#                    a probe.url line the probe is pointed at a local port that never answers
# A file next to the script with the same name and .out holds the exact standard output wanted.
set -u
prog=$(realpath "$1")
script=$(realpath "$2")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
want_exit=$(sed -n 's/^# exit: *\([0-9]*\).*/\1/p' "$script" | head -n1)
want_exit=${want_exit:-0}
args=$(sed -n 's/^# args: *//p' "$script" | head -n1)
# No scenario reaches the outside network: unless it names its own probe address, the
# connectivity probe asks a local port where nothing listens.
mkdir -p "$dir/data"
sed -n 's/^# settings: *//p' "$script" >"$dir/data/settings.ini"
grep -q '^probe\.url' "$dir/data/settings.ini" || echo 'probe.url = https://127.0.0.1:9/' >>"$dir/data/settings.ini"
# shellcheck disable=SC2086
(cd "$dir" && "$prog" --headless --data-dir "$dir/data" --script "$script" $args >"$dir/out" 2>"$dir/err")
code=$?
status=0
if [ "$code" != "$want_exit" ]; then
    echo "exit code $code, wanted $want_exit"
    status=1
fi
expected="${script%.scn}.out"
if [ -f "$expected" ] && ! diff -u "$expected" "$dir/out"; then status=1; fi
while IFS= read -r want; do
    grep -qF -- "$want" "$dir/err" || { echo "stderr lacks: $want"; status=1; }
done < <(sed -n 's/^# stderr: *//p' "$script")
if [ $status != 0 ]; then
    echo "--- stdout"; cat "$dir/out"; echo "--- stderr"; tail -n 40 "$dir/err"
fi
exit $status
