"""Triangle meshes and the shapes they are built from.

A triangle (a, b, c) faces the way of cross(b - a, c - a). Every operation returns a new mesh.
"""

from dataclasses import dataclass, replace

import numpy as np

from space import FORWARD, RIGHT, UP, as_rotation, turn, unit

VERTEX_ARRAYS = ("positions", "colors", "normals", "uvs", "weights")


def rgba(color):
    """Reads "#RRGGBB", "#RRGGBBAA", or an array whose last axis holds 3 or 4 values in 0..1."""
    if isinstance(color, str):
        color = np.array(list(bytes.fromhex(color[1:]))) / 255
    color = np.asarray(color, dtype=float)
    if color.shape[-1] == 4:
        return color
    return np.concatenate([color, np.ones(color.shape[:-1] + (1,))], axis=-1)


@dataclass(frozen=True, eq=False)
class Mesh:
    positions: np.ndarray  # (vertices, 3)
    faces: np.ndarray  # (triangles, 3)
    colors: np.ndarray = None  # (vertices, 4); white when left out
    normals: np.ndarray = None  # (vertices, 3); lit materials need them
    uvs: np.ndarray = None  # (vertices, 2); v runs down the picture
    weights: np.ndarray = None  # (vertices, joints of the skin)
    material: object = None  # a gltf.Material

    def __post_init__(self):
        positions = np.asarray(self.positions, dtype=float).reshape(-1, 3)
        colors = rgba("#FFFFFF" if self.colors is None else self.colors)
        object.__setattr__(self, "positions", positions)
        object.__setattr__(self, "faces", np.asarray(self.faces, dtype=np.int64).reshape(-1, 3))
        object.__setattr__(self, "colors", np.broadcast_to(colors, (len(positions), 4)))

    def but(self, **changes):
        return replace(self, **changes)

    def moved(self, *offset):
        """Takes x, y, z or one vector."""
        return self.but(positions=self.positions + np.ravel(offset))

    def scaled(self, *factors):
        """Takes one factor, three, or a vector; a mirrored mesh still faces outwards."""
        factors = np.ravel(factors) * np.ones(3)
        return self.but(
            positions=self.positions * factors,
            faces=self.faces[:, ::-1] if np.prod(factors) < 0 else self.faces,
            normals=None if self.normals is None else unit(self.normals / factors),
        )

    def rotated(self, *rotation):
        """Takes Euler angles x, y, z or one Rotation."""
        matrix = as_rotation(rotation[0] if len(rotation) == 1 else rotation).as_matrix().T
        normals = None if self.normals is None else self.normals @ matrix
        return self.but(positions=self.positions @ matrix, normals=normals)

    def placed(self, position=(0, 0, 0), rotation=(0, 0, 0), scale=1):
        return self.scaled(scale).rotated(rotation).moved(position)

    def mirrored(self):
        return self.scaled(-1, 1, 1)

    def flipped(self):
        normals = None if self.normals is None else -self.normals
        return self.but(faces=self.faces[:, ::-1], normals=normals)

    def using(self, material):
        return self.but(material=material)

    def colored(self, color, where=None):
        """Paints all vertices, or those of a mask, with one colour or one for each vertex."""
        if where is None:
            return self.but(colors=rgba(color))
        return self.but(colors=np.where(np.asarray(where)[:, None], rgba(color), self.colors))

    def colored_faces(self, color, where=None):
        """Paints triangles with sharp borders, which takes the mesh apart."""
        color = rgba(color)
        color = np.repeat(color, 3, axis=0) if color.ndim == 2 else color
        return self.unwelded().colored(color, None if where is None else np.repeat(where, 3))

    def shaded(self, light):
        """Multiplies the colours by a number, one for each vertex, or a (vertices, 3) array."""
        light = np.asarray(light, dtype=float)
        colors = self.colors.copy()
        colors[:, :3] *= light[:, None] if light.ndim == 1 else light
        return self.but(colors=colors)

    def face_centers(self):
        return self.positions[self.faces].mean(axis=1)

    def face_normals(self):
        return unit(self._face_vectors())

    def face_areas(self):
        return np.linalg.norm(self._face_vectors(), axis=1) / 2

    def flat(self):
        return self.unwelded().but(normals=np.repeat(self.face_normals(), 3, axis=0))

    def smooth(self):
        """Averages the normals of all triangles that meet in a place."""
        _, place = np.unique(self.positions.round(6) + 0.0, axis=0, return_inverse=True)
        sums = np.zeros_like(self.positions)
        np.add.at(sums, place[self.faces], self._face_vectors()[:, None, :])
        return self.but(normals=unit(sums[place]))

    def unwelded(self):
        """Gives every triangle three vertices of its own."""
        return self._taking(self.faces.ravel(), np.arange(self.faces.size))

    def welded(self):
        """Joins vertices that are alike in every respect."""
        arrays = [getattr(self, name) for name in VERTEX_ARRAYS]
        rows = np.hstack([array for array in arrays if array is not None]).round(5) + 0.0
        _, first, index = np.unique(rows, axis=0, return_index=True, return_inverse=True)
        return self._taking(first, index[self.faces])

    def only(self, face_mask):
        used, index = np.unique(self.faces[face_mask].ravel(), return_inverse=True)
        return self._taking(used, index)

    def without_slivers(self):
        return self.only(self.face_areas() > 5e-13)

    def _face_vectors(self):
        a, b, c = self.positions[self.faces].transpose(1, 0, 2)
        return np.cross(b - a, c - a)

    def _taking(self, vertices, faces):
        arrays = {name: getattr(self, name) for name in VERTEX_ARRAYS}
        taken = {name: array[vertices] for name, array in arrays.items() if array is not None}
        return self.but(faces=faces, **taken)


