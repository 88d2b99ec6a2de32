"""Two copies of the game start, buy and race at once on one data folder, and leave it sound."""

from concurrent.futures import ThreadPoolExecutor

from driven_game import Game, Saves
from trials import player

SHORT, LONG, UNIT = 1, 20, "pairs"
ITEMS = ["rex", "pintail"]


def play(saves, seed, item):
    with Game(saves, "--seed", seed, "--fps", 30) as game:
        player.await_menu(game)
        player.buy(game, item)
        player.race(game, 0, "Traffic")
    player.require_clean_log(game)


def pair(seed):
    saves = Saves(player.RICH)
    with ThreadPoolExecutor(len(ITEMS)) as copies:
        list(copies.map(lambda item: play(saves, seed, item), ITEMS))
    player.require(all(player.owns(saves.read(), item) for item in ITEMS), "both purchases are kept")
    with Game(saves) as game:
        player.await_menu(game)
    player.require_clean_log(game)


def run(pairs, workers):
    workers.map(pair, range(1, pairs + 1), processes_each=len(ITEMS))
    return f"{pairs} pairs"
