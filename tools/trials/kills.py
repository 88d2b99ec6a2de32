"""kill -9 while racing, buying and claiming: no completed save is lost, and nothing is half done."""

import random
import time
from collections import Counter

from driven_game import Game, Saves
from trials import player
from trials.player import owns, require

SHORT, LONG, UNIT = 5, 500, "kills"
KILLS_PER_FOLDER = 5
BONUS = 50


def bonus_date(entries):
    return {key: value for key, value in entries.items() if key.startswith("StartDategift")}


def kill_during(game, command, chance):
    """Kills between just before the command and a little after it. Says whether it had been answered."""
    game.send(command)
    time.sleep(10 ** chance.uniform(-5, -2))
    game.process.kill()
    answered = bool(game.process.stdout.readline())
    game.kill()
    return answered


def kill_payment(game, command, amount, is_granted, chance):
    before = game.saves.read()
    answered = kill_during(game, command, chance)
    after = game.saves.read()
    granted = is_granted(before, after)
    require(player.coins_in(after) - player.coins_in(before) == (amount if granted else 0), "coins and goods go together")
    require(granted or not answered, "a completed payment is kept")
    return "after it" if answered else "inside it, kept" if granted else "before its save"


def buying(game, chance):
    entries = game.saves.read()
    item = chance.choice([item for item in player.SHOP if not owns(entries, item)])
    price, = [each["valueConfig"] for each in game.all("AdapterConfigInteger") if each["idConfig"] == f"prices/{item}"]
    return kill_payment(game, player.show_item(game, item), -price, lambda _, after: owns(after, item), chance)


def claiming(game, chance):
    return kill_payment(game, player.CLAIM, BONUS, lambda *both: bonus_date(both[0]) != bonus_date(both[1]), chance)


def racing(game, chance):
    player.start_race(game, chance.randrange(player.TRACK_COUNT), chance.choice(player.MODES))
    game.do(f"run {chance.uniform(0, 75):.2f}")
    earned, state = player.coins(game), player.race_state(game)
    kill_during(game, "run 20", chance)
    require(player.coins_in(game.saves.read()) >= earned, "the coins of the race are kept")
    return "on the road" if state == "Normal" else "at the result"


def series(seed):
    """Launches again and again on one folder; each launch finds what the kill before it left."""
    chance = random.Random(seed)
    saves = Saves(player.RICH)
    moments = Counter()
    activities = [claiming, buying, buying, racing, racing]
    chance.shuffle(activities)
    for activity in [*activities, None]:
        left = saves.read()
        with Game(saves, "--seed", seed, "--fps", 30) as game:
            player.await_menu(game)
            require(player.coins(game) == player.coins_in(left), "the game finds the saved coins")
            if activity:
                moments[f"{activity.__name__} {activity(game, chance)}"] += 1
        player.require_clean_log(game)
        require(left.keys() <= saves.read().keys(), "no entry is lost")
    return moments


def run(kills, workers):
    moments = sum(workers.map(series, range(1, max(kills // KILLS_PER_FOLDER, 1) + 1)), Counter())
    return f"{moments.total()} kills: {dict(sorted(moments.items()))}"
