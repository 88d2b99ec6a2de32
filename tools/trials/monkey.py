"""Random clicks, drags, keys, focus changes and plug-in messages: no crash, no exception, no dead end."""

import random
from collections import Counter

from driven_game import Game, Saves
from trials import player

SHORT, LONG, UNIT = 3, 600, "minutes of game time"
SESSION_MINUTES = 10
ACTIONS_BETWEEN_ESCAPES = 150

KEYS = ["Left", "Right", "Up", "Down", "A", "D", "S", "W", "Space", "Left Shift", "Escape", "Return", "Backspace"]
TEXTS = ["", "true", "False", "-1", "{0}", "<b>", "[race]", "سباق", "plumtex7@41"]
MESSAGES = {
    "zeltgdpr.ZeltGDPR": "policyReady policyShown policyError policyAccepted policyRevoked policyCompleted",
    "zeltiternetcheck.ZeltInternetCheck": "connectionSucceeded connectionNotEstablished connectionStateChanged",
    "zeltreviewsmanager.ZeltReviewsManager": "reviewsWillAppear reviewsDidDisappear reviewsError",
    "zeltwibmanager.ZeltWibManager":
        "contentIsReady standardBannerIsReady didPresentProductViewController didDismissProductViewController "
        "standardBannerCloseButtonClicked fullscreenContentWillAppear fullscreenContentDidDisappear "
        "contentViewIsFailedToShow rewardedVideoIsReady rewardedVideoWillAppear rewardedVideoDidDisappear "
        "rewardedVideoIsFailedToShow shouldShowInternalContent",
}
SIZES = ["1280x720", "1024x768", "2436x1125", "720x720"]
LANGUAGES = ["en_US", "ru_RU", "de_DE", "ar_EG", "ja_JP", "tr_TR"]
# The buttons that lead towards the home screen, the better ones first.
EXITS = ["Close", "Okay", "Back", "Home", "PauseButton"]
# The console's code field may lie over a Back button, and goes as it came: by taps on the hidden target.
CODE_FIELD = "WibLogger/Console/CodeField"
CODE_FIELD_EXITS = ["ConsoleTarget", "OpenSettings"]


class Monkey:
    def __init__(self, game, chance, fps):
        self.game, self.chance, self.fps = game, chance, fps
        self.seconds = 0
        self.done = Counter()
        self.clicked = set()
        self.weights = {self.click: 40, self.wait: 20, self.key: 12, self.drag: 6, self.press: 3, self.release: 8,
                        self.message: 5, self.focus: 2, self.type: 2, self.ride: 2}

    def play(self, seconds):
        while self.seconds < seconds:
            for action in self.chance.choices(list(self.weights), self.weights.values(), k=ACTIONS_BETWEEN_ESCAPES):
                action()
            self.find_way_home()
            self.seconds += self.game.do("stats")["frames"] / self.fps

    def attempt(self, command):
        """A command may well be refused: the widget is covered, or the finger is busy."""
        accepted = self.game.attempt(command)["ok"]
        self.done[command.split()[0]] += accepted
        return accepted

    def controls(self):
        return [widget["path"] for widget in self.game.do("screen")["widgets"] if widget["interactable"]]

    def use_any_control(self, command):
        paths = self.controls()
        self.chance.shuffle(paths)
        return next((path for path in paths if self.attempt(command.format(f'"{path}"'))), None)

    def click(self):
        if path := self.use_any_control("click {}"):
            self.clicked.add(path)
            for _ in range(self.chance.choice([0] * 8 + [1, 6])):
                self.attempt(f'click "{path}"')

    def drag(self):
        self.use_any_control(f"drag {{}} {self.chance.gauss(0, 400):.0f} {self.chance.gauss(0, 200):.0f}")

    def press(self):
        self.use_any_control("press {}")

    def release(self):
        self.attempt("release")

    def wait(self):
        self.attempt(f"run {self.chance.expovariate(1.5):.2f}")

    def key(self):
        self.attempt(f'key "{self.chance.choice(KEYS)}" {self.chance.choice(["down", "up", "up"])}')

    def type(self):
        self.attempt(f'type "{self.chance.choice(TEXTS)}"')

    def focus(self):
        self.attempt(f"focus {self.chance.choice(['on', 'on', 'off'])}")

    def message(self):
        plugin, names = self.chance.choice(list(MESSAGES.items()))
        name = self.chance.choice([*names.split(), "unheardOf"])
        self.attempt(f'plugin-message com.mavo.{plugin} {name} "{self.chance.choice(TEXTS)}"')

    def ride(self):
        """Left to chance, a race would be given up long before its finish."""
        if self.game.all("UIGameMenu") and player.race_state(self.game) == "Normal":
            self.game.do("autopilot on")
            for _ in range(self.chance.randrange(80)):
                self.game.do("run 1")
                if not self.game.all("UIGameMenu") or player.race_state(self.game) != "Normal":
                    self.done["finish"] += 1
                    break
            self.game.do("autopilot off")

    def find_way_home(self):
        """Uses only what the screen offers, until the home screen's main button takes a click."""
        self.game.do("release")
        self.game.do("focus on")
        for _ in range(40):
            if self.game.attempt("click //Actions/Race")["ok"]:
                self.done["way home"] += 1
                return
            paths = self.controls()
            names = CODE_FIELD_EXITS + EXITS if CODE_FIELD in paths else EXITS
            exits = [path for name in names for path in paths if path.endswith("/" + name)]
            any(self.game.attempt(f'click "{path}"')["ok"] for path in exits)
            self.game.do("run 1")
        raise self.game.failure(f"no way out of a screen with {self.controls()}")


def session(seed, minutes):
    chance = random.Random(seed)
    fps = chance.choice([30, 60, 60, 144])
    saves = Saves(chance.choice([{}, player.RICH]))
    options = ["--seed", seed, "--fps", fps, "--size", chance.choice(SIZES)]
    launcher = ["env", f"LC_ALL={chance.choice(LANGUAGES)}.UTF-8"]
    with Game(saves, *options, online=chance.random() < 0.5, launcher=launcher) as game:
        monkey = Monkey(game, chance, fps)
        monkey.play(minutes * 60)
    player.require_clean_log(game)
    return monkey


def run(minutes, workers):
    seeds = range(1, max(minutes // SESSION_MINUTES, 1) + 1)
    monkeys = workers.map(lambda seed: session(seed, minutes / len(seeds)), seeds)
    hours = sum(monkey.seconds for monkey in monkeys) / 3600
    done = sum((monkey.done for monkey in monkeys), Counter())
    clicked = set().union(*(monkey.clicked for monkey in monkeys))
    return f"{hours:.2f} hours over {len(seeds)} seeds, {len(clicked)} different controls: {dict(done)}"
