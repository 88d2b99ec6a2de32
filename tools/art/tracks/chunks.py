"""Cuts scenery into pieces that the renderer can cull, and drops what no camera ever sees."""

import numpy as np
from scipy.sparse import coo_matrix
from scipy.sparse.csgraph import connected_components

import gltf

DRAW_DISTANCES = (120, 220, 380, 650)
_REACH_PER_METRE = 150  # at this many times its size, a thing is about four pixels across
_SIGHT_MARGIN = 2
_RANGE_MARGIN = 50  # more than the distance from one eye to the next


def places(mesh):
    """The distinct positions of a mesh, and which of them each vertex has."""
    return np.unique(mesh.positions.round(3) + 0.0, axis=0, return_inverse=True)


def by_draw_distance(mesh):
    """Sorts a mesh's connected pieces by how far away they can be made out; None is without limit."""
    positions, place = places(mesh)
    corners = place[mesh.faces]
    edges = (np.ones(corners.size), (corners.ravel(), np.roll(corners, 1, axis=1).ravel()))
    piece = connected_components(coo_matrix(edges, (len(positions),) * 2), directed=False)[1][corners[:, 0]]
    a, b, c = positions[corners].transpose(1, 0, 2)
    facets = np.cross(b - a, c - a) / 2
    surface = np.bincount(piece, np.linalg.norm(facets, axis=1))
    one_sided = np.linalg.norm([np.bincount(piece, axis) for axis in facets.T], axis=0)
    outline = np.maximum(surface / 3, one_sided)  # roughly the area that a piece covers when seen
    rank = np.searchsorted(DRAW_DISTANCES, np.sqrt(outline) * _REACH_PER_METRE)[piece]
    return {distance: mesh.only(rank == i) for i, distance in enumerate((*DRAW_DISTANCES, None))}


def facing(mesh, eyes):
    """The triangles that show their front to at least one of the eyes."""
    normals = mesh.face_normals()
    planes = (normals * mesh.face_centers()).sum(1)
    seen = np.zeros(len(planes), bool)
    for eye in eyes:
        seen |= normals @ eye > planes
    return mesh.only(seen)


def _split(xz, faces, limit):
    if len(faces) <= limit:
        return [faces]
    ordered = faces[np.argsort(xz[faces, xz[faces].std(0).argmax()], kind="stable")]
    pieces = -(-len(faces) // limit)
    middle = len(faces) * (pieces // 2) // pieces
    return _split(xz, ordered[:middle], limit) + _split(xz, ordered[middle:], limit)


def nodes(name, mesh, limit, draw_distance=None):
    """Nodes of at most `limit` triangles each."""
    extras = draw_distance and {"drawDistance": draw_distance}
    pieces = _split(mesh.face_centers()[:, ::2], np.arange(len(mesh.faces)), limit)
    return [
        gltf.Node(f"{name}{number}", [mesh.only(np.sort(faces))], extras=extras)
        for number, faces in enumerate(pieces)
        if len(faces)
    ]


def hide_behind_hills(node, land, eyes):
    """Shortens a node's draw distance to the farthest from which the land lets any of it be seen."""
    positions = node.meshes[0].positions
    samples = positions[:: max(len(positions) // 150, 1)] + (0, _SIGHT_MARGIN, 0)
    seeing = eyes[land.clear_between(samples, eyes[:, None]).any(1)]
    gaps = np.linalg.norm(seeing - seeing.clip(positions.min(0), positions.max(0)), axis=1)
    limit = (node.extras or {}).get("drawDistance", np.inf)
    node.extras = {"drawDistance": min(limit, int(gaps.max(initial=0)) + _RANGE_MARGIN)}
