#!/usr/bin/env python3
"""The game killed (SIGKILL) at random moments while it buys in the store and opens mystery boxes.

After every kill the game starts again, and what it holds must be explained by a run of whole
purchases and openings: coins spent always came with what they bought (a stock, a box), and a
box gone always left its prize (coins, a stock, another box). At least 100 kills land after the
store has opened.
    kill_campaign_test.py PROGRAM
"""
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

PROG = os.path.realpath(sys.argv[1])
KILLS_WANTED = 100
MAX_ROUNDS = 600
BOX_PRICE = 600
BOX_KEY = "caja_misteriosa"
COINS_KEY = "Monedas_totales"
# What a normal box's coin prize can be, over every row of its table.
PRIZE_COINS = (100, 3000)

# The store's purchases: action, stock key, how many it adds, price.
PURCHASES = [
    ("Comprar_super_escudo", "c_super_escudo", 1, 500),
    ("Comprar_super_tesoro", "c_super_tesoro", 1, 2000),
    ("Comprar_super_duplicador", "c_super_duplicador", 1, 2000),
    ("Comprar_super_capa", "c_super_capa", 1, 1000),
    ("Comprar_super_estrella", "c_super_estrella", 1, 1000),
    ("Comprar_super_doble_salto", "c_super_doble_salto", 1, 500),
    ("Comprar_super_iman", "c_super_iman", 1, 2000),
    ("Comprar_super_bomba", "c_super_bomba", 1, 1000),
    ("Comprar_super_revivir", "revive", 1, 3000),
    ("Comprar_super_pack_escudo", "c_super_escudo", 5, 2250),
    ("Comprar_super_pack_capa", "c_super_capa", 5, 4000),
    ("Comprar_super_pack_revivir", "revive", 5, 13500),
]
# A box's prize adds one to one of these stocks.
STOCKS = sorted({p[1] for p in PURCHASES} | {"c_super_tesoro", "c_super_duplicador",
                                              "c_super_estrella", "c_super_doble_salto",
                                              "c_super_iman", "c_super_bomba"})

OPEN_CYCLE = [
    "action Abrir_regalo_store.Abrir_regalo_normal_accion",
    "seconds 1.6",
    "action Abrir_regalo_store.Siguiente_regalo",
    "seconds 1.2",
]


def round_script(seed, first, second):
    """Boxes left from before are opened, then: a purchase, a box, its opening, a purchase."""
    lines = [f"seed {seed}", "scene Tienda", "frames 2", "seconds 0.5", "print pref " + COINS_KEY]
    lines += OPEN_CYCLE * 2
    lines += [f"action Store.{first[0]}", "frames 1"]
    lines += ["action Store.Comprar_caja_misteriosa", "seconds 0.4"]
    lines += OPEN_CYCLE * 2
    lines += [f"action Store.{second[0]}", "frames 1"]
    return "\n".join(lines) + "\n"


def explained(before, after, steps):
    """Whether `after` follows from `before` by some of the steps' purchases (each one goes
    through or is refused: a stock at its limit, a box while one is pending) and any number of
    box openings, each granting one prize."""
    def get(state, key):
        return state.get(key, 0)

    d_coins = get(after, COINS_KEY) - get(before, COINS_KEY)
    d_boxes = get(after, BOX_KEY) - get(before, BOX_KEY)
    d_stock = {k: get(after, k) - get(before, k) for k in STOCKS}
    for mask in range(1 << len(steps)):
        done = [s for i, s in enumerate(steps) if mask >> i & 1]
        spent = sum(s[3] for s in done)
        bought_boxes = sum(1 for s in done if s[1] == BOX_KEY)
        won = dict(d_stock)
        for s in done:
            if s[1] != BOX_KEY:
                won[s[1]] -= s[2]
        if any(v < 0 for v in won.values()):
            continue
        stock_prizes = sum(won.values())
        # Every box gone is a prize: coins, a stock or a box (which stays counted in d_boxes).
        coin_prizes = bought_boxes - stock_prizes - d_boxes
        if coin_prizes < 0:
            continue
        coins_won = d_coins + spent
        if PRIZE_COINS[0] * coin_prizes <= coins_won <= PRIZE_COINS[1] * coin_prizes:
            return True
    return False


