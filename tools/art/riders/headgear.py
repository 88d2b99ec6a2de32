"""Hats and helmets, in the head bone's space."""

import numpy as np

import mesh
from riders.cloth import INK, MAIN, TRIM, WHITE, made_of
from riders.head import CENTER, edge_at
from space import euler, smoothstep, vec

_HAT_EDGE = (0, 31), (60, 26), (100, 13), (180, 6)


def beanie(skull, cloth, cuff, bobble):
    crown = skull.shell(_HAT_EDGE, 0.028, rows=4)
    slouch = np.outer(smoothstep(0.2, 0.3, crown.positions[:, 1]), (0, 0.025, -0.02))
    bobbles = [mesh.sphere(0.036, 7, 4).moved(0, 0.335, -0.018)] if bobble else []
    return [made_of(crown.but(positions=crown.positions + slouch), cloth),
            made_of(mesh.merge([skull.band(_HAT_EDGE, 15, 0.038), *bobbles]), cuff)]


def cap(skull, cloth, facing):
    azimuths = np.linspace(-58, 58, 9) + facing
    root = skull.point(azimuths, edge_at(_HAT_EDGE, azimuths) + 2, 0.022)
    tip = root + np.outer(np.sin(np.linspace(0, np.pi, 9)) ** 0.5, euler(4, facing, 0).apply((0, 0, 0.11)))
    peak = mesh.loft([[r + (0, 0.008, 0), t, r - (0, 0.008, 0)] for r, t in zip(root, tip)])
    button = mesh.sphere(0.013, 6, 3).moved(skull.point(0, 90, 0.03))
    crown = skull.shell(_HAT_EDGE, 0.03, rows=5)
    return [made_of(crown, cloth), made_of(peak.flat(), MAIN), made_of(button, TRIM)]


def _stripe(skull, front, back, lift, half_width, cloth):
    """Runs over the crown between two elevations."""
    middle = [skull.point(0, e, lift) if e <= 90 else skull.point(180, 180 - e, lift)
              for e in np.linspace(front, 180 - back, 13)]
    rows = [[p + (-half_width, 0, 0) - (p - CENTER) * 0.02, p, p + (half_width, 0, 0) - (p - CENTER) * 0.02]
            for p in middle]
    return made_of(mesh.grid(rows).flipped(), cloth)


def skate_helmet(skull):
    edge = (0, 30), (55, 27), (85, 12), (110, 6), (135, -10), (180, -14)
    strap = [skull.point(a, e, 0.004) for a, e in ((80, 14), (78, -20), (72, -50), (50, -76), (0, -86))]
    strap = mesh.tube(strap, 0.007, 4, caps=False)
    return [made_of(skull.shell(edge, 0.036), WHITE), _stripe(skull, 32, -12, 0.039, 0.03, MAIN),
            made_of(mesh.merge([skull.band(edge, 4, 0.04), strap, strap.mirrored()]), INK)]


def race_helmet(skull):
    """A teardrop shell with a chin bar and its visor raised."""
    edge = (0, 27), (45, 24), (63, 12), (81, -46), (120, -48), (180, -40)
    azimuths = np.linspace(-84, 84, 11)
    top = np.interp(np.abs(azimuths), (0, 50, 84), (-50, -42, -18))
    jut = 0.036 + 0.022 * np.cos(np.radians(azimuths))
    chin = mesh.grid([skull.point(azimuths, e, lift) for e, lift in (
        (top + 2, 0), (top, jut), ((top - 68) / 2, jut + 0.004), (-68, jut), (-80, 0))])
    low = np.interp(np.abs(azimuths), (0, 50, 84), (26, 23, 8))
    high = np.interp(np.abs(azimuths), (0, 50, 84), (52, 46, 18))
    visor = mesh.grid([skull.point(azimuths, e, lift) for e, lift in (
        (high + 2, 0.034), (high, 0.047), ((high + low) / 2, 0.052), (low, 0.054), (low, 0.02))])
    parts = [made_of(skull.shell(edge, 0.038, rows=7), MAIN), made_of(chin, WHITE), made_of(visor, "#1D3557"),
             _stripe(skull, 50, -38, 0.042, 0.032, WHITE)]
    return [part.but(positions=part.positions + _teardrop(part.positions)) for part in parts]


def _teardrop(positions):
    return np.outer(smoothstep(-0.04, -0.2, positions[:, 2]), vec(0, -0.01, -0.06))
