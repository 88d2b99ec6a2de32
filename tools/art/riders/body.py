"""Trunk, limbs, hands and shoes. Clothes are bands that stand off the body's profile."""

from dataclasses import dataclass, field

import numpy as np

import mesh
from riders.cloth import WHITE, made_of, patchwork
from riders.skeleton import ANKLE, FOREARM, SHIN, SIDES, THIGH, UPPER_ARM, Skeleton
from space import UP, lerp, smoothstep, vec

ELBOW, WRIST, KNEE, CUFF = UPPER_ARM, UPPER_ARM + FOREARM, THIGH, THIGH + SHIN

# Profiles are rows of (distance along the part, half width, depth in front, depth behind).
_TRUNK_HEIGHTS = (0.80, 0.84, 0.92, 1.0, 1.08, 1.17, 1.26, 1.345, 1.40, 1.435, 1.46, 1.57)
_ARM = np.array([
    (-0.06, 0.01, 0.02, 0.02), (-0.04, 0.032, 0.044, 0.044), (0.0, 0.05, 0.057, 0.057),
    (0.06, 0.053, 0.055, 0.055), (0.14, 0.047, 0.053, 0.050), (0.225, 0.040, 0.041, 0.043),
    (0.27, 0.039, 0.037, 0.043), (0.315, 0.043, 0.044, 0.044), (0.40, 0.037, 0.040, 0.039),
    (0.50, 0.026, 0.030, 0.030), (0.53, 0.024, 0.030, 0.030),
])
_LEG = np.array([
    (-0.085, 0.045, 0.05, 0.06), (-0.04, 0.068, 0.078, 0.092), (0.03, 0.08, 0.086, 0.1),
    (0.13, 0.079, 0.086, 0.087), (0.26, 0.068, 0.075, 0.070), (0.36, 0.056, 0.062, 0.055),
    (0.41, 0.054, 0.063, 0.050), (0.46, 0.053, 0.055, 0.058), (0.55, 0.056, 0.052, 0.070),
    (0.68, 0.041, 0.042, 0.046), (0.82, 0.034, 0.037, 0.038),
])


@dataclass(frozen=True)
class Build:
    """The trunk's measures in millimetres, from crotch to neck, and the limbs' relative girth."""

    widths: tuple
    fronts: tuple
    backs: tuple
    shoulder: float
    arms: float
    legs: float


ATHLETIC = Build(
    widths=(30, 112, 158, 146, 141, 152, 170, 178, 156, 84, 54, 52),
    fronts=(30, 66, 90, 94, 94, 102, 112, 98, 72, 54, 50, 54),
    backs=(40, 88, 110, 94, 86, 92, 102, 100, 82, 66, 54, 48),
    shoulder=0.174, arms=1.05, legs=1.0,
)
BURLY = Build(
    widths=(30, 124, 176, 176, 180, 192, 212, 218, 192, 112, 78, 70),
    fronts=(30, 76, 108, 130, 136, 134, 140, 122, 90, 68, 64, 66),
    backs=(40, 96, 120, 108, 104, 112, 124, 122, 104, 84, 70, 62),
    shoulder=0.212, arms=1.38, legs=1.16,
)
SLIM = Build(
    widths=(30, 112, 158, 132, 108, 116, 134, 144, 128, 62, 42, 42),
    fronts=(30, 62, 84, 80, 76, 88, 118, 88, 60, 44, 40, 44),
    backs=(40, 90, 112, 88, 70, 76, 84, 82, 68, 54, 44, 40),
    shoulder=0.144, arms=0.84, legs=0.95,
)
CURVY = Build(
    widths=(30, 118, 168, 144, 116, 124, 142, 152, 136, 66, 45, 44),
    fronts=(30, 66, 88, 86, 80, 94, 128, 94, 62, 46, 42, 46),
    backs=(40, 98, 124, 96, 74, 80, 88, 86, 72, 56, 46, 42),
    shoulder=0.152, arms=0.92, legs=1.04,
)


@dataclass(frozen=True)
class Band:
    """A stretch of cloth that ends at `until`."""

    until: float
    cloth: object
    ease: object = 0.0  # how far it stands off the body, or that at its start and at its end
    panels: dict = field(default_factory=dict)  # other cloths, by column: from the front via the right
    folds: float = 0.0  # depth of its wrinkles