def merge(meshes):
    """One mesh with the first one's material, and the vertex arrays that all of them have."""
    meshes = list(meshes)
    starts = np.cumsum([0] + [len(mesh.positions) for mesh in meshes])
    arrays = {name: [getattr(mesh, name) for mesh in meshes] for name in VERTEX_ARRAYS}
    return Mesh(
        faces=np.vstack([mesh.faces + start for mesh, start in zip(meshes, starts)]),
        material=meshes[0].material,
        **{name: np.vstack(all_) for name, all_ in arrays.items() if all(a is not None for a in all_)},
    )


def grid(points, wrap=False):
    """A sheet through (rows, columns, 3) points; it faces up if rows advance in z and columns in x."""
    points = np.asarray(points, dtype=float)
    index = np.arange(points.shape[0] * points.shape[1]).reshape(points.shape[:2])
    if wrap:
        index = np.hstack([index, index[:, :1]])
    a, b, c, d = index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]
    return Mesh(points, np.stack([a, b, c, a, c, d], axis=-1))


def polygon(points):
    """Fills a flat outline, which need not be convex; it faces the way its corners turn."""
    points = np.asarray(points, dtype=float)
    normal = np.cross(points, np.roll(points, -1, axis=0)).sum(axis=0)
    left, faces = list(range(len(points))), []
    while len(left) > 2:
        corners = [(left[i - 2], left[i - 1], left[i]) for i in range(len(left))]
        ear = next((c for c in corners if _is_ear(points, left, c, normal)), corners[0])
        faces.append(ear)
        left.remove(ear[1])
    return Mesh(points, faces)


def _is_ear(points, left, corner, normal):
    a, b, c = points[list(corner)]
    others = points[[i for i in left if i not in corner]]
    sides = [np.cross(q - p, others - p) @ normal for p, q in ((a, b), (b, c), (c, a))]
    return np.cross(b - a, c - b) @ normal > 0 and not np.all(np.array(sides) >= 0, axis=0).any()


def loft(rings, caps=True):
    """Skins (rings, points, 3) closed outlines; it faces outwards whichever way they run."""
    rings = np.asarray(rings, dtype=float)
    side = grid(rings, wrap=True)
    count = rings.shape[1]
    ends = [polygon(rings[0]).faces, polygon(rings[-1]).faces[:, ::-1] + (len(rings) - 1) * count]
    solid = side.but(faces=np.vstack([side.faces, *ends]))
    a, b, c = (solid.positions - solid.positions.mean(axis=0))[solid.faces].transpose(1, 0, 2)
    shape = solid if caps else side
    return (shape if np.sum(a * np.cross(b, c)) >= 0 else shape.flipped()).without_slivers()


def circle(segments, phase=0.0):
    """Points of the unit circle in the xz plane, from z towards x; `phase` is in segments."""
    angles = (np.arange(segments) + phase) * 2 * np.pi / segments
    return np.column_stack([np.sin(angles), np.zeros(segments), np.cos(angles)])


def lathe(profile, segments=12, caps=True):
    """Turns (radius, y) points about the y axis."""
    return loft([circle(segments) * radius + UP * y for radius, y in profile], caps)


def cylinder(radius, height, segments=12, top=None, caps=True):
    """Stands on the origin; `top` is another radius for the upper end."""
    return lathe([(radius, 0), (radius if top is None else top, height)], segments, caps)


def cone(radius, height, segments=8, caps=True):
    return cylinder(radius, height, segments, 0, caps)


def sphere(radius=1.0, segments=12, rings=6):
    angles = np.linspace(0, np.pi, rings + 1)
    return lathe(zip(radius * np.sin(angles).round(12), -radius * np.cos(angles)), segments, False)


def extrude(outline, depth):
    """Gives an outline of (x, y) points a depth, centred on z = 0."""
    ring = np.column_stack([outline, np.zeros(len(outline))])
    return loft([ring - FORWARD * depth / 2, ring + FORWARD * depth / 2])


def box(size, center=(0, 0, 0)):
    return extrude([(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)], 1).scaled(size).moved(center)


def tube(path, radius, segments=6, caps=True):
    """Follows a polyline, with one radius or one for each point."""
    path = np.asarray(path, dtype=float)
    ring, heading, rings = circle(segments), UP, []
    for point, tangent, size in zip(path, np.gradient(path, axis=0), radius * np.ones(len(path))):
        ring, heading = turn(heading, tangent).apply(ring), tangent
        rings.append(point + ring * size)
    return loft(rings, caps)


def quad(width, height):
    """An upright picture, centred on the origin, that reads rightly when looking along z."""
    across, up = RIGHT * width / 2, UP * height / 2
    sheet = grid([[-across - up, across - up], [up - across, across + up]])
    return sheet.but(uvs=np.array([(0.0, 1.0), (1.0, 1.0), (0.0, 0.0), (1.0, 0.0)]))
