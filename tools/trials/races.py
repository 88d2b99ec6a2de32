"""Race after race in one run, through the menu. Prints the memory in use back in the menu."""

import os
from pathlib import Path

from driven_game import Game, Saves
from trials import player

SHORT, LONG, UNIT = 2, 100, "races"
ROUND = len(player.MODES) * player.TRACK_COUNT


def resident_mib(game):
    pages = int(Path(f"/proc/{game.process.pid}/statm").read_text().split()[1])
    return pages * os.sysconf("SC_PAGESIZE") / 2**20


def run(races, _):
    memory = {}
    with Game(Saves(), "--seed", 1, "--msaa", 0) as game:
        player.await_menu(game)
        for number in range(1, races + 1):
            player.start_race(game, number // 3 % player.TRACK_COUNT, player.MODES[number % 3])
            # What is never drawn takes no memory in the graphics driver.
            game.do("run 8")
            game.do(f"shot {game.saves.path / 'race.png'}")
            player.finish_race(game)
            game.do(f"shot {game.saves.path / 'menu.png'}")
            # The driver keeps each frame's time until it is asked for them.
            game.do("stats")
            if number % ROUND == 0 or number in (1, races):
                memory[number] = round(resident_mib(game), 1)
    player.require_clean_log(game)
    return f"MiB after so many races: {memory}"
