"""The things that stand beside the road.

A prop is a function from a random generator to a coloured mesh that stands on the origin, reaches a
little below it so as not to float on a slope, and shows its front to a rider who looks along z.
"""

from . import buildings, nature, race, transport  # importing them registers their props
from .kit import PROPS, sagging, wire
from .transport import PYLON_HEIGHT

__all__ = ["PYLON_HEIGHT", "buildings", "make", "nature", "race", "sagging", "transport", "wire"]


def make(name, rng):
    return PROPS[name](rng)
