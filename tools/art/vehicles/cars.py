"""The traffic: three cars that face z and stand on y = 0."""

from dataclasses import dataclass

import numpy as np

import gltf
import mesh
from space import lerp, smoothstep, unit

_DARK, _CHROME, _WHITE = "#252833", "#D5DAE2", "#F6F3EC"
_LAMP = gltf.Material("Lamp", unlit=True)
_SILL = 0.3


@dataclass(frozen=True)
class Car:
    name: str
    color: str
    half_width: float
    deck: tuple  # the lower body's upper edge as (z, y), from tail to nose
    axles: tuple
    wheel_radius: float
    cabin: tuple  # z of its rear and front at the belt, then at the roof
    belt: float
    roof: float
    pillars: tuple  # where the side windows are divided, from 0 at the rear to 1
    lamp_height: float
    extras: object
    cabin_color: str = None  # if not the body's

    @property
    def tail(self):
        return self.deck[0][0]

    @property
    def nose(self):
        return self.deck[-1][0]


def _arch(z, radius, angles):
    return np.column_stack([z + radius * np.cos(angles), _SILL + radius * np.sin(angles)])


def _body(car):
    angles = np.linspace(0, np.pi, 7)
    arches = [_arch(z, car.wheel_radius * 1.3, angles) for z in car.axles[::-1]]
    z, y = np.vstack([[(car.tail, _SILL)], car.deck, [(car.nose, _SILL)], *arches]).T
    upper = np.arange(len(z)) < len(car.deck) + 2
    bevel = np.where(upper, np.clip(z, car.tail + 0.1, car.nose - 0.12), z), y - 0.09 * (upper & (y > _SILL))
    outer = np.column_stack([np.full(len(z), car.half_width), bevel[1], bevel[0]])
    inner = np.column_stack([np.full(len(z), car.half_width - 0.1), y, z])
    body = mesh.loft([outer * (-1, 1, 1), inner * (-1, 1, 1), inner, outer]).flat()
    return body.shaded(0.78 + 0.22 * smoothstep(_SILL, 0.8, body.positions[:, 1]))


def _pane(corners, left, right):
    """A window with a glint, on a wall given as lower left, lower right, upper right, upper left."""
    a, b, c, d = np.array(corners)
    normal = unit(np.cross(c - a, b - a))

    def patch(outline, lift):
        points = [lerp(lerp(a, b, u), lerp(d, c, u), v) + normal * lift
                  for u, v in ((lerp(left, right, u), lerp(0.1, 0.9, v)) for u, v in outline)]
        return mesh.polygon(points[::-1])

    sky, shade = mesh.rgba("#5F93BD"), mesh.rgba("#1F3452")
    glass = patch([(0, 0), (1, 0), (1, 1), (0, 1)], 0.008).colored([sky, sky, shade, shade])
    return [glass, patch([(0.18, 0), (0.3, 0), (0.55, 1), (0.43, 1)], 0.014).colored("#7BA9CC")]


def _cabin(car):
    def ring(half_width, y, rear, front):
        return np.array([(-half_width, y, rear), (half_width, y, rear),
                         (half_width, y, front), (-half_width, y, front)])

    rear, front, roof_rear, roof_front = car.cabin
    low = ring(car.half_width - 0.06, car.belt - 0.05, rear, front)
    high = ring(car.half_width - 0.2, car.roof - 0.06, roof_rear, roof_front)
    shell = mesh.loft([low, high, ring(car.half_width - 0.3, car.roof, roof_rear + 0.1, roof_front - 0.14)])
    walls = [(low[i], low[(i + 1) % 4], high[(i + 1) % 4], high[i]) for i in range(4)]
    side = mesh.merge(part for a, b in zip(car.pillars, car.pillars[1:])
                      for part in _pane(walls[1], a + 0.02, b - 0.02))
    return shell, [*_pane(walls[0], 0.08, 0.92), *_pane(walls[2], 0.05, 0.95), side, side.mirrored()]


