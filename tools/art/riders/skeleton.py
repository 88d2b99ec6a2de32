"""The riders' bones. At rest a rider stands on y = 0 and faces z; limbs run down their own -y."""

from dataclasses import dataclass

import numpy as np

import gltf
from space import euler, smoothstep, vec

SIDES = {"L": -1, "R": 1}
UPPER_ARM, FOREARM, THIGH, SHIN, ANKLE = 0.27, 0.245, 0.41, 0.40, 0.08
# A second face with shut eyes waits inside the head, and comes forward for a blink.
LIDS_HIDDEN, LIDS_SHOWN = (0, 0, -0.02), (0, 0, 0.0012)


@dataclass(frozen=True)
class Bone:
    parent: str
    position: tuple  # in the parent's space
    rotation: tuple = (0, 0, 0)


class Skeleton:
    def __init__(self, shoulder):
        """`shoulder` is the distance of the shoulder joints from the spine."""
        self.bones = {
            "Hips": Bone(None, (0, 0.93, 0)),
            "Spine": Bone("Hips", (0, 0.11, 0)),
            "Chest": Bone("Spine", (0, 0.15, 0)),
            "Neck": Bone("Chest", (0, 0.23, 0)),
            "Head": Bone("Neck", (0, 0.085, 0)),
            "Lids": Bone("Head", LIDS_HIDDEN),
            "Tail": Bone("Head", (0, 0.15, -0.14)),
        }
        for side, sign in SIDES.items():
            self.bones |= {
                "UpperArm" + side: Bone("Chest", (sign * shoulder, 0.155, 0), (0, 0, sign * 50)),
                "Shoulder" + side: Bone("UpperArm" + side, (0, 0, 0)),  # follows the arm, but not its twist
                "Forearm" + side: Bone("UpperArm" + side, (0, -UPPER_ARM, 0)),
                "Hand" + side: Bone("Forearm" + side, (0, -FOREARM, 0)),
                "Thigh" + side: Bone("Hips", (sign * 0.082, -0.04, 0)),
                "Shin" + side: Bone("Thigh" + side, (0, -THIGH, 0)),
                "Foot" + side: Bone("Shin" + side, (0, -SHIN, 0)),
            }

    def rest(self, name):
        """A bone's position and rotation in the model's space."""
        bone = self.bones[name]
        position, rotation = self.rest(bone.parent) if bone.parent else (vec(0, 0, 0), euler())
        return position + rotation.apply(bone.position), rotation * euler(*bone.rotation)

    def nodes(self):
        nodes = {n: gltf.Node(n, position=b.position, rotation=b.rotation) for n, b in self.bones.items()}
        for name, bone in self.bones.items():
            if bone.parent:
                nodes[bone.parent].children.append(nodes[name])
        return nodes

    def weights(self, along, first, *handovers):
        """Starts on one bone and hands over to each (bone, start, end) as `along` grows."""
        weights = self.handed_over(np.zeros((len(along), len(self.bones))), first, np.ones(len(along)))
        for name, start, end in handovers:
            weights = self.handed_over(weights, name, smoothstep(start, end, along))
        return weights

    def handed_over(self, weights, name, share):
        weights = weights * (1 - share[:, None])
        weights[:, list(self.bones).index(name)] += share
        return weights

    def attach(self, mesh, name):
        """Takes a mesh from a bone's space to the model's; without weights it follows that bone."""
        if mesh.weights is None:
            mesh = mesh.but(weights=self.weights(mesh.positions[:, 0], name))
        return mesh.placed(*self.rest(name))

    def mirrored(self, mesh):
        """A skinned mesh of the right side, for the left."""
        names = list(self.bones)
        other = {"L": "R", "R": "L"}
        columns = [names.index(name[:-1] + other.get(name[-1], name[-1])) for name in names]
        return mesh.mirrored().but(weights=mesh.weights[:, columns])
