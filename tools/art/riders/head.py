"""The head and the shapes that lie on it, in the head bone's space.

Places on the skull are an azimuth (0 is the nose, 90 the right ear) and an elevation, in degrees.
"""

from dataclasses import dataclass

import numpy as np

import gltf
import mesh
from canvas import curve
from riders.cloth import made_of
from space import smoothstep, unit, vec

CENTER = vec(0, 0.115, 0.012)
_RADII = vec(0.128, 0.148, 0.134)


@dataclass(frozen=True)
class Skull:
    jaw: float  # 0 is pointed, 1 is square
    nose: float  # relative size

    def point(self, azimuth, elevation, lift=0.0):
        azimuth, elevation, lift = np.broadcast_arrays(np.radians(azimuth), np.radians(elevation), lift)
        down = np.clip(-np.sin(elevation), 0, 1)
        across = np.abs(np.cos(elevation)) ** np.where(down > 0, 0.85 - 0.4 * self.jaw, 0.85)
        direction = np.stack([np.sin(azimuth) * across, np.sin(elevation), np.cos(azimuth) * across], -1)
        point = direction * _RADII
        point[..., 0] *= 1 - 0.16 * down**2
        point[..., 2] = point[..., 2] * (1 - 0.3 * down**2) + 0.042 * down**2
        return CENTER + point + unit(direction) * lift[..., None]

    def shell(self, edge, lift, rows=5, columns=20, top=90):
        """A cap from `top` down to an edge of (azimuth, elevation) points, alike on both sides."""
        azimuths = (np.arange(columns) + 0.5) * 360 / columns - 180
        rim = edge_at(edge, azimuths)
        rings = [self.point(azimuths, top + (rim - top) * t, lift) for t in np.linspace(0, 1, rows + 1)]
        return mesh.grid([*rings, self.point(azimuths, rim - 1, -0.004)], wrap=True).without_slivers()

    def band(self, edge, height, lift, columns=20):
        """A raised strip above an edge."""
        azimuths = (np.arange(columns) + 0.5) * 360 / columns - 180
        rim = edge_at(edge, azimuths)
        steps = (height + 2, 0), (height, lift), (0, lift), (-2, 0)
        return mesh.grid([self.point(azimuths, rim + up, out) for up, out in steps], wrap=True)

    def lock(self, width, *places):
        """A pointed strand through (azimuth, elevation, lift) places."""
        smooth = curve(*places)
        azimuth, elevation, lift = smooth[np.linspace(0, len(smooth) - 1, 5).astype(int)].T
        path = self.point(azimuth, elevation, lift)
        tangents = unit(np.gradient(path, axis=0))
        across = unit(np.cross(tangents, path[0] + path[2] - 2 * CENTER))
        out = np.cross(across, tangents)
        sizes = width * vec(0.7, 1, 0.92, 0.58, 0.02)
        rings = [[p + a * s, p + o * s * 0.55, p - a * s, p - o * s * 0.55]
                 for p, a, o, s in zip(path, across, out, sizes)]
        return mesh.loft(rings, caps=False)

    def pressed(self, hair):
        """Flattens hair that a hat would not hold."""
        offsets = hair.positions - CENTER
        x, y, z = unit(offsets / _RADII).T
        elevation = np.degrees(np.arcsin(y))
        limit = np.linalg.norm(self.point(np.degrees(np.arctan2(x, z)), elevation, 0.016) - CENTER, axis=1)
        excess = np.maximum(np.linalg.norm(offsets, axis=1) - limit, 0) * ((elevation > 20) & (z > -0.5))
        return hair.but(positions=hair.positions - unit(offsets) * excess[:, None])

    def painted(self, canvas):
        """The bare head. The picture is projected from the front; the back takes its margin."""
        azimuths = np.arange(24) * 15.0
        elevations = (90, 62, 38, 20, 5, -12, -26, -40, -54, -70, -90)
        ball = mesh.grid([self.point(azimuths, e) for e in elevations], wrap=True).without_slivers().smooth()
        flat = (ball.positions - CENTER)[:, :2]
        flat[:, 0] += np.where(flat[:, 0] < 0, -1, 1) * smoothstep(0.0, -0.02, ball.positions[:, 2])
        material = gltf.Material("Face", texture=canvas.picture().convert("RGB"), repeat=False)
        return ball.but(uvs=canvas.uvs(flat * 1000), normals=_softened(ball.normals), material=material)

    def eyelids(self, canvas):
        """The part of a head round its eyes."""
        ball = self.painted(canvas)
        _, y, z = (ball.face_centers() - CENTER).T
        return ball.only((np.abs(y + 0.008) < 0.045) & (z > 0.075))

    def nose_and_ears(self, skin):
        ear = mesh.sphere(1, 6, 4).scaled(0.013, 0.032, 0.022)
        ear = ear.placed(self.point(92, -10, 0.004), (0, -25, -12))
        nose = mesh.lathe([(0, -0.014), (0.75, -0.011), (1, -0.002), (0.72, 0.01), (0.3, 0.034)],
                          8, caps=False)
        nose = nose.scaled(vec(0.0175, 1, 0.018) * self.nose).placed(self.point(0, -15, 0.001), (-14, 0, 0))
        parts = made_of(mesh.merge([nose, ear, ear.mirrored()]), skin).shaded([(1, 0.95, 0.93)])
        return parts.but(normals=_softened(parts.normals))


def _softened(normals):
    """Keeps deep shade off the underside of a face."""
    return unit(normals + vec(0, 0.3, 0.15))


def edge_at(edge, azimuths):
    return np.interp(np.abs(azimuths), *np.transpose(edge))
