"""Panels and controls. White ones are meant to be tinted; rectangular ones to be sliced."""

from .svg import (GOLD, INK, NAVY, ORANGE, TEAL, WHITE, Picture, circle, line, polar, polygon, rect,
                  shape, star)

# Highlight, top and bottom of the face, and the lip below it.
BUTTON_COLORS = {
    "orange": ("#FFC58F", "#FF9A3D", "#FF6A1F", "#B93F0C"),
    "teal": ("#9CF7EC", "#27D6C2", "#10AC9D", "#096F68"),
    "gold": ("#FFF3C4", "#FFD65C", "#FFB61F", "#B5720A"),
    "navy": ("#6480BD", "#34497D", "#253761", "#111B36"),
    "red": ("#FFB0A3", "#FF6B57", "#E8402F", "#951F18"),
}

# Light, middle and dark tone of the metal.
MEDAL_COLORS = {
    "gold": ("#FFF3C4", GOLD, "#C77F0C"),
    "silver": ("#FFFFFF", "#CBD6E6", "#7C8CA8"),
    "bronze": ("#FFD2A8", "#DB8A4A", "#8F4B20"),
    "none": ("#3A4C78", "#2A3A61", "#1C2949"),
}


def button(colors, radius):
    highlight, top, bottom, lip = colors
    picture = Picture(72, 72)
    return picture.add(
        rect(0, 6, 72, 66, radius, INK, opacity=0.3),
        rect(1, 4, 70, 65, radius, lip),
        rect(1, 0, 70, 63, radius, picture.vertical(0, 40, highlight, top)),
        rect(1, 2, 70, 61, radius, picture.vertical(2, 63, top, bottom)))


def round_button(colors):
    highlight, top, bottom, lip = colors
    picture = Picture(96, 96)
    return picture.add(
        circle(48, 51, 45, INK, opacity=0.3),
        circle(48, 49.5, 44, lip),
        circle(48, 44, 44, picture.vertical(0, 60, highlight, top)),
        circle(48, 45, 43, picture.vertical(2, 88, top, bottom)))


def panel():
    picture = Picture(96, 96)
    return picture.add(
        rect(0, 4, 96, 92, 26, INK, opacity=0.35),
        rect(1, 0, 94, 91, 24, picture.vertical(0, 91, "#46609C", "#223259")),
        rect(3, 2, 90, 87, 22, picture.vertical(2, 89, "#1C2D54", NAVY)))


def card():
    picture = Picture(64, 64)
    return picture.add(
        rect(0, 0, 64, 64, 16, picture.vertical(0, 64, "#4A64A1", "#2A3C6A")),
        rect(1.5, 1.5, 61, 61, 14.5, picture.vertical(0, 64, "#30457A", "#22335E")))


def page():
    """A card that stands out: the current page of a carousel."""
    picture = Picture(64, 64)
    return picture.add(rect(0, 0, 64, 64, 16, "#7C9AD8"),
                       rect(2, 2, 60, 60, 14, picture.vertical(0, 64, "#38518E", "#2A3E72")))


def picture_frame():
    """Laid over a square-cornered picture that is inset by 6, it rounds the corners off."""
    return Picture(64, 64).add(rect(4, 4, 56, 56, 12, "none", stroke=WHITE, stroke_width=8))


def bar_fill():
    picture = Picture(512, 16)
    return picture.add(rect(0, 0, 512, 16, 8, picture.horizontal(0, 512, ORANGE, GOLD, GOLD)),
                       rect(6, 2.5, 500, 4, 2, WHITE, opacity=0.35))


def knob():
    return Picture(48, 48).add(circle(24, 26, 22, INK, opacity=0.4), circle(24, 23, 21, WHITE),
                               circle(24, 23, 9, TEAL))


def swatch():
    picture = Picture(64, 64)
    return picture.add(circle(32, 32, 31, "#A6A6A6"),
                       circle(32, 30.5, 29.5, picture.vertical(0, 64, WHITE, WHITE, "#E0E0E0")))