def _wheel(car, z):
    radius = car.wheel_radius
    tyre = mesh.lathe([(0, -0.24), (radius, -0.24), (radius, -0.04), (radius * 0.86, 0.02),
                       (radius * 0.6, 0.02)], 12, caps=False)
    rim = mesh.lathe([(radius * 0.62, 0), (radius * 0.6, 0.025), (radius * 0.42, 0.0), (0, 0.04)],
                     12, caps=False)
    in_the_dish = np.hypot(*rim.face_centers()[:, [0, 2]].T) < radius * 0.4
    rim = rim.colored(_CHROME).colored_faces("#6C7484", in_the_dish & (np.arange(len(rim.faces)) % 2 == 0))
    return mesh.merge([tyre.colored(_DARK), rim]).placed((car.half_width, radius, z), (0, 0, -90))


def _right_side(car):
    """The fittings that are mirrored: plain ones, then lamps."""
    x, y, front = car.half_width, car.lamp_height, car.cabin[1]
    plain = [
        *(_wheel(car, z) for z in car.axles),
        mesh.box((0.2, 0.14, 0.08), (x + 0.05, car.belt + 0.08, front - 0.35)).colored(_DARK),
        mesh.box((0.03, 0.04, 0.18), (x, car.belt - 0.2, front - 1.15)).colored(_CHROME),
        mesh.box((0.04, 0.09, np.ptp(car.axles) - car.wheel_radius * 2.7),
                 (x, _SILL + 0.04, np.mean(car.axles))).colored(_DARK),
        mesh.cylinder(0.15, 0.05, 8).placed((x - 0.28, y, car.nose - 0.03), (90, 0, 0)).colored(_CHROME),
    ]
    lamps = [
        mesh.cylinder(0.12, 0.05, 8).placed((x - 0.28, y, car.nose - 0.015), (90, 0, 0)).colored("#FFF8D2"),
        mesh.box((0.16, 0.06, 0.04), (x - 0.28, _SILL + 0.07, car.nose + 0.1)).colored("#FFB02E"),
        mesh.box((0.3, 0.15, 0.06), (x - 0.28, y, car.tail)).colored("#F2332B"),
    ]
    return mesh.merge(plain), mesh.merge(lamps).using(_LAMP)


def _middle(car):
    width, y = car.half_width * 2, car.lamp_height
    parts = [mesh.box((width - 0.5, 0.5, car.nose - car.tail - 0.4),
                      (0, 0.48, (car.nose + car.tail) / 2)).colored(_DARK),
             mesh.box((width - 0.95, 0.22, 0.04), (0, y, car.nose)).colored(_DARK)]
    parts += [mesh.box((width - 1.0, 0.025, 0.04), (0, y + up, car.nose + 0.01)).colored(_CHROME)
              for up in (-0.045, 0.045)]
    for z, out in ((car.nose, 1), (car.tail, -1)):
        plan = [(-0.5, -0.3), (-0.5, 0.02), (-0.42, 0.11), (0.42, 0.11), (0.5, 0.02), (0.5, -0.3)]
        bumper = mesh.extrude(np.multiply(plan, (width + 0.06, out)), 0.17)
        bumper = bumper.placed((0, _SILL + 0.07, z), (90, 0, 0))
        parts += [bumper.colored("#9AA3B2"),
                  mesh.box((0.42, 0.12, 0.02), (0, _SILL + 0.08, z + out * 0.115)).colored(_WHITE)]
    return parts


def _roof_rack(car, _):
    bars = [mesh.box((1.3, 0.05, 0.06), (0, car.roof + 0.04, z)).colored(_DARK) for z in (-0.7, 0.0)]
    cases = [mesh.box((0.55, 0.24, 0.9), (-0.27, car.roof + 0.18, -0.35)).colored("#B9783F"),
             mesh.box((0.42, 0.18, 0.7), (0.3, car.roof + 0.15, -0.35)).colored("#19C3B1")]
    return [*bars, *cases]


