"""An ordinary session, offline, logs no exception and no error but the failed request."""

from driven_game import Game, Saves
from trials import player
from trials.player import tap

SHORT, LONG, UNIT = 1, 9, "races"


def use_the_menu(game):
    tap(game, "//Bonus/Claim", "//OpenAchievements", "//AchievementsWindow/Panel/Close", "//OpenSettings")
    for row in ("Music", "Sound"):
        game.do(f"drag //SettingsWindow/Panel/Content/{row}/Slider -40 0")
        tap(game, *[f"//SettingsWindow/Panel/Content/{row}/Mute"] * 2)
    tap(game, "//SettingsWindow/Panel/Close", "//OpenPoll", "//MoreTracks", "//Vote", "//Okay")
    game.do("run 4")
    player.buy(game, "rex")
    player.buy(game, "pintail")
    tap(game, "//OpenRider", "//OutfitTab", "//OutfitPage/Swatches/Color3", "//RiderScreen/Back")
    tap(game, "//OpenBoard", "//PaintTab", "//DeckColors/Swatches/Color2", "//WheelColors/Swatches/Color4", "//Decals/Swatches/Bolt",
        "//DecalColors/Swatches/Color1", "//BoardScreen/Back")


def play(races):
    """Gives the entries that the session has saved."""
    with Game(Saves(player.RICH), "--seed", 1) as game:
        player.await_menu(game)
        use_the_menu(game)
        for number in range(races):
            player.race(game, number // 3 % player.TRACK_COUNT, player.MODES[(number + 1) % 3])
    player.require_clean_log(game)
    return game.saves.read()


def run(races, _):
    return f"a tour of the menu and {races} races saved {len(play(races))} entries"
