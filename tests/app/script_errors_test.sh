#!/usr/bin/env bash
# Scripts that must fail as script errors (exit 2, file and line named), never pass or abort:
# non-finite and out-of-range numbers in every command that takes one, and inputs that are no
# script at all (a folder, an endless stream, over-long lines or files).
#   script_errors_test.sh PROGRAM
set -u
prog=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# check SCRIPT-FILE WANT-EXIT TEXT-ON-STDERR
check() {
    timeout 60 "$prog" --headless --settings "$(dirname "$0")/no_network.ini" --data-dir "$work/data" --script "$1" >"$work/out" 2>"$work/err" </dev/null
    local code=$?
    [ "$code" = "$2" ] || fail "$1 exited $code, wanted $2: $(head -c 300 "$work/err")"
    grep -qF -- "$3" "$work/err" || fail "$1 did not say '$3': $(head -c 300 "$work/err")"
}

# One bad line after a good prologue: "LINE|TEXT ON STDERR"; the error is on line 3.
while IFS='|' read -r line want; do
    printf 'scene Probe\nframes 1\n%s\nprint prefs\n' "$line" >"$work/case.scn"
    check "$work/case.scn" 2 "case.scn:3: $want"
    [ ! -s "$work/out" ] || fail "'$line' ran on past the error"
done <<'CASES'
spawn dinero nan nan|spawn needs finite world X Y numbers
spawn dinero inf -inf|spawn needs finite world X Y numbers
spawn dinero 1 1e39|spawn needs finite world X Y numbers
seconds inf|seconds needs a number from 0 to 86400
seconds nan|seconds needs a number from 0 to 86400
seconds 1e300|seconds needs a number from 0 to 86400
seconds -1|seconds needs a number from 0 to 86400
frames 9223372036854775807|frames needs a whole number from 0 to 5184000 (a day at 60 fps)
frames 5184001|frames needs a whole number from 0 to 5184000
frames -1|frames needs a whole number from 0 to 5184000
screenshot shot.txt|screenshot needs a file name ending in .png, not 'shot.txt'
screenshot /tmp/nothing-here|screenshot needs a file name ending in .png
screenshot .png|screenshot needs a file name ending in .png
slide Volumen nan|slide OBJECT FRACTION (0 to 1)
slide Volumen -inf|slide OBJECT FRACTION (0 to 1)
set Probe.Probe.speed nan|Probe.Probe.speed: not a finite number: 'nan'
set Probe.Probe.speed -inf|Probe.Probe.speed: not a finite number: '-inf'
pref float volume nan|not a number: 'nan'
pref float volume inf|not a number: 'inf'
tap nan 100|expected a screen point X Y
mouse down 100 inf|expected a screen point X Y
swipe up nan nan|expected a screen point X Y
expect Probe.Probe.speed == nan|'nan' is not a finite number
expect Probe.Probe.speed < -inf|'-inf' is not a finite number
CASES

# The bound on frames follows the run's rate: a day at 10 fps is 864000 frames.
printf 'frames 864001\n' >"$work/slow.scn"
timeout 60 "$prog" --headless --settings "$(dirname "$0")/no_network.ini" --fps 10 --data-dir "$work/data" --script "$work/slow.scn" >/dev/null 2>"$work/err"
[ $? = 2 ] && grep -qF "slow.scn:1: frames needs a whole number from 0 to 864000 (a day at 10 fps)" "$work/err" ||
    fail "frames over a day at 10 fps: $(head -c 300 "$work/err")"

# Inputs that are no script: a clear message and exit 2, not an empty success.
mkdir -p "$work/folder"
check "$work/folder" 2 "cannot read the script"
check /dev/zero 2 ":1: line longer than 1 MB"
{ printf 'frames 1\n'; head -c $((1024 * 1024 + 10)) /dev/zero | tr '\0' x; printf '\n'; } >"$work/long-line.scn"
check "$work/long-line.scn" 2 "long-line.scn:2: line longer than 1 MB"
comment="# $(head -c 1000 /dev/zero | tr '\0' x)"
yes "$comment" | head -n 70000 >"$work/huge.scn"
check "$work/huge.scn" 2 "script longer than 64 MB"
check "$work/none.scn" 2 "No such file or directory"

# Just under the line limit is still a script.
{ printf '# '; head -c $((1024 * 1024 - 2)) /dev/zero | tr '\0' x; printf '\nquit\n'; } >"$work/edge.scn"
timeout 60 "$prog" --headless --settings "$(dirname "$0")/no_network.ini" --data-dir "$work/data" --script "$work/edge.scn" >/dev/null 2>"$work/err" ||
    fail "a line of exactly 1 MB was refused: $(head -c 300 "$work/err")"

[ "$failures" = 0 ] && echo "all script error checks passed"
exit $((failures > 0))
