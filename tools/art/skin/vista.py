"""The loading screen's picture: a rider above a valley at sunset."""

import random

from .svg import GOLD, INK, NAVY, ORANGE, TEAL, WHITE, Picture, circle, group, line, polygon, rect, shape

WIDTH, HEIGHT = 1600, 900

# Height of the valleys and of the peaks above them, distance between peaks, lit and shaded colour.
RIDGES = [
    (560, 190, 330, "#E8788A", "#C9648A"),
    (620, 150, 270, "#9A5590", "#7B4888"),
    (700, 120, 360, "#54407F", "#413672"),
]


def ridge(chance, base, rise, step, lit, shaded):
    shapes = [rect(0, base, WIDTH, HEIGHT - base, 0, lit)]
    for middle in range(chance.randint(-80, 40), WIDTH + step, step):
        height = rise * chance.uniform(0.6, 1) * (0.45 + abs(middle - WIDTH / 2) / WIDTH * 1.7)
        peak, half = (middle, base - height), step * chance.uniform(0.8, 1)
        away = half if middle > WIDTH / 2 else -half
        shapes.append(shape(polygon([(middle - half, base + 1), peak, (middle + half, base + 1)]), lit))
        shapes.append(shape(polygon([peak, (middle - away * 0.08, base - height * 0.55),
                                     (middle + away * 0.15, base - height * 0.3),
                                     (middle - away * 0.1, base + 60), (middle + away, base + 1)]), shaded))
    return shapes


def pine(x, y, height, color):
    side = [(0.15, 0.68), (0.08, 0.68), (0.22, 0.38), (0.13, 0.38), (0.29, 0.08), (0.03, 0.08), (0.03, -0.2)]
    outline = [(0, 1), *side, *((-across, up) for across, up in reversed(side))]
    return shape(polygon((x + across * height, y - up * height) for across, up in outline), color)


def cloud(x, y, width):
    return group(f"translate({x} {y})", rect(0, 0, width, 22, 11, "#FFD9B8", opacity=0.22),
                 rect(width * 0.3, -22, width * 0.45, 22, 11, "#FFD9B8", opacity=0.22))


def road():
    """Hairpins that widen towards the viewer."""
    edge = ("M905 640C800 652 790 664 900 674C1010 684 990 700 800 716C470 744 440 800 760 826"
            "C900 838 880 870 760 900H1330C1340 810 1120 786 860 774C700 766 720 750 860 736"
            "C1110 712 1090 674 920 664C840 659 850 652 925 640Z")
    middle = "M1000 700C940 728 640 732 632 768C630 806 1080 780 1060 900"
    return [shape(edge, "#3D4A7D", stroke="#FFB98A", stroke_width=4, stroke_linejoin="round"),
            line(middle, GOLD, 5, cap="butt", stroke_dasharray="34 26")]


def rider():
    """Tucked on his board, facing right; the wheels stand on y = 0."""
    return [
        line("M-78 -20H70Q82 -20 88 -26", GOLD, 8), circle(-50, -8, 9, WHITE), circle(52, -8, 9, WHITE),
        line("M-44 -34L-8 -66L-26 -112", "#E8ECF8", 21), line("M-26 -112L36 -88L30 -34", WHITE, 23),
        line("M-50 -30H-30M26 -30H50", ORANGE, 11),
        line("M30 -148L-8 -168L-52 -166", "#0F9C92", 14),
        line("M-22 -118L34 -144", TEAL, 40),
        line("M36 -142L62 -112L98 -106", TEAL, 15), circle(104, -105, 8, "#F2B48A"),
        circle(68, -162, 18, "#F2B48A"), shape("M45 -156A23 23 0 1 1 90 -170L66 -166L58 -152Z", ORANGE),
        line("M-190 -130H-90M-160 -96H-70M-210 -62H-100", WHITE, 5, opacity=0.45)]


def vista():
    chance = random.Random(7)
    picture = Picture(WIDTH, HEIGHT)
    picture.add(rect(0, 0, WIDTH, HEIGHT, 0, picture.vertical(0, 580, "#22306B", "#6B4590", "#E8657A", "#FFB25C")),
                circle(800, 520, 420, picture.radial(800, 520, 420, (GOLD, 0.8), (GOLD, 0.2), (GOLD, 0))),
                circle(800, 520, 92, "#FFF3C4"),
                cloud(130, 210, 300), cloud(1190, 150, 260), cloud(1270, 290, 200), cloud(150, 340, 170))
    for layer in RIDGES:
        picture.add(*ridge(chance, *layer))
    picture.add(shape("M0 640L300 690L640 668L915 636L1240 676L1600 620V900H0Z",
                      picture.vertical(630, 900, "#25305F", NAVY)), *road())
    for x in [*range(10, 470, 46), *range(1300, WIDTH, 44)]:
        nearness = abs(x - 860) / 860
        picture.add(pine(x, chance.uniform(690, 740), chance.uniform(110, 170) * nearness, "#1B2750"))
    for x, height in [(30, 430), (170, 320), (290, 220), (1470, 290), (1580, 400)]:
        picture.add(pine(x, 900, height, INK))
    return picture.add(group("translate(770 735) rotate(-5) scale(-0.8 0.8)", *rider()))


def pictures():
    yield "loading/vista", vista()