def _surfboard(car, _):
    board = mesh.sphere(1, 8, 6).rotated(90, 0, 0).scaled(0.33, 0.05, 1.4).moved(0.15, car.roof + 0.12, -0.2)
    bars = [mesh.box((1.4, 0.08, 0.06), (0, car.roof + 0.04, z)).colored(_DARK) for z in (-1.0, 0.5)]
    vee = mesh.extrude([(-0.5, 0), (0, -0.2), (0.5, 0)], 0.03)
    vee = vee.placed((0, 1.15, car.nose - 0.035), (-16, 0, 0))
    return [board.colored("#FF7A29"), vee.colored(_WHITE), *bars]


def _load_bed(car, paint):
    front, x = car.cabin[0], car.half_width - 0.06
    length, middle = front - car.tail - 0.06, (front + car.tail + 0.06) / 2
    walls = [mesh.box((0.12, 0.36, length), (side * x, 1.02, middle)) for side in (-1, 1)]
    walls.append(mesh.box((2 * x - 0.12, 0.3, 0.1), (0, 1.05, car.tail + 0.11)))
    floor = mesh.box((2 * x - 0.12, 0.02, length - 0.1), (0, 0.96, middle + 0.05)).colored(_DARK)
    crate = mesh.box(0.62).placed((-0.3, 1.27, middle + 0.35), (0, 12, 0)).colored("#C99A5B")
    barrel = mesh.cylinder(0.27, 0.62, 8).moved(0.42, 0.96, middle - 0.3).colored("#3F7BE0")
    lamps = [mesh.box((0.16, 0.08, 0.08), (side, car.roof + 0.03, 0.3)).colored("#FFB02E").using(_LAMP)
             for side in (-0.4, 0, 0.4)]
    return [mesh.merge(walls).using(paint), floor, crate, barrel, *lamps]


CARS = (
    Car("sedan", "#E23B32", 0.9, ((-2.1, 0.85), (-1.95, 0.97), (1.0, 0.98), (1.85, 0.9), (2.1, 0.8)),
        axles=(-1.25, 1.3), wheel_radius=0.34, cabin=(-1.5, 1.05, -0.95, 0.35), belt=0.97, roof=1.52,
        pillars=(0.06, 0.46, 0.96), lamp_height=0.64, extras=_roof_rack),
    Car("van", "#19B5A8", 0.95, ((-2.15, 1.05), (-2.12, 1.2), (2.08, 1.2), (2.15, 0.96)),
        axles=(-1.25, 1.25), wheel_radius=0.35, cabin=(-2.08, 2.02, -1.92, 1.55), belt=1.2, roof=2.0,
        pillars=(0.04, 0.27, 0.5, 0.72, 0.98), lamp_height=0.74, extras=_surfboard, cabin_color=_WHITE),
    Car("pickup", "#FFB92E", 0.95,
        ((-2.25, 0.95), (-0.5, 0.95), (-0.49, 1.17), (1.15, 1.17), (2.1, 1.12), (2.25, 1.0)),
        axles=(-1.35, 1.4), wheel_radius=0.41, cabin=(-0.48, 1.15, -0.38, 0.62), belt=1.17, roof=1.8,
        pillars=(0.08, 0.95), lamp_height=0.78, extras=_load_bed),
)


def model(car):
    paint = gltf.Material("Paint", color=car.color, color_property="_Paint")
    shell, windows = _cabin(car)
    shell = shell.colored(car.cabin_color) if car.cabin_color else shell.using(paint)
    sides = [part for right in _right_side(car) for part in (right, right.mirrored())]
    parts = [_body(car).using(paint), shell, *windows, *sides, *_middle(car), *car.extras(car, paint)]
    return [gltf.Node("Body", parts)]


def make():
    for car in CARS:
        gltf.write(f"cars/{car.name}.glb", model(car))
