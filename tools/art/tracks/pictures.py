"""Photographs each track for the level carousel, with the game's own renderer."""

import subprocess
import tempfile
from pathlib import Path

import yaml
from PIL import Image

import gltf

from . import template
from .build import TRACKS, describe
from .course import Course

SIZE = (768, 432)
LOOK = gltf.ASSETS.parent / "tools" / "look"


def _photograph(name, folder):
    description = describe(name)
    course, view = Course(description), description["picture"]
    subject, shot = folder / "subject.yaml", folder / "shot.png"
    subject.write_text(yaml.safe_dump(template.scenery("Track", f"tracks/{name}", description)))
    eye, at = (",".join(map(str, course.point(*view[key]))) for key in ("eye", "at"))
    options = [f"--eye={eye}", f"--at={at}", "--fov=50", f"--size={2 * SIZE[0]}x{2 * SIZE[1]}"]
    subprocess.run([LOOK, subject, shot, *options], check=True)
    return Image.open(shot).resize(SIZE, Image.Resampling.LANCZOS)


def make():
    levels = gltf.ASSETS / "sprites" / "levels"
    levels.mkdir(exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        for name in TRACKS:
            _photograph(name, Path(folder)).save(levels / f"{name}.png", optimize=True)
