"""With garbage in a saved entry the game reaches the menu, finishes a race and keeps the other entries."""

import itertools
import random

from driven_game import Game, Saves, scrambled, unscrambled
from trials import player, playthrough

SHORT, LONG, UNIT = 1, 10_000, "single entries at most, after each kind of garbage in all entries at once"

FOR_PLAIN_ENTRIES = ["{\"a\": [x", b"\xff\x00", -2**31, 2**31 - 1, float("inf"), 9999, None]
FOR_SCRAMBLED_ENTRIES = ["*", scrambled("x{0}"), scrambled("-2147483648"), scrambled("2147483647"),
                         scrambled("3E+38"), scrambled("99"), b"\xff\x00"]
KINDS = range(len(FOR_PLAIN_ENTRIES))
# Entries that the game derives from the one named first, and writes anew when that one changes.
FOLLOWERS = {"MusicVolume": ["music_vol"], "SoundVolume": ["sound_vol"], "EnergyAmountKey": ["Timer"],
             "FrameColor": ["PlayerFrame"], "LevelToUp": ["LevelPers"]}
# Entries that the shipped game reads but an ordinary session does not save, as they are stored. Not
# "WibLogger": whatever it holds, it unlocks the testers' console, which then opens over the menu.
UNSAVED = {"sound": "sound", "music": "music", "LastDateRateUs": "LastDateRateUs", "PrefsLang": "PrefsLang",
           "Weapon": scrambled("Weapon")}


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

    stored = {player.readable(key): key for key in sound} | UNSAVED

    def spoil_all(kind):
        visit({key: garbage(key, kind) for key in stored.values()})

    def spoil_one(case):
        name, kind = case
        key = stored[name]
        after = visit(sound | {key: garbage(key, kind)})
        harmed = (sound.keys() - after.keys()) | dict(steady.items() - after.items()).keys()
        # The fields of a date, such as "last_game_date.day", make one value.
        harmed = {other for other in map(player.readable, harmed) if other.split(".")[0] != name.split(".")[0]}
        harmed -= set(FOLLOWERS.get(name, []))
        player.require(not harmed, f"{harmed} are kept")

    cases = list(itertools.product(sorted(stored), KINDS))
    cases = random.Random(1).sample(cases, count) if count < len(cases) else cases
    workers.map(spoil_all, KINDS)
    workers.map(spoil_one, cases)
    return f"{len(KINDS)} kinds of garbage in all {len(stored)} entries at once, and {len(cases)} times in one"
