"""The riders' motions. They ride left foot first, with the chest open to the right."""

import numpy as np

from riders.posing import Pose, bake, keyed
from space import euler

DECK = 0.13
_RIDE_SECONDS = 1.6

RIDE = Pose(
    hips=(-0.06, 0.80, -0.10), pelvis=(26, 36, 0), chest=(42, 12, 0), head=(4, 0, 0),
    foot_l=(0.02, DECK, 0.28), sole_l=(0, 22, 0), foot_r=(0.035, DECK, -0.22), sole_r=(0, 46, 0),
    hand_l=(-0.27, -0.34, -0.12), hand_r=(0.25, -0.31, -0.22),
    elbow_l=(-0.6, 0.6, -1), elbow_r=(0.6, 0.6, -1), tail=(42, 0, 0),
)
TUCK = RIDE.but(
    hips=(-0.05, 0.77, -0.15), pelvis=(36, 32, 0), chest=(54, 10, 0), head=(8, 0, 0),
    hand_l=(-0.26, -0.23, -0.35), hand_r=(0.22, -0.21, -0.39),
    elbow_l=(-0.3, 1, -0.7), elbow_r=(0.3, 1, -0.7), tail=(55, 0, 0),
)
LEAN_LEFT = RIDE.but(
    hips=(-0.30, 0.66, -0.08), pelvis=(22, 26, 20), chest=(34, -14, 24), head=(4, -18, 8),
    hand_l=(-0.33, -0.37, -0.04), hand_r=(0.36, 0.10, 0.24), elbow_r=(1, -0.4, -0.6), wrist_l=(0, 0, -35),
    tail=(42, -25, 0),
)
LEAN_RIGHT = RIDE.but(
    hips=(0.19, 0.66, -0.10), pelvis=(30, 40, -14), chest=(42, 30, -20), head=(4, 18, -8),
    hand_l=(-0.43, 0.12, 0.08), hand_r=(0.31, -0.39, 0.02), elbow_l=(-0.5, -0.3, -1), wrist_r=(0, 0, 35),
    tail=(42, 25, 0),
)
BRAKE = RIDE.but(
    hips=(0.0, 0.80, -0.04), pelvis=(8, 16, 0), chest=(6, 4, 3), head=(4, 0, 0),
    foot_r=(0.27, 0.015, -0.04), sole_r=(-8, 8, 0),
    hand_l=(-0.45, -0.08, 0.12), hand_r=(0.45, -0.10, 0.10), elbow_l=(0, -0.6, -1), elbow_r=(0, -0.6, -1),
    tail=(10, 0, 0),
)
BRAKE_LEFT = BRAKE.plus(hips=(-0.1, -0.07, 0), pelvis=(0, -8, 10), chest=(6, -16, 20), head=(0, -18, 6),
                        hand_l=(0.06, -0.2, 0), hand_r=(-0.03, 0.24, 0))
BRAKE_RIGHT = BRAKE.plus(hips=(0.16, -0.05, 0), pelvis=(0, 8, -10), chest=(6, 16, -22), head=(0, 18, -6),
                         hand_l=(0.03, 0.24, 0), hand_r=(-0.06, -0.2, 0))
READY = RIDE.but(
    hips=(0.06, 0.83, -0.04), pelvis=(16, 10, 0), chest=(28, 2, 0),
    foot_r=(0.26, 0, -0.16), sole_r=(12, 10, 0), hand_l=(-0.14, -0.36, -0.14), hand_r=(0.10, -0.30, 0.22),
    elbow_l=(-0.5, 0.3, -1), elbow_r=(0.5, -0.5, -1), tail=(0, 0, 0),
)
STAND = Pose(
    hips=(-0.02, 1.015, 0), pelvis=(0, 62, 0), chest=(-2, 55, 0), head=(0, 52, 0),
    foot_l=(0.03, DECK, 0.25), sole_l=(0, 42, 0), foot_r=(0.05, DECK, -0.19), sole_r=(0, 84, 0),
    hand_l=(0, 0, 0), hand_r=(0, 0, 0),
)


def _wave(time, period, phase=0.0):
    return np.sin(2 * np.pi * (time / period + phase))


def _in_the_wind(pose):
    def motion(time):
        slow, late = _wave(time, _RIDE_SECONDS), _wave(time, _RIDE_SECONDS, -0.2)
        bounce, flutter = _wave(time, _RIDE_SECONDS / 2), _wave(time, _RIDE_SECONDS / 6)
        return pose.plus(hips=(0.012 * slow, 0.012 * bounce, 0), chest=(1.5 * bounce, 2 * late, 1.5 * late),
                         hand_l=(0, 0.025 * late, 0.01 * slow), hand_r=(0, -0.025 * late, 0.01 * slow),
                         tail=(7 * flutter, 12 * bounce, 0))

    return motion