def _ring(columns, row, ease, squareness):
    along, width, front, back = row
    circle = mesh.circle(columns, -0.5)
    x, _, z = (np.sign(circle) * np.abs(circle) ** squareness).T
    depth = np.where(z > 0, front, back)
    return np.column_stack([x * (width + ease), np.full(columns, along), z * (depth + ease)])


def _rings(profile, bands, columns, squareness):
    """Each ring, with the band that covers the way to it."""
    start, previous = profile[0, 0], None
    for band in bands:
        inner = [t for t in profile[:, 0] if start + 0.012 < t < band.until - 0.012]
        eases = np.broadcast_to(band.ease, 2)
        stops = [start, *inner, band.until]
        for number, along in enumerate(stops):
            ease = np.interp(along, (start, band.until), eases)
            if number == 0 and previous and abs(np.ravel(previous.ease)[-1] - ease) < 1e-4:
                continue
            row = [np.interp(along, profile[:, 0], column) for column in profile.T]
            ring = _ring(columns, row, ease, squareness)
            if 0 < number < len(stops) - 1 and along > 0.1:
                waves = np.sin(np.arange(columns) * 4 * np.pi / columns + number * 2.6) * band.folds
                ring[:, [0, 2]] *= 1 + waves[:, None] / row[1]
            hem = number == 0 and previous and np.ravel(previous.ease)[-1] > ease
            yield ring, previous if hem else band
        start, previous = band.until, band


def _covered(profile, bands, columns, squareness=1.0):
    rings, owners = zip(*_rings(profile, bands, columns, squareness))
    cloths = [b.panels.get(c, b.cloth) for b in owners[1:] for c in range(columns) for _ in range(2)]
    return patchwork(mesh.grid(rings, wrap=True).flipped(), cloths)


