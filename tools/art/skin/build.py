"""Writes the skin's pictures to assets/sprites. The icons there are drawn by hand."""

from gltf import ASSETS

from . import controls, logo, race, vista


def make():
    for module in (controls, logo, race, vista):
        for name, picture in module.pictures():
            file = ASSETS / "sprites" / f"{name}.svg"
            file.parent.mkdir(exist_ok=True)
            file.write_text(picture.text())
