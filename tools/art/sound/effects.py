"""Every sound effect, with the level it is mastered to."""

from dataclasses import dataclass

import numpy as np

from sound.dsp import RATE, TAU, bandpass, curve, faded, gain, harmonics, in_room, key, layered, lowpass, noise
from sound.dsp import phase, samples, saturated, swept_noise, times, unit
from sound.instruments import bell, brass, drum_kit, electric_piano, finger_bass, hiss, marimba, struck, thump
from sound.master import burst_loudness, limited
from sound.voices import announcement, fall

METAL = [(1, 1, 0.12), (1.59, 0.8, 0.09), (2.37, 0.7, 0.07), (3.81, 0.5, 0.05), (5.2, 0.35, 0.03)]
WOOD = [(1, 1, 0.025), (2.4, 0.5, 0.012), (4.1, 0.25, 0.006)]


@dataclass
class Effect:
    sound: np.ndarray
    loudness: float  # LUFS as heard, that is after `volume`
    volume: float = 1  # the factor with which the game plays the clip

    def mastered(self):
        return limited(self.sound * gain(self.loudness - burst_loudness(self.sound)) / self.volume)


def _run(instrument, notes, interval, seconds, start=0.0, level=1.0):
    """Layers for notes played one after the other."""
    return [(start + i * interval, level, instrument(key(note), seconds)) for i, note in enumerate(notes.split())]


def click():
    return layered((0, 1, thump(1250, 760, 0.08)), (0, 0.4, struck(1500, 0.05, WOOD)))


def tap():
    return layered((0, 1, marimba(key("G5"), 0)[: samples(0.18)]), (0, 0.5, hiss(800, 4000, 0.06, 1)))


def failed_click():
    def buzz(frequency):
        return faded(harmonics(TAU * frequency * times(0.1), frequency, lambda n: n % 2 / n, 1600), 0.005, 0.03)

    return layered((0, 1, buzz(233)), (0.11, 1, buzz(175)))


def coin():
    return in_room(layered((0, 0.7, bell(key("B5"), 0.2)), (0.07, 1, bell(key("E6"), 0.55))), 0.4, 0.15)


def purchase():
    drawer = [(0, 0.6, hiss(1200, 6000, 0.1, 2)), (0, 0.6, thump(300, 140, 0.1))]
    coins = [(0.16 + 0.055 * i, 0.22, struck(f, 0.25, METAL[:3])) for i, f in enumerate((3100, 3700, 2800, 4100))]
    return in_room(layered(*drawer, *_run(bell, "C6 G6 C7", 0.02, 0.9, 0.09, 0.7), *coins), 0.5, 0.18)


def achievement():
    sparkle = _run(bell, "D5 F#5 A5 D6 F#6 A6 D7", 0.07, 0.9, level=0.6)
    return in_room(layered(*sparkle, *_run(brass, "D4 A4 D5 F#5", 0, 0.55, 0.42, 0.35)), 1.1, 0.3)


def win():
    chords = [(0, 0.11, "E4 G4 C5"), (0.14, 0.11, "E4 G4 C5"), (0.28, 0.11, "E4 G4 C5"), (0.42, 0.36, "Eb4 Ab4 C5"),
              (0.84, 0.36, "F4 Bb4 D5"), (1.26, 1.1, "G4 C5 E5 G5")]
    horns = [layer for start, seconds, notes in chords for layer in _run(brass, notes, 0, seconds, start, 0.4)]
    bass = _run(finger_bass, "C2 Ab1 Bb1", 0.42, 0.4, level=0.6) + _run(finger_bass, "C2", 0, 1.1, 1.26, 0.6)
    drums = [(start, 0.45, drum_kit()["snare"]) for start, _, _ in chords] + [(1.26, 0.5, drum_kit()["crash"])]
    return in_room(layered(*horns, *bass, *drums, *_run(bell, "C6 E6 G6 C7", 0.08, 0.8, 1.3, 0.25)), 1.1, 0.25)


def lose():
    sighs = [(start, 0.8, lowpass(sound, 1500)) for start, _, sound in _run(brass, "G4 F#4 F4", 0.3, 0.24)]
    last = [(0.9, 0.8, lowpass(brass(key("E4"), 0.9), 1200) * curve(0.94, 1, 0.8, 0.3))]
    return in_room(layered(*sighs, *last, *_run(electric_piano, "A2 A3 C4", 0.02, 1.1, 0.9, 0.4)), 0.9, 0.22)


def whoosh(seconds, centres, seed):
    return swept_noise(curve(seconds, *centres), 1.1, seed) * curve(seconds, 0, 0.5, 1, 0.45, 0.2, 0) ** 2


def near_miss():
    return in_room(layered((0, 1, whoosh(0.5, (900, 2400, 700, 350), 3)),
                           *_run(bell, "A5 C#6 E6", 0.06, 0.5, 0.12, 0.4)), 0.4, 0.15)


def knockout():
    punch = saturated(layered((0, 1, thump(240, 65, 0.28)), (0, 0.8, hiss(500, 4500, 0.12, 4))), 3)
    return in_room(layered((0, 1, punch), *_run(bell, "G6 E6 G6 C7", 0.075, 0.4, 0.14, 0.28)), 0.45, 0.15)


