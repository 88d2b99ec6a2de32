"""Race after race in one run, through the menu: the memory in use does not grow."""

import os
from pathlib import Path
from statistics import mean

from driven_game import Game, Saves
from trials import player

SHORT, LONG, UNIT = 2, 100, "races (at least 27 to weigh the memory)"
ROUND = len(player.MODES) * player.TRACK_COUNT
# MiB by which the heap in use over the last third of the races may exceed, on average, the most
# that it held over the middle third. The first third is left out, since the heap fills over the
# first rounds (the plug-in stand-ins, for one, keep their last 2000 calls for `plugin-calls`), and
# a block of some 13 MiB that is then kept for good may come at any race.
GROWTH = 2


def resident_mib(game):
    pages = int(Path(f"/proc/{game.process.pid}/statm").read_text().split()[1])
    return pages * os.sysconf("SC_PAGESIZE") / 2**20


def run(races, _):
    resident, heap = {}, []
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
            heap.append(game.do("stats")["heap_mib"])
            if number % ROUND == 0 or number in (1, races):
                resident[number] = round(resident_mib(game), 1)
    player.require_clean_log(game)
    outcome = f"resident MiB after so many races: {resident}"
    if races < 3 * ROUND:
        return outcome
    third = races // 3
    middle, last = max(heap[third:-third]), mean(heap[-third:])
    player.require(last <= middle + GROWTH, f"the heap in use does not grow ({middle:.1f} MiB, then {last:.1f})")
    return f"{outcome}; heap in use: at most {middle:.1f} MiB over the middle third, {last:.1f} over the last"