def read_state(data):
    """A fresh start of the game that prints what it holds."""
    out = subprocess.run([PROG, "--headless", "--data-dir", data, "--script", "-"],
                         input="print prefs\n", capture_output=True, text=True, timeout=60)
    if out.returncode != 0 or "was damaged" in out.stderr:
        raise SystemExit(f"restart failed ({out.returncode}): {out.stderr[-400:]}")
    return json.loads(out.stdout.splitlines()[0])


def main():
    rng = random.Random(20270103)
    work = tempfile.mkdtemp()
    try:
        data = os.path.join(work, "data")
        os.makedirs(data)
        with open(os.path.join(data, "settings.ini"), "w") as f:
            f.write("probe.url = https://127.0.0.1:9/\n")  # nothing leaves the machine
        setup = f"pref float {COINS_KEY} 8000000\npref int idioma_n 1\n"
        subprocess.run([PROG, "--headless", "--data-dir", data, "--script", "-"], input=setup,
                       text=True, check=True, capture_output=True)
        script = os.path.join(work, "round.scn")

        out_path = os.path.join(work, "out")

        def start_round(n, first, second):
            with open(script, "w") as f:
                f.write(round_script(n, first, second))
            with open(out_path, "w") as out:
                return subprocess.Popen([PROG, "--headless", "--data-dir", data, "--script",
                                         script], stdout=out, stderr=subprocess.DEVNULL)

        def wait_for_store(p):
            """Until the round's first line shows the store open (or the game ended)."""
            deadline = time.monotonic() + 60
            while os.path.getsize(out_path) == 0 and p.poll() is None:
                if time.monotonic() > deadline:
                    raise SystemExit("the store never opened")
                time.sleep(0.002)

        # How long a round takes when nothing kills it, and how much of that is in the store.
        start = time.monotonic()
        p = start_round(1, PURCHASES[0], PURCHASES[1])
        wait_for_store(p)
        in_store_from = time.monotonic() - start
        if p.wait() != 0:
            raise SystemExit(f"a round that nothing kills failed ({p.returncode})")
        length = time.monotonic() - start

        state = read_state(data)
        kills = rounds = 0
        while kills < KILLS_WANTED and rounds < MAX_ROUNDS:
            rounds += 1
            first, second = rng.choice(PURCHASES), rng.choice(PURCHASES)
            p = start_round(rounds, first, second)
            # Most kills wait for the store, then land anywhere in its purchases and openings,
            # however slow the machine is today; some land anywhere, start-up included.
            if rng.random() < 0.2:
                time.sleep(rng.uniform(0, length * 1.1))
            else:
                wait_for_store(p)
                time.sleep(rng.uniform(0, (length - in_store_from) * 1.1))
            p.kill()
            p.wait()
            with open(out_path) as out:
                in_store = out.read() != ""
            if p.returncode == -9 and in_store:
                kills += 1
            after = read_state(data)
            steps = [first, ("Comprar_caja_misteriosa", BOX_KEY, 1, BOX_PRICE), second]
            if not explained(state, after, steps):
                changed = {k: (state.get(k), after.get(k)) for k in
                           [COINS_KEY, BOX_KEY] + STOCKS if state.get(k) != after.get(k)}
                raise SystemExit(f"round {rounds} (killed: {p.returncode == -9}): coins spent "
                                 f"do not match what was granted: {changed}")
            state = after
        if kills < KILLS_WANTED:
            raise SystemExit(f"only {kills} kills in the store in {rounds} rounds")
        print(f"{kills} kills in the store over {rounds} rounds: every coin spent was granted")
    finally:
        shutil.rmtree(work)


main()
