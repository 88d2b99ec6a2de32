"""Writes node trees as binary glTF, converting from the game's space by negating x."""

import io
import json
import struct
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

from mesh import merge, rgba
from space import as_rotation

ASSETS = Path(__file__).resolve().parents[2] / "assets"

_MIRROR = np.array([-1, 1, 1])
_MIRROR_QUATERNION = np.array([1, -1, -1, 1])
_COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTICES, _INDICES = 34962, 34963
_LINEAR, _LINEAR_MIPMAP, _CLAMP, _REPEAT = 9729, 9987, 33071, 10497


@dataclass(frozen=True, eq=False)
class Material:
    """A surface's colour is `color` x vertex colour x `texture`, all plain display values."""

    name: str
    color: object = "#FFFFFF"
    texture: object = None  # a PIL image
    repeat: bool = True
    unlit: bool = False
    fog: bool = True
    alpha: str = "OPAQUE"  # or "BLEND", "MASK"
    double_sided: bool = False
    color_property: str = None  # the renderer override that replaces `color`, if not "_Color"


PLAIN = Material("Plain")


@dataclass(eq=False)
class Node:
    """Its meshes become one primitive for each material, in the order of first use."""

    name: str
    meshes: list = ()
    children: list = field(default_factory=list)
    position: object = (0, 0, 0)
    rotation: object = (0, 0, 0)  # Euler angles or a Rotation
    scale: object = (1, 1, 1)
    extras: dict = None
    skin: "Skin" = None

    def matrix(self):
        matrix = np.eye(4)
        matrix[:3, :3] = as_rotation(self.rotation).as_matrix() * self.scale
        matrix[:3, 3] = self.position
        return matrix


@dataclass(eq=False)
class Skin:
    """The nodes that the columns of a mesh's weights stand for, bound as the tree places them."""

    joints: list


@dataclass
class Clip:
    """Values for each of `times` (seconds), by node name: vectors, and stacks of Rotation."""

    name: str
    times: np.ndarray
    positions: dict
    rotations: dict


def write(path, nodes, clips=()):
    """Saves root nodes and their clips; a relative path starts in assets/models."""
    path = ASSETS / "models" / path
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(_Writer(nodes, clips).to_bytes())


def _walk(nodes, parent=np.eye(4)):
    for node in nodes:
        world = parent @ node.matrix()
        yield node, world
        yield from _walk(node.children, world)


def _to_bytes(fractions):
    return np.rint(np.clip(fractions, 0, 1) * 255).astype(np.uint8)


def _strongest_four(weights):
    """Joint numbers and byte weights that add up to exactly 255."""
    joints = np.argsort(-weights, axis=1, kind="stable")[:, :4]
    shares = np.take_along_axis(weights, joints, axis=1)
    shares = _to_bytes(shares / shares.sum(axis=1, keepdims=True)).astype(int)
    shares[:, 0] += 255 - shares.sum(axis=1)
    return np.where(shares > 0, joints, 0).astype(np.uint8), shares.astype(np.uint8)


def _continuous(quaternions):
    """Picks the signs that make each step the short way round."""
    steps = np.sum(quaternions[1:] * quaternions[:-1], axis=1)
    return quaternions * np.cumprod(np.r_[1, np.where(steps < 0, -1, 1)])[:, None]


