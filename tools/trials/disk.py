"""A full disk or a read-only data folder: the game goes on, says so, and loses nothing that was saved."""

import itertools
import os
import subprocess
from contextlib import contextmanager

from driven_game import Game, Saves
from trials import player
from trials.player import require

SHORT, LONG, UNIT = 2, 6, "cases (more than 4 need the right to mount)"
SAVE_ERROR = "Cannot save the settings"


@contextmanager
def size_limit(_):
    yield ["env", "--ignore-signal=XFSZ", "prlimit", "--fsize=0"]


@contextmanager
def read_only(saves):
    for path in [*saves.path.iterdir(), saves.path]:
        path.chmod(0o500)
    yield ["setpriv", "--bounding-set=-dac_override"] if os.geteuid() == 0 else []
    for path in [*saves.path.iterdir(), saves.path]:
        path.chmod(0o700)


@contextmanager
def full_disk(saves):
    files = {path: path.read_bytes() for path in saves.path.iterdir()}
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4m", "tmpfs", saves.path], check=True)
    try:
        for path, content in files.items():
            path.write_bytes(content)
        subprocess.run(["dd", "if=/dev/zero", f"of={saves.path / 'filler'}"], capture_output=True)
        yield []
        files = {path: path.read_bytes() for path in saves.path.glob("settings.db*")}
    finally:
        subprocess.run(["umount", saves.path], check=True)
    for path, content in files.items():
        path.write_bytes(content)


def endure(case):
    """After a kill the last saves are still in the database's journal, which is harder to read."""
    obstacle, ending = case
    saves = Saves(player.RICH)
    with Game(saves) as game:
        player.await_menu(game)
        player.buy(game, "rex")
        balance = player.coins(game)
        ending(game)
    saved = saves.read()

    with obstacle(saves) as launcher, Game(saves, "--fps", 30, launcher=launcher) as game:
        player.await_menu(game)
        require(player.coins(game) == balance, "the saved game is read")
        player.buy(game, "zoe")
        require(player.coins(game) < balance, "the shop still works")
        player.race(game, 0, "TimeTrial")
    player.require_clean_log(game, SAVE_ERROR)
    require(any(SAVE_ERROR in line for line in game.logged("error")), "the failed saves are logged")
    require(saves.read() == saved, "what was saved is as it was")
    return f"{obstacle.__name__} after a {ending.__name__}"


def run(count, workers):
    cases = [*itertools.product([size_limit, read_only], [Game.kill]),
             *itertools.product([size_limit, read_only], [Game.quit]),
             *itertools.product([full_disk], [Game.kill, Game.quit])]
    return ", ".join(workers.map(endure, cases[:count]))
