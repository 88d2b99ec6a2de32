"""The five boards. The origin is on the road; feet stand on the deck at DECK_TOP."""

from dataclasses import dataclass

import numpy as np
from scipy.interpolate import PchipInterpolator

import gltf
import mesh
from vehicles import deck_art

DECK_TOP = 0.13
_THICKNESS = 0.022
_ACROSS = np.array([-1, -0.84, -0.4, 0.4, 0.84, 1])
_STEEL, _DARK = "#C9D0DA", "#2A2D38"
_GLOW = gltf.Material("Glow", unlit=True)
_WHEEL = gltf.Material("Wheel", color="#FF7A29")


@dataclass(frozen=True)
class Board:
    name: str
    outline: tuple  # (z, half width, rise above DECK_TOP), from tail to nose
    axles: tuple  # z
    track: float  # from the middle to a wheel's
    wheel: tuple  # radius, width
    truck_color: str
    grip: tuple  # chevrons of (start z, end z, sweep, colour)
    extras: object = None

    def surface(self, across, z, lift=0.0):
        """Points on the deck's top; `across` runs from -1 to 1."""
        stations, *measures = np.transpose(self.outline)
        across, z = np.broadcast_arrays(across, z)
        width, rise = (PchipInterpolator(stations, values)(z) for values in measures)
        concave = np.interp(np.abs(across), (0.4, 1), (0, 0.06)) * width
        return np.stack([across * width, DECK_TOP - 0.004 + rise + concave + lift, z], axis=-1)

    def stations(self):
        knots = [z for z, _, _ in self.outline]
        steps = [np.linspace(a, b, 2 + int((b - a) / 0.09), endpoint=False) for a, b in zip(knots, knots[1:])]
        return np.concatenate([*steps, knots[-1:]])

    def sheet(self, lift=0.0):
        return self.surface(_ACROSS, self.stations()[:, None], lift)

    def mapped(self, part):
        """Pictures lie with their top at the nose."""
        x, _, z = part.positions.T
        tail, nose = self.outline[0][0], self.outline[-1][0]
        return part.but(uvs=np.column_stack([0.5 + x / 0.34, (nose - z) / (nose - tail)]))


def _deck(board, wood):
    top, bottom = board.sheet(), board.sheet(-_THICKNESS)
    border = np.vstack([top[0, :-1], top[:-1, -1], top[-1, :0:-1], top[:0:-1, 0]])
    layers = [border - (0, _THICKNESS * depth / 3, 0) for depth in (3, 2, 1, 0)]
    plies = [mesh.grid(layers[ply : ply + 2], wrap=True).smooth().shaded(shade)
             for ply, shade in enumerate((1.0, 0.6, 1.0))]
    faces = mesh.grid(top).smooth(), mesh.grid(bottom).flipped().smooth()
    return [board.mapped(part).using(wood) for part in (*faces, *plies)]


def _decal(board, material):
    sheets = mesh.grid(board.sheet(0.0035)), mesh.grid(board.sheet(-_THICKNESS - 0.002)).flipped()
    return [board.mapped(sheet.smooth()).using(material) for sheet in sheets]


def _grip(board):
    across = np.array([-0.9, -0.4, 0, 0.4, 0.9])
    patches = []
    for start, end, sweep, color in board.grip:
        z = np.linspace(start, end, 2 + int((end - start) / 0.05))[:, None] + sweep * (0.45 - np.abs(across))
        patches.append(mesh.grid(board.surface(across, z, 0.002)).smooth().colored(color))
    return patches


def _truck(board, z):
    radius, inwards = board.wheel[0], -np.sign(z)
    top = board.surface(0, z)[1]
    base = (0, top - _THICKNESS - 0.006, z + inwards * 0.02)
    reach = board.track - board.wheel[1] / 2
    hanger = mesh.extrude([(-reach, -0.011), (reach, -0.011), (reach, 0.011), (0.02, 0.032), (-0.02, 0.032),
                           (-reach, 0.011)], 0.026).moved(0, radius, z)
    bushing = mesh.tube([(0, radius - 0.008, z + inwards * 0.04), base], 0.016, 6).colored("#FFC93C")
    bolts = [mesh.cylinder(0.007, 0.005, 5).moved(x, top, z + along).colored(_STEEL)
             for x in (-0.024, 0.024) for along in (-0.028, 0.028)]
    return [hanger.colored(board.truck_color), mesh.box((0.07, 0.012, 0.1), base).colored(_DARK),
            bushing, *bolts]


def _wheels(board):
    radius, width = board.wheel
    half = width / 2
    section = np.array([(0.5, -0.7), (0.82, -1), (1, -0.7), (1, 0.7), (0.82, 1), (0.5, 0.7)])
    tyre = mesh.lathe(section * (radius, half), 12, caps=False).smooth().using(_WHEEL)
    core = mesh.cylinder(radius * 0.52, width * 0.74, 8).moved(0, -width * 0.37, 0).colored("#F6F3EC")
    nut = mesh.cylinder(0.009, width, 5).moved(0, -half, 0).colored(_DARK)
    places = [(side * board.track, radius, z) for z in board.axles for side in (-1, 1)]
    return [[part.placed(place, (0, 0, 90)) for place in places for part in parts]
            for parts in ([tyre], [core, nut])]


