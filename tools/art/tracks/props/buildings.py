"""Houses, towers and other landmarks."""

import numpy as np

import mesh

from .kit import (
    BLUE,
    DARK_WOOD,
    GLASS,
    GOLD,
    ORANGE,
    RED,
    STEEL,
    TEAL,
    WHITE,
    WOOD,
    around,
    banded,
    beam,
    block,
    both_sides,
    gored,
    group,
    pane,
    panel,
    pick,
    prop,
)
from .nature import flowers, tuft

STONE = "#A9A6A2"
FOOTING = 5.0  # how far walls go on below the ground


def _walls(width, height, depth, color):
    return block((width, height + FOOTING, depth), (0, -FOOTING, 0), color)


def _gable(width, eaves, rise, depth, wall, roof, overhang=0.9):
    """A pitched roof whose ridge runs along z."""
    half, reach = width / 2, width / 2 + overhang
    low, top = eaves - rise * overhang / half, eaves + rise
    slab = [(-reach, low), (0, top), (reach, low), (reach, low + 0.35), (0, top + 0.4), (-reach, low + 0.35)]
    loft = mesh.extrude([(-half, eaves), (half, eaves), (0, top)], depth).colored(wall)
    return group(loft, mesh.extrude(slab, depth + 2 * overhang).colored(roof))


def _on_every_wall(width, depth, decorate):
    """`decorate(length, z)` lists the panels of one wall."""
    front, side = group(*decorate(width, -depth / 2 - 0.06)), group(*decorate(depth, -width / 2 - 0.06))
    return group(around(front, 2), around(side, 2).rotated(0, 90, 0))


def _windows(y, color, size=(0.9, 1.2), spacing=2.8):
    def decorate(length, z):
        count = max(int(length / spacing), 1)
        return [pane((i - (count - 1) / 2) * spacing, y, *size, z, color) for i in range(count)]

    return decorate


def _spire(radius, base, height, color, sides=4):
    return mesh.cone(radius, height, sides).rotated(0, 45, 0).moved(0, base, 0).colored(color)


def _dome(radius, base, color):
    return (
        mesh.lathe(
            [(radius, 0), (radius * 0.87, radius / 2), (radius / 2, radius * 0.87), (0, radius)], 10, False
        )
        .moved(0, base, 0)
        .colored(color)
    )


@prop
def chalet(rng):
    shutters = pick(rng, (RED, "#2F8A55"))
    return group(
        _walls(9, 2.8, 10, WHITE),
        block((9, 2.5, 10), (0, 2.8, 0), WOOD),
        _gable(9, 5.3, 2.7, 10, WOOD, pick(rng, ("#B5442F", "#7A4A3A", "#C9583A")), 1.3),
        _on_every_wall(9, 10, _windows(1, shutters, (1.8, 1.2))),
        _on_every_wall(9.1, 10.1, _windows(1, GLASS)),
        _on_every_wall(9, 10, _windows(3.7, GLASS)),
        block((8.4, 0.9, 1.2), (0, 2.7, -5.6), DARK_WOOD),
        block((7.6, 0.3, 0.35), (0, 3.5, -6.25), "#F0486A"),
        block((0.9, 2.2, 0.9), (2, 6.4, 1.5), STONE),
    )


@prop
def barn(rng):
    door = pane(0, 0, 2.4, 2.5, -3.56, DARK_WOOD)
    return group(_walls(6, 3, 7, "#A06A40"), _gable(6, 3, 2.2, 7, "#A06A40", "#77737A", 0.6), door)


@prop
def church(rng):
    tower = group(
        _walls(5, 18, 5, WHITE),
        _spire(4, 18, 13, "#C8402F"),
        _on_every_wall(5, 5, _windows(14.5, GLASS, (1.2, 2.4))),
        around(panel(mesh.circle(8)[:, ::2] * 1.1 + (0, 12), -2.56, GOLD), 4),
    )
    nave = group(_walls(9, 7, 16, WHITE), _gable(9, 7, 5, 16, WHITE, "#C8402F", 0.5))
    return group(tower.moved(0, 0, -10), nave, _on_every_wall(9, 16, _windows(2.5, GLASS, (1.1, 3), 3.6)))


