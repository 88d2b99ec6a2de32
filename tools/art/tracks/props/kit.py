"""Shapes and colours that many props share."""

import numpy as np

import mesh
from space import UP, euler, lerp

NAVY, ORANGE, TEAL, GOLD = "#14213D", "#FF7A29", "#19C3B1", "#FFC93C"
WHITE, RED, BLUE = "#FFFAF0", "#E2402F", "#2F7FD6"
WOOD, DARK_WOOD, STEEL, GLASS = "#B9814D", "#6E452B", "#9AA3AE", "#2C4468"
FESTIVE = (ORANGE, TEAL, GOLD, RED, BLUE, WHITE)

PROPS = {}


def prop(function):
    """Lets course descriptions name the function."""
    PROPS[function.__name__] = function
    return function


def pick(rng, options):
    return options[rng.integers(len(options))]


def group(*parts):
    return mesh.merge(parts)


def block(size, base, color):
    """A box given by the middle of its underside."""
    return mesh.box(size, np.add(base, UP * size[1] / 2)).colored(color)


def beam(start, end, radius, color, sides=4):
    return mesh.tube([start, end], radius, sides, caps=False).colored(color)


def panel(outline, z, color):
    """A flat shape of (x, y) points that faces the rider."""
    sheet = mesh.polygon([(x, y, z) for x, y in outline]).colored(color)
    return sheet if sheet.face_normals()[0, 2] < 0 else sheet.flipped()


def pane(x, y, width, height, z, color):
    """A rectangular panel given by the middle of its lower edge."""
    left, right = x - width / 2, x + width / 2
    return panel([(left, y), (right, y), (right, y + height), (left, y + height)], z, color)


def both_sides(sheet):
    return group(sheet, sheet.flipped())


def around(part, count):
    return mesh.merge(part.rotated(0, 360 * i / count, 0) for i in range(count))


def roughened(shape, amount, rng):
    """Moves each corner at random, keeping the surface closed."""
    _, place = np.unique(shape.positions.round(5) + 0.0, axis=0, return_inverse=True)
    return shape.but(positions=shape.positions + rng.uniform(-1, 1, (place.max() + 1, 3))[place] * amount)


def lump(size, rng, sides=5, rings=3):
    """An irregular ball with the given radii."""
    ball = mesh.sphere(1, sides, rings)
    twisted = [euler(0, 38 * point[1], 0).apply(point) for point in ball.positions]
    return roughened(ball.but(positions=twisted), 0.14, rng).rotated(0, rng.uniform(0, 360), 0).scaled(size)


def graded(shape, low, high):
    """Shades a shape from one colour at its bottom to another at its top."""
    y = shape.positions[:, 1:2]
    return shape.colored(lerp(mesh.rgba(low), mesh.rgba(high), (y - y.min()) / np.ptp(y)))


def banded(shape, colors, thickness):
    """Paints triangles in level bands."""
    band = (shape.face_centers()[:, 1] // thickness).astype(int) % len(colors)
    return shape.colored_faces(np.array([mesh.rgba(color) for color in colors])[band])


def gored(shape, colors, count):
    """Paints the triangles of a turned shape in upright stripes."""
    x, _, z = shape.face_centers().T
    gore = (np.arctan2(x, z) / (2 * np.pi) * count // 1).astype(int) % len(colors)
    return shape.colored_faces(np.array([mesh.rgba(color) for color in colors])[gore])


def lit_from_above(shape):
    """Takes the light of level ground, whichever way its faces turn."""
    return shape.but(normals=np.tile(UP, (len(shape.positions), 1)))


def voussoirs(half_width, spring, rise, z, color):
    """The wedge-shaped stones round an arch that springs at the given height."""
    angles = np.linspace(0, np.pi, 17)

    def corner(angle, out):
        return ((half_width + out) * np.cos(angle), spring + (rise + out) * np.sin(angle))

    stones = [
        panel(
            [corner(a + 0.012, 0), corner(b - 0.012, 0), corner(b - 0.012, out), corner(a + 0.012, out)],
            z,
            color,
        )
        for a, b, out in zip(angles, angles[1:], (1.0, 1.4) * 8)
    ]
    return group(*stones).shaded([1.18])


def ashlars(places, z, color, rng):
    """Single stones that stand out of a wall, a shade lighter or darker."""
    stones = [pane(x, y, rng.uniform(1, 1.8), 0.6, z, color) for x, y in places]
    return mesh.merge(stone.shaded([pick(rng, (0.86, 0.92, 1.1))]) for stone in stones)


def sagging(start, end, share):
    """A point of a rope that hangs between two others."""
    return lerp(start, end, share) - UP * np.linalg.norm(np.subtract(end, start)) * 0.12 * share * (1 - share)


def wire(start, end, radius):
    path = [sagging(start, end, share) for share in np.linspace(0, 1, 5)]
    return mesh.tube(path, radius, 3, caps=False).smooth().colored("#3A3640")