def _ready(time):
    rock = _wave(time, 1.0)
    return READY.plus(hips=(0, 0.008 * _wave(time, 0.5), 0.03 * rock), chest=(2.5 * rock, 0, 0),
                      hand_l=(0, 0, -0.03 * rock), hand_r=(0, 0, 0.03 * rock), tail=(4 * rock, 0, 0))


def _push():
    swing = READY.but(hips=(0.03, 0.89, 0.08), chest=(24, -8, 0), foot_r=(0.25, 0.17, 0.30),
                      sole_r=(-8, 5, 0), hand_l=(-0.10, -0.24, 0.28), hand_r=(0.16, -0.34, -0.24),
                      tail=(15, 0, 0))
    plant = swing.but(hips=(0.05, 0.79, 0.10), chest=(38, -4, 0), foot_r=(0.25, 0, 0.22), sole_r=(0, 5, 0))
    shove = READY.but(hips=(0.04, 0.74, 0.04), pelvis=(34, 16, 0), chest=(52, 8, 0), foot_r=(0.25, 0, -0.42),
                      sole_r=(42, 8, 0), hand_l=(-0.18, -0.22, -0.34),
                      hand_r=(0.08, -0.2, 0.32), tail=(35, 0, 0))
    trail = shove.but(hips=(0.02, 0.80, 0.04), foot_r=(0.23, 0.22, -0.62), sole_r=(80, 8, 0))
    step = RIDE.but(hips=(-0.02, 0.85, -0.03), foot_r=(0.14, 0.24, -0.3), sole_r=(25, 40, 0))
    return keyed((0, READY), (0.16, shove), (0.27, trail), (0.5, swing), (0.61, plant), (0.79, shove),
                 (0.9, trail), (1.08, step), (1.3, RIDE))


def _attack(sign, *swing):
    """`swing` is (hand, elbow, aim, twist) for wind-up, strike and follow-through, as if to the right."""
    arm, other = ("r", "l") if sign > 0 else ("l", "r")
    poses = []
    for (hand, elbow, aim, twist), lunge in zip(swing, (-0.2, 1, 0.8)):
        arms = {f"hand_{arm}": hand, f"elbow_{arm}": elbow, f"aim_{arm}": aim,
                f"hand_{other}": (-0.38, -0.18 + 0.16 * lunge, 0.1)}
        poses.append(RIDE.but(
            hips=(-0.04 + sign * 0.17 * lunge, 0.86 - 0.04 * lunge, -0.06),
            pelvis=(12, 30 + sign * twist * 0.3, -sign * 8 * lunge),
            chest=(14, 8 + sign * twist, -sign * 20 * lunge),
            head=(4, sign * (28 + twist * 0.4), -sign * 8 * lunge),
            **{name: np.multiply(goal, (sign, 1, 1)) for name, goal in arms.items()},
        ))
    return keyed((0, RIDE), (0.13, poses[0]), (0.27, poses[1]), (0.41, poses[2]), (0.62, RIDE))


_SWEEP = (
    ((0.36, 0.06, -0.18), (-0.2, -0.7, -1), (0.45, 0.7, -0.6), 38),
    ((0.51, -0.06, 0.02), (0, -0.6, -1), (1, -0.04, 0), 0),
    ((0.30, -0.10, 0.40), (0.8, -0.4, -0.6), (0.6, -0.05, 0.9), -32),
)
_CHOP = (
    ((0.26, 0.33, 0.08), (1, -0.7, -0.6), (-0.25, 1, -0.1), 18),
    ((0.50, 0.06, 0.06), (0.3, -0.8, -0.8), (1, 0.2, 0.1), 4),
    ((0.44, -0.24, 0.10), (0, -0.5, -1), (1, -0.45, 0.25), -12),
)


def _standing(**goals):
    """Hands and elbows are given as the chest sees them."""
    facing = euler(0, STAND.chest[1], 0)
    arms = {"hand_l": (-0.10, -0.485, 0.04), "hand_r": (0.10, -0.485, 0.04),
            "elbow_l": (-0.4, 0, -1), "elbow_r": (0.4, 0, -1)} | goals
    return STAND.but(**{k: facing.apply(v) if k.startswith(("hand", "elbow")) else v
                        for k, v in arms.items()})


