#!/usr/bin/env bash
# The game on a file system that fills up while it plays: play goes on, the player is told once,
# in their language, that progress cannot be saved, and the exit code is 4, not success. Runs on
# a small tmpfs the test mounts; skips (code 77) where it cannot mount one.
#   full_disk_test.sh PROGRAM
set -u
prog=$(realpath "$1")
root=$(mktemp -d)
mnt="$root/small"
mkdir "$mnt"
if ! mount -t tmpfs -o size=1m tmpfs "$mnt" 2>"$root/why"; then
    echo "SKIP: cannot mount a small file system here: $(cat "$root/why")"
    rm -rf "$root"
    exit 77
fi
trap 'umount "$mnt"; rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

data="$mnt/data"
printf 'pref int idioma_n 2\npref float Monedas_totales 500\nscene Inicio\nframes 2\n' >"$root/setup.scn"
"$prog" --headless --settings "$(dirname "$0")/no_network.ini" --data-dir "$data" --script "$root/setup.scn" >/dev/null 2>&1 || fail "setup run"

# Room for the game to open its store, not for what it then writes.
dd if=/dev/zero of="$mnt/reserve" bs=1k count=128 status=none 2>/dev/null
dd if=/dev/zero of="$mnt/filler" bs=4k status=none 2>/dev/null
rm "$mnt/reserve"

{
    echo "scene Inicio"
    echo "frames 2"
    for i in $(seq 1 3000); do echo "pref int a_long_key_that_fills_pages_$i $i"; done
    echo "frames 2"
    echo "print Aviso_guardado.Aviso_guardado.texto"
    echo "print object Aviso_guardado"
    echo "seconds 7"
    echo "print object Aviso_guardado"
    echo "scene Inicio"
    echo "frames 3"
    echo "print prefs"
} >"$root/fill.scn"
"$prog" --headless --settings "$(dirname "$0")/no_network.ini" --data-dir "$data" --script "$root/fill.scn" >"$root/out" 2>"$root/err"
code=$?
[ "$code" = 4 ] || fail "exit code $code, not 4: $(tail -c 400 "$root/err")"
grep -q "cannot save preferences" "$root/err" || fail "no word on standard error"
grep -q "could not be written" "$root/err" || fail "no word at exit of what was lost"
mapfile -t lines <"$root/out"
[[ ${lines[0]:-} == *"Tu progreso no se puede guardar"* ]] ||
    fail "banner not in the player's language: ${lines[0]:-}"
[[ ${lines[1]:-} == *'"active":true'* ]] || fail "banner not shown: ${lines[1]:-}"
[[ ${lines[2]:-} == *'"active":false'* ]] || fail "banner did not go: ${lines[2]:-}"
# Play went on: the second scene loaded and the values are still held in memory.
[[ ${lines[3]:-} == *'"a_long_key_that_fills_pages_3000":3000'* ]] || fail "values gone from play"
[ "$(grep -c '^fenu: cannot save preferences' "$root/err")" = 1 ] || fail "told more than once"

[ "$failures" = 0 ] && echo "all full disk checks passed"
exit $((failures > 0))
