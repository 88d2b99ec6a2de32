"""Trees, plants, rocks and animals."""

import numpy as np

import mesh
from space import lerp

from .kit import (
    DARK_WOOD,
    WHITE,
    banded,
    beam,
    block,
    both_sides,
    graded,
    group,
    lit_from_above,
    lump,
    pick,
    prop,
    roughened,
)

NEEDLES = (("#1F6B48", "#4AA655"), ("#267548", "#6BB852"), ("#1B604E", "#3A9660"))
LEAVES = (("#3F8F3A", "#A3D44F"), ("#4E9A35", "#BBDB52"), ("#3F8F3A", "#8CCB4B"), ("#D0802A", "#FFD04A"))
SANDSTONE = ("#C8552F", "#E27A43", "#B8462B", "#F0A468", "#D4633A", "#E88A50")


def _trunk(radius, height, color=DARK_WOOD):
    return mesh.cylinder(radius * 1.3, height + 1, 4, radius * 0.7, caps=False).moved(0, -1, 0).colored(color)


def _tier(radius, base, height, sides, colors, rng):
    return graded(mesh.cone(radius, height, sides, caps=False), *colors).placed(
        (0, base, 0), (0, rng.uniform(0, 90), 0)
    )


def _jagged_spruce(tiers, boughs, rng):
    colors, parts = pick(rng, NEEDLES), [_trunk(0.26, 3)]
    tips = np.arange(2 * boughs)[:, None] % 2
    for share in np.linspace(0, 1, tiers):
        hem = (
            mesh.circle(2 * boughs, rng.uniform(0, 2))
            * lerp(2.9, 0.3 + 3 / tiers, share)
            * lerp(0.66, 1, tips)
        )
        height = lerp(1.5, 0.9, share) * (0.6 + 9 / tiers)
        skirt = mesh.loft([hem - tips * (0, 0.45, 0), np.zeros_like(hem) + (0, height, 0)], caps=False)
        parts.append(
            graded(roughened(skirt, 0.08, rng), *colors[::-1]).moved(0, 1.4 + (8.4 - 8 / tiers) * share, 0)
        )
    return group(*parts)


@prop
def spruce(rng):
    return _jagged_spruce(4, 5, rng)


@prop
def fine_spruce(rng):
    """Bears a close look."""
    return _jagged_spruce(8, 9, rng)


@prop
def far_spruce(rng):
    colors = pick(rng, NEEDLES)
    return group(_tier(2.9, -0.6, 7.2, 5, colors, rng), _tier(1.9, 4, 6, 4, colors, rng))


@prop
def distant_spruce(rng):
    return _tier(3.9, -1.5, 12, 3, pick(rng, NEEDLES), rng).smooth()


def _broadleaf(colors, bark, height, rng):
    crowns = [
        lump((2.3, 2.1, 2.3), rng, 6, 4).moved(0, height + 1.6, 0),
        lump(1.6, rng).moved(1.6, height + 0.4, 0.5),
    ]
    return group(_trunk(0.24, height, bark), graded(group(*crowns), *colors))


@prop
def birch(rng):
    return _broadleaf(pick(rng, LEAVES), "#E8E2D2", 3.2, rng)


@prop
def olive(rng):
    return _broadleaf(("#4F7440", "#A5B865"), DARK_WOOD, 2, rng).scaled(1, 0.8, 1)


@prop
def stone_pine(rng):
    crown = graded(lump((4.2, 1.5, 4.2), rng, 7, 3).moved(0.6, 7.4, 0), "#24573C", "#6AA347")
    return group(
        mesh.tube([(0, -1, 0), (0.1, 3.5, 0), (0.6, 7, 0)], 0.28, 4, caps=False).colored("#8A553A"), crown
    )


@prop
def cypress(rng):
    flame = mesh.lathe([(0.35, -0.6), (1.05, 2), (0.8, 5.5), (0, 9.5)], 5, caps=False)
    return graded(roughened(flame, 0.12, rng), "#1D4A38", "#4C8A45")


