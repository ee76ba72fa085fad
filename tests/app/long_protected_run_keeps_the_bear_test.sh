#!/usr/bin/env bash
# 200,000 frames of taps with seed 3, the super shield every fifth tap and a power-up key every
# tenth: whatever happens to the protected bear, the run is lost or still running with the bear
# in play, never with the bear gone from the world.
#   long_protected_run_keeps_the_bear_test.sh PROGRAM
set -u
prog=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keys=(Z X C V B N M P A S D F G H J K)
taps=7700 # 26 frames a tap: just over 200,000 frames
{
    echo "seed 3"
    echo "scene Juego"
    for ((n = 1; n <= taps; n++)); do
        echo "tap"
        echo "frames 25"
        if [ $((n % 5)) = 0 ] && [ $((n % 10)) != 0 ]; then
            echo "key A"
        elif [ $((n % 10)) = 0 ]; then
            echo "key ${keys[$(((n / 10) % ${#keys[@]}))]}"
        fi
    done
    echo "print Oso.Oso.Game_over Oso.Oso.partida_completada"
    echo "print object Oso"
} >"$work/run.scn"
mkdir -p "$work/data"
echo 'probe.url = https://127.0.0.1:9/' >"$work/data/settings.ini"
(cd "$work" && "$prog" --headless --data-dir "$work/data" --script "$work/run.scn" >"$work/out" 2>"$work/err")
code=$?
status=0
[ "$code" = 0 ] || { echo "exit code $code"; grep -v '^log:' "$work/err" | tail -n 5; status=1; }
if grep -q "missing object" "$work/err"; then
    echo "missing-object failures in the log:"; grep "missing object" "$work/err" | sort | uniq -c | head
    status=1
fi
state=$(grep -F '"Oso.Oso.Game_over"' "$work/out" | tail -n 1)
case "$state" in
*'"Oso.Oso.Game_over":true,"Oso.Oso.partida_completada":true'*) echo "the run was lost" ;;
*'"Oso.Oso.Game_over":false'*) echo "the run goes on" ;;
*) echo "neither lost nor running: $state"; status=1 ;;
esac
grep -q '"name":"Oso".*"active":true' "$work/out" || { echo "the bear is not in play"; status=1; }
exit $status
