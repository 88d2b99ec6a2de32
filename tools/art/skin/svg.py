"""The small part of SVG that the game's rasterizer understands: shapes, strokes and gradients."""

import math

NAVY = "#14213D"
INK = "#0A1226"
ORANGE = "#FF7A29"
TEAL = "#19C3B1"
GOLD = "#FFC93C"
WHITE = "#FFFFFF"


def _attributes(values):
    def text(value):
        return f"{round(value, 2):g}" if isinstance(value, float) else value

    return "".join(f' {name.replace("_", "-")}="{text(value)}"' for name, value in values.items())


def element(tag, **attributes):
    return f"<{tag}{_attributes(attributes)}/>"


def group(transform, *children):
    return "\n".join([f'<g transform="{transform}">', *children, "</g>"])


def rect(x, y, width, height, radius, fill, **more):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **more)


def circle(x, y, radius, fill, **more):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **more)


def shape(path, fill, **more):
    return element("path", d=path, fill=fill, **more)


def line(path, color, width, cap="round", **more):
    return shape(path, "none", stroke=color, stroke_width=width, stroke_linecap=cap,
                 stroke_linejoin="round", **more)


def polygon(points):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def polar(x, y, radius, degrees):
    """The point at that distance from (x, y), clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star(x, y, outer, inner, tips=5):
    return polygon(polar(x, y, (outer, inner)[i % 2], i * 180 / tips) for i in range(2 * tips))


class Picture:
    """An SVG document. A gradient's stops are colours or (colour, opacity), evenly spaced."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.gradients, self.shapes = [], []

    def add(self, *shapes):
        self.shapes += shapes
        return self

    def vertical(self, top, bottom, *stops):
        return self._gradient("linearGradient", stops, x1=0, y1=top, x2=0, y2=bottom)

    def horizontal(self, left, right, *stops):
        return self._gradient("linearGradient", stops, x1=left, y1=0, x2=right, y2=0)

    def radial(self, x, y, radius, *stops):
        return self._gradient("radialGradient", stops, cx=x, cy=y, fx=x, fy=y, r=radius)

    def _gradient(self, tag, stops, **geometry):
        name = f"g{len(self.gradients)}"
        self.gradients.append(f'<{tag} id="{name}" gradientUnits="userSpaceOnUse"{_attributes(geometry)}>')
        for index, stop in enumerate(stops):
            color, opacity = stop if isinstance(stop, tuple) else (stop, 1)
            self.gradients[-1] += element("stop", offset=index / (len(stops) - 1), stop_color=color,
                                          stop_opacity=opacity)
        self.gradients[-1] += f"</{tag}>"
        return f"url(#{name})"

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">')
        definitions = ["<defs>", *self.gradients, "</defs>"] if self.gradients else []
        return "\n".join([head, *definitions, *self.shapes, "</svg>", ""])
