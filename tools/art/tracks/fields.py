"""Functions over arrays of ground positions (x, z), and over arrays of colours."""

import numpy as np
from scipy.ndimage import map_coordinates

from mesh import rgba
from space import lerp, smoothstep

_LATTICE = np.random.default_rng(7).uniform(-1, 1, (128, 128))


def blend(a, b, share):
    """Mixes colours, with one share for each colour."""
    return lerp(rgba(a), rgba(b), np.asarray(share, float)[..., None])


def gradient(colors, share):
    """Runs through a list of colours as `share` goes from 0 to 1."""
    stops = np.array([rgba(color) for color in colors])
    return np.stack([np.interp(share, np.linspace(0, 1, len(stops)), channel) for channel in stops.T], -1)


def noise(xz, size, seed=0):
    """Value noise in -1..1 whose features are about `size` metres across."""
    cell = np.asarray(xz) / size @ [[0.8, -0.6], [0.6, 0.8]] + (seed * 17.31, seed * 5.77)
    corner = np.floor(cell)
    eased = np.moveaxis(corner + smoothstep(0, 1, cell - corner), -1, 0)
    return map_coordinates(_LATTICE, eased, order=1, mode="grid-wrap")


def rolling(xz, size, seed=0):
    """Three octaves of noise."""
    return sum(noise(xz, size / 2.1**i, seed + i) / 2**i for i in range(3)) / 1.4


def ridged(xz, size, seed=0):
    """Noise in 0..1 with sharp crests."""
    return sum((1 - np.abs(noise(xz, size / 2.2**i, seed + i))) ** 2 / 2**i for i in range(3)) / 1.75


def outside(outline, xz):
    """The distance to a polygon's edge, negative inside it."""
    start = np.asarray(outline, float)
    edge, to_point = np.roll(start, -1, axis=0) - start, xz[:, None] - start
    share = np.clip((to_point * edge).sum(-1) / (edge * edge).sum(-1), 0, 1)
    distance = np.linalg.norm(to_point - edge * share[..., None], axis=-1).min(1)
    spans = (to_point[..., 1] >= 0) != (to_point[..., 1] >= edge[:, 1])
    crossings = spans & (np.cross(edge, to_point) * edge[:, 1] > 0)
    return np.where(crossings.sum(1) % 2, -distance, distance)
