"""Pictures on the front and the back of a top, drawn in metres with x from the spine."""

import numpy as np

import gltf
import mesh
from canvas import Canvas, curve, oval, rectangle, star
from riders.cloth import GOLD, INK, NAVY, WHITE

_BACK = 0.5  # the back's picture lies this far to the right of the front's
_SEAM = "#00000048"


def printed(trunk, draw, character):
    """A see-through layer just above the trunk's cloth."""
    canvas = Canvas((-0.25, 0.94, 0.75, 1.44), (512, 256))
    draw(canvas, character)
    material = gltf.Material("Print", texture=canvas.picture(), repeat=False, alpha="BLEND")
    cloth = mesh.merge(trunk)
    height, facing = cloth.face_centers()[:, 1], cloth.face_normals()[:, 2]
    layers = []
    for sign, middle in ((1, 0), (-1, _BACK)):
        side = cloth.only((height > 0.96) & (height < 1.42) & (facing * sign > 0.45))
        uvs = canvas.uvs(side.positions[:, :2] * (-sign, 1) + (middle, 0))
        lifted = side.positions + side.normals * 0.003
        layers.append(side.but(positions=lifted, uvs=uvs, colors=None, material=material))
    return layers


def _mountains(canvas, x, y, size):
    disc = oval(x, y, size)
    canvas.fill(oval(x, y, size * 1.12), WHITE)
    canvas.fill(disc, NAVY)
    canvas.fill(oval(x + size * 0.35, y + size * 0.35, size * 0.3), GOLD)
    ridge = np.array([(-1.1, -0.6), (-0.3, 0.5), (0.15, -0.15), (0.45, 0.1), (1.1, -0.6), (0, -2)])
    canvas.fill(ridge * size + (x, y), WHITE, within=disc)
    road = np.array([(-0.3, 0.15), (-0.42, -0.2), (0.0, -0.42), (-0.45, -1),
                     (0.2, -1), (0.42, -0.36), (-0.22, -0.13)])
    canvas.fill(road * size + (x, y), NAVY, within=disc)


def tee(canvas, _):
    _mountains(canvas, 0, 1.265, 0.062)
    _mountains(canvas, _BACK, 1.25, 0.085)


def hoodie(canvas, _):
    pocket = np.array([(-0.1, 1.0), (0.1, 1.0), (0.1, 1.05), (0.06, 1.12), (-0.06, 1.12), (-0.1, 1.05)])
    canvas.fill(pocket, "#00000030")
    for side in (-1, 1):
        canvas.stroke(curve((0.1 * side, 1.05), (0.074 * side, 1.08), (0.06 * side, 1.12)), 0.008, _SEAM)
        canvas.stroke(curve((0.03 * side, 1.41), (0.038 * side, 1.33), (0.034 * side, 1.25)), 0.009, WHITE)
    bolt = np.array([(3, 9), (-6, -1.5), (-1, -1.5), (-3, -9), (6, 2), (1, 2)])
    canvas.fill(bolt * 0.012 + (_BACK, 1.13), WHITE)


def jacket(canvas, character):
    canvas.fill(rectangle(-0.034, 0.95, 0.034, 1.43), INK)
    canvas.fill(rectangle(-0.025, 0.95, 0.025, 1.43), WHITE)
    canvas.fill(star(0.088, 1.3, 0.034), GOLD)
    for side in (-1, 1):
        canvas.stroke([(0.07 * side, 1.13), (0.095 * side, 1.06)], 0.012, INK)
    canvas.text(character.name.upper(), (_BACK, 1.315), 0.1, INK, border=0.008)
    canvas.text(character.name.upper(), (_BACK, 1.315), 0.1, WHITE)
    canvas.fill(star(_BACK, 1.165, 0.1), INK)
    canvas.fill(star(_BACK, 1.165, 0.078), GOLD)


def leathers(canvas, character):
    for middle in (0, _BACK):
        chevron = np.array([(-0.2, 1.2), (0, 1.09), (0.2, 1.2), (0.2, 1.16), (0, 1.05), (-0.2, 1.16)])
        canvas.fill(chevron + (middle, 0), WHITE)
    canvas.stroke([(0, 0.96), (0, 1.43)], 0.008, INK)
    canvas.text(character.number, (0.075, 1.3), 0.075, WHITE)
    canvas.text(character.number, (_BACK, 1.27), 0.19, INK, border=0.009)
    canvas.text(character.number, (_BACK, 1.27), 0.19, WHITE)
