"""With garbage in a saved entry the game reaches the menu, finishes a race and keeps the other entries."""

import itertools
import random

from driven_game import Game, Saves, scrambled, unscrambled
from trials import player, playthrough

SHORT, LONG, UNIT = 1, 10_000, "single entries at most, after each kind of garbage in all entries at once"

FOR_PLAIN_ENTRIES = ["{\"a\": [x", b"\xff\x00", -2**31, 2**31 - 1, float("inf"), 9999]
FOR_SCRAMBLED_ENTRIES = ["*", scrambled("x{0}"), scrambled("-2147483648"), scrambled("2147483647"),
                         scrambled("3E+38"), scrambled("99")]
KINDS = range(len(FOR_PLAIN_ENTRIES))
# Entries that the game writes anew from the one named first.
FOLLOWERS = {"MusicVolume": ["music_vol"], "SoundVolume": ["sound_vol"]}


def garbage(key, kind):
    return (FOR_SCRAMBLED_ENTRIES if unscrambled(key) else FOR_PLAIN_ENTRIES)[kind]


def visit(entries):
    """Opens every screen and rides a race. Gives the entries that are saved afterwards."""
    with Game(Saves(entries), "--seed", 1, "--fps", 30) as game:
        player.await_menu(game)
        player.tap(game, "//OpenRider", "//OutfitTab", "//RiderScreen/Back", "//OpenBoard", "//PaintTab",
                   "//BoardScreen/Back", "//OpenSettings", "//SettingsWindow/Panel/Close")
        player.race(game, 0, "Rivals")
    return game.saves.read()


def run(count, workers):
    sound = playthrough.play(len(player.MODES))
    steady = dict(sound.items() & visit(sound).items())

    def spoil_all(kind):
        visit({key: garbage(key, kind) for key in sound})

    def spoil_one(case):
        name, kind = case
        key = name if name in sound else scrambled(name)
        after = visit(sound | {key: garbage(key, kind)})
        harmed = (sound.keys() - after.keys()) | dict(steady.items() - after.items()).keys()
        harmed = set(map(player.readable, harmed)) - {name, *FOLLOWERS.get(name, [])}
        player.require(not harmed, f"{harmed} are kept")

    cases = list(itertools.product(sorted(map(player.readable, sound)), KINDS))
    cases = random.Random(1).sample(cases, count) if count < len(cases) else cases
    workers.map(spoil_all, KINDS)
    workers.map(spoil_one, cases)
    return f"{len(KINDS)} kinds of garbage in all {len(sound)} entries at once, and {len(cases)} times in one"