def _breathing(motion, bounce=0.006, beat=2.0):
    def alive(time):
        sway, bob = _wave(time, 3.0), _wave(time, beat)
        return motion(time).plus(hips=(-0.006 * sway, bounce * (bob - 1), 0.016 * sway),
                                 pelvis=(0, 0, 2.5 * sway), chest=(1.2 * bob, 0, -1.5 * sway),
                                 head=(bounce * 200 * bob, 0, 2 * sway),
                                 tail=(3 * bob, 0, 8 * _wave(time, 3.0, -0.15)))

    return alive


_LEFT_ON_HIP = {"hand_l": (-0.05, -0.34, 0.03), "elbow_l": (-1, 0, -0.35), "wrist_l": (0, 0, 25)}
_RIGHT_ON_HIP = {"hand_r": (0.05, -0.34, 0.03), "elbow_r": (1, 0, -0.35), "wrist_r": (0, 0, -25)}


def easy_going():
    rest = _standing(**_LEFT_ON_HIP)
    scout = _standing(**_LEFT_ON_HIP, hand_r=(0.0, 0.29, 0.2), elbow_r=(1, -0.2, 0.5), wrist_r=(0, 0, -25))
    return _breathing(keyed((0, rest), (2.2, rest), (2.8, scout.plus(head=(-5, -16, 0), chest=(3, -6, 0))),
                            (4.2, scout.plus(head=(-5, 14, 0), chest=(3, 6, 0))), (5.0, rest), (6, rest)))


def waving():
    rest = _standing(**_LEFT_ON_HIP, tail=(0, 30, -14))
    waves = [_standing(**_LEFT_ON_HIP, hand_r=(x, 0.2, 0.12), elbow_r=(1, -1, 0), wrist_r=(0, 0, 15))
             .plus(head=(0, 0, 7), tail=(0, 30, -8)) for x in (0.19, 0.32)]
    return _breathing(keyed((0, rest), (2.2, rest), *((2.7 + 0.25 * i, waves[i % 2]) for i in range(6)),
                            (4.6, rest), (6, rest)))


def flexing():
    rest = _standing(hand_l=(-0.15, -0.45, 0.07), hand_r=(0.15, -0.45, 0.07))
    rising = _standing(hand_l=(-0.3, -0.15, 0.25), hand_r=(0.3, -0.15, 0.25),
                       elbow_l=(-1, -1, -0.5), elbow_r=(1, -1, -0.5))
    flex = _standing(hand_l=(-0.23, 0.22, 0.05), hand_r=(0.23, 0.22, 0.05),
                     elbow_l=(-1, -0.6, 0), elbow_r=(1, -0.6, 0),
                     wrist_l=(0, 0, 40), wrist_r=(0, 0, -40)).plus(hips=(0, -0.03, 0), chest=(-5, 0, 0))
    return _breathing(keyed((0, rest), (2.2, rest), (2.5, rising), (2.8, flex),
                            (3.4, flex.plus(head=(4, 30, 0))), (4.2, flex.plus(head=(4, -26, 0))),
                            (4.6, rising), (5.0, rest), (6, rest)))


def grooving():
    rest = _standing(**_LEFT_ON_HIP, **_RIGHT_ON_HIP)
    steps = [_standing(hand_l=(-0.12, -0.16 + s * 0.09, 0.24), hand_r=(0.12, -0.16 - s * 0.09, 0.24),
                       elbow_l=(-0.7, -1, -0.5), elbow_r=(0.7, -1, -0.5))
             .plus(chest=(0, 10 * s, 4 * s), pelvis=(0, 0, -5 * s), hips=(0, -0.02, 0)) for s in (-1, 1)]
    return _breathing(keyed((0, rest), (2, rest), *((2.5 + 0.5 * i, steps[i % 2]) for i in range(5)),
                            (5.2, rest), (6, rest)), bounce=0.01, beat=0.5)


def clips(idles, skeleton):
    stances = {"Ride": RIDE, "Tuck": TUCK, "LeanLeft": LEAN_LEFT, "LeanRight": LEAN_RIGHT,
               "Brake": BRAKE, "BrakeLeft": BRAKE_LEFT, "BrakeRight": BRAKE_RIGHT}
    motions = {f"Idle_{name}": (6.0, idle()) for name, idle in idles.items()} | {
        "Ready": (1.0, _ready), "Push": (1.3, _push()),
        **{name: (_RIDE_SECONDS, _in_the_wind(pose)) for name, pose in stances.items()},
        "AttackL1": (0.62, _attack(-1, *_SWEEP)), "AttackL2": (0.62, _attack(-1, *_CHOP)),
        "AttackR1": (0.62, _attack(1, *_SWEEP)), "AttackR2": (0.62, _attack(1, *_CHOP)),
    }
    return [bake(name, seconds, motion, skeleton) for name, (seconds, motion) in motions.items()]
