"""The shape of the land around a course. Water, where there is any, lies at height 0."""

import numpy as np
from scipy.interpolate import LinearNDInterpolator
from scipy.ndimage import map_coordinates
from scipy.spatial import Delaunay, cKDTree

from mesh import Mesh
from space import lerp, smoothstep

from .course import PORTAL_DEPTH, VERGE, VERGE_DROP
from .fields import noise, outside, ridged, rolling

WORLD_RADIUS = 2600.0
TUNNEL_COVER = 10.5  # least height of the hill above a tunnel's floor
PAD_BY_ROAD = 35.0  # a building plot this near the road is level with it
_SIGHT_CELL = 8.0


class Relief:
    """Heights as a function of position: the road's banks, widening into the described landscape."""

    def __init__(self, course, description):
        self.course, self.description = course, description
        self.middle = (course.centres.min(0) + course.centres.max(0))[::2] / 2

    def heights(self, xz):
        distance, station = self.course.locate(xz)
        heights = lerp(self._banks(xz), self.description["plain"], smoothstep(50, 600, distance))
        heights += self._roughness(xz, distance) + self._ranges(xz, distance)
        heights += self._hills(xz, "hills") * smoothstep(15, 110, distance)
        heights = self._flood(xz, np.maximum(self._terrace(xz, heights, distance), 2.5))
        heights += self._hills(xz, "islands")
        return self._meet_road(heights, distance, station)

    def shore_distance(self, xz):
        if "water" not in self.description:
            return np.full(len(xz), np.inf)
        return outside(self.description["water"]["outline"], xz) + 12 * rolling(xz, 70, 3)

    def _banks(self, xz):
        """A mean of what each piece of road wants beside it, in which the nearest counts most."""
        course, every = self.course, slice(None, None, 16)
        apart = xz[:, None] - course.centres[every, ::2]
        heading, banks = course.headings[every], course.banks[every]
        offset = apart[..., 0] * np.cos(heading) - apart[..., 1] * np.sin(heading)
        bank = np.where(offset < 0, banks[:, 0], banks[:, 1])
        rise = 1 - np.exp(-np.maximum(np.abs(offset) - VERGE, 0) / self.description["bank_width"])
        weights = ((apart**2).sum(-1) + 60) ** -2.5
        return (weights * (course.centres[every, 1] + bank * rise)).sum(1) / weights.sum(1)

    @staticmethod
    def _roughness(xz, distance):
        near = 1.1 * noise(xz, 9) + 2.5 * rolling(xz, 45, 1) * smoothstep(10, 50, distance)
        return near + 20 * rolling(xz, 260, 4) * smoothstep(50, 350, distance)

    def _ranges(self, xz, distance):
        ranges = self.description["ranges"]
        return ranges["height"] * smoothstep(*ranges["distance"], distance) * ridged(xz, ranges["size"], 9)

    def _hills(self, xz, kind):
        heights = np.zeros(len(xz))
        for hill in self.description.get(kind, []):
            radius = hill["radius"]
            inwards = np.clip(1 - np.linalg.norm(xz - hill["at"], axis=1) / radius, 0, 1)
            crags = (ridged(xz, radius / 2.6, 6) - 0.55) * inwards * (1 - inwards) * 1.3
            shape = smoothstep(0, 0.8, inwards) if hill.get("round") else inwards ** 1.3
            heights = np.maximum(heights, hill["height"] * (shape + crags))
        return heights

    def _terrace(self, xz, heights, distance):
        """Gathers slopes into cliffs with shelves between them."""
        if "terraces" not in self.description:
            return heights
        step = self.description["terraces"]
        level = heights / step + 0.12 * noise(xz, 50, 5)
        stepped = lerp(level, np.floor(level) + smoothstep(0.35, 0.65, level % 1), 0.85) * step
        return lerp(heights, stepped, smoothstep(25, 80, distance))

    def _flood(self, xz, heights):
        if "water" not in self.description:
            return heights
        shore, width = self.shore_distance(xz), self.description["water"]["shore"]
        rise = 1 - (1 - np.clip(shore / (width + heights * 0.25), 0, 1)) ** 2
        return np.where(shore > 0, heights * rise, np.maximum(shore * 0.22, -14))

    def _meet_road(self, heights, distance, station):
        road = self.course.point(station)[:, 1]
        in_the_open = lerp(road - 0.2, heights, smoothstep(VERGE - 2, VERGE + 9, distance))
        depth = np.maximum(self.course.portals[0] - station, station - self.course.portals[1])
        hill = np.maximum(heights, road + TUNNEL_COVER + np.clip(depth - PORTAL_DEPTH, 0, 45) * 0.4)
        cover = smoothstep(-3, PORTAL_DEPTH, depth) * smoothstep(75, 14, distance)
        return lerp(in_the_open, hill, cover)


