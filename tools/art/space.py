"""Vectors and rotations in the game's space: x right, y up, z forward, metres and degrees."""

import numpy as np
from scipy.spatial.transform import Rotation

RIGHT, UP, FORWARD = np.eye(3)


def vec(*values):
    return np.array(values, dtype=float)


def unit(vectors):
    """Scales the last axis to length 1; zero vectors stay zero."""
    vectors = np.asarray(vectors, dtype=float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def lerp(a, b, t):
    return np.asarray(a, dtype=float) * (1 - t) + np.asarray(b, dtype=float) * t


def smoothstep(low, high, values):
    t = np.clip((np.asarray(values, dtype=float) - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def euler(x=0.0, y=0.0, z=0.0):
    """The rotation that scene files write as [x, y, z]: applied z, x, y."""
    return Rotation.from_euler("zxy", [z, x, y], degrees=True)


def euler_angles(rotation):
    z, x, y = rotation.as_euler("zxy", degrees=True)
    return vec(x, y, z)


def as_rotation(value):
    """Accepts a Rotation or Euler angles."""
    return value if isinstance(value, Rotation) else euler(*value)


def look(forward, up=UP):
    """The rotation that turns z towards `forward` and y as near to `up` as it can."""
    z = unit(forward)
    x = unit(np.cross(up, z))
    return Rotation.from_matrix(np.column_stack([x, np.cross(z, x), z]))


def turn(start, end):
    """The shortest rotation from one direction to another."""
    start, end = unit(start), unit(end)
    if start @ end < -0.999999:
        axis = np.cross(start, RIGHT if abs(start[0]) < 0.9 else UP)
        return Rotation.from_rotvec(unit(axis) * np.pi)
    return Rotation.from_quat([*np.cross(start, end), 1 + start @ end])
