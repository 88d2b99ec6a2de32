"""Exact shadow tests of many points against many triangles."""

import numpy as np

from space import unit

_ROW = 1.0  # points are sorted into rows of this height, as the light sees them
_ROW_SPAN = 1e5  # wider than any row
_BATCH = 2_000_000  # triangle-point pairs tested at a time


def _expand(starts, counts):
    """Concatenates ranges; returns the range that each element came from, and the elements."""
    owner = np.repeat(np.arange(len(counts)), counts)
    return owner, np.arange(len(owner)) + (starts - np.cumsum(counts) + counts)[owner]


def _planes(triangles):
    """For each triangle, four linear functions of (x, y, 1): its barycentric weights and depth."""
    corners = np.concatenate([triangles[..., :2], np.ones((len(triangles), 3, 1))], -1)
    weights = np.linalg.inv(corners)
    return np.concatenate([weights, weights @ triangles[..., 2:]], -1)


def _candidates(triangles, keys):
    """Yields batches of (triangle, point) index pairs whose bounds overlap."""
    low, high = triangles.min(1), triangles.max(1)
    first_row = np.floor(low[:, 1] / _ROW).astype(int)
    triangle, row = _expand(first_row, np.floor(high[:, 1] / _ROW).astype(int) - first_row + 1)
    starts = np.searchsorted(keys, row * _ROW_SPAN + low[triangle, 0])
    counts = np.searchsorted(keys, row * _ROW_SPAN + high[triangle, 0]) - starts
    cuts = np.flatnonzero(np.diff(np.cumsum(counts) // _BATCH)) + 1
    for batch in np.split(np.arange(len(counts)), cuts):
        span, point = _expand(starts[batch], counts[batch])
        yield triangle[batch][span], point


def exposed(points, triangles, direction, reach=np.inf):
    """Whether each point is free of triangles for `reach` metres towards `direction`."""
    direction = unit(direction)
    across = unit(np.cross(direction, (0.013, 0.021, 1)))
    view = np.stack([across, np.cross(direction, across), direction], -1)
    points, triangles = points @ view, triangles @ view
    edges = triangles[:, 1:, :2] - triangles[:, :1, :2]
    triangles = triangles[np.abs(np.linalg.det(edges)) > 1e-4]

    keys = np.floor(points[:, 1] / _ROW) * _ROW_SPAN + points[:, 0]
    order = np.argsort(keys, kind="stable")
    points, planes, top = points[order], _planes(triangles), triangles[..., 2].max(1)
    free = np.ones(len(points), bool)
    for triangle, point in _candidates(triangles, keys[order]):
        below = top[triangle] > points[point, 2]
        plane, point = planes[triangle[below]], point[below]
        x, y, depth = points[point].T
        values = plane[:, 0] * x[:, None] + plane[:, 1] * y[:, None] + plane[:, 2]
        gap = values[:, 3] - depth
        free[order[point[(values[:, :3] >= 0).all(1) & (gap > 0) & (gap < reach)]]] = False
    return free