class Land:
    """A relief as triangles that grow with their distance from the road, and leave room for it."""

    def __init__(self, course, description, pads, rng):
        self.course, self.relief = course, Relief(course, description)
        rim = self._rim()
        xz = self._scatter_points(description["facet"], rng)
        points = np.column_stack([xz[:, 0], self._levelled(xz, pads), xz[:, 1]])
        points = np.vstack([rim, points])
        triangulation = Delaunay(points[:, ::2])
        self._heights = LinearNDInterpolator(triangulation, points[:, 1], fill_value=0)
        sheet = Mesh(points, triangulation.simplices[:, ::-1])
        self.mesh = sheet.only(~self._on_road(sheet.face_centers()))
        axis = np.arange(-WORLD_RADIUS, WORLD_RADIUS, _SIGHT_CELL)
        self._raster = self.height(np.stack(np.meshgrid(axis, axis, indexing="ij"), -1) + self.relief.middle)

    def height(self, xz):
        return self._heights(xz).reshape(np.shape(xz)[:-1])

    def slope(self, xz):
        rises = [self.height(xz + step) - self.height(xz - step) for step in np.eye(2)]
        return np.hypot(*rises) / 2

    def woods(self, xz):
        """From 0 in the meadows to 1 in the woods."""
        return smoothstep(-0.15, 0.15, rolling(xz, 130, 11))

    def clear_between(self, starts, ends):
        """Whether straight lines pass above the land; their ends broadcast."""
        shares = np.linspace(0.04, 0.96, 24)[:, None]
        lines = lerp(starts[..., None, :], ends[..., None, :], shares)
        cells = (lines[..., ::2] - self.relief.middle + WORLD_RADIUS) / _SIGHT_CELL
        return (lines[..., 1] > map_coordinates(self._raster, np.moveaxis(cells, -1, 0), order=1) - 1).all(-1)

    def in_sight(self, points, eyes):
        """Whether the land leaves each point in view of one of the eyes."""
        seen = np.zeros(len(points), bool)
        for eye in eyes:
            seen[~seen] = self.clear_between(points[~seen], eye)
        return seen

    def faces_in_sight(self, sheet, eyes):
        """Errs on the side of keeping: a triangle counts as seen if the air well above it is."""
        points = sheet.face_centers()
        distance, _ = self.course.locate(points[:, ::2])
        points[:, 1] = np.maximum(sheet.positions[sheet.faces, 1].max(1), 0) + 8 + 0.015 * distance
        return (distance < 110) | self.in_sight(points, eyes)

    def _rim(self):
        """The ribbon's edges, and the brow of the hill behind each portal."""
        course = self.course
        edges = course.point(course.rows[:, None], [-VERGE, VERGE], -VERGE_DROP)
        brows = np.add(course.portals, (-PORTAL_DEPTH, PORTAL_DEPTH))
        brows = course.point(brows[:, None], np.linspace(-VERGE, VERGE, 5), TUNNEL_COVER)
        return np.vstack([edges.reshape(-1, 3), brows.reshape(-1, 3)])

    def _on_road(self, points):
        distance, station = self.course.locate(points[:, ::2])
        first, last = self.course.portals
        return (distance < VERGE - 0.05) & (station > first - PORTAL_DEPTH) & (station < last + PORTAL_DEPTH)

    def _spacing(self, xz, facet):
        distance, _ = self.course.locate(xz)
        spacing = np.minimum(2.4 + 0.17 * distance, 17 + 0.04 * distance) * facet
        shore = self.relief.shore_distance(xz)
        return spacing * lerp(0.6, 1, smoothstep(10, 60, np.abs(shore))) * lerp(1, 1.6, shore < -90)

    def _scatter_points(self, facet, rng):
        """Splits square cells until each is as small as its place needs, then spreads their centres."""
        size, cells, points = 2 * WORLD_RADIUS, self.relief.middle[None], []
        quarters = np.array([(-1, -1), (-1, 1), (1, -1), (1, 1)]) / 2
        while len(cells):
            size /= 2
            cells = (cells[:, None] + quarters * size).reshape(-1, 2)
            small = (size < 0.4 * self._spacing(cells, facet)) & (size < 100)
            points.append(cells[small] + rng.uniform(-0.5, 0.5, (small.sum(), 2)) * size)
            cells = cells[~small]
        xz = rng.permutation(np.vstack(points))
        distance, station = self.course.locate(xz)
        deep_in_tunnel = ~self.course.in_the_open(station, margin=PORTAL_DEPTH + 3)
        inside = np.linalg.norm(xz - self.relief.middle, axis=1) < WORLD_RADIUS
        xz = xz[inside & ((distance > VERGE + 2.6) | deep_in_tunnel)]
        return xz[spread(xz, self._spacing(xz, facet) * 0.8)]

    def _levelled(self, xz, pads):
        heights = self.relief.heights(xz)
        for centre, radius in pads:
            share = smoothstep(radius * 2, radius, np.linalg.norm(xz - centre, axis=1))
            level = self.relief.heights(centre[None])
            distance, station = self.course.locate(centre)
            if distance < PAD_BY_ROAD:
                road = self.course.point(station)[1]
                level = np.clip(level, road - 0.3, road + 0.08 * distance)
            heights = lerp(heights, level, share)
        return heights


def spread(xz, gaps):
    """Picks points in their order, passing over those within the gap of one already picked."""
    tree, free, picked = cKDTree(xz), np.ones(len(xz), bool), []
    for index, gap in enumerate(np.broadcast_to(gaps, len(xz))):
        if free[index]:
            picked.append(index)
            free[tree.query_ball_point(xz[index], gap)] = False
    return np.array(picked, int)
