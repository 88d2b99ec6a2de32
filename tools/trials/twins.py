"""Two copies start at once on one folder: one plays, and the other says that the game is already
running with that folder and ends. So does a third, started in the middle of a race."""

import time
from concurrent.futures import ThreadPoolExecutor

from driven_game import Game, Saves
from trials import player

SHORT, LONG, UNIT = 1, 20, "pairs"
ITEMS = ["rex", "pintail"]
# Seconds of wall time in which a copy on a folder in use must have ended.
REFUSAL = 30
POLL = 0.05


def launch(saves, seed):
    return Game(saves, "--seed", seed, "--fps", 30)


def first_to_end(copies):
    deadline = time.monotonic() + REFUSAL
    while not (ended := [copy for copy in copies if copy.process.poll() is not None]):
        if time.monotonic() > deadline:
            for copy in copies:
                copy.kill()
            raise copies[0].failure("two copies run on one folder")
        time.sleep(POLL)
    return ended[0]


def require_refused(copy):
    """The copy has ended with code 1 and one line that names the folder."""
    copy.process.stdin.close()
    copy.log_reader.join()
    if copy.process.returncode != 1 or len(copy.log) != 1 or \
            f"already running with the data folder {copy.saves.path}." not in copy.log[0]:
        raise copy.failure(f"a copy on a folder in use ended with the code "
                           f"{copy.process.returncode} and {len(copy.log)} lines")


def pair(seed):
    saves = Saves(player.RICH)
    with ThreadPoolExecutor(2) as starting:
        copies = list(starting.map(lambda _: launch(saves, seed), range(2)))
    refused = first_to_end(copies)
    require_refused(refused)
    playing, = [copy for copy in copies if copy is not refused]

    with playing:
        player.await_menu(playing)
        for item in ITEMS:
            player.buy(playing, item)
        player.start_race(playing, 0, "Traffic")
        playing.do("run 5")
        third = launch(saves, seed)
        first_to_end([third])
        require_refused(third)
        player.require(player.race_state(playing) == "Normal", "the race goes on")
        player.finish_race(playing)
        coins = player.coins(playing)
    player.require_clean_log(playing)

    entries = saves.read()
    player.require(all(player.owns(entries, item) for item in ITEMS), "both purchases are kept")
    player.require(player.coins_in(entries) == coins, "the coins are those of the copy that played")
    with Game(saves) as game:
        player.await_menu(game)
        player.require(player.coins(game) == coins, "the next launch finds the same coins")
    player.require_clean_log(game)


def run(pairs, workers):
    workers.map(pair, range(1, pairs + 1), processes_each=2)
    return f"{pairs} pairs"
