"""Whole races ridden through the driver, one process for each, and what happened in them."""

from collections import Counter
from dataclasses import dataclass, field

from driven_game import MODES, TRACKS, Game, Saves

RIDERS = {"autopilot": "autopilot on", "idle": "autopilot off", "braking": "key Down down"}
COUNTDOWN = 4.5
TICK = 0.5
TIME_LIMIT = 180
# A racer that passes no waypoint for this many seconds counts as stuck.
STUCK_AFTER = 12


@dataclass
class Race:
    outcome: str = "Normal"
    seconds: float = 0
    falls: int = 0
    kills: int = 0
    bot_falls: Counter = field(default_factory=Counter)
    stuck: bool = False
    medal: str = "None"
    frame_ms: float = 0
    exceptions: int = 0
    # How many cars were on the road, at each tick.
    cars: list = field(default_factory=list)


def follow(game, race, player_moves):
    """Lets the race run to its end, counting the bots' falls and watching for anybody stuck."""
    was_down, last_move = {}, {}
    while race.outcome == "Normal" and race.seconds < TIME_LIMIT:
        game.do(f"run {TICK}")
        race.seconds += TICK
        race.outcome = game.one("UIGameMenu")["st"]
        race.cars.append(len(game.all("ObstacleCar")))
        for i, bot in enumerate(game.all("CarAIControl")):
            race.bot_falls[i] += bot["_die"] and not was_down.get(i)
            was_down[i] = bot["_die"]
        spawns = game.all("EnemySpawn") + (game.all("LongboardSpawn") if player_moves else [])
        for i, spawn in enumerate(spawns):
            since = last_move.setdefault((i, spawn["_wayItr"]), race.seconds)
            race.stuck |= race.seconds - since > STUCK_AFTER


def ride(track, mode, rider, fps, board, seed, *options):
    """`options` go to the driver."""
    level = TRACKS.index(track)
    settings = {"GameMode": MODES.index(mode), "Game": level, "PlayerBoard": board}
    race = Race()
    with Game(Saves(settings), "--seed", seed, "--fps", fps, *options) as game:
        game.enter_race(level)
        # Runs differ in when the rider first acts, even where nothing is left to chance.
        delay = seed % 50 / 50
        game.do(f"run {COUNTDOWN + delay}")
        race.seconds = delay
        game.do(RIDERS[rider])
        game.do("stats")
        follow(game, race, player_moves=rider != "braking")
        race.frame_ms = game.do("stats")["median_ms"]
        race.falls = game.one("RespawnCountController")["currentRespawnAmount"]
        race.kills = max([bot["AttackCount"] for bot in game.all("CarAIControl")], default=0)
        race.medal = game.one("Timer")["medal"]
    race.exceptions = len(game.logged("exception"))
    return race
