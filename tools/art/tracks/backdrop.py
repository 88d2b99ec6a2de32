"""The menu's backdrop: one of the tracks in another light, seen from a terrace at the origin."""

import numpy as np

import gltf
from space import unit

from . import props, template
from .build import Scenery, describe
from .course import Course

# The menu's camera stays between these places.
EYES = np.array([(0.7, 1.3, -4.4), (0.4, 1.2, -2), (-1, 2.5, -5), (2, 0.8, -3)])
HALF_VIEW = 40  # degrees to either side, on the widest screen


def _in_view(part):
    corners = (part.positions - EYES[0])[part.faces]
    sine, cosine = np.sin(np.radians(HALF_VIEW)), np.cos(np.radians(HALF_VIEW))
    inwards = np.array([(cosine, 0, sine), (-cosine, 0, sine), unit((0, 1, 0.5))])
    return part.only((corners @ inwards.T > -2).any(1).all(1))


def _visible_parts(nodes, origin):
    for node in nodes:
        reach = (node.extras or {}).get("drawDistance", np.inf)
        part = node.meshes[0].moved(-origin)
        if np.linalg.norm(np.clip(0, part.positions.min(0), part.positions.max(0))) < reach:
            yield _in_view(part)


def _foreground(entries, origin):
    rng = np.random.default_rng(5)
    for entry in entries:
        shape = props.make(entry["prop"], rng)
        yield shape.placed(origin + entry["position"], (0, entry.get("turn", 0), 0), entry.get("scale", 1))


def make():
    backdrop = describe("backdrop")
    course = describe(backdrop["course"])
    description = course | backdrop
    description["scatter"] = course["scatter"] + backdrop["scatter"]
    for section in ("land", "ground"):
        description[section] = course[section] | backdrop[section]
    origin = np.array(backdrop["origin"], float)
    scenery = Scenery(Course(description), description, EYES + origin)
    scenery.dressing.props += _foreground(backdrop["foreground"], origin)
    parts = [part for part in _visible_parts(scenery.nodes(), origin) if len(part.faces)]
    gltf.write("tracks/backdrop.glb", [gltf.Node("Backdrop", parts)])
    template.write("menu/backdrop", template.scenery("Backdrop", "tracks/backdrop", description), "backdrop")
