"""Makes each track's models and template from its description."""

from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np
import yaml

import gltf
import mesh

from . import chunks, sky, template
from .course import Course
from .dressing import Dressing, flat_shaded, site
from .ground import Ground
from .land import Land
from .lighting import Lighting
from .props import race
from .road import LIGHT_MAP_RANGE, Road, collision_mesh

TRACKS = ("alpine", "coast", "canyon")
LIGHT_MAP_SIZE = (128, 4096)  # across the road, and along it
RAIL_DISTANCE = 380
PAINT_DISTANCE = 220
BAKED = gltf.Material("Baked", unlit=True)
DISTANT = gltf.Material("Distant", unlit=True, fog=False)


def describe(name):
    return yaml.safe_load((Path(__file__).parent / "courses" / f"{name}.yaml").read_text())


class Scenery:
    """All that is drawn of a course, as seen from `eyes`."""

    def __init__(self, course, description, eyes):
        self.description, self.eyes = description, eyes
        self.lookouts = eyes[2::8]  # a few of the high ones, for the costlier tests
        pads = [(site(course, e)[0], e["pad"]) for e in description["landmarks"] if "pad" in e]
        self.land = Land(course, description["land"], pads, np.random.default_rng(1))
        self.ground = Ground(self.land, description["ground"])
        self.road = Road(course, description)
        self.lighting = Lighting(description)
        self.dressing = self._dress()

    def nodes(self):
        dry, water = self.ground.meshes(self.lighting, self.lookouts)
        props, rails = flat_shaded(self.dressing.props), self.road.rails()
        for occluder in (dry, props, rails):
            self.lighting.add_occluder(occluder)
        tiers = chunks.by_draw_distance(props)
        tiers[RAIL_DISTANCE] = mesh.merge([tiers[RAIL_DISTANCE], rails])
        tiers = {
            distance: self.lighting.bake_props(chunks.facing(tier, self.eyes), self.land)
            for distance, tier in tiers.items()
        }
        dry = self.lighting.bake_land(chunks.facing(dry, self.eyes))
        land = mesh.merge([tiers.pop(None), dry, *self.road.tunnels()])
        nodes = self._road_nodes()
        for distance, tier in tiers.items():
            nodes += chunks.nodes(f"Within{distance}_", tier.using(BAKED), 700, distance)
        nodes += chunks.nodes("Land", land.using(BAKED), 650)
        nodes += chunks.nodes("Water", water.using(DISTANT), 900)
        for node in nodes:
            chunks.hide_behind_hills(node, self.land, self.eyes)
        return nodes + chunks.nodes("Sky", chunks.facing(self._sky(), self.eyes).using(DISTANT), 500)

    def _dress(self):
        dressing = Dressing(self.land, self.lookouts, np.random.default_rng(2))
        dressing.add_race_furniture(self.description["roadside"])
        for key, add in (
            ("obstacles", dressing.add_obstacle),
            ("landmarks", dressing.add_landmark),
            ("cableways", dressing.add_cableway),
            ("clearings", dressing.add_clearing),
            ("rows", dressing.add_row),
            ("scatter", dressing.add_scatter),
        ):
            for entry in self.description.get(key, []):
                add(entry)
        return dressing

    def _road_nodes(self):
        size = self.description.get("light_map", LIGHT_MAP_SIZE)
        light_map = self.road.light_map(size, self.lighting, np.random.default_rng(3))
        road = gltf.Material("Road", texture=light_map, repeat=False, unlit=True)
        banner = gltf.Material("Banner", texture=race.banner_picture(), repeat=False, unlit=True)
        surface, paint = (
            m.shaded([LIGHT_MAP_RANGE]).using(road)
            for m in (self.road.surface(self.ground), self.road.paint())
        )
        return [
            *chunks.nodes("Paint", paint, 500, PAINT_DISTANCE),
            *chunks.nodes("Ribbon", surface, 700),
            *(gltf.Node(f"Banner{i}", [m.using(banner)]) for i, m in enumerate(self.dressing.banners)),
        ]

    def _sky(self):
        centre = np.insert(self.land.relief.middle, 1, 0)
        clouds = sky.clouds(self.description["clouds"], centre, self.lighting, np.random.default_rng(4))
        return mesh.merge([*clouds, *sky.ridges(self.description["ridges"], centre, self.lighting)])


def camera_places(course):
    """The corners of the space above the road within which every camera stays."""
    stations = np.arange(*course.portals, 20)[:, None]
    return course.point(stations, [-8, 8, -8, 8], [0.5, 0.5, 8, 8]).reshape(-1, 3)


def make_track(name):
    description = describe(name)
    course = Course(description)
    scenery = Scenery(course, description, camera_places(course))
    gltf.write(f"tracks/{name}.glb", scenery.nodes())
    gltf.write(f"tracks/{name}_road.glb", [gltf.Node("Road", [collision_mesh(course).using(BAKED)])])
    template.write(
        f"tracks/{name}", template.track(name, course, description, scenery.dressing.obstacles), name
    )


def make():
    with ProcessPoolExecutor() as pool:
        list(pool.map(make_track, TRACKS))
