"""The road itself: its surface, paint, rails and tunnels."""

import numpy as np
from PIL import Image
from scipy.ndimage import gaussian_filter, zoom

import mesh
from space import UP, lerp, smoothstep

from .course import HALF_WIDTH, TUNNEL, VERGE, VERGE_DROP
from .fields import blend, noise

LANE = 2.6  # offset of the middle of a traffic lane
ZONE_WIDTH = 3.0
TIGHT_RADIUS = 62.0  # tighter bends get kerbs, chevrons and skid marks
LIGHT_MAP_RANGE = 1.15  # the light that a white texel stands for
WHITE, RED = "#F4F1E8", "#E2402F"
_SHOULDER = 7.3
_PAINT_LIFT = 0.015
_ROAD_COLUMNS = np.linspace(-HALF_WIDTH, HALF_WIDTH, 3)


def collision_mesh(course):
    stations = course.sample(course.stations[0], course.stations[-1], 2.5, 1.5)
    return mesh.grid(course.point(stations[:, None], np.linspace(-1, 1, 5) * (HALF_WIDTH + 1)))


def tight_bends(course):
    return [bend for bend in course.bends if bend.radius < TIGHT_RADIUS]


class Road:
    def __init__(self, course, description):
        self.course, self.style, self.zones = course, description["roadside"], description.get("zones", [])

    def surface(self, ground):
        """Asphalt, gravel shoulders and verges, out to where the land begins."""
        rows = self.course.rows[:, None]
        parts = [self._sheet(rows, _ROAD_COLUMNS).colored(self.style["asphalt"])]
        for side in (-1, 1):
            offsets = np.sort(side * np.array([HALF_WIDTH, _SHOULDER, VERGE]))
            verge = self._sheet(rows, offsets, -VERGE_DROP * (np.abs(offsets) == VERGE))
            grassy = np.tile(np.abs(offsets) >= _SHOULDER, len(rows))
            parts.append(
                verge.colored(blend(self.style["gravel"], ground.grass(verge.positions[:, ::2]), grassy))
            )
        return mesh.merge(parts)

    def paint(self):
        first, last = self.course.portals
        parts = [self._stripe(first, last, side * 5.6, 0.18, WHITE) for side in (-1, 1)]
        lines = np.array([0, self.course.finish])
        for start in np.arange(first + 1, last - 4, 9):
            if np.abs(start + 2 - lines).min() > 5:
                parts.append(self._stripe(start, start + 4, 0, 0.2, self.style["centre_line"]))
        parts += [*self._chequers(0, 2), *self._chequers(self.course.finish, 4)]
        for bend in tight_bends(self.course):
            parts += self._kerbs(bend)
        for zone in self.zones:
            parts += self._zone(*zone["stations"], zone["offset"])
        return mesh.merge(parts)

    def light_map(self, size, lighting, rng):
        """Light, shadows and wear, laid out with offsets across the picture and stations down it."""
        width, height = size
        stations = lerp(*self.course.portals, (np.arange(height)[:, None] + 0.5) / height)
        offsets = lerp(-VERGE, VERGE, (np.arange(width) + 0.5) / width)
        points = self.course.point(stations, offsets, 0.12)
        sunlit = lighting.softly_sunlit(points.reshape(-1, 3)).reshape(height, width)
        openness = lighting.openness(points[2::4, 2::4].reshape(-1, 3)).reshape(height // 4, -1)
        light = lighting.light(
            UP, gaussian_filter(sunlit, 0.7), gaussian_filter(zoom(openness, 4, order=1), 3)
        )
        light *= self._wear(*np.broadcast_arrays(stations, offsets), rng)[..., None] / LIGHT_MAP_RANGE
        picture = Image.fromarray(np.rint(np.clip(light, 0, 1) * 255).astype(np.uint8))
        return picture.quantize(48, Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)

    def rails(self):
        """What runs along both edges, with smooth normals along its length."""
        profile, colors = _RAIL_PROFILES[self.style["rail"]]
        strips = []
        for index, color in enumerate(colors):
            outwards, heights = np.transpose(profile[index : index + 2])
            for side in (-1, 1):
                points = self.course.point(self.course.rows[:, None], side * (HALF_WIDTH + outwards), heights)
                strips.append(mesh.grid(points[:, ::side]).smooth().colored(color))
        return mesh.merge(strips)

    def tunnels(self):
        """The insides of both tunnels, fading to black."""
        first, last = self.course.portals
        angles = np.linspace(0, np.pi, 7)
        offsets, heights = np.r_[7, 7 * np.cos(angles), -7], np.r_[0, 3 + 4.2 * np.sin(angles), 0]
        depths = np.array([0, 5, 12, 22, 35, 50, 65, TUNNEL])
        for stations, inwards in ((first - depths, -1), (last + depths, 1)):
            vault = mesh.grid(self.course.point(stations[:, None], offsets, heights)[:, ::inwards])
            floor = mesh.grid(self.course.point(stations[:, None], [-7, 7])[:, ::inwards])
            for part, columns in ((vault, len(offsets)), (floor, 2)):
                light = np.repeat(lerp(0.06, 0.55, smoothstep(24, 0, depths)), columns)
                yield part.colored(self.style["asphalt"]).shaded(light)
            end = mesh.polygon(self.course.point(stations[-1], offsets, heights)).colored("#07070A")
            yield from (end, end.flipped())

    def _sheet(self, stations, offsets, heights=0.0):
        stations, offsets = np.broadcast_arrays(stations, offsets)
        first, last = self.course.portals
        uvs = np.stack([(offsets + VERGE) / (2 * VERGE), (stations - first) / (last - first)], -1)
        return mesh.grid(self.course.point(stations, offsets, heights)).but(uvs=uvs.reshape(-1, 2))

    def _stripe(self, start, end, offset, width, color, layer=1):
        rows = self.course.rows
        stations = np.r_[start, rows[(rows > start + 0.3) & (rows < end - 0.3)], end][:, None]
        return self._sheet(
            stations, [offset - width / 2, offset + width / 2], _PAINT_LIFT * (layer + 0.5)
        ).colored(color)

    def _chequers(self, station, rows):
        for row in range(rows):
            for column in range(12):
                color = WHITE if (row + column) % 2 else "#23252E"
                start = station + row * 0.9
                yield self._stripe(start, start + 0.9, (column - 5.5) * 0.9, 0.9, color)

    def _kerbs(self, bend):
        for index, start in enumerate(np.arange(bend.start, bend.end - 2, 2.0)):
            for side in (-1, 1):
                yield self._stripe(start, start + 2, side * 5.7, 0.7, RED if index % 2 else WHITE, layer=2)

    def _zone(self, start, end, offset):
        yield self._stripe(start, end, offset, ZONE_WIDTH - 0.4, "#DCA226")
        for side in (-1, 1):
            yield self._stripe(start, end, offset + side * (ZONE_WIDTH / 2 - 0.1), 0.2, "#E6D68C")
        for station in np.arange(start + 4, end - 3, 9):
            yield self._disc(station, offset, 0.78, "#A86A14", layer=2)
            yield self._disc(station, offset, 0.64, "#E6CE68", layer=3)
            yield self._letter_s(station, offset, "#B9741A", layer=4)

    def _disc(self, station, offset, radius, color, layer):
        """Drawn long, like all road markings, so that it looks round to a rider."""
        x, _, z = mesh.circle(10).T * radius
        rim = self._sheet(station + 1.7 * z[None], offset + x[None], _PAINT_LIFT * (layer + 0.5))
        return rim.but(faces=[(0, i, i + 1) for i in range(1, 9)]).colored(color)

    def _letter_s(self, station, offset, color, layer):
        """The S of the coin icon: bars joined by half circles, drawn long like the disc under it."""
        width, height, stroke = 0.4, 0.48, 0.11
        radius = height / 4
        turns = np.linspace(0, np.pi, 9)[:, None]
        left = np.hstack([radius - width / 2 - radius * np.sin(turns), radius * (1 + np.cos(turns))])
        path = np.vstack([(width / 2, height / 2), left, -left[::-1], (-width / 2, -height / 2)])
        along = np.gradient(path, axis=0)
        across = np.column_stack([along[:, 1], -along[:, 0]]) / np.linalg.norm(along, axis=1)[:, None]
        edges = path[:, None] + across[:, None] * (np.array([-0.5, 0.5]) * stroke)[:, None]
        return self._sheet(
            station + 1.7 * edges[..., 1], offset + edges[..., 0], _PAINT_LIFT * (layer + 0.5)
        ).colored(color)

    def _wear(self, stations, offsets, rng):
        spots = np.stack([offsets, stations], -1)
        asphalt = np.abs(offsets) < HALF_WIDTH
        wear = (
            1
            + 0.025 * noise(spots * (1, 0.25), 2.5)
            + np.where(asphalt, 0.017, 0.05) * rng.normal(size=offsets.shape)
        )
        wear -= 0.05 * np.exp(-(((np.abs(np.abs(offsets) - LANE) - 0.85) / 0.45) ** 2))
        for station in rng.uniform(*self.course.portals, 36):
            patch = np.abs(spots - (rng.uniform(-4.2, 4.2), station)) < rng.uniform((0.5, 1), (1.1, 4))
            wear[patch.all(-1)] *= rng.choice([0.93, 1.06])
        for bend in tight_bends(self.course):
            for _ in range(5):
                wear *= 1 - 0.17 * self._skid(stations, offsets, bend, rng)
        return wear

    @staticmethod
    def _skid(stations, offsets, bend, rng):
        start = bend.start + rng.uniform(-25, 15)
        share = np.clip((stations - start) / rng.uniform(30, 55), 0, 1)
        line = bend.side * lerp(rng.uniform(-4, -1), rng.uniform(0, 4), share**2)
        return np.sin(share * np.pi) * np.exp(-(((np.abs(offsets - line) - 0.25) / 0.1) ** 2))


# Cross-sections as (distance beyond the road's edge, height), and a colour for each of their sides.
_RAIL_PROFILES = {
    "steel": (
        [(0.12, 0.42), (0.02, 0.52), (0.1, 0.63), (0.02, 0.8), (0.12, 0.42)],
        ["#AEB6C0", "#F2F5F8", "#D5DBE2", "#9AA3AE"],
    ),
    "timber": ([(0.05, 0.45), (0.05, 0.74), (0.2, 0.8), (0.05, 0.45)], ["#B9814D", "#DDAA6E", "#9A683C"]),
    "wall": ([(0.05, -0.1), (0.05, 0.6), (0.55, 0.6), (0.55, -0.1)], ["#FFF6EA", "#E58A5A", "#FFF6EA"]),
}
