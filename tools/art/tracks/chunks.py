"""Cuts scenery into pieces that the renderer can cull, and drops what no camera ever sees."""

import numpy as np

import gltf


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
    ]
