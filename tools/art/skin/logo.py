"""The title, its emblem and the application's icon."""

from .svg import GOLD, INK, NAVY, ORANGE, TEAL, WHITE, Picture, circle, group, line, rect, shape

# Outlines on a grid 100 high, with their widths. Inner contours are holes.
LETTERS = {
    "S": (72, "M26 0H72V23H31Q26 23 26 28V33Q26 38 31 38H48Q72 38 72 62V74Q72 100 46 100H0V77H41"
              "Q46 77 46 72V66Q46 61 41 61H24Q0 61 0 37V26Q0 0 26 0Z"),
    "W": (116, "M0 0H26L34 58L47 0H69L82 58L90 0H116L99 100H71L58 46L45 100H17Z"),
    "I": (26, "M0 0H26V100H0Z"),
    "T": (72, "M0 0H72V23H49V100H23V23H0Z"),
    "C": (66, "M26 0H66V23H33Q26 23 26 30V70Q26 77 33 77H66V100H26Q0 100 0 74V26Q0 0 26 0Z"),
    "H": (74, "M0 0H26V38H48V0H74V100H48V61H26V100H0Z"),
    "B": (75, "M0 0H49Q73 0 73 24V31Q73 44 62 49Q75 53 75 68V76Q75 100 51 100H0Z"
              "M26 22V39H43Q48 39 48 34V27Q48 22 43 22ZM26 60V78H44Q49 78 49 73V65Q49 60 44 60Z"),
    "A": (86, "M26 0H60L86 100H59L55 83H31L27 100H0ZM43 29L36 62H50Z"),
    "K": (80, "M0 0H26V39L49 0H78L50 48L80 100H50L26 58V100H0Z"),
}
LETTER_GAP = 7

ROAD = ("M99 72C84 80 84 84 106 88C140 94 136 104 100 108C44 114 46 134 96 138C128 141 120 156 62 170"
        "L66 184Q92 196 122 186C176 150 160 122 104 120C82 119 84 117 106 115C158 110 156 88 110 84"
        "C94 82 94 80 102 72Z")


def word(text, left):
    """The letters' outlines with their places, and where the next letter would start."""
    placed = []
    for letter in text:
        width, outline = LETTERS[letter]
        placed.append((left, outline))
        left += width + LETTER_GAP
    return placed, left


def letters(placed, drop, fill, **style):
    return [group(f"translate({left} {drop})", shape(outline, fill, fill_rule="evenodd", **style))
            for left, outline in placed]


def title(picture):
    """The name in slanted capitals, about 870 by 130."""
    first, middle = word("SWITCH", 0)
    second, end = word("BACK", middle)
    edge = dict(stroke=NAVY, stroke_width=20, stroke_linejoin="round")
    return group(
        "translate(36 12) skewX(-12)",
        rect(0, 20, end - 20, 80, 0, NAVY),
        *letters(first + second, 10, NAVY, **edge), *letters(first + second, 0, NAVY, **edge),
        *letters(first, 6, "#7C93C4"), *letters(second, 6, "#B93F0C"),
        *letters(first, 0, picture.vertical(0, 100, WHITE, WHITE, "#D5E3FA")),
        *letters(second, 0, picture.vertical(0, 100, GOLD, "#FF9A3D", ORANGE)))


def emblem(picture):
    """A road winding down a mountain at sunset, in a disc 200 across."""
    return [
        circle(100, 100, 100, NAVY),
        circle(100, 100, 88, picture.vertical(12, 130, "#FF5E3A", "#FF9A3D", GOLD)),
        circle(138, 62, 22, "#FFF3C4"),
        shape("M13 112L42 72L62 94L140 96L160 78L187 112A88 88 0 0 1 13 112Z", "#0C7F7C"),
        shape("M22 140L94 36L178 140A88 88 0 0 1 22 140Z", TEAL),
        shape("M94 36L178 140A88 88 0 0 1 128 183Z", "#0F9C92"),
        shape("M94 36L117 64L105 61L97 70L88 60L76 62Z", WHITE),
        shape(ROAD, NAVY),
        circle(100, 100, 90, "none", stroke=WHITE, stroke_width=6),
        circle(100, 100, 96.5, "none", stroke=NAVY, stroke_width=7)]


def wide_logo():
    picture = Picture(1050, 200)
    return picture.add(group("translate(186 34)", title(picture)), *emblem(picture))


def stacked_logo():
    picture = Picture(860, 350)
    return picture.add(group("translate(300 0) scale(1.3)", *emblem(picture)),
                       group("translate(0 212)", title(picture)))


def app_icon():
    picture = Picture(256, 256)
    return picture.add(rect(0, 0, 256, 256, 56, picture.vertical(0, 256, "#2A4078", INK)),
                       group("translate(12 12) scale(1.16)", *emblem(picture)))


def pictures():
    yield "logo/wide", wide_logo()
    yield "logo/stacked", stacked_logo()
    yield "logo/icon", app_icon()