class Body:
    def __init__(self, build, skin):
        self.build, self.skin = build, skin
        self.skeleton = Skeleton(build.shoulder)
        measures = np.array([build.widths, build.fronts, build.backs]) / 1000
        self.profile = np.column_stack([_TRUNK_HEIGHTS, *measures])

    def measure(self, height):
        """The trunk's half width and its depths in front and behind."""
        return [np.interp(height, self.profile[:, 0], column) for column in self.profile.T[1:]]

    def trunk(self, *bands):
        """Bands run upwards in 16 columns; the neck above them is bare."""
        bands = (*bands, Band(_TRUNK_HEIGHTS[-1], self.skin))
        return [self._on_trunk(part) for part in _covered(self.profile, bands, 16, 0.85)]

    def _on_trunk(self, part):
        handovers = ("Spine", 0.96, 1.1), ("Chest", 1.1, 1.25), ("Neck", 1.42, 1.48), ("Head", 1.49, 1.56)
        x, y, _ = part.positions.T
        weights = self.skeleton.weights(y, "Hips", *handovers)
        for side, sign in SIDES.items():
            shoulder = smoothstep(0.55, 1.1, sign * x / self.build.shoulder) * smoothstep(1.27, 1.38, y)
            seat = smoothstep(-0.05, 0.06, sign * x) * smoothstep(0.97, 0.83, y)
            weights = self.skeleton.handed_over(weights, "Shoulder" + side, 0.5 * shoulder)
            weights = self.skeleton.handed_over(weights, "Thigh" + side, 0.35 * seat)
        return part.but(weights=weights)

    def collar(self, height, thickness, cloth, sag=0.02):
        """A roll of cloth round the neck, lower in front."""
        neck = self.measure(1.47)[0] + thickness * 0.9
        section = mesh.circle(6)[:, [2, 0]] * thickness * (1, 1.25) + (neck, height)
        roll = mesh.lathe([*section, section[0]], 12, caps=False)
        drop = np.outer(roll.positions[:, 2] / neck * sag, UP)
        roll = made_of(roll.but(positions=roll.positions - drop), cloth)
        return [roll.but(weights=self.skeleton.weights(roll.positions[:, 1], "Chest"))]

    def arms(self, *bands):
        """Bands run from the shoulder in 10 columns; what lies beyond them is bare."""
        handovers = ("ForearmR", ELBOW - 0.055, ELBOW + 0.055), ("HandR", WRIST - 0.02, WRIST + 0.02)
        shoulder = ("ShoulderR", -0.09, 0.04), ("UpperArmR", -0.02, 0.24)
        profile = _ARM * (1, *[self.build.arms] * 3)
        profile[:3, 1] = _ARM[:3, 1] * lerp(1, self.build.arms, 0.4)
        return self._limbs(profile, bands, "UpperArmR", ("Chest", *shoulder, *handovers))

    def legs(self, *bands):
        handovers = ("ThighR", -0.09, 0.09), ("ShinR", KNEE - 0.07, KNEE + 0.07), ("FootR", 0.74, 0.83)
        return self._limbs(_LEG * (1, *[self.build.legs] * 3), bands, "ThighR", ("Hips", *handovers))

    def _limbs(self, profile, bands, root, chain):
        parts = _covered(profile, (*bands, Band(profile[-1, 0], self.skin)), 10)
        parts = [part.but(weights=self.skeleton.weights(part.positions[:, 1], *chain)) for part in parts]
        return self.pair([part.scaled(1, -1, 1) for part in parts], root)

    def pair(self, parts, right_bone):
        right = [self.skeleton.attach(part, right_bone) for part in parts]
        return right + [self.skeleton.mirrored(part) for part in right]

    def knee_pads(self, cloth):
        pad = mesh.sphere(1, 10, 4).rotated(90, 0, 0).scaled(vec(0.05, 0.06, 0.036) * self.build.legs)
        pad = made_of(pad.moved(0, -KNEE - 0.005, 0.056 * self.build.legs), cloth)
        weights = self.skeleton.weights(-pad.positions[:, 1], "ThighR", ("ShinR", KNEE - 0.07, KNEE + 0.07))
        return self.pair([pad.but(weights=weights)], "ThighR")

    def hands(self, glove=None, fingers=None):
        """Half closed, palms towards the body, thumbs to the front."""
        rows = (0.005, 0.02, 0.027), (-0.035, 0.024, 0.044), (-0.085, 0.02, 0.048), (-0.1, 0.01, 0.04)
        palm = mesh.loft([_ring(8, (y, x, z, z), 0, 0.7) for y, x, z in rows])
        digits = [mesh.tube([(-0.008, -0.025, 0.028), (-0.022, -0.058, 0.06), (-0.04, -0.088, 0.064)],
                            vec(0.019, 0.015, 0.011), 5)]
        for z, length in ((0.034, 0.95), (0.011, 1.0), (-0.012, 0.95), (-0.034, 0.8)):
            path = np.array([(0.003, 0.01, 0), (-0.008, -0.042, 0), (-0.04, -0.068, 0)]) * length
            digits.append(mesh.tube(path + (0, -0.09, z), vec(0.014, 0.0135, 0.0105), 5))
        parts = made_of(palm, glove or self.skin), made_of(mesh.merge(digits), fingers or self.skin)
        return self.pair([part.scaled(lerp(1, self.build.arms, 0.6)) for part in parts], "HandR")

    def shoes(self, upper, sole=WHITE, toe=WHITE):
        rows = ((-0.079, 0, 0.08), (-0.078, 0.024, 0.085), (-0.06, 0.046, 0.115), (0.0, 0.052, 0.125),
                (0.05, 0.054, 0.112), (0.09, 0.058, 0.086), (0.135, 0.058, 0.072), (0.18, 0.046, 0.062),
                (0.2, 0.022, 0.044), (0.201, 0, 0.03))
        rings = []
        for z, width, top in rows:
            half = [(width, 0), (width * 1.04, 0.028), (width * 0.88, lerp(0.028, top, 0.68)),
                    (width * 0.4, top)]
            rings.append([(x, y, z) for x, y in half] + [(-x, y, z) for x, y in half[::-1]])
        shoe = mesh.loft(rings, caps=False)
        cloths = [sole if y < 0.028 else toe if z > 0.135 else upper for _, y, z in shoe.face_centers()]
        laces = [mesh.box((0.052, 0.007, 0.011)).placed((0, y, z), (30, 0, 0))
                 for y, z in ((0.108, 0.057), (0.095, 0.078), (0.084, 0.1))]
        parts = *patchwork(shoe, cloths), made_of(mesh.merge(laces).flat(), toe)
        size = lerp(1, self.build.arms, 0.4)
        return self.pair([part.scaled(size, 1, size).moved(0, -ANKLE, 0) for part in parts], "FootR")