def horn(frequencies, blasts):
    def blast(seconds):
        rise = 1 - 0.06 * np.exp(-times(seconds) / 0.015)
        reeds = sum(harmonics(phase(f * rise), f, lambda n: 1 / n**0.8, 4500) for f in frequencies)
        return faded(bandpass(saturated(reeds, 2), 300, 2800), 0.01, 0.04)

    return in_room(layered(*[(start, 1, blast(seconds)) for start, seconds in blasts]), 0.5, 0.15)


def crash(panel, seed):
    random = np.random.default_rng(seed)
    body = layered((0, 1, thump(160, 48, 0.45)), (0, 0.9, hiss(200, 3500, 0.4, seed)),
                   (0.005, 0.6, struck(panel, 0.6, METAL)), (0.09, 0.35, struck(panel * 1.37, 0.5, METAL)))
    debris = [(start, 0.3 - 0.35 * start, struck(random.uniform(700, 3200), 0.12, WOOD))
              for start in random.uniform(0.1, 0.7, 12)]
    return in_room(layered((0, 1, saturated(body, 2.5)), *debris), 0.5, 0.15)


def _looping_noise(seconds, centre, octaves, seed):
    """Band noise shaped as one period, so that its end runs into its start."""
    bins = np.maximum(np.fft.rfftfreq(samples(seconds), 1 / RATE), 1e-3)
    band = np.fft.irfft(np.fft.rfft(noise(seconds, seed)) * np.exp(-((np.log2(bins / centre) / octaves) ** 2)))
    return band / band.std()


def _from_quietest_point(loop):
    """Puts the seam where the wave is flat and near zero, which the encoder reproduces best."""
    cost = sum(np.roll(loop, shift) ** 2 for shift in range(-4, 5))
    return np.roll(loop, -int(cost.argmin()))


def roll():
    """Urethane wheels on asphalt, with the wind."""
    seconds = 4
    road = _looping_noise(seconds, 170, 1.3, 1) + 0.55 * _looping_noise(seconds, 620, 0.9, 2)
    grain = 1 + 0.16 * _looping_noise(seconds, 28, 0.8, 3)
    wind = _looping_noise(seconds, 1700, 1.2, 4) * (0.2 + 0.03 * _looping_noise(seconds, 0.6, 1, 5))
    return _from_quietest_point(road * grain + wind)


def engine(firing, seed):
    """A cruising car; `firing` is a whole number of hertz, so that the loop holds whole periods."""
    seconds, f = 2, firing / 2
    levels = np.random.default_rng(seed).uniform(0.5, 1, 49)
    angle = TAU * f * times(seconds) + 0.08 * _looping_noise(seconds, 4, 1, seed)
    motor = harmonics(angle, f, lambda n: levels[n] * (0.35 if n % 2 else 1) / n**0.9, 1300)
    tyres = _looping_noise(seconds, 520, 1.3, seed + 1) * (1 + 0.4 * np.sin(2 * angle))
    return _from_quietest_point(unit(motor) + 0.09 * tyres)


def _riders():
    """The player's clips are played far louder than the rivals', so each has a master of its own."""
    swing = whoosh(0.3, (350, 900, 2200, 800, 400), 5)
    effects = {"swing": Effect(swing, -16, 2), "rival_swing": Effect(swing, -23, 0.3)}
    for voice, pitch, throat in (("man", 175, 1), ("girl", 350, 1.18)):
        for take in range(3):
            sound = fall(take, pitch, throat)
            effects[f"fall_{voice}_{take + 1}"] = Effect(sound, -13, 5)
            effects[f"rival_{voice}_{take + 1}"] = Effect(sound, -21, 0.3)
    return effects


def all_effects():
    return {
        "click": Effect(click(), -20),
        "tap": Effect(tap(), -17, 5),
        "Failed click": Effect(failed_click(), -18, 5),
        # The same for the menu's swatches, page dots and poll options, and for the shop's refusal,
        # which sound them like the click, at the player's sound volume alone.
        "pick": Effect(tap(), -20),
        "refusal": Effect(failed_click(), -18),
        "three": Effect(announcement("three!", 42, key("A4")), -13),
        "two": Effect(announcement("two!", 48, key("A4")), -13),
        "one": Effect(announcement("one!", 54, key("A4")), -13),
        "go": Effect(announcement("go!", 72, key("A5")), -11.5),
        "win": Effect(win(), -11.5),
        "lose": Effect(lose(), -13),
        "coin": Effect(coin(), -15),
        "near_miss": Effect(near_miss(), -14),
        "knockout": Effect(knockout(), -13),
        "achievement": Effect(achievement(), -13),
        "purchase": Effect(purchase(), -14),
        # Not scaled by the player's sound volume, which starts at one half.
        "roll": Effect(roll(), -27),
        "engine_1": Effect(engine(74, 1), -16),
        "engine_2": Effect(engine(53, 7), -16),
        "horn_1": Effect(horn((415, 523), [(0, 0.14), (0.2, 0.3)]), -14),
        "horn_2": Effect(horn((294, 370), [(0, 0.65)]), -14),
        "horn_3": Effect(horn((494, 622), [(0, 0.1), (0.15, 0.1), (0.3, 0.22)]), -14),
        "crash_1": Effect(crash(230, 1), -13),
        "crash_2": Effect(crash(330, 2), -13),
        **_riders(),
    }
