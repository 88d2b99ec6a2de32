"""Paints the land: grass, rock strata, snow, shore and water."""

import numpy as np

from mesh import Mesh, merge, rgba
from space import lerp, smoothstep, unit

from .fields import blend, gradient, noise, rolling
from .land import WORLD_RADIUS

FOAM_DEPTH = 0.45
STRATA_DISTANCE = 330.0  # farther cliffs are not cut along their strata


def cut(sheet, height):
    """Splits the triangles that cross a height, so that a colour can end there."""
    triangles = sheet.positions[sheet.faces]
    above = triangles[..., 1] > height
    crossing = above.any(1) & ~above.all(1)
    above = above[crossing]
    alone = np.where(above.sum(1) == 1, above.argmax(1), above.argmin(1))
    order = (alone[:, None] + np.arange(3)) % 3
    a, b, c = np.take_along_axis(triangles[crossing], order[..., None], 1).transpose(1, 0, 2)
    ab, ac = (lerp(a, end, ((height - a[:, 1]) / (end - a)[:, 1])[:, None]) for end in (b, c))
    pieces = np.stack([a, ab, ac, ab, b, c, ab, c, ac], 1)
    positions = np.vstack([triangles[~crossing].reshape(-1, 3), pieces.reshape(-1, 3)])
    return Mesh(positions, np.arange(len(positions)))


class Ground:
    def __init__(self, land, palette):
        self.land, self.palette = land, palette

    def grass(self, xz):
        """The colour of level ground."""
        colors = gradient(self.palette["grass"], 0.5 + 0.5 * rolling(xz, 55, 2) + 0.12 * noise(xz, 6))
        away = smoothstep(10, 60, self.land.course.locate(xz)[0])
        return blend(colors, self.palette["woods"], self.land.woods(xz) * lerp(0.3, 0.9, away))

    def meshes(self, lighting, eyes):
        """The dry land, still to be lit, and the water, which is painted with its light."""
        sheet = cut(cut(self.land.mesh, 0), -FOAM_DEPTH)
        sheet = sheet.only(self.land.faces_in_sight(sheet, eyes))
        wet = sheet.face_centers()[:, 1] < 0
        return self._dry(sheet.only(~wet)), self._water(sheet.only(wet), lighting)

    def _dry(self, sheet):
        distance, _ = self.land.course.locate(sheet.face_centers()[:, ::2])
        steep = self._rocky(sheet, distance)
        layered = steep & (distance < STRATA_DISTANCE) & ("strata" in self.palette)
        parts = [self._soil(sheet.only(~steep)), self._rock(sheet.only(steep & ~layered))]
        if layered.any():
            cliffs = sheet.only(layered)
            for height in np.arange(0, cliffs.positions[:, 1].max(), self.palette["strata"]):
                cliffs = cut(cliffs, height)
            parts.append(self._rock(cliffs))
        return self._snowy(merge(parts).without_slivers())

    def _rocky(self, sheet, distance):
        """Rock shows on steep slopes, and on all slopes above the tree line."""
        centres = sheet.face_centers()
        # Smooth normals keep single triangles from differing from all their neighbours.
        upright = sheet.smooth().normals[sheet.faces, 1].mean(1)
        slope = np.degrees(np.arccos(upright.clip(-1, 1)))
        height = centres[:, 1] + 45 * noise(centres[:, ::2], 210, 14) + 3 * (slope - 35)
        limit = lerp(*self.palette["rock_slope"], smoothstep(100, 400, distance))
        limit = np.where(centres[:, 1] < self.palette.get("rocky_shore", 0), 20, limit)
        return (slope > limit) | (height > self.palette.get("tree_line", np.inf))

    def _soil(self, sheet):
        centres = sheet.face_centers()
        wooded = smoothstep(0.93, 0.8, sheet.face_normals()[:, 1])
        wooded *= smoothstep(120, 400, self.land.course.locate(centres[:, ::2])[0])
        colors = blend(self.grass(centres[:, ::2]), self.palette["woods"], wooded * 0.85)
        if "beach" in self.palette:
            colors = blend(colors, self.palette["beach"], smoothstep(1.8, 0.8, centres[:, 1]))
        return sheet.colored_faces(colors)

    def _rock(self, sheet):
        centres, rock = sheet.face_centers(), self.palette["rock"]
        if "strata" not in self.palette:
            return sheet.colored_faces(gradient(rock, 0.5 + 0.6 * noise(centres[:, ::2], 25, 8)))
        layer = (centres[:, 1] // self.palette["strata"]).astype(int) % len(rock)
        # Taken from the normal, so that it is the same on all the strips of one facet.
        weathering = 1 + 0.09 * noise(sheet.face_normals()[:, ::2], 0.02, 15)
        return sheet.colored_faces(np.array([rgba(color)[:3] for color in rock])[layer] * weathering[:, None])

    def _snowy(self, sheet):
        if "snow_line" not in self.palette:
            return sheet
        centres = sheet.face_centers()
        steepness = 1 - sheet.face_normals()[:, 1]
        line = self.palette["snow_line"] + 60 * noise(centres[:, ::2], 170, 12) + 260 * (steepness - 0.25)
        return sheet.colored_faces("#E8F0FA", centres[:, 1] > line)

    def _water(self, bed, lighting):
        if not len(bed.faces):
            return bed
        centres, water = bed.face_centers(), self.palette["water"]
        outwards = centres[:, ::2] - self.land.relief.middle
        ripple = noise(centres[:, ::2], 4, 13)
        colors = gradient(water["colors"], -centres[:, 1] / 12 + 0.05 * ripple)
        colors[:, :3] *= 1 + 0.04 * ripple[:, None]
        away = np.linalg.norm(outwards, axis=1)
        sunwards = smoothstep(0.9, 1.0, unit(outwards) @ unit(lighting.sun_in_sky[::2])) ** 2
        colors = blend(
            colors, water["glitter"], sunwards * smoothstep(150, 900, away) * (0.75 + 0.25 * ripple)
        )
        colors = blend(colors, lighting.horizon, smoothstep(0.3, 1.0, away / WORLD_RADIUS))
        colors = blend(colors, water["foam"], centres[:, 1] > -FOAM_DEPTH)
        return bed.but(positions=bed.positions * (1, 0, 1)).colored_faces(colors)
