"""What only the race screen shows."""

import random

from .svg import GOLD, INK, NAVY, ORANGE, TEAL, WHITE, Picture, circle, group, line, polar, rect, shape

RED = "#E8382F"


def pad():
    """A riding button, through which the road stays visible."""
    return Picture(128, 128).add(circle(64, 64, 62, NAVY, opacity=0.45),
                                 circle(64, 64, 61.5, "none", stroke=WHITE, stroke_width=3.5, opacity=0.7))


def key():
    return Picture(36, 38).add(rect(0, 0, 36, 38, 9, INK, opacity=0.5), rect(1, 2, 34, 35, 8, "#8FA0C2"),
                               rect(1, 1, 34, 30, 8, "#F2F6FF"))


def pointer():
    return Picture(22, 16).add(shape("M3 2H19L11 13Z", WHITE, stroke=NAVY, stroke_width=3,
                                     stroke_linejoin="round"))


def car_warning():
    triangle = "M48 12L86 80H10Z"
    return Picture(96, 96).add(
        line(triangle, WHITE, 18), line(triangle, RED, 12), shape(triangle, RED),
        line("M35 58L39 45H57L61 58", WHITE, 4), rect(30, 55, 36, 16, 5, WHITE),
        rect(32, 66, 8, 11, 3, WHITE), rect(56, 66, 8, 11, 3, WHITE),
        circle(38, 63, 3, RED), circle(58, 63, 3, RED))


def confetti():
    """A burst with a free middle."""
    chance = random.Random(7)
    picture = Picture(512, 512)
    for angle in range(0, 360, 6):
        x, y = polar(256, 256, chance.uniform(110, 246), angle + chance.uniform(-3, 3))
        color = chance.choice([GOLD, ORANGE, TEAL, WHITE, "#FF6B9A"])
        piece = rect(-6, -3, chance.uniform(7, 15), 6, 1.5, color)
        picture.add(group(f"translate({x:.0f} {y:.0f}) rotate({chance.randrange(180)})", piece))
    return picture


def pictures():
    for draw in (pad, key, pointer, car_warning, confetti):
        yield f"ui/{draw.__name__}", draw()
