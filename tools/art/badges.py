"""The achievements' badges: an emblem on a coloured hexagon, whose rim and stars tell the rank."""

from gltf import ASSETS
from skin.svg import GOLD, INK, NAVY, ORANGE, TEAL, WHITE
from skin.svg import Picture, circle, group, line, polar, polygon, rect, shape, star

SIZE = 128
CREAM = "#FFF3C4"
AMBER = "#E08E12"

# Light and dark.
BRONZE = ("#F7B987", "#A8592A")
SILVER = ("#FFFFFF", "#93A4BF")
GOLDEN = ("#FFF0A8", "#E39A14")
RED = ("#FF6B57", "#B3173A")
BLUE = ("#4FB2FF", "#1B4BB8")
GREEN = ("#3BE0C4", "#08777D")
VIOLET = ("#B77BFF", "#5226B0")
SUNSET = ("#FFB547", "#E23D55")
NIGHT = ("#3D55A8", NAVY)


def solid(path, fill, width=3):
    return shape(path, fill, stroke=NAVY, stroke_width=width, stroke_linejoin="round")


def outlined(path, color, width):
    return "\n".join([line(path, NAVY, width + 5), line(path, color, width)])


def placed(x, y, scale, shapes, degrees=0):
    """Emblems are drawn about the origin, some 70 units across."""
    return group(f"translate({x} {y}) rotate({degrees}) scale({scale})", *shapes)


def bat(color):
    return [solid("M-8 -29a8 8 0 0 1 16 0C8 -8 3.5 2 3.5 14V33H-3.5V14C-3.5 2 -8 -8 -8 -29Z", color),
            solid("M-3.5 17H3.5V33H-3.5Z", NAVY), solid("M-6 33H6V38H-6Z", color),
            line("M-3 -29V-16", WHITE, 2.5, opacity=0.8)]


def impact():
    return [solid(star(0, 0, 35, 21, 9), GOLD), shape(star(0, 0, 21, 12, 9), CREAM)]


def first_strike():
    return [placed(6, -7, 0.85, impact()), placed(-3, 1, 0.92, bat("#F0B070"), 40)]


def crossed_bats():
    return [placed(0, 0, 1, bat("#F0B070"), -38), placed(0, 0, 1, bat("#DDE6F5"), 38)]


def dizzy_helmet():
    eyes = "M-15 5l8 8m0 -8l-8 8M7 5l8 8m0 -8l-8 8"
    return [solid("M-21 -2V8a21 21 0 0 0 42 0V-2Z", "#FFD2A6"), line(eyes, NAVY, 3),
            line("M-7 21q3.5 -4 7 -1t7 -1", NAVY, 2.5),
            solid("M-25 0a25 25 0 0 1 50 0Z", TEAL), solid("M-5 -24.5H5V0H-5Z", WHITE, 2),
            *[solid(star(x, y, 9, 4.5), GOLD, 2) for x, y in ((-27, -20), (0, -32), (27, -20))]]


def medal():
    return [solid("M-22 -33H-6L9 -6H-7Z", TEAL), solid("M22 -33H6L-9 -6H7Z", ORANGE),
            circle(0, 10, 22, GOLD, stroke=NAVY, stroke_width=3), circle(0, 10, 16, AMBER),
            shape(star(0, 10.5, 14, 6.5), CREAM)]


def medals():
    return [placed(-20, -2, 0.68, medal(), 14), placed(20, -2, 0.68, medal(), -14),
            placed(0, 3, 0.88, medal())]


def car(color):
    lights = [circle(x, 8, 4.5, CREAM, stroke=NAVY, stroke_width=2) for x in (-17, 17)]
    return [rect(-24, 14, 11, 13, 3, INK), rect(13, 14, 11, 13, 3, INK),
            solid("M-14 -21H14Q17 -21 18 -17L22 -4Q28 -2 28 4V19H-28V4Q-28 -2 -22 -4L-18 -17Q-17 -21 -14 -21Z",
                  color),
            solid("M-13 -16H13L16 -5H-16Z", "#CDEFFF", 2), *lights, line("M-7 7H7M-7 12H7", NAVY, 2.5)]


