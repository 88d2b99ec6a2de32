"""What lies beyond the land: clouds and far ridges. Both are painted with their haze."""

import numpy as np

import mesh
from space import lerp, smoothstep

from .fields import blend, gradient, ridged
from .land import WORLD_RADIUS


def _bearing(degrees):
    angle = np.radians(degrees)
    return np.stack([np.sin(angle), np.zeros_like(angle), np.cos(angle)], -1)


def _cloud(rng):
    """A row of puffs on a flat base, about two units long."""
    puffs = []
    for x in np.linspace(-0.8, 0.8, rng.integers(4, 7)):
        radius = (0.4 - 0.25 * abs(x)) * rng.uniform(0.8, 1.25)
        puff = mesh.sphere(radius, 7, 5).rotated(*rng.uniform(0, 360, 3)).scaled(1.25, 0.85, 1)
        puffs.append(puff.moved(x, radius * 0.3, rng.uniform(-0.15, 0.15)))
    cloud = mesh.merge(puffs)
    return cloud.but(positions=np.maximum(cloud.positions, (-9, 0, -9))).smooth()


def clouds(description, centre, lighting, rng):
    count = description["count"]
    for bearing in (np.arange(count) + rng.uniform(0, 0.9, count)) * 360 / count:
        cloud = _cloud(rng).rotated(0, bearing, 0)
        lit = 0.25 + 1.5 * cloud.positions[:, 1] + 0.4 * (cloud.normals @ lighting.sun)
        distance, height = rng.uniform(1900, 2700), rng.uniform(*description["heights"])
        cloud = cloud.colored(gradient(description["colors"], lit))
        cloud = cloud.colored(blend(cloud.colors, lighting.horizon, 0.5 * smoothstep(600, 150, height)))
        cloud = cloud.scaled(rng.uniform(150, 300) * np.array([1, description["thickness"], 1]))
        yield cloud.moved(centre + _bearing(bearing) * distance + (0, height, 0))


def ridges(description, centre, lighting):
    """Two rings of silhouettes that hide the edge of the land; the farther is the paler."""
    first, last = description["bearings"]
    bearings = np.linspace(first, last, int((last - first) / 1.5))
    ends = 1 if last - first >= 360 else smoothstep(0, 25, np.minimum(bearings - first, last - bearings))
    for layer, radius in enumerate(WORLD_RADIUS + np.array([30, 350])):
        ring = _bearing(bearings) * radius
        crest = ridged(ring[:, ::2], 900, 20 + 3 * layer)
        if description.get("flat_topped"):
            crest = lerp(crest, smoothstep(0.5, 0.62, crest), 0.8) * 0.6 + 0.35
        crest = crest * description["height"] * (1 + 0.45 * layer) * ends
        wall = mesh.grid([ring - (0, 30, 0), ring + crest[:, None] * (0, 1, 0)]).moved(centre)
        depth = np.clip(wall.positions[:, 1] / description["height"], 0, 1) / (1 + 0.9 * layer)
        yield wall.colored(blend(lighting.horizon, description["color"], depth))
