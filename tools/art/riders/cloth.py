"""What a rider's surfaces are made of: a fixed colour, or a shade of the colour the player picks."""

from dataclasses import dataclass

import gltf

WHITE, INK, NAVY, GOLD, TEAL = "#F6F3EC", "#262A38", "#22335C", "#FFC93C", "#19C3B1"

_FIXED = gltf.Material("Fixed")
_DYED = gltf.Material("Dyed", color="#FF7A29", color_property="_Color01")


@dataclass(frozen=True)
class Dyed:
    shade: float = 1.0


MAIN, TRIM = Dyed(), Dyed(0.68)


def made_of(mesh, cloth):
    mesh = mesh.smooth() if mesh.normals is None else mesh
    if isinstance(cloth, Dyed):
        return mesh.colored([cloth.shade] * 3).using(_DYED)
    return mesh.colored(cloth).using(_FIXED)


def patchwork(mesh, cloths):
    """Splits a smooth mesh by the cloth of each triangle."""
    mesh = mesh.smooth()
    return [made_of(mesh.only([c == cloth for c in cloths]), cloth) for cloth in dict.fromkeys(cloths)]
