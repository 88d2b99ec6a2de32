"""Puts each rider's model together: bones, head, the four outfits and the clips."""

import numpy as np
from scipy.spatial.distance import cdist

import gltf
import mesh
from riders import clips, prints
from riders.body import Body
from riders.cast import CAST
from riders.outfits import OUTFITS
from riders.skeleton import SIDES, Skeleton
from space import lerp, smoothstep, unit

_HEAD_SIZE = 1.07


def _on_head(parts, skeleton, bone="Head"):
    return [skeleton.attach(part.scaled(_HEAD_SIZE), bone) for part in parts]


def _swinging(hair, skeleton):
    """What hangs far behind the skull follows the tail bone."""
    return hair.but(weights=skeleton.weights(-hair.positions[:, 2], "Head", ("Tail", 0.17, 0.25)))


def _with_soft_shade(parts):
    """Darkens creases: every triangle hides a little of the sky from the vertices it faces."""
    whole = mesh.merge(parts)
    centers, normals, areas = whole.face_centers(), whole.face_normals(), whole.face_areas()

    def shaded(part):
        offsets = centers - part.positions[:, None]
        directions = unit(offsets)
        seen = np.maximum(np.einsum("vfi,vi->vf", directions, part.normals), 0)
        facing = np.maximum(-np.einsum("vfi,fi->vf", directions, normals), 0)
        hidden = np.sum(seen * facing * areas / (np.pi * np.sum(offsets**2, axis=2) + areas + 0.003), axis=1)
        return part.shaded(1 - np.outer(np.minimum(hidden, 0.6), (0.55, 0.62, 0.52)))

    return [shaded(part) for part in parts]


def _seamless(parts, skeleton):
    """Evens out the normals where limbs enter the trunk, so that both shade as one surface."""
    whole = mesh.merge(parts)
    joints = np.array([skeleton.rest(bone + side)[0] for bone in ("UpperArm", "Thigh") for side in SIDES])

    def evened(part):
        nearness = smoothstep(0.17, 0.11, cdist(part.positions, joints).min(axis=1))[:, None]
        alike = np.exp(-((cdist(part.positions, whole.positions) / 0.055) ** 2))
        alike *= np.maximum(part.normals @ whole.normals.T + 0.2, 0)
        return part.but(normals=unit(lerp(part.normals, unit(alike @ whole.normals), nearness)))

    return [evened(part) for part in parts]


def _face(character, skeleton):
    skull, face, skin = character.skull, character.face, character.skin
    head = _on_head([skull.painted(face.paint(skin)), skull.nose_and_ears(skin)], skeleton)
    return head + _on_head([skull.eyelids(face.paint(skin, blinking=True))], skeleton, "Lids")


def _dressed(character, body, outfit):
    hair, crown = character.hair(character.skull, character.hair_color)
    hair = [character.skull.pressed(part) for part in hair] if outfit.hat else hair
    head = _on_head([*(_swinging(part, body.skeleton) for part in hair), *(outfit.hat or crown)],
                    body.skeleton)
    layers = prints.printed(outfit.trunk, outfit.print, character)
    return _with_soft_shade(_seamless(outfit.trunk + outfit.rest, body.skeleton) + head) + layers


def model(character):
    body = Body(character.build, character.skin)
    bones = body.skeleton.nodes()
    skin = gltf.Skin(list(bones.values()))
    outfits = [gltf.Node(f"Outfit{number}", _dressed(character, body, outfit(body, character)), skin=skin)
               for number, outfit in enumerate(OUTFITS)]
    return [bones["Hips"], gltf.Node("Face", _face(character, body.skeleton), skin=skin), *outfits]


def animations():
    """Only shoulder widths differ between the riders, so one set of clips fits them all."""
    skeleton = Skeleton(shoulder=0.17)
    idles = {character.name: character.idle for character in CAST}
    return [skeleton.nodes()["Hips"]], clips.clips(idles, skeleton)


def make():
    for character in CAST:
        gltf.write(f"riders/{character.name}.glb", model(character))
    gltf.write("riders/animations.glb", *animations())
