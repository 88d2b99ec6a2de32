"""The four outfits. Each gives the trunk, its print, the rest of the body, and what is on the head."""

from dataclasses import dataclass

import mesh
from riders import headgear, prints
from riders.body import CUFF, KNEE, WRIST, Band
from riders.cloth import GOLD, INK, MAIN, TRIM, WHITE, made_of

_FLANKS = (3, 4, 5, 11, 12, 13)  # columns of the trunk
_OUTSIDE = (2, 3)  # columns of a limb


@dataclass(frozen=True)
class Outfit:
    trunk: list
    print: object
    rest: list
    hat: list = ()


def tee_and_shorts(body, character):
    shorts, hem = character.shorts, character.shorts_length
    trunk = body.trunk(Band(0.96, shorts, 0.004), Band(0.985, TRIM, 0.019), Band(1.43, MAIN, (0.019, 0.004)),
                       Band(1.444, WHITE, 0.005))
    return Outfit(trunk, prints.tee, [
        *body.arms(Band(0.125, MAIN, (0.004, 0.014)), Band(0.15, WHITE, 0.014), Band(WRIST - 0.05, body.skin),
                   Band(WRIST + 0.005, INK, 0.005)),
        *body.legs(Band(hem - 0.025, shorts, (0.002, hem / 14), folds=0.003), Band(hem, WHITE, hem / 14),
                   Band(KNEE - 0.05, body.skin), Band(KNEE + 0.05, INK, 0.007), Band(0.66, body.skin),
                   Band(0.68, WHITE, 0.003), Band(0.70, MAIN, 0.003), Band(CUFF, WHITE, 0.003)),
        *body.knee_pads(MAIN), *body.hands(INK), *body.shoes(character.shoes),
    ])


def hoodie_and_jeans(body, character):
    jeans = character.jeans
    trunk = body.trunk(Band(0.94, jeans, 0.004), Band(0.98, TRIM, 0.017),
                       Band(1.445, MAIN, (0.032, 0.01), folds=0.002))
    width, _, back = body.measure(1.35)
    hood = mesh.lathe([(0, -0.13), (0.55, -0.09), (0.95, -0.01), (1, 0.04),
                       (0.8, 0.062), (0.6, 0.03), (0, 0.02)], 10)
    hood = hood.scaled(width * 0.72, 1, 0.062).placed((0, 1.385, -back - 0.022), (14, 0, 0))
    return Outfit(trunk, prints.hoodie, [
        body.skeleton.attach(made_of(hood, TRIM).shaded(1.25).moved(-body.skeleton.rest("Chest")[0]),
                             "Chest"),
        *body.collar(1.445, 0.024, MAIN),
        *body.arms(Band(WRIST - 0.05, MAIN, (0.009, 0.022), folds=0.004), Band(WRIST, TRIM, 0.007)),
        *body.legs(Band(0.73, jeans, (0.003, 0.02), folds=0.004), Band(0.775, "#B9CCE4", 0.025),
                   Band(CUFF, WHITE)),
        *body.hands(), *body.shoes(WHITE, sole="#D9C9A8", toe=MAIN),
    ], character.hat(character.skull))


def team_jacket(body, character):
    trousers, stripe = character.trousers, {3: WHITE}
    trunk = body.trunk(Band(0.965, trousers, 0.004), Band(0.98, INK, 0.014), Band(0.992, WHITE, 0.014),
                       Band(1.007, INK, 0.014), Band(1.445, MAIN, (0.03, 0.01)))
    return Outfit(trunk, prints.jacket, [
        *body.collar(1.447, 0.016, INK),
        *body.arms(Band(0.1, WHITE, (0.009, 0.016)), Band(0.13, MAIN, 0.016),
                   Band(WRIST - 0.05, WHITE, (0.016, 0.02), folds=0.004), Band(WRIST, INK, 0.007)),
        *body.legs(Band(0.68, trousers, (0.003, 0.024), stripe, folds=0.003), Band(0.715, INK, 0.007),
                   Band(CUFF, MAIN, 0.012)),
        *body.hands("#8A5A36"), *body.shoes(MAIN),
    ], headgear.skate_helmet(character.skull))


def racing_leathers(body, character):
    flanks, outside = dict.fromkeys(_FLANKS, INK), dict.fromkeys(_OUTSIDE, MAIN)
    trunk = body.trunk(Band(1.0, INK, 0.005), Band(1.26, MAIN, 0.007, flanks), Band(1.445, MAIN, 0.007),
                       Band(1.5, INK, 0.007))
    return Outfit(trunk, prints.leathers, [
        *body.arms(Band(0.06, WHITE, (0.006, 0.014)), Band(0.225, MAIN, 0.006), Band(0.315, INK, 0.01),
                   Band(0.43, MAIN, 0.006), Band(WRIST + 0.005, WHITE, (0.016, 0.008))),
        *body.legs(Band(0.33, INK, 0.005, outside), Band(0.36, WHITE, 0.005), Band(0.6, MAIN, 0.005),
                   Band(0.63, WHITE, 0.011), Band(CUFF, INK, 0.011)),
        *body.knee_pads(WHITE), *body.hands(INK, INK), *body.shoes(INK, sole=GOLD, toe=WHITE),
    ], headgear.race_helmet(character.skull))


OUTFITS = tee_and_shorts, hoodie_and_jeans, team_jacket, racing_leathers
