"""Smooth drawing in a picture's own units, with y up."""

import numpy as np
from PIL import Image, ImageColor, ImageDraw, ImageFilter, ImageFont
from scipy.interpolate import CubicSpline

_OVERSAMPLING = 4
_FONT = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-BlackItalic.ttf"


def curve(*points):
    """A smooth line through the points."""
    return CubicSpline(np.linspace(0, 1, len(points)), points)(np.linspace(0, 1, 12 * len(points)))


def oval(x, y, width, height=None):
    """An ellipse, given by its centre and radii."""
    angles = np.linspace(0, 2 * np.pi, 48, endpoint=False)
    return np.column_stack([x + width * np.cos(angles), y + (height or width) * np.sin(angles)])


def star(x, y, radius, tips=5, waist=0.42):
    angles = np.arange(2 * tips) * np.pi / tips
    radii = radius * np.where(np.arange(2 * tips) % 2, waist, 1)
    return np.column_stack([x + radii * np.sin(angles), y + radii * np.cos(angles)])


def rectangle(left, bottom, right, top):
    return np.array([(left, bottom), (right, bottom), (right, top), (left, top)])


class Canvas:
    """Covers (left, bottom, right, top) with `size` pixels."""

    def __init__(self, bounds, size, background="#FFFFFF00"):
        self.bounds, self.size = bounds, size
        self.image = Image.new("RGBA", tuple(np.multiply(size, _OVERSAMPLING)), background)
        self.pixels_per_unit = self.image.height / (bounds[3] - bounds[1])

    def uvs(self, points):
        left, bottom, right, top = self.bounds
        return (np.asarray(points) - (left, top)) / (right - left, bottom - top)

    def fill(self, outline, color, within=None, blur=0.0):
        """Paints over what is there; `within` is a second outline that clips the first."""
        mask = self._mask(outline)
        if blur:
            mask = mask.filter(ImageFilter.GaussianBlur(blur * self.pixels_per_unit))
        if within is not None:
            mask = Image.composite(mask, Image.new("L", mask.size), self._mask(within))
        self._paint(mask, color)

    def erase(self, outline):
        self.image.paste("#FFFFFF00", mask=self._mask(outline))

    def stroke(self, line, width, color):
        """Several widths are spread along the line."""
        line, width = np.asarray(line, dtype=float), np.atleast_1d(width)
        widths = np.interp(np.linspace(0, 1, len(line)), np.linspace(0, 1, len(width)), width)
        across = np.gradient(line, axis=0)[:, ::-1] * (1, -1)
        across *= (widths / 2 / np.linalg.norm(across, axis=1))[:, None]
        self.fill(np.vstack([line + across, (line - across)[::-1]]), color)

    def text(self, text, center, height, color, border=0.0):
        mask = Image.new("L", self.image.size)
        font = ImageFont.truetype(_FONT, round(height * self.pixels_per_unit))
        border = round(border * self.pixels_per_unit)
        ImageDraw.Draw(mask).text(self._pixels([center])[0], text, 255, font, "mm", stroke_width=border)
        self._paint(mask, color)

    def picture(self):
        """Channels are reduced one by one, so that clear pixels keep a colour for filtering."""
        return Image.merge("RGBA", [band.reduce(_OVERSAMPLING) for band in self.image.split()])

    def _pixels(self, points):
        return [tuple(point) for point in self.uvs(points) * self.image.size]

    def _mask(self, outline):
        mask = Image.new("L", self.image.size)
        ImageDraw.Draw(mask).polygon(self._pixels(outline), 255)
        return mask

    def _paint(self, mask, color):
        *rgb, opacity = ImageColor.getcolor(color, "RGBA")
        layer = Image.new("RGBA", mask.size, tuple(rgb))
        layer.putalpha(mask.point(lambda value: value * opacity // 255))
        self.image.alpha_composite(layer)