def spinner():
    """A board's wheel with a streak behind it."""
    picture = Picture(96, 96).add(circle(48, 48, 30, ORANGE), circle(48, 48, 18, "#FFE2C2"),
                                  circle(48, 48, 5, NAVY))
    picture.add(*(circle(*polar(48, 48, 11.5, angle), 2.8, ORANGE) for angle in range(0, 360, 72)))
    for start in (0, 180):
        ends = (*polar(48, 48, 41, start), *polar(48, 48, 41, start + 100))
        picture.add(line("M{:.1f} {:.1f}A41 41 0 0 1 {:.1f} {:.1f}".format(*ends), WHITE, 5))
    return picture


def rays():
    picture = Picture(256, 256)
    fade = picture.radial(128, 128, 128, (WHITE, 0.9), (WHITE, 0.45), (WHITE, 0))
    beams = (polygon([(128, 128), polar(128, 128, 128, angle - 7), polar(128, 128, 128, angle + 7)])
             for angle in range(0, 360, 30))
    return picture.add(shape("".join(beams), fade))


def glow():
    picture = Picture(64, 64)
    return picture.add(circle(32, 32, 32, picture.radial(32, 32, 32, WHITE, (WHITE, 0.4), (WHITE, 0))))


def side_fade():
    """Clear on the left, opaque on the right."""
    picture = Picture(128, 8)
    stops = [(WHITE, opacity) for opacity in (0, 0.2, 0.65, 0.9, 1, 1)]
    return picture.add(rect(0, 0, 128, 8, 0, picture.horizontal(0, 128, *stops)))


def medal(colors, earned):
    light, metal, dark = colors
    left, right = ("#0F9C8F", ORANGE) if earned else (dark, metal)
    picture = Picture(128, 128)
    return picture.add(
        shape("M24 2H52L78 46H50Z", left), shape("M104 2H76L50 46H78Z", right),
        shape("M94 2H86L60 46H68Z", WHITE, opacity=0.7 if earned else 0.08),
        circle(64, 82, 45, dark),
        circle(64, 79, 45, picture.vertical(34, 124, light, metal, metal)),
        circle(64, 79, 35, dark),
        circle(64, 80.5, 33.5, picture.vertical(46, 150, metal, dark)),
        shape(star(64, 84, 26, 12), dark), shape(star(64, 81, 26, 12), light))


def pictures():
    yield from ((f"ui/button_{name}", button(colors, 18)) for name, colors in BUTTON_COLORS.items())
    yield from ((f"ui/round_{name}", round_button(BUTTON_COLORS[name])) for name in ("orange", "navy", "red"))
    yield from ((f"medals/{name}", medal(colors, name != "none")) for name, colors in MEDAL_COLORS.items())
    for draw in (panel, card, page, picture_frame, bar_fill, knob, swatch, spinner, rays, glow, side_fade):
        yield f"ui/{draw.__name__}", draw()
    yield "ui/box", Picture(48, 48).add(rect(0, 0, 48, 48, 16, WHITE))
    yield "ui/outline", Picture(48, 48).add(rect(2, 2, 44, 44, 14, "none", stroke=WHITE, stroke_width=4))
    yield "ui/pill", Picture(48, 48).add(rect(0, 0, 48, 48, 24, WHITE))
    yield "ui/bar", Picture(16, 16).add(rect(0, 0, 16, 16, 8, WHITE))
    yield "ui/disc", Picture(128, 128).add(circle(64, 64, 63.5, WHITE))
    yield "ui/ring", Picture(128, 128).add(circle(64, 64, 58, "none", stroke=WHITE, stroke_width=11))
    yield "ui/slant", Picture(72, 64).add(shape("M19 0H68Q72 0 71 4L57 60Q56 64 52 64H4Q0 64 1 60L15 4Q16 0 19 0Z", WHITE))
