#!/usr/bin/env bash
# The game on a damaged preferences file, damaged each way a disk or a crash can: it starts with
# every value of its last good copy (or newer), keeps the damaged file aside without stray
# companions, and tells the player once, on the start screen, in their language.
#   damaged_prefs_test.sh PROGRAM
set -u
prog=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# 602 values: 600 numbered ones (every third a float), the language and a balance.
make_values() {
    local lang=$1
    echo "pref int idioma_n $lang"
    echo "pref float Monedas_totales 1234.5"
    for i in $(seq 1 600); do
        if [ $((i % 3)) = 0 ]; then echo "pref float f_$i $i.25"; else echo "pref int i_$i $i"; fi
    done
}

page_size() { od -An -tu1 -j16 -N2 "$1" | awk '{ print $1 * 256 + $2 }'; }
scribble() { dd if=/dev/urandom of="$1" bs=1 seek="$2" count=300 conv=notrunc status=none; }

damage() {
    local file=$1
    case $2 in
    zero-length) : >"$file" ;;
    garbage) head -c 20000 /dev/urandom >"$file" ;;
    page-1) scribble "$file" 0 ;;
    half) truncate -s $(($(stat -c %s "$file") / 2)) "$file" ;;
    cut-1) truncate -s -1 "$file" ;;
    cut-2) truncate -s -2 "$file" ;;
    scribbles)
        local page n
        page=$(page_size "$file")
        for n in 1 2 3 4 5; do
            dd if=/dev/urandom of="$file" bs=1 seek=$((page + n * 3001)) count=16 conv=notrunc status=none
        done
        ;;
    middle-page)
        local page pages
        page=$(page_size "$file")
        pages=$(($(stat -c %s "$file") / page))
        scribble "$file" $((pages / 2 * page + 40))
        ;;
    text-values)
        python3 - "$file" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("PRAGMA ignore_check_constraints = 1")
db.execute("UPDATE prefs SET value = CAST(value AS TEXT)")
db.commit()
db.close()
PY
        ;;
    int-as-float)
        python3 - "$file" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("PRAGMA ignore_check_constraints = 1")
db.execute("UPDATE prefs SET value = CAST(value AS REAL) WHERE kind = 'int'")
db.commit()
db.close()
PY
        ;;
    esac
}

# What the notice must say, by language number.
kept_words=("" "The damaged file was kept as:" "El archivo dañado se guardó como:"
    "Le fichier endommagé a été conservé sous :" "Il file danneggiato è stato conservato come:"
    "O arquivo danificado foi guardado como:")

lang=0
for how in zero-length garbage page-1 half middle-page text-values cut-1 cut-2 scribbles int-as-float; do
    lang=$((lang % 5 + 1))
    data="$work/$how"
    { make_values $lang; echo "scene Inicio"; echo "frames 2"; } >"$work/setup.scn"
    "$prog" --headless --settings "$(dirname "$0")/no_network.ini" --data-dir "$data" --script "$work/setup.scn" >/dev/null 2>&1 || fail "$how: setup run"
    [ -f "$data/prefs.sqlite3.last-good" ] || fail "$how: no last good copy after a scene load"
    damage "$data/prefs.sqlite3" "$how"

    cat >"$work/check.scn" <<'SCN'
scene Inicio
frames 2
print object panel_aviso
print Aviso_preferencias.Aviso_preferencias.texto
print prefs
press btn_cerrar_aviso
frames 1
print object panel_aviso
scene Inicio
frames 2
print object panel_aviso
SCN
    "$prog" --headless --settings "$(dirname "$0")/no_network.ini" --data-dir "$data" --script "$work/check.scn" >"$work/out" 2>"$work/err" ||
        fail "$how: the game did not start: $(head -c 300 "$work/err")"
    grep -q "was damaged" "$work/err" || fail "$how: nothing on stderr"
    mapfile -t lines <"$work/out"
    [[ ${lines[0]:-} == *'"active":true'* ]] || fail "$how: notice not shown: ${lines[0]:-}"
    [[ ${lines[3]:-} == *'"active":false'* ]] || fail "$how: OK did not close the notice"
    [[ ${lines[4]:-} == *'"active":false'* ]] || fail "$how: notice shown twice"
    kept=$(cd "$data" && ls | grep '^prefs.sqlite3.damaged-')
    [ "$(echo "$kept" | wc -l)" = 1 ] || fail "$how: kept aside: $kept"
    [[ ${lines[1]:-} == *"${kept_words[$lang]}\\n$data/$kept"* ]] ||
        fail "$how: notice in language $lang lacks the kept file: ${lines[1]:-}"
    # Every value came back.
    python3 - "${lines[2]:-}" <<'PY' || fail "$how: values lost"
import json, sys
got = json.loads(sys.argv[1])
want = {"Monedas_totales": 1234.5}
for i in range(1, 601):
    want[f"f_{i}" if i % 3 == 0 else f"i_{i}"] = i + 0.25 if i % 3 == 0 else i
lost = [k for k, v in want.items() if got.get(k) != v]
if lost:
    print(f"{len(lost)} of {len(want)} lost, e.g. {lost[:5]}")
    sys.exit(1)
PY
done

[ "$failures" = 0 ] && echo "all damaged preferences checks passed"
exit $((failures > 0))