def _rocket_trim(board):
    nose = mesh.sphere(1, 10, 4).rotated(90, 0, 0).scaled(0.075, 0.03, 0.11)
    nose = nose.moved(board.surface(0, 0.6, -0.004))
    fin = mesh.extrude([(0, 0), (-0.03, 0.085), (0.02, 0.085), (0.15, 0)], 0.012).rotated(0, -90, 0)
    fin = fin.placed(board.surface(0.8, -0.59, -0.004), (0, 0, -22))
    return [nose.smooth().colored("#E23B32"), mesh.merge([fin, fin.mirrored()]).colored("#E23B32")]


def _light_strips(board):
    edge = mesh.tube(board.surface(1, board.stations(), -0.006), 0.009, 4)
    return [mesh.merge([edge, edge.mirrored()]).colored("#4DF5FF").using(_GLOW)]


BOARDS = (
    Board("cruiser", ((-0.58, 0.04, 0.06), (-0.555, 0.095, 0.05), (-0.49, 0.128, 0.02), (-0.42, 0.136, 0),
                      (0.12, 0.158, 0), (0.38, 0.138, 0), (0.5, 0.09, 0.008), (0.55, 0.025, 0.016)),
          axles=(-0.36, 0.36), track=0.15, wheel=(0.047, 0.062), truck_color=_STEEL,
          grip=((-0.36, -0.2, 0, _DARK), (-0.185, -0.165, 0, _DARK), (0.165, 0.185, 0, _DARK),
                (0.2, 0.36, 0, _DARK))),
    Board("pintail", ((-0.74, 0.006, 0.012), (-0.58, 0.066, 0), (-0.3, 0.132, 0), (0.14, 0.165, 0),
                      (0.42, 0.132, 0), (0.6, 0.062, 0.008), (0.67, 0.006, 0.018)),
          axles=(-0.46, 0.46), track=0.15, wheel=(0.05, 0.062), truck_color="#E8B84A",
          grip=((-0.35, -0.21, 0.1, "#17706B"), (-0.19, -0.17, 0.1, "#F6F3EC"), (0.17, 0.19, 0.1, "#F6F3EC"),
                (0.21, 0.35, 0.1, "#17706B"))),
    Board("dropdeck", ((-0.69, 0.03, 0.045), (-0.66, 0.06, 0.045), (-0.51, 0.062, 0.045),
                       (-0.46, 0.125, 0.025), (-0.41, 0.164, 0), (0, 0.148, 0), (0.41, 0.164, 0),
                       (0.46, 0.125, 0.025), (0.51, 0.062, 0.045), (0.66, 0.06, 0.045), (0.69, 0.03, 0.045)),
          axles=(-0.59, 0.59), track=0.15, wheel=(0.066, 0.07), truck_color="#3F7BE0",
          grip=((-0.37, -0.21, -0.06, _DARK), (-0.195, -0.17, -0.06, "#FFC93C"),
                (0.17, 0.195, 0.06, "#FFC93C"), (0.21, 0.37, 0.06, _DARK))),
    Board("bullet", ((-0.6, 0.15, 0.008), (-0.57, 0.162, 0.004), (-0.43, 0.125, 0), (-0.3, 0.162, 0),
                     (0.2, 0.168, 0), (0.44, 0.13, 0), (0.6, 0.07, 0), (0.67, 0.015, 0)),
          axles=(-0.43, 0.45), track=0.178, wheel=(0.058, 0.085), truck_color="#E23B32",
          grip=((-0.33, -0.2, 0.07, _DARK), (-0.18, -0.16, 0.07, "#E23B32"), (0.16, 0.18, 0.07, "#E23B32"),
                (0.2, 0.36, 0.07, _DARK)), extras=_rocket_trim),
    Board("phantom", ((-0.7, 0.17, 0.06), (-0.62, 0.125, 0.03), (-0.52, 0.075, 0), (-0.42, 0.08, 0),
                      (-0.33, 0.18, 0), (0, 0.135, 0), (0.33, 0.18, 0), (0.43, 0.08, 0), (0.53, 0.075, 0),
                      (0.6, 0.115, 0.006), (0.76, 0.004, 0.03)),
          axles=(-0.48, 0.49), track=0.16, wheel=(0.062, 0.08), truck_color="#7A4BE0",
          grip=((-0.34, -0.2, 0.08, "#231A40"), (-0.18, -0.165, 0.08, "#4DF5FF"),
                (0.165, 0.18, 0.08, "#4DF5FF"), (0.2, 0.34, 0.08, "#231A40")), extras=_light_strips),
)


def model(board):
    wood = gltf.Material("Wood", texture=deck_art.wood())
    decal = gltf.Material("Decal", texture=deck_art.decal(deck_art.flames), alpha="BLEND", repeat=False)
    tyres, hubs = _wheels(board)
    trucks = [part for z in board.axles for part in _truck(board, z)]
    extras = board.extras(board) if board.extras else []
    return [gltf.Node("Deck", _deck(board, wood)), gltf.Node("Decal", _decal(board, decal)),
            gltf.Node("Wheels", tyres), gltf.Node("Trucks", [*trucks, *hubs, *_grip(board), *extras])]


def make():
    deck_art.make()
    for board in BOARDS:
        gltf.write(f"boards/{board.name}.glb", model(board))
