"""Boats, balloons, trains and cable cars."""

import numpy as np

import mesh

from .kit import (
    DARK_WOOD,
    FESTIVE,
    GOLD,
    RED,
    STEEL,
    WHITE,
    WOOD,
    around,
    ashlars,
    beam,
    block,
    both_sides,
    gored,
    group,
    pane,
    panel,
    pick,
    prop,
    voussoirs,
)

PYLON_HEIGHT = 22.0


@prop
def sailboat(rng):
    deck = np.array([(-3.6, 0, -1), (1, 0, -1.3), (4.4, 0, 0), (1, 0, 1.3), (-3.6, 0, 1)])
    hull = mesh.loft([deck * 0.75 - (0, 0.2, 0), deck + (0, 0.9, 0)]).colored(
        pick(rng, (WHITE, RED, DARK_WOOD))
    )
    main = panel([(0.3, 1.5), (0.3, 10.5), (-3.6, 1.7)], 0, (1.3, 1.25, 1.15))
    jib = panel([(0.6, 1.3), (0.5, 9), (4.3, 1.1)], 0, pick(rng, FESTIVE))
    return group(hull, both_sides(group(main, jib)).rotated(6, 0, 0))


@prop
def balloon(rng):
    profile = [(1.3, 3.5), (5.2, 8.5), (7.6, 13), (7.4, 17), (4.6, 20.5), (0, 21.8)]
    colors = pick(rng, ((RED, WHITE), (FESTIVE[0], GOLD), (FESTIVE[1], WHITE), (GOLD, RED, FESTIVE[4])))
    ropes = around(beam((0.7, 1, 0.7), (0.9, 3.7, 0.9), 0.06, DARK_WOOD, 3), 4)
    return group(gored(mesh.lathe(profile, 12), colors, 12), block((1.7, 1.2, 1.7), (0, 0, 0), WOOD), ropes)


@prop
def pylon(rng):
    mast = mesh.cylinder(0.9, PYLON_HEIGHT + 3, 4, 0.35, caps=False).moved(0, -3, 0).colored(STEEL)
    return group(mast, block((3, 0.5, 3), (0, PYLON_HEIGHT - 0.3, 0), RED))


@prop
def gondola(rng):
    """Hangs from the origin."""
    cabin = mesh.lathe([(1.3, -5), (1.7, -3.9), (1.6, -2.8), (1.1, -2.3)], 6).colored(RED)
    cabin = cabin.colored_faces("#BFE4F5", np.abs(cabin.face_centers()[:, 1] + 3.35) < 0.4)
    return group(cabin, beam((0, -2.3, 0), (0, 0, 0), 0.12, STEEL))


def _train(color, cars):
    """Stands along x."""
    body = mesh.extrude(
        [(-1.4, 0.5), (1.4, 0.5), (1.4, 3), (0.8, 3.6), (-0.8, 3.6), (-1.4, 3)], 10.4
    ).rotated(0, 90, 0)
    body = body.colored(color).colored_faces("#D8DCE2", body.face_centers()[:, 1] > 3.05)
    windows = around(group(*(pane(x, 1.7, 1.3, 1, -1.46, "#CFEAF7") for x in np.linspace(-4, 4, 5))), 2)
    car = group(body, windows, block((11.2, 0.5, 2), (0, 0, 0), "#30323C"))
    return mesh.merge(car.moved((i - (cars - 1) / 2) * 11.2, 0, 0) for i in range(cars))


def _arcade(stone, spans, deck, rng):
    """A row of arches along x; the middle one clears the road."""
    half, pier = 10.5, 1.6
    vault = [(half * np.cos(a), deck - 9 + 7.5 * np.sin(a)) for a in np.linspace(0, np.pi, 9)]
    edge = half + pier
    outline = [(edge, deck), (edge, -45), (half, -45), *vault, (-half, -45), (-edge, -45), (-edge, deck)]
    stones = [(side * rng.uniform(8.8, 11), y) for side in (-1, 1) for y in (deck - 1.1, deck - 2.2)]
    face = group(voussoirs(half, deck - 9, 7.4, -2.58, stone), ashlars(stones, -2.58, stone, rng))
    span = group(mesh.extrude(outline, 5).colored(stone), around(face, 2))
    arches = [span.moved((i - (spans - 1) / 2) * 2 * edge, 0, 0) for i in range(spans)]
    return group(*arches, block((2 * edge * spans, 0.6, 5.8), (0, deck, 0), stone).shaded([1.12]))


@prop
def viaduct(rng):
    return group(_arcade("#E8DAC2", 7, 13, rng), _train(RED, 4).moved(-6, 13.6, 0))


@prop
def aqueduct(rng):
    """A ruin, broken off at both ends."""
    stone = "#F0CE9E"
    stump = mesh.extrude(
        [(36, -45), (46, -45), (45, 2), (42.5, 3), (42, 7), (39, 8), (38.5, 11.5), (36, 12)], 4.6
    )
    piers = [block((1.6, 3.6, 3), (x, 13.6, 0), stone) for x in np.arange(-24, 13, 6)]
    return group(
        _arcade(stone, 3, 13, rng),
        around(stump.colored(stone), 2),
        *piers,
        block((39, 1.3, 3.4), (-6, 17.2, 0), stone)
    )


@prop
def trestle(rng):
    """A girder bridge with a train on it, to span a gorge."""
    rust, deck = "#8A3A2E", 13
    xs = np.linspace(-42, 42, 15)
    braces = [
        beam((a, deck - 3 * (i % 2), 0), (b, deck - 3 * (1 - i % 2), 0), 0.22, rust)
        for i, (a, b) in enumerate(zip(xs, xs[1:]))
    ]
    legs = [beam((x, -8, -1.5), (x, deck, 0), 0.4, rust) for x in (-24, -12, 12, 24)]
    side = group(*braces, *legs, beam((-42, deck - 3, 0), (42, deck - 3, 0), 0.28, rust)).moved(0, 0, -2)
    return group(
        around(side, 2),
        block((110, 0.5, 5), (0, deck, 0), DARK_WOOD),
        _train(GOLD, 3).moved(3, deck + 0.5, 0),
    )
