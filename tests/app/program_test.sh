#!/usr/bin/env bash
# The program around the runner: command line, exit codes, preferences across runs, a damaged
# preferences file, a store in use by another running copy, a bad settings file, stop signals,
# a bad font.
#   program_test.sh PROGRAM
set -u
prog=$1
work=$(mktemp -d)
trap 'kill "${bg:-}" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect_exit CODE TEXT-ON-STDERR -- ARGS...: runs the program and checks both.
expect_exit() {
    local want=$1 text=$2
    shift 3
    "$prog" "$@" >"$work/out" 2>"$work/err" </dev/null
    local code=$?
    [ "$code" = "$want" ] || fail "'$*' exited $code, wanted $want: $(head -c 400 "$work/err")"
    [ -z "$text" ] || grep -qF -- "$text" "$work/err" "$work/out" || fail "'$*' did not say '$text'"
}

# Command line
expect_exit 2 "unknown option '--bogus'" -- --bogus
expect_exit 2 "usage: fenu" -- --fps
expect_exit 2 "--fps needs a number" -- --fps 0 --headless
expect_exit 2 "--frames needs a number" -- --frames -3 --headless
expect_exit 0 "usage: fenu" -- --help
expect_exit 0 "drag X1 Y1 X2 Y2" -- --help
expect_exit 0 "fenu " -- --version
expect_exit 2 "no scene named 'Nowhere'" -- --headless --data-dir "$work/d0" --scene Nowhere --frames 1
expect_exit 2 "cannot read the script" -- --headless --data-dir "$work/d0" --script "$work/none.scn"

# Preferences persist across runs on the same data directory.
printf 'pref int a 5\npref float b 1.5\nframes 1\nprint prefs\n' >"$work/set.scn"
printf 'frames 1\nprint prefs\n' >"$work/get.scn"
"$prog" --headless --data-dir "$work/d1" --script "$work/set.scn" >"$work/first" 2>/dev/null || fail "first run"
"$prog" --headless --data-dir "$work/d1" --script "$work/get.scn" >"$work/second" 2>/dev/null || fail "second run"
[ "$(cat "$work/first")" = '{"a":5,"b":1.5}' ] || fail "first run printed $(cat "$work/first")"
cmp -s "$work/first" "$work/second" || fail "second run printed $(cat "$work/second")"

# Same seed, same script: same output.
printf 'seed 7\nscene Probe\nseconds 2\nspawn dinero 1 1\nprint tagged dinero\nprint ads\n' >"$work/det.scn"
"$prog" --headless --data-dir "$work/d2" --script "$work/det.scn" >"$work/det1" 2>/dev/null
"$prog" --headless --data-dir "$work/d3" --script "$work/det.scn" >"$work/det2" 2>/dev/null
cmp -s "$work/det1" "$work/det2" || fail "two runs of one script differ"

# A garbage preferences file: a message, the file kept aside, a working run.
mkdir -p "$work/d4"
head -c 3000 /dev/urandom >"$work/d4/prefs.sqlite3"
cp "$work/d4/prefs.sqlite3" "$work/garbage"
"$prog" --headless --data-dir "$work/d4" --script "$work/set.scn" >"$work/out" 2>"$work/err" || fail "run on a damaged store"
grep -q "damaged" "$work/err" || fail "no message about the damaged file: $(cat "$work/err")"
kept=$(ls "$work/d4" | grep -c '^prefs.sqlite3.damaged-')
[ "$kept" = 1 ] || fail "damaged file not kept aside: $(ls "$work/d4")"
cmp -s "$work/garbage" "$work/d4/$(ls "$work/d4" | grep '^prefs.sqlite3.damaged-' | grep -v -- '-wal\|-shm' | head -n1)" || fail "kept file differs from the original"
[ "$(cat "$work/out")" = '{"a":5,"b":1.5}' ] || fail "damaged-store run printed $(cat "$work/out")"

# A store in use by another running copy: a clear message and exit code 3.
"$prog" --headless --data-dir "$work/d5" >/dev/null 2>&1 &
bg=$!
for _ in $(seq 1 100); do [ -e "$work/d5/prefs.sqlite3" ] && break; sleep 0.05; done
sleep 0.2
expect_exit 3 "another running copy" -- --headless --data-dir "$work/d5" --frames 1
kill -TERM "$bg"
wait "$bg"
code=$?
[ "$code" = 143 ] || fail "the first copy did not stop cleanly on SIGTERM (exit $code)"
expect_exit 0 "" -- --headless --data-dir "$work/d5" --frames 1

# Preferences that cannot be kept at all have their own exit code.
printf 'x' >"$work/a_file"
expect_exit 4 "cannot create data folder" -- --headless --data-dir "$work/a_file/data" --frames 1
mkdir -p "$work/d7/prefs.sqlite3"
expect_exit 4 "prefs.sqlite3" -- --headless --data-dir "$work/d7" --frames 1

