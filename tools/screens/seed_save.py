#!/usr/bin/env python3
"""Writes values into the game's save before it starts, for screenshots of a returning player.

    python3 tools/screens/seed_save.py DATA_DIR [--finished-tutorial] [KEY=VALUE ...]

VALUE is stored as an int when it reads as one, as a float when it has a decimal point, else as
text: the store's three types. --finished-tutorial marks every tutorial step done (the flags are
read from src/screens/TutorialFlags.h), as for a player who has played past it.
"""
import pathlib
import re
import sqlite3
import sys


def typed(text):
    for kind in (int, float):
        try:
            return kind(text)
        except ValueError:
            pass
    return text


def main(args):
    if not args:
        sys.exit(__doc__)
    data_dir = pathlib.Path(args[0])
    values = {}
    for arg in args[1:]:
        if arg == "--finished-tutorial":
            header = pathlib.Path(__file__).resolve().parents[2] / "src/screens/TutorialFlags.h"
            for flag in re.findall(r'"(isTutorial\w*)"', header.read_text()):
                values[flag] = 1
        elif "=" in arg:
            key, value = arg.split("=", 1)
            values[key] = typed(value)
        else:
            sys.exit(f"seed_save.py: expected KEY=VALUE or --finished-tutorial, got {arg!r}")
    data_dir.mkdir(parents=True, exist_ok=True)
    with sqlite3.connect(data_dir / "prefs.sqlite") as db:
        if db.execute("PRAGMA user_version").fetchone()[0] == 0:
            db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID")
            db.execute("PRAGMA user_version = 1")
        db.executemany("INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)", values.items())


if __name__ == "__main__":
    main(sys.argv[1:])
