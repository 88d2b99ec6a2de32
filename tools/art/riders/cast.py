"""The four riders."""

from dataclasses import dataclass
from functools import partial

from riders import body, clips, hair, headgear
from riders.cloth import GOLD, INK, NAVY, TEAL, WHITE
from riders.face import Face
from riders.head import Skull


@dataclass(frozen=True)
class Character:
    name: str
    number: str
    build: body.Build
    skin: str
    skull: Skull
    face: Face
    hair: object
    hair_color: str
    hat: object
    shorts: str
    shorts_length: float
    jeans: str
    trousers: str
    shoes: str
    idle: object


CAST = (
    Character(
        "kai", "7", body.ATHLETIC, "#E3A574", Skull(jaw=0.5, nose=1.0),
        Face(iris="#8A5226", brows="#23222F", brow_width=10, frown=4, eye_height=17, grin=16),
        hair.spiky, "#383C58", partial(headgear.cap, cloth=WHITE, facing=0),
        shorts="#2E4A7D", shorts_length=0.33, jeans="#3F68A8", trousers="#343B52", shoes="#D8382F",
        idle=clips.easy_going,
    ),
    Character(
        "mia", "21", body.SLIM, "#F8C5A0", Skull(jaw=0.1, nose=0.75),
        Face(iris="#2FA36B", brows="#9A3E1A", brow_width=6, frown=-1, eye_height=20, grin=13, lips="#E2706C",
             lashes=True, freckles=True),
        hair.ponytail, "#D9602A", partial(headgear.beanie, cloth=TEAL, cuff=WHITE, bobble=True),
        shorts="#4C7CC0", shorts_length=0.19, jeans="#5B8BC9", trousers=NAVY, shoes=TEAL,
        idle=clips.waving,
    ),
    Character(
        "rex", "88", body.BURLY, "#F0B592", Skull(jaw=1.0, nose=1.3),
        Face(iris="#3C8CD8", brows="#8A5A22", brow_width=14, frown=9, eye_height=15, grin=16),
        hair.quiff, "#C48A38", partial(headgear.beanie, cloth="#3C4358", cuff=INK, bobble=False),
        shorts="#6B7444", shorts_length=0.34, jeans="#2F4568", trousers="#5C6340", shoes=INK,
        idle=clips.flexing,
    ),
    Character(
        "zoe", "3", body.CURVY, "#B06F45", Skull(jaw=0.25, nose=0.9),
        Face(iris="#B9782A", brows="#24161E", brow_width=7, frown=2, eye_height=19, grin=16, lips="#8E2F45",
             lashes=True),
        hair.puffs, "#5A3072", partial(headgear.cap, cloth=GOLD, facing=38),
        shorts="#33304D", shorts_length=0.22, jeans="#3A3F63", trousers="#5B3A86", shoes=GOLD,
        idle=clips.grooving,
    ),
)
