"""Puts props along the road and over the land."""

from dataclasses import dataclass

import numpy as np
from scipy.spatial import cKDTree

import mesh
from space import UP, lerp

from . import props
from .course import HALF_WIDTH, VERGE
from .land import spread
from .props import race
from .road import tight_bends

START_ARCH = 30.0
OBSTACLE_CLEARANCE = 4.0  # keeps obstacles off respawn spots and traffic lanes
TREE_HEIGHT = 4.0
HEADROOM = 4.0
ROADSIDE = 40.0  # what is scattered farther out is left out where hills hide it
FAR_AFIELD = 100.0  # and beyond this it is shuffled, to fill the gaps outside bends
_VARIANTS = 8


@dataclass(frozen=True)
class Obstacle:
    station: float
    offset: float
    size: np.ndarray


def site(course, entry):
    """Where an entry stands, given as `at: [station, offset]` or `world: [x, z]`, and its yaw."""
    if "at" in entry:
        return course.point(*entry["at"])[::2], course.yaw(entry["at"][0]) + entry.get("turn", 0)
    return np.array(entry["world"], float), entry.get("turn", 0)


class Dressing:
    """Collects `props`; whatever is added first has the first claim to its ground."""

    def __init__(self, land, eyes, rng):
        self.course, self.land, self.eyes, self.rng = land.course, land, eyes, rng
        self.props, self.banners, self.obstacles = [], [], []
        self._clearings = []  # (centre, radius)
        self._claims = []  # (x, z, radius) of ground that is taken

    def add_race_furniture(self, style):
        course = self.course
        for station, turn in zip(course.portals, (180, 0)):
            self.props.append(self._on_road(race.portal(style["masonry"], self.rng), station, turn=turn))
        for station, chequered in ((START_ARCH, False), (course.finish, True)):
            self.props.append(self._on_road(race.arch(chequered), station))
            self.banners.append(self._on_road(race.banner(), station))
        self._add_posts(race.post(style["rail"]), every=2 if style["rail"] == "wall" else 1)
        for bend in tight_bends(course):
            self._add_chevrons(bend)

    def add_obstacle(self, entry):
        (station, offset), shape = entry["at"], props.make(entry["prop"], self.rng)
        size = np.r_[
            np.ptp(shape.positions[:, 0]), shape.positions[:, 1].max(), np.ptp(shape.positions[:, 2])
        ]
        if abs(offset) - size[0] / 2 < OBSTACLE_CLEARANCE or station % 10 < 5:
            raise ValueError(f"the obstacle at {entry['at']} is in a lane or too soon after a waypoint")
        self.props.append(
            shape.placed(self.course.point(station, offset), self.course.facing(station, station + 1))
        )
        self.obstacles.append(Obstacle(station, offset, size * (0.9, 1, 0.9)))

    def add_landmark(self, entry):
        """Returns the landmark's position."""
        xz, yaw = site(self.course, entry)
        shape = props.make(entry["prop"], self.rng).scaled(entry.get("scale", 1))
        position = self._grounded(xz) + UP * entry.get("lift", 0)
        placed = shape.placed(position, (0, yaw, 0))
        if self._blocks_road(placed):
            raise ValueError(f"{entry} stands in the road")
        self.props.append(placed)
        if not entry.get("lift"):
            self._claim(placed, entry.get("clearing", 1))
        return position

    def add_clearing(self, entry):
        """Keeps trees from growing in the way of a view."""
        self._clearings.append((site(self.course, entry)[0], entry["radius"]))

    def add_row(self, entry):
        """Repeats a landmark along the road; `wires` are (x, y) points to join from one to the next."""
        stations = np.arange(entry["stations"][0], entry["stations"][1] + 1, entry["every"])
        positions = [self.add_landmark(entry | {"at": [station, entry["offset"]]}) for station in stations]
        for x, y in entry.get("wires", []):
            ends = positions + self.course.point(stations, x, y) - self.course.point(stations)
            self.props += [props.wire(a, b, 0.035) for a, b in zip(ends, ends[1:])]

    def add_cableway(self, entry):
        tops = [
            self.add_landmark({"prop": "pylon", "at": at}) + UP * props.PYLON_HEIGHT for at in entry["pylons"]
        ]
        for start, end in zip(tops, tops[1:]):
            self.props.append(props.wire(start, end, 0.12))
            for share in (0.3, 0.68):
                self.props.append(props.make("gondola", self.rng).moved(props.sagging(start, end, share)))

    def add_scatter(self, rule):
        shapes = [props.make(rule["prop"], self.rng) for _ in range(_VARIANTS)]
        radius = np.linalg.norm(shapes[0].positions[:, ::2], axis=1).max() * np.mean(rule.get("scale", 1))
        for xz in self._find_room(rule, radius, shapes[0].positions[:, 1].max()):
            yaw = self.rng.uniform(0, 360)
            if rule.get("aligned"):
                yaw = self.course.yaw(self.course.locate(xz)[1]) + 90 * self.rng.integers(4)
            scale = self.rng.uniform(*rule.get("scale", (1, 1)))
            shape = shapes[self.rng.integers(_VARIANTS)].placed(self._grounded(xz), (0, yaw, 0), scale)
            if self._blocks_road(shape):
                continue
            self.props.append(shape)
            self._claims.append((*xz, radius * 0.7))

    def _find_room(self, rule, radius, height):
        near, far = rule["distance"]
        tries = rule["count"] * 14
        stations = self.rng.uniform(*rule.get("stations", self.course.stations[[0, -1]]), tries)
        offsets = self.rng.uniform(near, far, tries) * self.rng.choice(rule.get("sides", (-1, 1)), tries)
        xz = self.course.point(stations, offsets)[:, ::2]
        if far > FAR_AFIELD:
            xz += self.rng.normal(0, far * 0.15, xz.shape)
        xz = xz[self._suits(rule, xz) & self._is_free(xz, radius)]
        for centre, reach in self._clearings if height > TREE_HEIGHT else []:
            xz = xz[np.linalg.norm(xz - centre, axis=1) > reach]
        xz = xz[spread(xz, radius * rule.get("gap", 1.3))]
        if far > ROADSIDE:
            xz = xz[self.land.in_sight(self._grounded(xz) + UP * height, self.eyes)]
        return xz[: rule["count"]]

    def _suits(self, rule, xz):
        distance, station = self.course.locate(xz)
        height, (low, high) = self.land.height(xz), rule.get("heights", (1.5, np.inf))
        at_portal = (distance < VERGE + 6) & (np.abs(station[:, None] - self.course.portals).min(1) < 9)
        suits = (distance >= rule["distance"][0]) & ~at_portal & (height > low) & (height < high)
        slope = self.land.slope(xz)
        suits &= (slope >= rule.get("least_slope", 0)) & (slope < rule.get("slope", 0.8))
        if "woods" in rule:
            suits &= np.abs(self.land.woods(xz) - rule["woods"]) < self.rng.uniform(0.1, 1.02, len(xz))
        return suits

    def _is_free(self, xz, radius):
        free, tree = np.ones(len(xz), bool), cKDTree(xz)
        for x, z, taken in self._claims:
            free[tree.query_ball_point((x, z), taken + radius * 0.6)] = False
        return free

    def _blocks_road(self, placed):
        if (
            self.course.locate(placed.positions[0, ::2])[0]
            > HALF_WIDTH + np.ptp(placed.positions, axis=0).sum()
        ):
            return False
        corners = placed.positions[placed.faces]
        points = lerp(
            corners, np.roll(corners, 1, axis=1), np.linspace(0, 1, 8)[:, None, None, None]
        ).reshape(-1, 3)
        distance, station = self.course.locate(points[:, ::2])
        above = points[:, 1] - self.course.point(station)[:, 1]
        return ((distance < HALF_WIDTH + 0.2) & (above > 0) & (above < HEADROOM)).any()

    def _claim(self, placed, clearing):
        """Takes the ground under a prop, in circles along its longer side."""
        xz = placed.positions[:, ::2]
        centre = xz.mean(0)
        axes = np.linalg.svd(xz - centre, full_matrices=False)[2]
        along, across = ((xz - centre) @ axes.T).T
        radius = np.abs(across).max() + clearing
        for step in np.linspace(along.min(), along.max(), int(np.ptp(along) / radius) + 2):
            self._claims.append((*(centre + axes[0] * step), radius))

    def _grounded(self, xz):
        return np.stack([xz[..., 0], np.maximum(self.land.height(xz), 0), xz[..., 1]], -1)

    def _on_road(self, shape, station, offset=0.0, turn=0.0):
        return shape.placed(self.course.point(station, offset), (0, self.course.yaw(station) + turn, 0))

    def _add_posts(self, post, every):
        for station in self.course.rows[1:-1:every]:
            self.props += [self._on_road(post, station, side * (HALF_WIDTH + 0.3)) for side in (-1, 1)]

    def _add_chevrons(self, bend):
        outside = -bend.side * (HALF_WIDTH + 1.2)
        board = race.chevron().scaled(bend.side, 1, 1)
        for station in np.arange(bend.start + 4, lerp(bend.start, bend.end, 0.85), 8):
            self.props.append(self._on_road(board, station, outside, turn=-bend.side * 32))
            self._claims.append((*self.course.point(station, outside)[::2], 2))
        if bend.radius < 40:
            self.props.append(
                self._on_road(race.bend_sign().scaled(bend.side, 1, 1), bend.start - 38, outside)
            )
            self._claims.append((*self.course.point(bend.start - 42, outside)[::2], 5))


def flat_shaded(meshes):
    """Merges meshes, giving flat normals to those that bring none."""
    return mesh.merge(part if part.normals is not None else part.flat() for part in meshes)
