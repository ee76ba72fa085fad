#!/usr/bin/env bash
# A 20-minute headless run: a tap every 0.4 s and every developer power-up key pressed in turn.
# It must end without a failure (exit 0, no missing-object line in the log) and the number of
# live objects must stay bounded (no leak).
#   soak_test.sh PROGRAM
set -u
prog=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keys=(Z X C V B N M P A S D F G H J K)
{
    echo "seed 3"
    echo "scene Juego"
    taps=0
    for minute in $(seq 1 20); do
        for i in $(seq 1 150); do # 150 taps of 0.4 s = one minute
            echo "tap"
            echo "frames 24"
            taps=$((taps + 1))
            # The super shield every 2 s keeps the bear running through the whole 20 minutes;
            # between them, a power-up key every 4 s, in turn.
            if [ $((taps % 5)) = 0 ] && [ $((taps % 10)) != 0 ]; then
                echo "key A"
            elif [ $((taps % 10)) = 0 ]; then
                echo "key ${keys[$(((taps / 10) % ${#keys[@]}))]}"
            fi
        done
        echo "print objects"
        echo "print Oso.Oso.tiempo_motor Oso.Oso.Game_over Motor_zonas.Motor_zonas.velocidad"
    done
    echo "print log"
} >"$work/soak.scn"
"$prog" --headless --settings "$(dirname "$0")/no_network.ini" --data-dir "$work/data" --script "$work/soak.scn" >"$work/out" 2>"$work/err"
code=$?
status=0
[ "$code" = 0 ] || { echo "exit code $code"; tail -n 20 "$work/err"; status=1; }
counts=$(grep -E '^[0-9]+$' "$work/out")
alive=$(grep -c '"Oso.Oso.Game_over":false' "$work/out")
[ "$alive" = 20 ] || { echo "the run ended early: $(grep tiempo_motor "$work/out" | tail -n 1)"; status=1; }
[ "$(echo "$counts" | wc -l)" = 20 ] || { echo "expected 20 object counts"; status=1; }
max=$(echo "$counts" | sort -n | tail -n 1)
first=$(echo "$counts" | sed -n 5p)
last=$(echo "$counts" | tail -n 1)
echo "live objects per minute: $(echo $counts)"
# Bounded: never more than a generous ceiling, and the last minutes no larger than twice minute 5.
[ "$max" -lt 3000 ] || { echo "object count reached $max"; status=1; }
[ "$last" -le $((first * 2)) ] || { echo "objects grew from $first to $last"; status=1; }
if grep -q "skipped: missing object\|stopped: missing object" "$work/err"; then
    echo "missing-object failures in the log:"; grep "missing object" "$work/err" | sort | uniq -c | head
    status=1
fi
exit $status