def close_call():
    return [placed(-9, 0, 0.92, car(ORANGE)), outlined("M14 30Q40 8 27 -19", WHITE, 5),
            solid("M18 -32L37 -24L20 -12Z", WHITE)]


def bolt():
    return [solid("M8 -36L-17 5H-2L-9 36L18 -8H3Z", GOLD)]


def daredevil():
    return [placed(-22, 4, 0.62, car("#FF5A5F")), placed(22, 4, 0.62, car(WHITE)), placed(0, -1, 0.98, bolt())]


def stopwatch():
    return [solid("M-7 -34H7V-27H3V-20H-3V-27H-7Z", GOLD), outlined("M19 -16L23 -20", GOLD, 4),
            circle(0, 5, 27, WHITE, stroke=NAVY, stroke_width=3), circle(0, 5, 21, "#DDE6F5"),
            shape("M0 5V-16A21 21 0 0 1 21 5Z", ORANGE), line("M0 5H17M0 20V24M-15 5H-19", NAVY, 3.5),
            circle(0, 5, 4.5, NAVY)]


def trophy():
    return [outlined("M-18 -22H-29Q-29 -4 -12 -2M18 -22H29Q29 -4 12 -2", GOLD, 4),
            solid("M-4 6H4V20H-4Z", AMBER), solid("M-19 -30H19V-12a19 21 0 0 1 -38 0Z", GOLD),
            line("M-13 -24V-12", CREAM, 3), line("M-4 -17L2 -21V-2", NAVY, 5),
            solid("M-12 19H12L17 30H-17Z", GOLD)]


def crown():
    tips = [circle(x, y, 5, CREAM, stroke=NAVY, stroke_width=2.5) for x, y in ((-30, -16), (0, -27), (30, -16))]
    return [solid("M-25 17L-30 -14L-13 -2L0 -25L13 -2L30 -14L25 17Z", GOLD), *tips,
            solid("M-25 17H25V26H-25Z", AMBER), solid("M0 -4L6 4L0 12L-6 4Z", "#FF5A5F", 2),
            circle(-16, 9, 3, TEAL), circle(16, 9, 3, TEAL)]


BADGES = {
    "first_strike": (first_strike, RED, 1),
    "brawler": (crossed_bats, RED, 2),
    "wrecker": (dizzy_helmet, RED, 3),
    "gold_rush": (medal, VIOLET, 1),
    "collector": (medals, VIOLET, 3),
    "close_call": (close_call, BLUE, 1),
    "daredevil": (daredevil, BLUE, 3),
    "in_the_zone": (stopwatch, GREEN, 2),
    "champion": (trophy, SUNSET, 2),
    "legend": (crown, NIGHT, 3),
}


def hexagon(radius, paint, drop=0):
    corners = polygon(polar(64, 62 + drop, radius, 60 * i) for i in range(6))
    return shape(corners, paint, stroke=paint, stroke_width=10, stroke_linejoin="round")


def badge(emblem, field, rank):
    picture = Picture(SIZE, SIZE)
    rim = (BRONZE, SILVER, GOLDEN)[rank - 1]
    rays = [polygon([(64, 62), polar(64, 62, 47, a - 11), polar(64, 62, 52, a), polar(64, 62, 47, a + 11)])
            for a in range(0, 360, 60)]
    stars = [solid(star(64 + 19 * (i - (rank - 1) / 2), 109, 11, 5.5), GOLD, 2.5) for i in range(rank)]
    return picture.add(hexagon(56, rim[1], 4), hexagon(56, picture.vertical(10, 150, *rim)), hexagon(49, NAVY),
                       hexagon(47, picture.vertical(14, 108, *field)),
                       *[shape(ray, WHITE, opacity=0.14) for ray in rays], placed(64, 61, 1.02, emblem()), *stars)


def make():
    folder = ASSETS / "sprites" / "achievements"
    folder.mkdir(exist_ok=True)
    for name, design in BADGES.items():
        (folder / f"{name}.svg").write_text(badge(*design).text())
