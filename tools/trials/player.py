"""What a player does, with a finger on the widgets, and what the trials expect of any launch."""

from driven_game import TRACKS, GameError, scrambled, unscrambled

MODES = ["TimeTrial", "Rivals", "Traffic"]
TRACK_COUNT = len(TRACKS)
COINS = scrambled("player_coins")
RICH = {COINS: scrambled("100000")}
# The screen that sells each item, and its page there.
SHOP = {"rex": ("Rider", 2), "zoe": ("Rider", 3), "pintail": ("Board", 1), "dropdeck": ("Board", 2),
        "bullet": ("Board", 3), "phantom": ("Board", 4)}
CLAIM = "click //Bonus/Claim"
# Seconds.
SETTLING = 0.6
LONGEST_RACE = 240
# The configuration service cannot be reached.
OFFLINE_ERROR = "Результат запроса"


def require(holds, claim):
    if not holds:
        raise GameError(f"it is not true that {claim}")


def require_clean_log(game, *expected_errors):
    errors = [line for line in game.logged("error")
              if not any(part in line for part in (OFFLINE_ERROR, *expected_errors))]
    if errors or game.logged("exception"):
        raise game.failure("the log holds an exception or an unexpected error")


def readable(key):
    return unscrambled(key) or key


def owns(entries, item):
    return scrambled("item_buyed_" + item) in entries


def coins(game):
    return game.one("Currency")["coins"]


def coins_in(entries):
    """The coins that saved entries hold."""
    return int(unscrambled(entries[COINS]))


def tap(game, *paths):
    for path in paths:
        game.do(f"click {path}")
        game.do(f"run {SETTLING}")


def await_menu(game):
    game.do("until-scene Menu 60")
    game.do(f"run {SETTLING}")


def turn_to_page(game, holder, page):
    carousel = f"{holder}/Carousel"
    found, = [each for each in game.do("find CarouselController")["objects"]
              if each["path"].endswith(f"{carousel}/Pages")]
    distance = page - found["fields"]["currentElementId"]
    tap(game, *[f"//{carousel}/{'Next' if distance > 0 else 'Previous'}"] * abs(distance))


def show_item(game, item):
    """Leads from the home screen to the item's page, and gives the command that buys it."""
    screen, page = SHOP[item]
    tap(game, f"//Open{screen}")
    turn_to_page(game, f"{screen}Page", page)
    return f"click //{screen}Page/Buy"


def buy(game, item):
    game.do(show_item(game, item))
    game.do(f"run {SETTLING}")
    tap(game, f"//{SHOP[item][0]}Screen/Back")


def start_race(game, track, mode):
    tap(game, "//Actions/Race")
    turn_to_page(game, "TrackScreen", track)
    tap(game, "//TrackScreen/Select")
    game.do(f"click //{mode}/Start")
    game.do(f"until-scene Game{track} 30")
    game.do("autopilot on")


def race_state(game):
    return game.one("UIGameMenu")["st"]


def finish_race(game):
    """Rides to the result, and goes back to the menu."""
    for _ in range(LONGEST_RACE // 2):
        game.do("run 2")
        if race_state(game) != "Normal":
            break
    require(race_state(game) in ("Win", "Loss"), "the race comes to an end")
    game.do("autopilot off")
    game.do("run 6")
    game.do(f"click //{'Win' if race_state(game) == 'Win' else 'Lose'}Panel/Panel/Content/Leave/Home")
    await_menu(game)


def race(game, track, mode):
    start_race(game, track, mode)
    finish_race(game)
