"""The menu's pictures of riders, outfits and boards, taken with the game's own renderer."""

import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import yaml
from PIL import Image

import gltf
from riders.cast import CAST
from riders.outfits import OUTFITS
from space import euler, euler_angles
from vehicles.boards import BOARDS

_LOOK = gltf.ASSETS.parent / "tools" / "look"
_OVERSAMPLING = 2

_PORTRAIT_COLORS = {"kai": "#FF7A29", "mia": "#19C3B1", "rex": "#E5383B", "zoe": "#FFC93C"}
_OUTFIT_COLORS = "#FF7A29", "#19C3B1", "#E5383B", "#FFC93C"
_BOARD_LOOKS = {  # deck (None is wood), wheels, decal, decal colour
    "cruiser": (None, "#FF7A29", "stars", "#F0402E"),
    "pintail": ("#14A99B", "#FFD93C", "waves", "#FFFFFF"),
    "dropdeck": ("#2767D0", "#8BE04A", "bolt", "#FFE04A"),
    "bullet": ("#FFC93C", "#E5383B", "flames", "#F0402E"),
    "phantom": ("#7443CC", "#B06BFF", "skull", "#3FE0F0"),
}


def _photograph(name, subject, size, eye, at, fov):
    def listed(numbers):
        return ",".join(map(str, numbers))

    output = gltf.ASSETS / "sprites" / f"{name}.png"
    output.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "subject.yaml"
        file.write_text(yaml.safe_dump(subject))
        view = f"--eye={listed(eye)}", f"--at={listed(at)}", f"--fov={fov}"
        pixels = f"--size={listed(side * _OVERSAMPLING for side in size)}"
        subprocess.run([_LOOK, file, output, "--transparent", "--time=0.1", *view, pixels], check=True)
    Image.open(output).resize(size, Image.LANCZOS).save(output, optimize=True)


def _renderer(**fields):
    return {"components": {"MeshRenderer": fields}}


def _rider(name, outfit, color):
    outfits = {f"Outfit{number}": {"active": number == outfit} for number in range(len(OUTFITS))}
    outfits[f"Outfit{outfit}"] |= _renderer(colors={"_Color01": color})
    return {"template": f"riders/{name}", "rotation": [0, 138, 0], "override": outfits}


def _board(name):
    deck, wheels, decal, tint = _BOARD_LOOKS[name]
    parts = {
        "Deck": _renderer(materials=["decks/paint"], colors={"_Color": deck}) if deck else {},
        "Wheels": _renderer(colors={"_Color": wheels}),
        "Decal": {"active": True} | _renderer(materials=[f"decals/{decal}"], colors={"_Color": tint}),
    }
    upright = euler(0, 0, -24) * euler(0, 28, 0) * euler(-90, 0, 0)
    return {"template": f"boards/{name}", "rotation": euler_angles(upright).tolist(), "override": parts}


def _shots():
    for name in (character.name for character in CAST):
        yield (f"portraits/{name}", _rider(name, 0, _PORTRAIT_COLORS[name]), (256, 256),
               (0, 1.76, -2), (0, 1.71, 0), 16)
        for outfit, color in enumerate(_OUTFIT_COLORS):
            yield (f"outfits/{name}_{outfit}", _rider(name, outfit, color), (192, 256),
                   (0, 1.4, -6), (0, 1.08, 0), 19.5)
    for board in BOARDS:
        yield f"boards/{board.name}", _board(board.name), (192, 256), (0, 0, -5), (-0.04, 0.02, 0), 17.5


def make():
    with ThreadPoolExecutor(3) as pool:
        list(pool.map(lambda shot: _photograph(*shot), _shots()))
