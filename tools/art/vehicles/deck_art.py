"""Deck finishes and decals. Decals are white, to take a tint; they span x -1..1 and y -4..4, nose up."""

import numpy as np
from PIL import Image

import gltf
from canvas import Canvas, curve, oval, rectangle, star

_WHITE = "#FFFFFF"


def _finish(colors):
    return Image.fromarray(np.rint(np.clip(colors, 0, 255)).astype(np.uint8))


def _grain():
    y, x = np.mgrid[0:1:128j, -1:1:64j]
    return np.sin(x * 42 + np.sin(y * 9 + x * 5) * 2.2)[..., None], np.abs(x)[..., None]


def wood():
    grain, across = _grain()
    stringer = (across < 0.07) | ((across > 0.16) & (across < 0.21))
    return _finish(np.where(stringer, (150, 92, 50), (232, 184, 122)) * (1 + 0.035 * grain))


def paint():
    grain, _ = _grain()
    return _finish(np.full(3, 250) * (1 + 0.018 * grain))


def flames(canvas):
    outline = np.vstack([
        curve((0, -1), (0.62, -0.72), (0.76, -0.15), (0.56, 0.48)),
        curve((0.56, 0.48), (0.5, 0.2), (0.34, 0.04)),
        curve((0.34, 0.04), (0.3, 0.5), (0.02, 0.95), (0.08, 1.4)),
        curve((0.08, 1.4), (-0.3, 0.8), (-0.3, 0.1)),
        curve((-0.3, 0.1), (-0.5, 0.32), (-0.52, 0.68)),
        curve((-0.52, 0.68), (-0.78, -0.1), (-0.6, -0.72), (0, -1)),
    ])
    for y, size in ((-0.1, (1, 1.15)), (2.55, (-0.62, 0.8)), (-2.9, (-0.62, 0.8))):
        canvas.fill(outline * size + (0, y), _WHITE)
        canvas.erase((outline * 0.36 - (0, 0.45)) * size * (-1, 1) + (0, y))


def bolt(canvas):
    shape = np.array([(0.45, 1), (-0.7, -0.15), (-0.1, -0.15), (-0.45, -1), (0.7, 0.22), (0.1, 0.22)])
    for y, size in ((0, (1.1, 1.7)), (2.9, (0.65, 0.8)), (-2.9, (0.65, 0.8))):
        canvas.fill(shape * size + (0, y), _WHITE)


def stars(canvas):
    for x, y, radius in ((0, 0, 0.78), (0.35, 1.25, 0.4), (-0.35, -1.2, 0.4),
                         (-0.3, 2.0, 0.28), (0.3, -1.95, 0.28), (0, 2.95, 0.5), (0, -2.95, 0.5)):
        canvas.fill(star(x, y, radius), _WHITE)


def checkers(canvas):
    for row in range(20):
        for column in range(row % 2, 4, 2):
            x, y = -0.72 + column * 0.36, -3.6 + row * 0.36
            canvas.fill(rectangle(x, y, x + 0.36, y + 0.36), _WHITE)


def waves(canvas):
    y = np.linspace(-3.8, 3.8, 120)
    for x, width in ((-0.42, 0.16), (0, 0.36), (0.42, 0.16)):
        canvas.stroke(np.column_stack([x + 0.26 * np.sin(y * 3), y]),
                      width * np.array([0.2, 1, 1, 1, 0.2]), _WHITE)


def skull(canvas):
    canvas.fill(oval(0, 0.25, 0.72, 0.68), _WHITE)
    canvas.fill(rectangle(-0.42, -0.8, 0.42, 0), _WHITE)
    for side in (-1, 1):
        canvas.erase(curve((0.1, 0.05), (0.5, 0.33), (0.48, -0.05), (0.25, -0.12), (0.1, 0.05)) * (side, 1))
        canvas.erase(rectangle(side * 0.11, -0.81, side * 0.18, -0.5))
    canvas.erase([(0, -0.1), (0.11, -0.36), (-0.11, -0.36)])
    for y in (-3.4, -2.8, -2.2, -1.6, 1.4, 2.0, 2.6, 3.2):
        canvas.fill(np.array([(0, 0.4), (0.55, 0), (0.55, -0.26), (0, 0.14),
                              (-0.55, -0.26), (-0.55, 0)]) + (0, y), _WHITE)


DECALS = flames, bolt, stars, checkers, waves, skull


def decal(draw, bounds=(-1, -4, 1, 4), size=(128, 512)):
    canvas = Canvas(bounds, size)
    draw(canvas)
    return canvas.picture()


def _save(picture, name):
    path = gltf.ASSETS / "sprites" / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    picture.save(path, optimize=True)


def make():
    _save(wood(), "decks/wood")
    _save(paint(), "decks/paint")
    swatches = {flames: (-1.5, -1.37, 1.5, 1.63), bolt: (-1.8, -1.8, 1.8, 1.8),
                stars: (-1.7, -1.65, 1.7, 1.75), checkers: (-0.72, -0.72, 0.72, 0.72),
                waves: (-1.2, -1.2, 1.2, 1.2), skull: (-1, -0.95, 1, 1.05)}
    for draw in DECALS:
        _save(decal(draw), f"decks/{draw.__name__}")
        _save(decal(draw, swatches[draw], (128, 128)), f"decals/{draw.__name__}")
