"""The three weapons: held at the origin, about a metre long up y, and broad in x."""

import numpy as np

import gltf
import mesh
from riders.cloth import GOLD, INK, TEAL, WHITE


def bat():
    bands = (
        (INK, [(0.0, -0.12), (0.034, -0.115), (0.034, -0.095), (0.02, -0.085), (0.022, 0.16)]),
        ("#E9BE7E", [(0.022, 0.16), (0.03, 0.32), (0.052, 0.54)]),
        (WHITE, [(0.052, 0.54), (0.055, 0.58)]),
        ("#E23B32", [(0.055, 0.58), (0.064, 0.76), (0.064, 0.86), (0.046, 0.895), (0, 0.905)]),
    )
    return [mesh.lathe(profile, 10, caps=False).smooth().colored(color) for color, profile in bands]


def hockey_stick():
    bands = (-0.12, 0.14, WHITE), (0.14, 0.5, TEAL), (0.5, 0.56, INK), (0.56, 0.74, GOLD)
    shaft = [mesh.box((0.046, top - bottom, 0.032), (0, (top + bottom) / 2, 0)).colored(color)
             for bottom, top, color in bands]
    heel = mesh.extrude([(-0.023, 0.74), (0.023, 0.74), (0.04, 0.785), (0.09, 0.81),
                         (0.05, 0.905), (-0.01, 0.85)], 0.03)
    blade = mesh.extrude([(0.09, 0.81), (0.28, 0.87), (0.295, 0.92), (0.25, 0.97), (0.05, 0.905)], 0.034)
    return [*shaft, heel.colored(GOLD), blade.colored(WHITE)]


def guitar():
    half = np.array([(0.03, 0.52), (0.075, 0.5), (0.1, 0.42), (0.135, 0.48),
                     (0.13, 0.57), (0.1, 0.65), (0.16, 0.74), (0.175, 0.83), (0.13, 0.905), (0.04, 0.93)])
    outline = np.vstack([half, half[::-1] * (-1, 1)])
    head = mesh.extrude([(-0.025, -0.06), (-0.045, -0.17), (0.02, -0.22), (0.045, -0.17), (0.025, -0.06)],
                        0.026)
    return [
        mesh.extrude(outline, 0.05).colored("#E0358B"), head.colored("#E0358B"),
        mesh.extrude((outline - (0, 0.7)) * 0.58 + (0, 0.7), 0.056).colored(WHITE),
        mesh.box((0.048, 0.68, 0.034), (0, 0.28, 0)).colored("#5A3824"),
        mesh.box((0.014, 0.86, 0.04), (0, 0.38, 0)).colored("#D5DAE2"),
        *(mesh.box((0.08, 0.026, 0.066), (0, y, 0)).colored(INK) for y in (0.66, 0.72, 0.79)),
    ]


def make():
    for weapon in (bat, hockey_stick, guitar):
        gltf.write(f"weapons/{weapon.__name__}.glb", [gltf.Node("Mesh", weapon())])
