"""Hair styles. Each gives what always shows, and the crown that a hat would hide."""

import numpy as np

import mesh
from canvas import curve
from riders.cloth import GOLD, TEAL, made_of
from riders.head import CENTER
from space import smoothstep, vec

_SHORT = (0, 36), (40, 36), (62, 20), (72, -10), (82, -8), (92, 8), (104, 4), (122, -28), (180, -42)
_TIED = (0, 40), (30, 35), (60, 18), (78, -2), (92, 7), (106, 0), (125, -28), (180, -40)


def _hair(parts, color):
    """Darker underneath, with a sheen on top."""
    hair = made_of(mesh.merge(parts), color)
    return hair.shaded(0.78 + 0.3 * smoothstep(-0.4, 0.9, hair.normals[:, 1]))


def spiky(skull, color):
    fringe = [skull.lock(0.032, (a + 12, 58, 0.008), (a + 4, 42, 0.022), (a - 10, end, 0.012))
              for a, end in ((-42, 16), (-18, 22), (6, 20), (30, 24), (54, 14))]
    nape = [skull.lock(0.034, (a, 5, 0.004), (a, -22, 0.016), (a, -48, 0.028))
            for a in (130, 155, 180, 205, 230)]
    spikes = [skull.lock(0.046, (a, e, -0.005), (a + 4, e + 12, 0.04), (a + 10, e + 32, 0.085))
              for a, e in ((-35, 48), (0, 52), (30, 46))]
    for elevation, azimuths in ((80, (80, 150, 210, 280)), (54, (75, 115, 158, 202, 245, 285)),
                                (28, (110, 145, 180, 215, 250))):
        for a in azimuths:
            back = a + (180 - a) * 0.22
            spikes.append(skull.lock(0.046, (a, elevation + 6, -0.004), ((a + back) / 2, elevation - 9, 0.03),
                                     (back, elevation - 18, 0.03 + elevation / 1300)))
    return [_hair([skull.shell(_SHORT, 0.011), *fringe, *nape], color)], [_hair(spikes, color)]


def ponytail(skull, color):
    bangs = [skull.lock(width, (22, 66, -0.004), (a, 44, 0.016), (end, low, 0.008))
             for width, a, end, low in ((0.04, -28, -62, 8), (0.036, -6, -38, 20), (0.026, 12, -8, 24),
                                        (0.034, 46, 64, 8))]
    strands = [skull.lock(0.03, (s * 62, 36, 0.008), (s * 74, -2, 0.02), (s * 68, -48, 0.022))
               for s in (-1, 1)]
    path = curve((0, 0.13, -0.11), (0, 0.16, -0.2), (0.01, 0.1, -0.27),
                 (0.03, -0.01, -0.265), (0.06, -0.12, -0.3))[::8]
    tail = mesh.tube(path, vec(0.024, 0.028, 0.056, 0.07, 0.066, 0.052, 0.032, 0.002), 7)
    tie = made_of(mesh.cylinder(0.034, 0.024, 8).placed((0, 0.142, -0.148), (-75, 0, 0)), TEAL)
    combed = [skull.lock(0.046, (a, e, -0.016), ((a + 180) / 2, e * 0.8 + 6, 0.006), (180, 16, 0.012))
              for a, e in ((85, 22), (100, 52), (180, 86), (260, 52), (275, 22))]
    return [_hair([skull.shell(_TIED, 0.013), *bangs, *strands, tail], color), tie], [_hair(combed, color)]


def quiff(skull, color):
    crest = [skull.lock(0.062, (a, e, -0.012), (a - 24, e + 8, lift), (a - 66, e + 8, lift + 0.012))
             for a, e, lift in ((48, 36, 0.03), (22, 36, 0.034), (-8, 36, 0.026), (70, 56, 0.036),
                                (20, 58, 0.044))]
    crest += [skull.lock(0.052, (180, e, -0.004), (180, e - 14, 0.03), (180, e - 34, 0.045))
              for e in (108, 84, 60, 36, 12)]
    azimuths = np.linspace(-86, 86, 13)
    cheek = np.interp(np.abs(azimuths), (0, 16, 30, 50, 72, 86), (-46, -44, -33, -27, -14, -2))
    full = np.cos(np.radians(azimuths)) * 0.03 + 0.008
    beard = mesh.grid([skull.point(azimuths, cheek + (-88 - cheek) * t, lift * full - 0.002)
                       for t, lift in ((0, 0), (0.1, 0.45), (0.4, 1.0), (0.7, 1.15), (1, 0.4))])
    moustache = [skull.lock(0.012, (0, -22, 0.006), (s * 14, -22, 0.01), (s * 34, -25, 0.012))
                 for s in (-1, 1)]
    return [_hair([skull.shell(_SHORT, 0.006), beard, *moustache], color)], [_hair(crest, color)]


def puffs(skull, color):
    ball = mesh.sphere(0.074, 12, 8)
    curls = 1 + 0.035 * np.sin(ball.positions * 130).sum(axis=1, keepdims=True)
    puff = ball.but(positions=ball.positions * curls).moved(skull.point(108, 46, 0.08))
    tie = mesh.tube([skull.point(108, 46, lift) for lift in (0, 0.016, 0.032)], vec(0.05, 0.06, 0.046), 10)
    hoop = mesh.tube(mesh.circle(8)[[*range(8), 0]] * 0.02, 0.004, 3, caps=False)
    hoop = hoop.rotated(90, 35, 0).moved(CENTER + (0.134, -0.07, 0))
    braids = [mesh.tube([skull.point(a, -12, 0), skull.point(a, -28, 0.026), *(
        skull.point(a, -32, 0.03) + (0, -drop, -drop * 0.35) for drop in (0.04, 0.08, 0.115))],
        vec(0.018, 0.021, 0.016, 0.019, 0.008), 5) for a in (128, 154, 180, 206, 232)]
    return ([_hair([skull.shell(_TIED, 0.013), *braids], color),
             made_of(mesh.merge([hoop, hoop.mirrored()]), GOLD)],
            [_hair([puff, puff.mirrored()], color), made_of(mesh.merge([tie, tie.mirrored()]), GOLD)])