@prop
def castle(rng):
    def turret(x, z, radius, height):
        shaft = mesh.cylinder(radius, height + 10, 8, caps=False).moved(0, -10, 0).colored("#F0E6D2")
        return group(shaft, _spire(radius * 1.3, height, radius * 3.2, "#3F64A8", 8)).moved(x, 0, z)

    keep = group(_walls(12, 17, 16, "#F0E6D2"), _gable(12, 17, 7, 16, "#F0E6D2", "#3F64A8", 0.4))
    turrets = [turret(x, z, 2.8, 13) for x in (-13, 13) for z in (-12, 12)]
    windows = [_on_every_wall(12, 16, _windows(y, GLASS, (1, 1.8), 3.5)) for y in (10, 13.5)]
    return group(keep, block((26, 17, 24), (0, -10, 0), "#D9CFBC"), turret(6, -7, 3, 27), *turrets, *windows)


@prop
def log_pile(rng):
    log = mesh.cylinder(0.36, 4.5, 5).moved(0, -2.25, 0).rotated(90, 0, 0)
    log = log.colored("#8A5A38").colored_faces("#EBC78E", np.abs(log.face_normals()[:, 2]) > 0.9)
    return mesh.merge(
        log.moved((i - count / 2) * 0.68, 0.15 + (4 - count) * 0.56, 0)
        for count in (4, 3, 2)
        for i in range(count)
    )


@prop
def white_house(rng):
    width, depth, height = rng.uniform(5.5, 8), rng.uniform(5.5, 7), pick(rng, (3.6, 6.2))
    wall, trim = pick(rng, (WHITE, WHITE, WHITE, "#FFE2B8", "#FFD0C0")), pick(rng, (BLUE, BLUE, TEAL))
    top = pick(
        rng,
        (
            _gable(width, height, 1.6, depth, wall, "#DD6A3E", 0.35),
            _gable(width, height, 1.6, depth, wall, "#E8824A", 0.35),
            block((width / 2, 2.4, depth * 0.6), (width / 4, height, depth * 0.2), wall),
            _dome(2.3, height, BLUE),
        ),
    )
    windows = [
        _on_every_wall(width, depth, _windows(y, trim, (0.9, 1.4), 2.5))
        for y in np.arange(1, height - 1.5, 2.8)
    ]
    return group(_walls(width, height, depth, wall), top, *windows)


@prop
def chapel(rng):
    belfry = group(
        _walls(3.6, 14, 3.6, WHITE),
        _dome(1.8, 14, BLUE),
        _on_every_wall(3.6, 3.6, _windows(11, GLASS, (1.3, 2.2))),
    )
    drum = mesh.cylinder(4.2, 2.4, 10, caps=False).moved(0, 7, 0).colored(WHITE)
    cross = group(block((0.25, 2, 0.25), (0, 13.5, 0), GOLD), block((1.2, 0.25, 0.22), (0, 14.6, 0), GOLD))
    windows = _on_every_wall(10, 10, _windows(2, BLUE, (1.2, 3), 3))
    return group(
        _walls(10, 7, 10, WHITE), drum, _dome(4.3, 9.4, BLUE), cross, windows, belfry.moved(7, 0, -2)
    )


@prop
def lighthouse(rng):
    tower = mesh.lathe([(3.8 - y * 0.06, y) for y in range(-5, 26, 5)], 10, caps=False)
    keeper = group(
        _walls(6, 3.4, 9, WHITE),
        _gable(6, 3.4, 2, 9, WHITE, RED, 0.4),
        _on_every_wall(6, 9, _windows(1.2, BLUE)),
    )
    return group(
        banded(tower, (WHITE, RED), 5),
        mesh.lathe([(2.3, 24.4), (3.4, 25), (3.4, 26)], 10).colored("#39425A"),
        mesh.cylinder(1.8, 2.8, 8, caps=False).moved(0, 26, 0).colored((1.9, 1.7, 0.8)),
        _spire(2.5, 28.8, 2.6, RED, 8),
        keeper.moved(7, 0, 1),
    )


