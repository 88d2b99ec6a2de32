"""The turntable on which the menu shows the rider. Its top is at y = 0, the ground 0.16 m lower."""

import numpy as np

import gltf
import mesh

SIDES = 48
LAMPS = 12
GROUND = -0.155


def band(profile, color):
    """Turns (radius, y) points that run upwards and inwards about the y axis."""
    rings = [mesh.circle(SIDES) * radius + (0, y, 0) for radius, y in profile]
    ring = mesh.grid(np.array(rings), wrap=True).without_slivers()
    outwards = np.sum(ring.face_normals() * (ring.face_centers() + (0, 1, 0))) > 0
    return (ring if outwards else ring.flipped()).colored(color)


def fading(inner, outer, y, color):
    """A flat shadow that is `color` within the inner radius and gone at the outer one."""
    disc = band([(outer, y), (inner, y), (0, y)], color)
    return disc.colored(color[:7] + "00", np.hypot(*disc.positions[:, ::2].T) > (inner + outer) / 2)


def make():
    body = mesh.merge([
        band([(0.9, GROUND - 0.05), (0.9, -0.12)], "#14213D"),
        band([(0.9, -0.12), (0.83, -0.11)], "#34497D"),
        band([(0.83, -0.11), (0.83, -0.025)], "#253761"),
        band([(0.77, 0), (0.66, 0)], "#2A3C6A"),
        band([(0.645, 0), (0, 0)], "#40568F"),
    ])
    lamp = mesh.box((0.2, 0.03, 0.02), (0, -0.068, 0.826)).colored("#2FE3CF")
    lights = mesh.merge([
        band([(0.83, -0.025), (0.81, 0), (0.77, 0)], "#FF7A29"),
        band([(0.66, 0), (0.645, 0)], "#6480BD"),
        *(lamp.rotated(0, 360 * index / LAMPS, 0) for index in range(LAMPS)),
    ])
    shadows = mesh.merge([fading(0.88, 1.1, GROUND + 0.01, "#1A183080"),
                          fading(0.3, 0.62, 0.004, "#0A122680").scaled(0.45, 1, 1)])
    gltf.write("menu/podium.glb", [gltf.Node("Disc", [
        body.smooth().using(gltf.Material("Body")),
        lights.using(gltf.Material("Lights", unlit=True)),
        shadows.using(gltf.Material("Shadows", unlit=True, alpha="BLEND"))])])
