"""The road's centre line, laid out from a course description.

A *station* is a distance along the road in metres, counted from the start line; an *offset* is
a distance to the right of the centre line.
"""

from dataclasses import dataclass

import numpy as np
from scipy.ndimage import gaussian_filter1d
from scipy.spatial import cKDTree

HALF_WIDTH = 6.0
VERGE = 9.0  # offset at which the road's ribbon meets the land
VERGE_DROP = 0.15
LEAD_IN = 70.0  # open road between the upper tunnel and the start line
RUN_OUT = 120.0
LEAD_OUT = 15.0  # between the last waypoint and the lower tunnel
TUNNEL = 80.0
TUNNEL_RADIUS = 55.0
PORTAL_DEPTH = 5.0
STEP = 0.5
DEFAULT_GRADE = 8.0


@dataclass(frozen=True)
class Section:
    """A straight or an arc. Positive curvature turns right; `banks` are the heights that the land
    reaches on the left and on the right, relative to the road."""

    length: float
    curvature: float
    grade: float
    banks: tuple


@dataclass(frozen=True)
class Bend:
    start: float
    end: float
    radius: float
    side: int  # 1 turns right, -1 left


def _read_sections(entries):
    banks = (0, 0)
    for entry in entries:
        banks = tuple(entry.get("banks", banks))
        grade = entry.get("grade", DEFAULT_GRADE)
        if "straight" in entry:
            yield Section(entry["straight"], 0.0, grade, banks)
        else:
            degrees = entry["right"] if "right" in entry else -entry["left"]
            length = np.radians(abs(degrees)) * entry["radius"]
            yield Section(length, np.sign(degrees) / entry["radius"], grade, banks)


class Course:
    """The centre line from inside the upper tunnel to inside the lower one."""

    def __init__(self, description):
        race = list(_read_sections(description["road"]))
        self.finish = round(sum(section.length for section in race) / 10) * 10 - 5.0
        self.last_waypoint = self.finish + 5 + RUN_OUT
        self.portals = (-LEAD_IN, self.last_waypoint + LEAD_OUT)
        self.bends = self._find_bends(race)
        self._trace(race, description["altitude"])
        self.rows = self.sample(*self.portals, 5, 3)  # where road, rails and land have vertices
        self._tree = cKDTree(self.centres[:, ::2])

    @staticmethod
    def _find_bends(sections):
        ends = np.cumsum([section.length for section in sections])
        return [
            Bend(end - s.length, end, 1 / abs(s.curvature), int(np.sign(s.curvature)))
            for s, end in zip(sections, ends)
            if s.curvature
        ]

    def _trace(self, race, altitude):
        after_race = self.portals[1] - sum(section.length for section in race)
        sections = [
            Section(TUNNEL, 1 / TUNNEL_RADIUS, 2, (20, 20)),
            Section(LEAD_IN, 0, 4, race[0].banks),
            *race,
            Section(after_race, 0, 1.5, race[-1].banks),
            Section(TUNNEL, 1 / TUNNEL_RADIUS, 1, (16, 16)),
        ]
        first = self.portals[0] - TUNNEL
        self.stations = np.arange(first, self.portals[1] + TUNNEL + STEP, STEP)
        ends = first + np.cumsum([section.length for section in sections])
        which = np.minimum(np.searchsorted(ends, self.stations), len(sections) - 1)

        def eased(field, metres):
            values = np.array([getattr(section, field) for section in sections], float)[which]
            return gaussian_filter1d(values, metres / STEP, axis=0, mode="nearest")

        self.curvatures = eased("curvature", 5)
        self.banks = eased("banks", 14)
        start = np.searchsorted(self.stations, 0)
        self.headings = np.cumsum(self.curvatures) * STEP
        self.headings -= self.headings[start]
        steps = [np.sin(self.headings), -eased("grade", 12) / 100, np.cos(self.headings)]
        self.centres = np.cumsum(np.stack(steps, -1) * STEP, axis=0)
        self.centres += (0, altitude, 0) - self.centres[start]

    def along(self, values, station):
        """Interpolates a table that has one entry for each of `stations`."""
        return np.interp(station, self.stations, values)

    def yaw(self, station):
        return np.degrees(self.along(self.headings, station))

    def point(self, station, offset=0.0, height=0.0):
        """The position beside and above the centre line; the arguments broadcast."""
        station, offset, height = np.broadcast_arrays(station, offset, height)
        heading = self.along(self.headings, station)
        x, y, z = (self.along(axis, station) for axis in self.centres.T)
        return np.stack([x + offset * np.cos(heading), y + height, z - offset * np.sin(heading)], -1)

    def facing(self, station, target):
        """The Euler angles that look from one station to another."""
        x, y, z = self.point(target) - self.point(station)
        return np.degrees([np.arctan2(-y, np.hypot(x, z)), np.arctan2(x, z), 0])

    def locate(self, xz):
        """The distance to the centre line, and the station nearest to each ground position."""
        distance, index = self._tree.query(xz)
        return distance, self.stations[index]

    def in_the_open(self, station, margin=0.0):
        return (station >= self.portals[0] - margin) & (station <= self.portals[1] + margin)

    def sample(self, start, end, straight_step, bend_step):
        """Stations from start to end inclusive, closer together the tighter the road turns."""
        dense = np.linspace(start, end, int(abs(end - start) / STEP) + 2)
        tightness = np.clip(np.abs(self.along(self.curvatures, dense)) * 30, 0, 1) ** 0.5
        rate = 1 / straight_step + tightness * (1 / bend_step - 1 / straight_step)
        count = np.concatenate([[0], np.cumsum(rate[1:] * np.abs(np.diff(dense)))])
        return np.interp(np.linspace(0, count[-1], int(np.ceil(count[-1])) + 1), count, dense)