@prop
def windmill(rng):
    sail = group(
        beam((0, 0, 0), (0, 6, 0), 0.09, DARK_WOOD, 3),
        both_sides(panel([(0, 1.2), (0, 6), (2.2, 4.8)], 0, WHITE)),
    )
    wheel = mesh.merge(sail.rotated(0, 0, angle) for angle in np.arange(0, 360, 45) + rng.uniform(0, 45))
    tower = mesh.cylinder(3.3, 8 + FOOTING, 10, 2.7, caps=False).moved(0, -FOOTING, 0).colored(WHITE)
    axle = beam((0, 7.6, -3.8), (0, 7.6, 0), 0.2, DARK_WOOD)
    return group(
        tower,
        _spire(3.1, 8, 2.8, "#C0904E", 10),
        wheel.moved(0, 7.6, -3.7),
        axle,
        pane(0, 0, 1.1, 2.2, -3.15, BLUE),
    )


@prop
def temple(rng):
    marble = "#FBEBD0"
    places = [(x, z) for x in (-6, -2, 2, 6) for z in (-4, 4)]
    columns = [
        mesh.cylinder(0.7, 7 if z < 0 or x < 0 else 3, 6, 0.55).moved(x, 1, z).colored(marble)
        for x, z in places
    ]
    pediment = (
        mesh.extrude([(-7.2, 8), (7.2, 8), (7.2, 9.1), (0, 11.4), (-7.2, 9.1)], 1.6)
        .moved(0, 0, -4)
        .colored(marble)
    )
    return group(
        _walls(17, 0.4, 13, "#DFC8A4"), block((15, 0.6, 11), (0, 0.4, 0), marble), pediment, *columns
    )


@prop
def street_lamp(rng):
    lantern = mesh.lathe([(0.14, 4), (0.3, 4.55)], 4, caps=False).colored((1.9, 1.6, 0.8))
    return group(
        beam((0, -0.5, 0), (0, 4, 0), 0.08, "#39425A", 3), lantern, _spire(0.4, 4.55, 0.3, "#39425A")
    )


def _lattice(base, top, height, levels, color):
    """A four-legged tower with crossed braces; `base` and `top` are half widths."""
    halves, heights = np.linspace(base, top, levels + 1), np.linspace(-1, height, levels + 1)
    side = [beam((base, -1, base), (top, height, top), 0.2, color)]
    for low, high, y0, y1 in zip(halves, halves[1:], heights, heights[1:]):
        side += [beam((s * low, y0, low), (-s * high, y1, high), 0.08, color, 3) for s in (-1, 1)]
    return around(group(*side), 4)


@prop
def water_tower(rng):
    tank = mesh.lathe([(0, 11.2), (4, 12), (4, 14), (4, 16), (4, 18)], 12, caps=False)
    return group(
        _lattice(3.6, 2.4, 12, 2, "#7A4A38"), banded(tank, (WHITE, TEAL), 2), _spire(4.5, 18, 2.4, RED, 12)
    )


@prop
def wind_pump(rng):
    blade = both_sides(panel([(-0.1, 0.5), (0.1, 0.5), (0.4, 2.4), (-0.4, 2.4)], 0, "#E8E8E4"))
    wheel = mesh.merge(blade.rotated(0, 0, angle) for angle in range(0, 360, 30))
    vane = both_sides(panel([(0, 0), (3.4, 0.9), (3.4, -0.7)], 0, RED)).rotated(0, -60, 0)
    return group(_lattice(1.5, 0.2, 11, 3, STEEL), group(wheel.moved(0, 0, -0.5), vane).moved(0, 11, 0))


@prop
def diner(rng):
    pumps = [block((0.8, 2.4, 0.6), (x, -0.6, -8), RED) for x in (-2, 2)]
    poles = [beam((x, -1, -9.5), (x, 4, -9.5), 0.15, WHITE) for x in (-4, 4)]
    star = [(np.sin(a) * r, np.cos(a) * r) for a, r in zip(np.arange(10) * np.pi / 5, (1.7, 0.7) * 5)]
    sign = group(
        beam((0, -1, 0), (0, 9, 0), 0.2, WHITE),
        group(
            mesh.extrude(mesh.circle(10)[:, ::2] * 2.1, 0.4).colored(RED), around(panel(star, -0.26, GOLD), 2)
        ).moved(0, 10.5, 0),
    )
    return group(
        _walls(14, 4, 8, "#FFF0D2"),
        block((15, 0.8, 9), (0, 4, 0), TEAL),
        block((10, 0.5, 6), (0, 4, -7.5), RED),
        _on_every_wall(14, 8, _windows(1.2, GLASS, (2.2, 1.8))),
        sign.placed((10, 0, -9), (0, 90, 0)),
        *pumps,
        *poles,
    )


