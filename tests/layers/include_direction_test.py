#!/usr/bin/env python3
"""The layers include only downwards: engine <- art <- game <- scenes <- app.

include_direction_test.py REPO scans every C++ file of the layers below the program for
#include "..." lines, resolved as the compiler does (beside the file first, then from the top of
the repository), and fails naming each line that reaches a layer its own may not use.
include_direction_test.py --self-test checks the checker on a small tree of wrong includes.
"""
import os
import re
import sys
import tempfile

# Each layer (a folder of the repository) and the folders its files may include from. The most
# specific folder wins: the art is part of the game, yet its library links only the engine.
ALLOWED = {
    "engine": {"engine"},
    "game/art": {"engine", "game/art"},
    "game": {"engine", "game"},
    "scenes": {"engine", "game", "scenes"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE = (".h", ".hpp", ".cpp", ".cc")


def layer_of(rel):
    """The most specific layer a repository path lies in, or its top folder."""
    parts = rel.split("/")
    for n in range(len(parts) - 1, 0, -1):
        if "/".join(parts[:n]) in ALLOWED:
            return "/".join(parts[:n])
    return parts[0]


def allowed_from(target, allowed):
    return any(target == a or target.startswith(a + "/") for a in allowed)


def resolve(repo, including, name):
    beside = os.path.normpath(os.path.join(os.path.dirname(including), name))
    if os.path.isfile(os.path.join(repo, beside)):
        return beside
    return os.path.normpath(name)


def faults(repo):
    found = []
    for layer in sorted(ALLOWED):
        for root, _, files in os.walk(os.path.join(repo, layer)):
            for f in sorted(files):
                if not f.endswith(SOURCE):
                    continue
                rel = os.path.relpath(os.path.join(root, f), repo).replace(os.sep, "/")
                if layer_of(rel) != layer:
                    continue  # a more specific layer checks it
                with open(os.path.join(repo, rel), encoding="utf-8", errors="replace") as src:
                    for number, line in enumerate(src, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = resolve(repo, rel, m.group(1)).replace(os.sep, "/")
                        if target.startswith("../") or not allowed_from(target, ALLOWED[layer]):
                            found.append(f"{rel}:{number}: {layer}/ includes \"{m.group(1)}\"; "
                                         f"it may include only {', '.join(sorted(ALLOWED[layer]))}")
    return found


def self_test():
    """Every wrong way round is caught, by path and beside the file; right ways pass."""
    tree = {
        "engine/core/A.h": '#include "engine/core/B.h"\n#include "B.h"\n',
        "engine/core/B.h": '#include "game/core/C.h"\n',  # wrong
        "game/core/C.h": '#include "engine/core/A.h"\n#include "game/art/D.h"\n',
        "game/core/E.cpp": '#include "../../scenes/F.h"\n',  # wrong
        "game/art/D.h": '#include "engine/core/A.h"\n  #  include "game/core/C.h"\n',  # wrong
        "scenes/F.h": '#include "game/core/C.h"\n#include "app/G.h"\n',  # wrong
        "scenes/G.cpp": '#include "F.h"\n#include <app/G.h>\n// #include "app/G.h"\n',
        "app/G.h": '#include "scenes/F.h"\n',
    }
    with tempfile.TemporaryDirectory() as repo:
        for rel, text in tree.items():
            os.makedirs(os.path.dirname(os.path.join(repo, rel)), exist_ok=True)
            with open(os.path.join(repo, rel), "w", encoding="utf-8") as f:
                f.write(text)
        got = sorted(f.split(": ")[0] for f in faults(repo))
    want = ["engine/core/B.h:1", "game/art/D.h:2", "game/core/E.cpp:1", "scenes/F.h:2"]
    if got != want:
        print(f"self-test: caught {got}, expected {want}", file=sys.stderr)
        return 1
    print("self-test: every wrong include caught, the right ones let through")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) < 2 or not os.path.isdir(argv[1]):
        print("usage: include_direction_test.py REPO", file=sys.stderr)
        return 2
    found = faults(argv[1])
    for f in found:
        print(f)
    if found:
        print(f"{len(found)} include(s) against the layers", file=sys.stderr)
        return 1
    print("every include goes downwards: engine <- art <- game <- scenes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