# A bad settings file names its line and exits 2.
printf '# ok\nads.fill = 0.5\nads.nonsense = 3\n' >"$work/bad.ini"
expect_exit 2 "bad.ini:3" -- --headless --data-dir "$work/d6" --settings "$work/bad.ini" --frames 1
printf 'probe.url = example.com\n' >"$work/url.ini"
expect_exit 2 "url.ini:1: 'example.com' is not an http:// or https:// address" -- --headless --data-dir "$work/d6" --settings "$work/url.ini" --frames 1
printf '\nprobe.total_timeout = 1e30\n' >"$work/timeout.ini"
expect_exit 2 "timeout.ini:2: 1e30 is out of range" -- --headless --data-dir "$work/d6" --settings "$work/timeout.ini" --frames 1

printf '# a settings file\n\n' >"$work/head.ini"
for url in 'http://h:99999/' 'http://h:-1/' 'http://h:0/' 'https://[::1' 'http://[zz]/' 'http://<>/' \
    'http://h:80:80/' 'http://256.256.256.256/'; do
    { cat "$work/head.ini"; printf 'probe.url = %s\n' "$url"; } >"$work/probe.ini"
    expect_exit 2 "probe.ini:3: '$url' is not a usable address" -- --headless --data-dir "$work/d6" --settings "$work/probe.ini" --frames 1
done
# An endless stream is no settings file: refused by its size, not read until memory runs out.
expect_exit 2 "/dev/zero: is larger than 1 MB" -- --headless --data-dir "$work/d6" --settings /dev/zero --frames 1

# A font that cannot be opened stops the program at start-up, headless too, with the reason.
mkdir -p "$work/fonts"
printf 'not a font' >"$work/fonts/words.ttf"
while IFS='|' read -r path want; do
    printf 'font.path = %s\n' "$path" >"$work/font.ini"
    expect_exit 2 "$want" -- --headless --data-dir "$work/d6" --settings "$work/font.ini" --frames 1
done <<CASES
$work/fonts|font $work/fonts is a folder, not a file
/dev/zero|font /dev/zero is not a regular file
$work/fonts/missing.ttf|font file not found: $work/fonts/missing.ttf
$work/fonts/words.ttf|font $work/fonts/words.ttf does not open: 
CASES

# A picture's name is taken in either case; only a name ending in .png is (script_errors_test.sh).
printf 'scene Probe\nframes 1\nscreenshot %s\nscreenshot %s\n' "$work/shot.png" "$work/SHOT.PNG" >"$work/shot.scn"
expect_exit 0 "" -- --headless --data-dir "$work/d8" --script "$work/shot.scn"
[ -s "$work/shot.png" ] && [ -s "$work/SHOT.PNG" ] || fail "screenshots by a .png name were not written"

# A stop signal ends a running script within a frame: what was committed is kept, and the exit
# code is 128 + the signal's number.
printf 'pref int kept 7\nframes 5184000\npref int after 1\n' >"$work/long.scn"
for sig in TERM INT; do
    rm -rf "$work/d9"
    "$prog" --headless --data-dir "$work/d9" --script "$work/long.scn" >/dev/null 2>"$work/err" &
    bg=$!
    for _ in $(seq 1 100); do [ -e "$work/d9/prefs.sqlite3" ] && break; sleep 0.05; done
    sleep 0.3
    kill -"$sig" "$bg"
    timeout 10 tail -s 0.05 --pid="$bg" -f /dev/null || fail "SIG$sig did not stop the script"
    wait "$bg"
    code=$?
    want=$((128 + $(kill -l "$sig")))
    [ "$code" = "$want" ] || fail "a script stopped by SIG$sig exited $code, wanted $want"
    "$prog" --headless --data-dir "$work/d9" --script "$work/get.scn" >"$work/out" 2>/dev/null
    [ "$(cat "$work/out")" = '{"kept":7}' ] || fail "after SIG$sig the preferences read $(cat "$work/out")"
done
# A script read from standard input that waits for its next line stops too.
exec {input}< <(sleep 30)
sleeper=$!
"$prog" --headless --data-dir "$work/d10" --script - <&"$input" >/dev/null 2>&1 &
bg=$!
for _ in $(seq 1 100); do [ -e "$work/d10/prefs.sqlite3" ] && break; sleep 0.05; done
sleep 0.2
kill -INT "$bg"
timeout 10 tail -s 0.05 --pid="$bg" -f /dev/null || fail "SIGINT did not stop a script waiting on standard input"
wait "$bg"
code=$?
[ "$code" = 130 ] || fail "a script waiting on standard input exited $code on SIGINT, wanted 130"
kill "$sleeper" 2>/dev/null
exec {input}<&-
bg=

[ "$failures" = 0 ] && echo "all program checks passed"
exit $((failures > 0))