@prop
def palm(rng):
    shares, height = np.linspace(0, 1, 4), rng.uniform(7, 9)
    path = np.column_stack([rng.uniform(0.6, 1.8) * shares**2, shares * (height + 0.8) - 0.8, 0 * shares])
    parts = [graded(mesh.tube(path, lerp(0.3, 0.17, shares), 4, caps=False), "#8A6244", "#C49A68")]
    spine = np.array([(0, 0, 0), (0, 0.85, 1.4), (0, 0.6, 2.8), (0, -0.6, 3.9)])
    half = np.array([0.05, 0.6, 0.5, 0])[:, None]
    frond = mesh.grid(
        np.stack([spine + half * (-1, -0.5, 0), spine + half * (1, -0.5, 0)], 1)
    ).without_slivers()
    for index in range(9):
        leaf = both_sides(frond).colored(pick(rng, ("#3F9A45", "#5DB548", "#2F8545")))
        parts.append(
            leaf.placed(
                path[-1], (index % 2 * 35 - 18, index * 40 + rng.uniform(0, 20), rng.uniform(-25, 25))
            )
        )
    return group(*parts)


def _shrub(colors, rng):
    return graded(lump((1.1, 0.85, 1.1), rng).moved(0, 0.4, 0), *colors)


@prop
def bush(rng):
    return _shrub(pick(rng, (("#2F7438", "#74B845"), ("#3A7A35", "#93C44C"))), rng)


@prop
def blossom(rng):
    petals = pick(rng, (("#E0408A", "#FF8FC4"), ("#E84A70", "#FFA0B4"), ("#B858D0", "#E8A0F4")))
    spots = [(0.5, 0.8, 0.3), (-0.55, 0.7, 0.2), (0, 0.7, -0.6)]
    clusters = [graded(lump(0.58, rng, 4, 2), *petals).moved(spot) for spot in spots]
    return group(_shrub(("#356A3C", "#6AA347"), rng).scaled(1, 0.85, 1), *clusters)


@prop
def sage(rng):
    return _shrub(pick(rng, (("#5F7448", "#AEBB72"), ("#7A7A44", "#C9C06A"))), rng).scaled(0.75)


def _blades(count, height, width, colors, rng):
    blade = graded(both_sides(mesh.polygon([(-width, -0.1, 0), (width, -0.1, 0), (0, height, 0)])), *colors)
    leaning = (
        blade.rotated(rng.uniform(12, 45), 360 * i / count + rng.uniform(0, 40), 0) for i in range(count)
    )
    return mesh.merge(leaning)


@prop
def tuft(rng):
    return lit_from_above(_blades(4, 0.7, 0.13, ("#4C9638", "#B2DB5C"), rng))


@prop
def dry_tuft(rng):
    return lit_from_above(_blades(4, 0.7, 0.11, ("#A98A48", "#F2DC8A"), rng))


@prop
def agave(rng):
    return _blades(9, 1.4, 0.22, ("#3A7A62", "#8FCBA0"), rng)


@prop
def flowers(rng):
    color = pick(rng, ("#FFFFFF", "#FFD93C", "#F06AB0", "#9A7CF0", "#FF5A48"))
    spike = graded(mesh.lathe([(0, -0.1), (0.11, 0.48), (0, 0.66)], 3, caps=False), "#2F7438", color)
    spike = spike.colored(color, spike.positions[:, 1] > 0)
    spikes = (
        spike.placed((x, 0, z), (x * 20, 0, z * 20), rng.uniform(0.8, 1.3))
        for x, z in rng.uniform(-0.5, 0.5, (3, 2))
    )
    return lit_from_above(mesh.merge(spikes))


@prop
def saguaro(rng):
    height = rng.uniform(4.5, 6)
    parts = [mesh.lathe([(0.36, -0.6), (0.44, height - 0.4), (0, height)], 5, caps=False)]
    for turn in (0, rng.uniform(150, 210)):
        y, length = rng.uniform(1.6, 2.8), rng.uniform(1.3, 2)
        path = [(0.2, y, 0), (1.15, y + 0.25, 0), (1.25, y + length, 0), (1.25, y + length + 0.3, 0)]
        parts.append(mesh.tube(path, np.array([0.27, 0.32, 0.3, 0]), 4, caps=False).rotated(0, turn, 0))
    return graded(group(*parts), "#2F7A48", "#6DB85A")


