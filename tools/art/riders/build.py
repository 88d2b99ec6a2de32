"""Puts each rider's model together: bones, head, the four outfits and the clips."""

import gltf
from riders import clips, prints
from riders.body import Body
from riders.cast import CAST
from riders.outfits import OUTFITS
from riders.skeleton import Skeleton


def _on_head(parts, skeleton):
    """What hangs far behind the skull swings with the tail bone."""
    weighted = [p.but(weights=skeleton.weights(-p.positions[:, 2], "Head", ("Tail", 0.17, 0.25))) for p in parts]
    return [skeleton.attach(part, "Head") for part in weighted]


def _dressed(character, body, outfit):
    hair, crown = character.hair(character.skull, character.hair_color)
    hair = [character.skull.pressed(part) for part in hair] if outfit.hat else hair
    head = [*_on_head(hair, body.skeleton), *(body.skeleton.attach(p, "Head") for p in outfit.hat or crown)]
    return [*outfit.trunk, *outfit.rest, *head, *prints.printed(outfit.trunk, outfit.print, character)]


def model(character):
    body = Body(character.build, character.skin)
    bones = body.skeleton.nodes()
    skin = gltf.Skin(list(bones.values()))
    head = character.skull.meshes(character.skin, character.face.paint(character.skin))
    nodes = [bones["Hips"], gltf.Node("Face", [body.skeleton.attach(p, "Head") for p in head], skin=skin)]
    for number, outfit in enumerate(OUTFITS):
        nodes.append(gltf.Node(f"Outfit{number}", _dressed(character, body, outfit(body, character)), skin=skin))
    return nodes


def animations():
    """Only shoulder widths differ between the riders, so one set of clips fits them all."""
    skeleton = Skeleton(shoulder=0.17)
    idles = {character.name: character.idle for character in CAST}
    return [skeleton.nodes()["Hips"]], clips.clips(idles, skeleton)


def make():
    for character in CAST:
        gltf.write(f"riders/{character.name}.glb", model(character))
    gltf.write("riders/animations.glb", *animations())
