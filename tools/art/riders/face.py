"""Paints faces, in millimetres from the middle of the head."""

from dataclasses import dataclass

import numpy as np

from canvas import Canvas, curve, oval

_LASH = "#24161A"


@dataclass(frozen=True)
class Face:
    iris: str
    brows: str
    brow_width: float
    frown: float  # how far the brows' inner ends are lowered
    eye_height: float
    grin: float  # how far the mouth is open
    lips: str = None
    lashes: bool = False
    freckles: bool = False

    def paint(self, skin, blinking=False):
        canvas = Canvas((-140, -160, 140, 120), (384, 384), skin)
        paint_eye = self._shut_eye if blinking else self._eye
        for side in (-1, 1):
            canvas.fill(oval(side * 72, -50, 22, 14), "#F0504038", blur=8)
            paint_eye(canvas, side)
            brow = curve((23, 32 - self.frown), (48, 39 - self.frown / 4), (68, 38), (85, 29))
            canvas.stroke(brow * (side, 1), self.brow_width * np.array([0.9, 1, 0.8, 0.2]), self.brows)
            for x, y in ((40, -38), (53, -44), (64, -37), (74, -45), (60, -53)) if self.freckles else ():
                canvas.fill(oval(side * x, y, 1.8), "#B0603890")
        self._mouth(canvas)
        return canvas

    def _shut_eye(self, canvas, side):
        canvas.fill(oval(side * 52, -1, 29, self.eye_height + 3), "#50201828", blur=4)
        canvas.stroke(curve((28, -13), (44, -19), (64, -17), (80, -7)) * (side, 1), (2, 5, 5, 3), _LASH)

    def _eye(self, canvas, side):
        def placed(points):
            return (np.asarray(points) + (52, -8)) * (side, 1)

        height = self.eye_height
        lid = curve((-24, -5), (-15, height * 0.72), (2, height), (18, height * 0.7), (26, 1))
        eye = placed(np.vstack([lid, curve((26, 1), (16, -height * 0.68), (-6, -height * 0.8), (-24, -5))]))
        canvas.fill(placed(oval(0, 7, 29, height + 3)), "#50201828", blur=4)
        canvas.fill(eye, "#FFFDF8")
        canvas.fill(placed(oval(-2, 1, 15, 16.5)), _LASH, within=eye)
        canvas.fill(placed(oval(-2, 0.5, 13.4, 14.8)), self.iris, within=eye)
        canvas.fill(placed(oval(-2, 2, 7.8, 8.6)), "#140E14", within=eye)
        canvas.fill(placed(oval(0, height + 6, 34, 13)), "#20103040", within=eye)
        canvas.fill(oval(side * 50 + 5.5, -1, 4), "#FFFFFF")
        canvas.stroke(placed(lid), (2, 5, 6.5, 5.5) if self.lashes else (2, 4.2, 4.6, 3), _LASH)
        if self.lashes:
            canvas.stroke(placed(curve((19, height * 0.55), (27, 7), (35, 13))), (7, 5, 0.5), _LASH)

    def _mouth(self, canvas):
        top = curve((-35, -66), (-15, -72), (13, -72), (37, -63))
        bottom = curve((37, -63), (22, -73 - self.grin * 0.75), (0, -76 - self.grin),
                       (-21, -74 - self.grin * 0.7), (-35, -66))
        mouth = np.vstack([top, bottom])
        if self.lips:
            canvas.stroke(top, (1, 6, 5, 6, 1), self.lips)
            canvas.stroke(bottom, (1, 7, 10, 7, 1), self.lips)
        canvas.fill(mouth, "#5A1A22")
        canvas.fill(oval(2, -79 - self.grin, 16, 8), "#E0605E", within=mouth)
        canvas.fill(np.vstack([top, top[::-1] - (0, 9)]), "#FFFDF8", within=mouth)
        canvas.stroke(top, (2.4, 1.8, 2.4), "#5A1A22")