def _boulder(colors, rng):
    return graded(lump(rng.uniform((1, 0.7, 0.9), (1.4, 1.1, 1.2)), rng).moved(0, 0.2, 0), *colors)


@prop
def granite(rng):
    return _boulder(("#7E8590", "#C0C2C2"), rng)


@prop
def limestone(rng):
    return _boulder(("#B08A6A", "#F0D8B4"), rng)


@prop
def red_rock(rng):
    return _boulder(("#A8452C", "#EC9258"), rng)


def _pillar(profile, sides, jitter, rng):
    """An irregular tower of (radius, height) rings."""
    outline = mesh.circle(sides) * rng.uniform(0.75, 1.15, (sides, 1))
    rings = [outline * r * rng.uniform(1 - jitter, 1 + jitter, (sides, 1)) + (0, y, 0) for r, y in profile]
    return mesh.loft(rings)


def _layered(tower, heights, colors):
    layer = np.searchsorted(heights, tower.face_centers()[:, 1] - 0.01) % len(colors)
    return tower.colored_faces(np.array([mesh.rgba(color) for color in colors])[layer])


def _crag(colors, rng):
    """A block that juts out of a cliff."""
    heights = (-4, rng.uniform(0.8, 1.4), rng.uniform(2.2, 3))
    return _layered(_pillar(zip((2.3, 2.2, 1.6), heights), 5, 0.15, rng), heights, colors)


@prop
def red_crag(rng):
    return _crag(rng.permutation(SANDSTONE), rng)


@prop
def pale_crag(rng):
    return _crag(rng.permutation(("#B8906E", "#D8C0A0", "#C4A480")), rng)


@prop
def butte(rng):
    heights = (-30, 8, 24, 30, 46, 50, 68, 72, 84, 88)
    radii = (105, 60, 42, 36, 35, 32, 31, 33, 30, 24)
    return _layered(_pillar(zip(radii, heights), 11, 0.05, rng), heights, SANDSTONE)


@prop
def mesa(rng):
    return butte(rng).scaled(2.6, 0.95, 1.7)


@prop
def hoodoo(rng):
    heights = (-3, 2.5, 5, 8, 10.5, 11, 12.5, 13.2)
    radii = (3.8, 2.2, 2.3, 1.4, 1.0, 2.1, 1.9, 0.9)
    return _layered(_pillar(zip(radii, heights), 5, 0.12, rng), heights, SANDSTONE)


@prop
def sea_stack(rng):
    heights = (-2, 2, 9, 13, 22, 27, 29)
    stack = _pillar(zip((11, 8.5, 7.5, 8, 6, 5.5, 3), heights), 6, 0.14, rng)
    return _layered(
        stack, heights, ("#7A5A50", "#8A6A58", "#D9A878", "#EBC595", "#D9A070", "#EBC595", "#7F9A48")
    )


@prop
def rock_arch(rng):
    """Spans the road."""
    angles = np.linspace(-0.55, np.pi + 0.55, 17)
    path = np.column_stack([19 * np.cos(angles), 19 * np.sin(angles) - 1, 0 * angles])
    arch = mesh.tube(path, 7.5 - 4.8 * np.sin(np.clip(angles, 0, np.pi)) ** 0.6, 7, caps=False)
    return banded(roughened(arch, 0.7, rng), SANDSTONE, 3.2)


@prop
def cow(rng):
    coat = pick(rng, ("#9A5A32", WHITE, "#5A4038"))
    legs = [beam((x, -0.3, z), (x, 0.8, z), 0.13, coat, 3) for x in (-0.7, 0.7) for z in (-0.25, 0.25)]
    return group(
        block((1.9, 0.85, 0.8), (0, 0.65, 0), coat),
        block((0.6, 0.6, 0.84), (-0.2, 0.92, 0), "#3A302E" if coat == WHITE else WHITE),
        block((0.65, 0.48, 0.45), (1.2, pick(rng, (0.55, 1.15)), 0), coat),
        *legs,
    )
