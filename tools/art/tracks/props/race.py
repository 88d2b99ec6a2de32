"""What a race brings to a road: arches, signs, obstacles and spectators."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import mesh
from space import lerp

from .kit import (
    DARK_WOOD,
    FESTIVE,
    GOLD,
    NAVY,
    ORANGE,
    RED,
    STEEL,
    TEAL,
    WHITE,
    around,
    ashlars,
    banded,
    beam,
    block,
    both_sides,
    gored,
    graded,
    group,
    lit_from_above,
    lump,
    pane,
    panel,
    pick,
    prop,
    sagging,
    voussoirs,
)

TITLE_FONT = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-BlackItalic.ttf"
BLACK = "#23252E"
VIVID = 1.25  # lifts signs and obstacles out of the shade
_BANNER_SIZE, _BANNER_BASE = (12.8, 1.6), 5.2


def portal(color, rng):
    """The face of a tunnel that goes on along z."""
    angles = np.linspace(np.pi, 0, 9)
    mouth = [(-6.8, -6), *zip(6.8 * np.cos(angles), 2.9 + 4 * np.sin(angles)), (6.8, -6)]
    wall = mesh.extrude([(15, -6), (12.5, 11), (-12.5, 11), (-15, -6), *mouth], 6.5).moved(0, 0, 3.2)
    stones = [(side * rng.uniform(9.2, 11.6), y) for side in (-1, 1) for y in np.arange(0.3, 10, 0.9)]
    stones += [(x, rng.uniform(8.7, 10.2)) for x in np.arange(-7, 8, 2.3)]
    cornice = block((26, 0.7, 7.4), (0, 11, 3), color).shaded([1.2])
    masonry = voussoirs(6.8, 2.9, 4, -0.12, color), ashlars(stones, -0.12, color, rng)
    return group(wall.colored(color), cornice, *masonry)


def arch(chequered):
    color = ORANGE if chequered else TEAL
    tower = group(block((1.3, 8.3, 1.3), (0, -1, 0), color), block((1.6, 2.2, 1.6), (0, -1, 0), NAVY))
    flag = both_sides(panel([(0, 8.6), (0, 9.9), (2, 9.25)], 0, GOLD))
    tower = group(tower, beam((0, 7.3, 0), (0, 10, 0), 0.06, WHITE), flag).moved(7.4, 0, 0)
    base = _BANNER_BASE - (0.95 if chequered else 0.25)
    lintel = block((13.6, 7.05 - base, 0.7), (0, base, 0), color)
    return group(tower, tower.mirrored(), lintel, *(_chequers(base + 0.05) if chequered else ())).shaded(
        [VIVID]
    )


def _chequers(base):
    for row, column in np.ndindex(2, 30):
        color = BLACK if (row + column) % 2 else WHITE
        yield pane((column - 14.5) * 0.45, base + row * 0.45, 0.45, 0.45, -0.42, color)


def banner():
    sheet = mesh.quad(*_BANNER_SIZE).moved(0, _BANNER_BASE + _BANNER_SIZE[1] / 2, -0.42)
    return around(sheet, 2)


def banner_picture():
    picture = Image.new("RGB", (1024, 128), NAVY)
    draw = ImageDraw.Draw(picture)
    draw.text((512, 66), "SWITCHBACK", "white", ImageFont.truetype(TITLE_FONT, 104), anchor="mm")
    for index, color in enumerate((TEAL, GOLD, ORANGE)):
        for x in (24 + 42 * index, 958 - 42 * index):
            draw.polygon([(x + 18, 24), (x + 44, 24), (x + 26, 104), (x, 104)], color)
    return picture


def post(rail):
    """One of the uprights of a rail."""
    if rail == "wall":
        return (
            mesh.lathe([(0.47, -0.1), (0.47, 0.78), (0, 0.95)], 4, caps=False)
            .rotated(0, 45, 0)
            .colored(WHITE)
        )
    return mesh.lathe([(0.14, -0.2), (0.14, 0.88), (0, 0.95)], 4, caps=False).colored(
        DARK_WOOD if rail == "timber" else STEEL
    )


def chevron():
    """Points to the right."""
    arrow = [(-0.5, 1.3), (-0.05, 1.3), (0.55, 1.95), (-0.05, 2.6), (-0.5, 2.6), (0.1, 1.95)]
    board = group(pane(0, 1.15, 1.6, 1.6, -0.1, RED), panel(arrow, -0.15, WHITE))
    back = pane(0, 1.15, 1.6, 1.6, -0.1, STEEL).flipped()
    return lit_from_above(group(beam((0, -0.5, 0), (0, 2, 0), 0.07, STEEL, 3), board, back))


def bend_sign():
    """Warns of a hairpin to the right."""
    diamond = np.array([(0, -1.25), (1.25, 0), (0, 1.25), (-1.25, 0)])
    hook = [
        (-0.48, -0.5),
        (-0.48, 0.3),
        (-0.2, 0.58),
        (0.16, 0.58),
        (0.44, 0.3),
        (0.44, 0),
        (0.62, 0),
        (0.32, -0.45),
        (0.02, 0),
        (0.2, 0),
        (0.2, 0.2),
        (0.06, 0.34),
        (-0.1, 0.34),
        (-0.24, 0.2),
        (-0.24, -0.5),
    ]
    face = group(panel(diamond, -0.1, BLACK), panel(diamond * 0.9, -0.13, GOLD), panel(hook, -0.16, BLACK))
    board = group(face, panel(diamond, -0.1, STEEL).flipped()).moved(0, 3, 0)
    return lit_from_above(group(beam((0, -0.5, 0), (0, 3, 0), 0.07, STEEL), board))


def _cone():
    cone = banded(mesh.lathe([(0.33 - 0.29 * y, y) for y in np.arange(4) / 3], 7), (ORANGE, WHITE), 1 / 3)
    return group(cone, block((0.7, 0.07, 0.7), (0, 0, 0), BLACK)).shaded([VIVID])


@prop
def cones(rng):
    return mesh.merge(_cone().moved(x, 0, z) for x, z in ((-0.45, 0.35), (0.45, 0.35), (0, -0.4)))


@prop
def barrier(rng):
    planks = [
        block((0.34, 0.34, 0.1), ((i - 2) * 0.34, y, -0.08), WHITE if (i + row) % 2 else RED)
        for row, y in enumerate((0.3, 0.8))
        for i in range(5)
    ]
    legs = [beam((x, -0.05, z), (x, 1.15, 0.03), 0.06, WHITE) for x in (-0.7, 0.7) for z in (-0.3, 0.4)]
    lamp = mesh.sphere(0.13, 5, 3).moved(0, 1.25, -0.05).colored(GOLD)
    return group(*planks, *legs, lamp).shaded([VIVID])


@prop
def hay_bales(rng):
    bale = group(
        block((0.82, 0.55, 1.1), (0, 0, 0), "#F2C94E"),
        *(block((0.84, 0.56, 0.07), (0, 0, z), RED) for z in (-0.3, 0.3))
    )
    return group(
        bale.moved(-0.44, 0, 0), bale.moved(0.44, 0, 0), bale.placed((0, 0.55, 0), (0, 80, 0))
    ).shaded([1.1])


@prop
def barrels(rng):
    drum = banded(mesh.lathe([(0.4, y) for y in (0, 0.38, 0.76, 1.13)], 8), (RED, WHITE), 0.38)
    return group(drum.moved(-0.42, 0, 0.1), drum.moved(0.42, 0, -0.1)).shaded([VIVID])


@prop
def fallen_rock(rng):
    rock = graded(lump((0.8, 0.8, 0.7), rng, 6, 4).moved(0, 0.45, 0.2), "#C8A890", "#FFF0DC")
    return group(rock, _cone().moved(-0.45, 0, -0.7), _cone().moved(0.45, 0, -0.7))


# Goes with each of the festive shirts.
_TROUSERS = ("#34466E", "#4B5563", "#34466E", "#8C7A5B", "#8C7A5B", "#34466E")


def _arm(side, raised, shirt, skin):
    """From the shoulder, a sleeve to the elbow and a bare forearm to the hand."""
    shoulder = np.array((0.25 * side, 1.36, 0))
    elbow = shoulder + ((0.11 * side, 0.25, 0.02) if raised else (0.05 * side, -0.27, -0.02))
    hand = elbow + ((0.04 * side, 0.3, 0.03) if raised else (0.01 * side, -0.26, -0.08))
    sleeve = beam(shoulder, lerp(shoulder, elbow, 0.55), 0.075, shirt, 4)
    return group(sleeve, beam(shoulder, elbow, 0.06, skin, 3), beam(elbow, hand, 0.055, skin, 3))


def _spectator(rng):
    """Someone who faces -z, cheering with an arm or two."""
    shirt, skin = pick(rng, FESTIVE), pick(rng, ("#F2C19A", "#C98B5E", "#8A5A3C"))
    raised = pick(rng, ((False, False), (True, False), (True, True)))
    hair, trousers = pick(rng, (DARK_WOOD, BLACK, GOLD)), _TROUSERS[FESTIVE.index(shirt)]
    head = mesh.lathe(
        [(0, 1.47), (0.1, 1.5), (0.145, 1.59), (0.145, 1.71), (0.1, 1.8), (0, 1.83)], 6, caps=False
    ).rotated(0, 30, 0)
    centres = head.face_centers()
    covered = (centres[:, 1] > 1.73) | ((centres[:, 2] > 0.03) & (centres[:, 1] > 1.56))
    head = head.colored(skin).colored_faces(hair, covered)
    eyes = [pane(x, 1.64, 0.035, 0.045, -0.128, BLACK) for x in (-0.05, 0.05)]
    waist = [(0.2, 0.84), (0.21, 0.92), (0.24, 1.05)]
    body = mesh.lathe([*waist, (0.27, 1.32), (0.12, 1.46), (0, 1.47)], 6, caps=False)
    body = body.rotated(0, 30, 0).scaled(1, 1, 0.68)
    body = body.colored(shirt).colored_faces(trousers, body.face_centers()[:, 1] < 0.9)
    legs = [beam((0.11 * side, -0.3, 0), (0.1 * side, 0.9, 0), 0.1, trousers, 4) for side in (-1, 1)]
    shoes = [beam((0.11 * side, -0.3, 0), (0.11 * side, 0.07, -0.03), 0.115, BLACK, 4) for side in (-1, 1)]
    arms = [_arm(side, up, shirt, skin) for side, up in zip((-1, 1), raised)]
    return group(body, head, *eyes, *legs, *shoes, *arms)


@prop
def spectators(rng):
    """A line of people along z, who face -x: across the road, seen from its right-hand side."""
    return mesh.merge(
        _spectator(rng).placed(
            (rng.uniform(-0.35, 0.35), 0, z), (0, rng.uniform(55, 125), 0), rng.uniform(0.92, 1.08)
        )
        for z in np.linspace(-2.2, 2.2, 4) + rng.uniform(-0.3, 0.3, 4)
    )


@prop
def race_flag(rng):
    cloth = panel(
        [(0, 1.4), (0.75, 1.7), (0.85, 4.2), (0.5, 4.9), (0, 5.1)], 0, pick(rng, (ORANGE, TEAL, GOLD))
    )
    return group(beam((0, -0.5, 0), (0, 5.1, 0), 0.05, WHITE, 3), both_sides(cloth).shaded([VIVID]))


@prop
def tent(rng):
    roof = mesh.lathe([(2.9, 2.3), (2.9, 2.7), (0, 4.1)], 8, caps=False)
    poles = around(beam((0, -1.5, 2.8), (0, 2.4, 2.8), 0.06, WHITE, 3), 4)
    return group(both_sides(gored(roof, (pick(rng, (ORANGE, TEAL)), WHITE), 8)), poles)


@prop
def bunting(rng):
    """Spans the road."""
    ends = np.array([(-7.6, 6.4, 0), (7.6, 6.4, 0)])
    knots = [sagging(*ends, share)[:2] for share in np.linspace(0, 1, 19)]
    flags = [
        panel([a, b, (a + b) / 2 - (0, 0.8)], 0, FESTIVE[i % 6])
        for i, (a, b) in enumerate(zip(knots, knots[1:]))
    ]
    return group(
        both_sides(group(*flags)).shaded([VIVID]),
        *(beam(end * (1, -0.1, 1), end, 0.08, WHITE) for end in ends)
    )
