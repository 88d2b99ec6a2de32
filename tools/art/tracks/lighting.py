"""Bakes sun, shade, cast shadows and ambient occlusion into colours."""

import numpy as np

from mesh import circle, rgba
from space import UP, lerp, unit

from .chunks import places
from .shadows import exposed

_SKY_DIRECTIONS = [UP + (0.05, 0, 0.1), *(circle(6, 0.3) + UP * 0.75)]
_FILL = unit((-0.5, 0, -1))  # tells apart the faces that the sun does not reach
_OCCLUSION_REACH = 14.0
_PENUMBRA = 0.012  # radians


def _rgb(color):
    return rgba(color)[:3]


def _mean_by(groups, values):
    return np.bincount(groups, values) / np.bincount(groups)


class Lighting:
    def __init__(self, description):
        environment, light = description["environment"], description["light"]
        self.sun = unit(light.get("direction", environment["sunDirection"]))
        self.sun_in_sky = unit(environment["sunDirection"])
        self.horizon = environment["horizonColor"]
        self.sunlight = _rgb(light["sun"]) * light["strength"]
        self.shade, self.bounce = _rgb(light["shade"]), _rgb(light["bounce"])
        self.occluders = np.empty((0, 3, 3))

    def add_occluder(self, mesh):
        self.occluders = np.vstack([self.occluders, mesh.positions[mesh.faces]])

    def light(self, normals, sunlit=1.0, openness=1.0):
        """The factor by which a surface's colour is multiplied."""
        ambient = lerp(self.bounce, self.shade, np.clip(0.7 + 0.6 * normals[..., 1:2], 0, 1))
        facing = np.clip(normals @ self.sun, 0, 1) ** 0.7
        occlusion = np.asarray(lerp(0.72, 1.03, openness))[..., None]
        return (
            ambient * occlusion * (1 + 0.1 * normals @ _FILL)[..., None]
            + self.sunlight * (facing * sunlit)[..., None]
        )

    def sunlit(self, points):
        return exposed(points, self.occluders, self.sun).astype(float)

    def softly_sunlit(self, points):
        directions = self.sun + _PENUMBRA * np.array([(1, 0, 0), (-0.5, 0.8, 0.5), (-0.5, -0.8, -0.5)])
        return np.mean([exposed(points, self.occluders, direction) for direction in directions], 0)

    def openness(self, points):
        """The share of the sky that each point sees."""
        small = np.ptp(self.occluders, axis=1).max(1) < 40
        return np.mean(
            [exposed(points, self.occluders[small], d, _OCCLUSION_REACH) for d in _SKY_DIRECTIONS], 0
        )

    def bake_land(self, sheet):
        """Samples each triangle in several spots, so that shadows smaller than it still dim it."""
        sheet = sheet.flat()
        centres = np.repeat(sheet.face_centers(), 3, axis=0)
        spots = lerp(sheet.positions, centres, 0.4) + sheet.normals * 0.3
        _, place = places(sheet)

        def softened(samples):
            return lerp(np.repeat(samples.reshape(-1, 3).mean(1), 3), _mean_by(place, samples)[place], 0.6)

        return sheet.shaded(
            self.light(sheet.normals, softened(self.sunlit(spots)), softened(self.openness(spots)))
        )

    def bake_props(self, props, land):
        """Samples once in each place, so that the triangles of a flat face go on sharing vertices."""
        spots, place = places(props)
        spots += 0.15 * unit(np.column_stack([_mean_by(place, axis) for axis in props.normals.T]))
        spots[:, 1] = np.maximum(spots[:, 1], np.minimum(land.height(spots[:, ::2]) + 0.3, spots[:, 1] + 6))
        sunlit = lerp(0.1, 1, self.sunlit(spots + self.sun * 1.6))
        return props.shaded(self.light(props.normals, sunlit[place], self.openness(spots)[place]))
