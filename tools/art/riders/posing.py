"""Poses are goals for hips, hands and feet; the joints between them are solved for every frame."""

from dataclasses import dataclass, fields, replace

import numpy as np
from scipy.interpolate import PchipInterpolator
from scipy.spatial.transform import Rotation

import gltf
from riders.skeleton import ANKLE, FOREARM, LIDS_HIDDEN, LIDS_SHOWN, SHIN, SIDES, THIGH, UPPER_ARM
from space import UP, euler, look, turn, unit, vec

FRAMES_PER_SECOND = 30
GRIP = euler(125, 0, 0)  # turns a weapon's y axis the way a fist holds it
_BLINKS = 1.9, 4.8  # seconds into clips that are long enough
_BALL = vec(0, -ANKLE, 0.09)  # the ball of the foot, from the ankle


@dataclass(frozen=True)
class Pose:
    """Places and Euler angles in the racer's space, unless said otherwise."""

    hips: tuple
    pelvis: tuple  # angles, as are chest and head
    chest: tuple
    head: tuple
    foot_l: tuple  # the ball of the foot
    foot_r: tuple
    sole_l: tuple  # angles
    sole_r: tuple
    hand_l: tuple  # from the shoulder
    hand_r: tuple
    elbow_l: tuple = (-1, 0, -1)  # the way it points
    elbow_r: tuple = (1, 0, -1)
    wrist_l: tuple = (0, 0, 0)  # angles from the forearm
    wrist_r: tuple = (0, 0, 0)
    aim_l: tuple = (0, 0, 0)  # where a weapon points; its length is how much that counts
    aim_r: tuple = (0, 0, 0)
    tail: tuple = (0, 0, 0)  # angles of the hair from the head

    def but(self, **changes):
        return replace(self, **changes)

    def plus(self, **changes):
        return replace(self, **{name: np.add(getattr(self, name), by) for name, by in changes.items()})


def keyed(*keys):
    """A motion that eases through (time, pose) keys."""
    times = [time for time, _ in keys]
    values = [[getattr(pose, field.name) for field in fields(Pose)] for _, pose in keys]
    spline = PchipInterpolator([times[0] - 1, *times, times[-1] + 1], [values[0], *values, values[-1]])
    return lambda time: Pose(*spline(time))


def bake(name, seconds, motion, skeleton):
    times = np.linspace(0, seconds, round(seconds * FRAMES_PER_SECOND) + 1)
    poses = [motion(time) for time in times]
    frames = [_solve(pose, skeleton) for pose in poses]
    rotations = {bone: Rotation.concatenate([frame[bone] for frame in frames]) for bone in frames[0]}
    lids = [LIDS_SHOWN if any(0 <= time - at < 0.12 for at in _BLINKS) else LIDS_HIDDEN for time in times]
    return gltf.Clip(name, times, {"Hips": [pose.hips for pose in poses], "Lids": lids}, rotations)


def _between(a, b, share):
    return a * Rotation.from_rotvec((a.inv() * b).as_rotvec() * share)


def _reach(offset, upper, lower, pole, front):
    """Rotations of two hinged bones that span `offset`; `front` is 1 for a knee, -1 for an elbow."""
    distance, axis = min(np.linalg.norm(offset), (upper + lower) * 0.997), unit(offset)
    along = (upper**2 - lower**2 + distance**2) / (2 * distance)
    outwards = unit(pole - axis * (axis @ pole))
    joint = axis * along + outwards * np.sqrt(upper**2 - along**2)
    hinge = np.cross(outwards, axis) * front
    return [look(np.cross(bone, hinge), -bone) for bone in (joint, axis * distance - joint)]


def _solve(pose, skeleton):
    """Every bone's rotation from its parent."""
    pelvis, chest, head = euler(*pose.pelvis), euler(*pose.chest), euler(*pose.head)
    world = {"Hips": pelvis, "Spine": _between(pelvis, chest, 0.5), "Chest": chest,
             "Neck": _between(chest, head, 0.5), "Head": head, "Tail": head * euler(*pose.tail)}
    for side in SIDES:
        hip = pose.hips + pelvis.apply(skeleton.bones["Thigh" + side].position)
        world |= _arm(pose, side) | _leg(pose, side, hip)
        at_rest = chest * euler(*skeleton.bones["UpperArm" + side].rotation)
        world["Shoulder" + side] = turn(at_rest.apply(UP), world["UpperArm" + side].apply(UP)) * at_rest
    return {name: world.get(skeleton.bones[name].parent, euler()).inv() * world[name] for name in world}


def _goals(pose, side, *names):
    return [vec(*getattr(pose, f"{name}_{side.lower()}")) for name in names]


def _arm(pose, side):
    hand, elbow, wrist, aim = _goals(pose, side, "hand", "elbow", "wrist", "aim")
    upper, lower = _reach(hand, UPPER_ARM, FOREARM, elbow, -1)
    fist = lower * euler(*wrist)
    if aim.any():
        fist = _between(fist, turn((fist * GRIP).apply(UP), aim) * fist, min(np.linalg.norm(aim), 1))
    return {"UpperArm" + side: upper, "Forearm" + side: lower, "Hand" + side: fist}


def _leg(pose, side, hip):
    ball, angles = _goals(pose, side, "foot", "sole")
    sole = euler(*angles)
    knee = euler(0, (angles[1] + pose.pelvis[1]) / 2, 0).apply((0, 0.2, 1))
    upper, lower = _reach(ball - sole.apply(_BALL) - hip, THIGH, SHIN, knee, 1)
    return {"Thigh" + side: upper, "Shin" + side: lower, "Foot" + side: sole}