class _Writer:
    def __init__(self, roots, clips):
        self.document = {"asset": {"version": "2.0"}, "scene": 0}
        self.binary = bytearray()
        self.written = {}
        self.world = dict(_walk(roots))
        self.number = {node: number for number, node in enumerate(self.world)}
        self.add("scenes", {"nodes": [self.number[root] for root in roots]})
        for node in self.world:
            self.add("nodes", self.node(node))
        for clip in clips:
            self.add("animations", self.clip(clip))

    def to_bytes(self):
        self.add("buffers", {"byteLength": len(self.binary)})
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        body = struct.pack("<I4s", len(text), b"JSON") + text
        body += struct.pack("<I4s", len(self.binary), b"BIN\0") + self.binary
        return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body

    def add(self, table, entry):
        self.document.setdefault(table, []).append(entry)
        return len(self.document[table]) - 1

    def add_once(self, table, key, describe):
        if (table, key) not in self.written:
            self.written[table, key] = self.add(table, describe())
        return self.written[table, key]

    def view(self, data, target=None):
        entry = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)}
        self.binary += data + b"\0" * (-len(data) % 4)
        return self.add("bufferViews", entry | ({"target": target} if target else {}))

    def accessor(self, values, target=None, bounds=False, **more):
        values = values.reshape(len(values), -1)
        values = values.astype(np.float32) if values.dtype.kind == "f" else values
        if bounds:
            more |= {"min": values.min(axis=0).tolist(), "max": values.max(axis=0).tolist()}
        entry = {
            "bufferView": self.view(values.tobytes(), target),
            "componentType": _COMPONENT_TYPES[values.dtype.name],
            "count": len(values),
            "type": _ELEMENT_TYPES[values.shape[1]],
        }
        return self.add("accessors", entry | more)

    def node(self, node):
        entry = {"name": node.name}
        for key, value, default in (
            ("translation", _MIRROR * node.position, (0, 0, 0)),
            ("rotation", _MIRROR_QUATERNION * as_rotation(node.rotation).as_quat(), (0, 0, 0, 1)),
            ("scale", np.ones(3) * node.scale, (1, 1, 1)),
        ):
            if not np.allclose(value, default):
                entry[key] = np.round(value.astype(float), 7).tolist()
        if node.children:
            entry["children"] = [self.number[child] for child in node.children]
        if node.meshes:
            entry["mesh"] = self.add_once("meshes", tuple(node.meshes), lambda: self.mesh(node))
        if node.skin:
            entry["skin"] = self.add_once("skins", node.skin, lambda: self.skin(node.skin))
        if node.extras:
            entry["extras"] = node.extras
        return entry

    def mesh(self, node):
        groups = {}
        for mesh in node.meshes:
            material = mesh.material or PLAIN
            needs_normals = mesh.normals is None and not material.unlit
            groups.setdefault(material, []).append(mesh.flat() if needs_normals else mesh)
        primitives = [self.primitive(merge(meshes), material) for material, meshes in groups.items()]
        return {"name": node.name, "primitives": primitives}

    def primitive(self, mesh, material):
        mesh = mesh.but(
            colors=_to_bytes(mesh.colors) / 255,
            normals=None if material.unlit else mesh.normals,
        ).welded()
        index_type = np.uint16 if len(mesh.positions) < 0xFFFF else np.uint32
        return {
            "attributes": self.attributes(mesh),
            "indices": self.accessor(mesh.faces[:, ::-1].ravel().astype(index_type), _INDICES),
            "material": self.add_once("materials", material, lambda: self.material(material)),
        }

    def attributes(self, mesh):
        attributes = {
            "POSITION": self.accessor(mesh.positions * _MIRROR, _VERTICES, bounds=True),
            "COLOR_0": self.accessor(_to_bytes(mesh.colors), _VERTICES, normalized=True),
        }
        if mesh.normals is not None:
            attributes["NORMAL"] = self.accessor(mesh.normals * _MIRROR, _VERTICES)
        if mesh.uvs is not None:
            attributes["TEXCOORD_0"] = self.accessor(mesh.uvs.astype(float), _VERTICES)
        if mesh.weights is not None:
            joints, shares = _strongest_four(mesh.weights)
            attributes["JOINTS_0"] = self.accessor(joints, _VERTICES)
            attributes["WEIGHTS_0"] = self.accessor(shares, _VERTICES, normalized=True)
        return attributes

    def material(self, material):
        surface = {"baseColorFactor": rgba(material.color).round(4).tolist(), "metallicFactor": 0}
        if material.texture is not None:
            surface["baseColorTexture"] = {"index": self.texture(material)}
        entry = {
            "name": material.name,
            "pbrMetallicRoughness": surface,
            "alphaMode": material.alpha,
            "doubleSided": material.double_sided,
        }
        if material.unlit:
            entry["extensions"] = {"KHR_materials_unlit": {}}
            self.document["extensionsUsed"] = ["KHR_materials_unlit"]
        if not material.fog:
            entry.setdefault("extras", {})["fog"] = False
        if material.color_property:
            entry.setdefault("extras", {})["colorProperty"] = material.color_property
        return entry

    def texture(self, material):
        wrap = _REPEAT if material.repeat else _CLAMP
        sampler = {"magFilter": _LINEAR, "minFilter": _LINEAR_MIPMAP, "wrapS": wrap, "wrapT": wrap}
        source = self.add_once("images", id(material.texture), lambda: self.image(material.texture))
        return self.add("textures", {"source": source, "sampler": self.add("samplers", sampler)})

    def image(self, image):
        data = io.BytesIO()
        image.save(data, "PNG", optimize=True)
        return {"bufferView": self.view(data.getvalue()), "mimeType": "image/png"}

    def skin(self, skin):
        mirror = np.diag([-1, 1, 1, 1])
        inverses = [(mirror @ np.linalg.inv(self.world[joint]) @ mirror).T for joint in skin.joints]
        return {
            "joints": [self.number[joint] for joint in skin.joints],
            "inverseBindMatrices": self.accessor(np.array(inverses)),
        }

    def clip(self, clip):
        numbers = {node.name: number for node, number in self.number.items()}
        times = self.accessor(np.asarray(clip.times, dtype=float), bounds=True)
        tracks = [(name, "translation", np.asarray(v, dtype=float) * _MIRROR)
                  for name, v in clip.positions.items()]
        for name, rotations in clip.rotations.items():
            tracks.append((name, "rotation", _continuous(rotations.as_quat()) * _MIRROR_QUATERNION))
        return {
            "name": clip.name,
            "samplers": [{"input": times, "output": self.accessor(values)} for _, _, values in tracks],
            "channels": [
                {"sampler": sampler, "target": {"node": numbers[name], "path": path}}
                for sampler, (name, path, _) in enumerate(tracks)
            ],
        }
