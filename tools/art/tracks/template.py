"""Writes a track's template: everything about it that is not drawn."""

import numpy as np
import yaml

import gltf

from .course import HALF_WIDTH, TUNNEL
from .road import LANE, ZONE_WIDTH

WAYPOINT_SPACING = 10
DISTANCE_POINT_SPACING = 25
GRID_OFFSETS = (-3.6, -1.2, 3.6, 1.2)  # a rider alone starts on the fourth
START_WALL = -16.0
TRAFFIC_START_SPACING = 150
# Cars appear on their start points when the race begins, so the first lie out of sight of the grid.
FIRST_ONCOMING_CAR = 270
FIRST_DOWNHILL_CAR = 235


class _Line(dict):
    """A map that is written on one line."""


class _Dumper(yaml.SafeDumper):
    def ignore_aliases(self, data):
        return True


_Dumper.add_representer(_Line, lambda out, data: out.represent_mapping("tag:yaml.org,2002:map", data, True))
_Dumper.add_representer(tuple, lambda out, data: out.represent_sequence("tag:yaml.org,2002:seq", data, True))


def _numbers(values):
    values = np.asarray(values, float)
    if values.ndim > 1:
        return tuple(_numbers(row) for row in values)
    return tuple(int(value) if value.is_integer() else value for value in values.round(2).tolist())


def _part(name, part, parameters=None, **fields):
    entry = {"name": str(name), "template": f"track_parts/{part}", **fields}
    return entry | {"with": parameters} if parameters else entry


def _pose(course, station, offset=0.0, height=0.0, ahead=1.0):
    return {
        "position": _numbers(course.point(station, offset, height)),
        "rotation": _numbers(course.facing(station, station + ahead)),
    }


def _rails(course):
    stations = course.sample(START_WALL - 2, course.portals[1] + 2, 10, 3)
    for name, side in (("Left", -1), ("Right", 1)):
        yield _part(name, "rail", {"points": _numbers(course.point(stations, side * HALF_WIDTH)[::side])})
    yield _Line(_part("Top", "end_wall", **_pose(course, START_WALL)))
    yield _Line(_part("Bottom", "end_wall", **_pose(course, course.portals[1])))


def _obstacles(course, obstacles):
    for number, obstacle in enumerate(obstacles):
        pose = _pose(course, obstacle.station, obstacle.offset, obstacle.size[1] / 2)
        yield _Line(_part(number, "obstacle", {"size": _numbers(obstacle.size)}, **pose))


def _waypoints(course):
    for number, station in enumerate(np.arange(0, course.last_waypoint + 1, WAYPOINT_SPACING)):
        yield _Line(_part(number, "waypoint", **_pose(course, station, 0, 0.15, WAYPOINT_SPACING)))


def _grid(course):
    for number, offset in enumerate(GRID_OFFSETS, 1):
        yield _Line(name=str(number), **_pose(course, -2, offset, 0.02))


def _reward_zones(course, zones):
    for number, zone in enumerate(zones):
        points = course.point(course.sample(*zone["stations"], 16, 5), zone["offset"])
        yield _part(number, "reward_zone", {"points": _numbers(points), "width": ZONE_WIDTH})


def _distance_points(course):
    for number, station in enumerate(np.arange(0, course.last_waypoint, DISTANCE_POINT_SPACING)):
        yield _Line(_part(number, "distance_point", **_pose(course, station + 5)))


def _traffic(course, name, side):
    """One lane from tunnel to tunnel; its start points leave the grid's surroundings free."""
    entry, end = (np.add(course.portals, np.array([-1, 1]) * (TUNNEL - 8)))[::side]
    stations = course.sample(entry + side * 10, end, 24, 9)
    first = FIRST_ONCOMING_CAR if side < 0 else FIRST_DOWNHILL_CAR
    wanted = np.arange(first, course.finish, TRAFFIC_START_SPACING)
    starts = np.abs(stations[:, None] - wanted).argmin(0).tolist()

    def point(number, index):
        pose = _pose(course, stations[index], side * LANE, ahead=side)
        return _Line(_part(number, "traffic_point", {"id": index}, **pose))

    children = [
        _Line(name="Entry", **_pose(course, entry, side * LANE, ahead=side)),
        {"name": "Targets", "children": [point(index, index) for index in range(len(stations))]},
        {"name": "Starts", "children": [point(number, index) for number, index in enumerate(starts)]},
    ]
    return _part(name, "traffic_lane", {"side": name}, children=children)


def scenery(name, model, description, more_children=()):
    """An object that shows a model under the described sky."""
    fields = {key: tuple(v) if isinstance(v, list) else v for key, v in description["environment"].items()}
    environment = {"name": "Environment", "components": {"Environment": fields}}
    return {"name": name, "children": [environment, {"name": "Scenery", "model": model}, *more_children]}


def track(name, course, description, obstacles):
    children = [
        _part("Road", "road", {"model": f"tracks/{name}_road"}),
        {"name": "Rails", "children": list(_rails(course))},
        {"name": "Obstacles", "children": list(_obstacles(course, obstacles))},
        _part("Waypoints", "waypoints", children=list(_waypoints(course))),
        {"name": "Grid", "children": list(_grid(course))},
        _part("Finish", "finish", **_pose(course, course.finish)),
        {"name": "RewardZones", "children": list(_reward_zones(course, description["zones"]))},
        _part("DistancePoints", "distance_points", children=list(_distance_points(course))),
        _part("Traffic", "traffic", children=[_traffic(course, "Left", -1), _traffic(course, "Right", 1)]),
    ]
    return scenery("Track", f"tracks/{name}", description, children)


def write(name, root, source):
    path = gltf.ASSETS / "templates" / f"{name}.yaml"
    path.parent.mkdir(parents=True, exist_ok=True)
    heading = (
        f"# Generated from tools/art/tracks/courses/{source}.yaml; edit that, then run tools/art/make.\n"
    )
    path.write_text(heading + yaml.dump(root, Dumper=_Dumper, sort_keys=False, width=160))