@prop
def saloon(rng):
    boards = pick(rng, ("#C9884E", "#6FA8A0", "#C85A44", "#E8C078"))
    front = mesh.extrude([(-4, 0), (4, 0), (4, 6), (2, 6), (2, 7.2), (-2, 7.2), (-2, 6), (-4, 6)], 0.4)
    return group(
        _walls(7.6, 4.4, 9, boards),
        front.moved(0, 0, -4.6).colored(boards),
        block((8.2, 0.25, 2.4), (0, 3.1, -6), DARK_WOOD),
        pane(0, 4.5, 5, 1.1, -4.86, WHITE),
        pane(0, 0, 1.4, 2.4, -4.86, DARK_WOOD),
        *(pane(x, 1, 1.3, 1.4, -4.86, GLASS) for x in (-2.4, 2.4)),
        *(beam((x, -2, -7), (x, 3.1, -7), 0.12, DARK_WOOD) for x in (-3.9, 3.9)),
    )


@prop
def telegraph_pole(rng):
    return group(
        beam((0, -1.5, 0), (0, 8, 0), 0.16, DARK_WOOD), beam((-1.2, 7.2, 0), (1.2, 7.2, 0), 0.1, DARK_WOOD)
    )


@prop
def parasol(rng):
    canopy = gored(mesh.cone(1.7, 0.7, 8, caps=False), (pick(rng, (ORANGE, TEAL, RED)), WHITE), 8)
    return group(beam((0, -0.5, 0), (0, 2.6, 0), 0.04, WHITE, 3), both_sides(canopy).moved(0, 2.2, 0))


def _paving(rng):
    """Rings of flagstones around the origin."""
    for inner in np.arange(0.05, 2.6, 0.55):
        count = int(6 + inner * 9)
        for start in (np.arange(count) + rng.uniform()) * 2 * np.pi / count:
            radii = np.array([inner, inner + 0.53])[:, None]
            angles = start + np.pi / count + np.linspace(-1, 1, 3) * (np.pi / count - 0.011 / radii.clip(0.1))
            stone = mesh.grid(np.stack([radii * np.sin(angles), 0 * angles, radii * np.cos(angles)], -1))
            yield stone.colored("#D8D2C0").shaded([rng.uniform(0.9, 1.04)])


def _fence(radius):
    posts = (mesh.circle(26, -5.5) * radius * (1.5, 1, 1))[:12]
    for post in posts:
        yield mesh.lathe([(0.055, -0.1), (0.055, 0.5), (0, 0.54)], 6, caps=False).moved(post).colored(WOOD)
    for start, end in zip(posts, posts[1:]):
        yield beam(start + (0, 0.4, 0), end + (0, 0.4, 0), 0.035, "#DDAA6E", 6)


@prop
def terrace(rng):
    """A paved lookout with a lawn and a low fence, on a crag."""
    rings = [
        mesh.circle(26) * r * (1.5, 1, 1) + (0, y, 0)
        for r, y in ((0, -0.03), (2.4, -0.03), (3.7, -0.03), (4.4, -1), (9, -45))
    ]
    lawn = mesh.grid(rings, wrap=True).without_slivers()
    lawn = lawn.colored_faces(mesh.rgba("#74B548")[:3] * rng.uniform(0.95, 1.05, (len(lawn.faces), 1)))
    joints = mesh.polygon(mesh.circle(32) * 2.8).moved(0, -0.012, 0).colored("#A09C94")
    plants = []
    for x, _, z in mesh.circle(120) * rng.uniform(2.95, 3.6, (120, 1)):
        plant = pick(rng, (tuft, tuft, flowers))(rng)
        plants.append(
            plant.placed((x * rng.uniform(1, 1.5), -0.02, z), (0, x * 99, 0), rng.uniform(0.22, 0.36))
        )
    return mesh.merge([*(part.flat() for part in (lawn, joints, *_paving(rng), *_fence(3.4))), *plants])
