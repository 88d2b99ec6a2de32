"""Pitched instruments, each a function of a MIDI key and a length in seconds, and a drum kit."""

from functools import cache

import numpy as np

from sound.dsp import TAU, bandpass, decay, faded, harmonics, hertz, highpass, layered, lowpass, noise, phase
from sound.dsp import saturated, times, unit


def _vibrato(frequency, t, depth):
    """The phase of a note that starts straight and begins to sing after a moment."""
    return phase(frequency * (1 + depth * np.clip(t / 0.25 - 0.7, 0, 1) * np.sin(TAU * 5.6 * t)))


def _string(key, seconds, damping, vibrato=0.0):
    t, f = times(seconds), hertz(key)

    def partial(n):
        return np.sin(n * np.pi * 0.17) / n**1.15 * np.exp(-t * damping * (1 + n * f / 1100))

    return harmonics(_vibrato(f, t, vibrato), f, partial, 6500)


def _filtered_saw(angle, frequency, cutoff):
    return harmonics(angle, frequency, lambda n: 1 / n / np.sqrt(1 + (n * frequency / cutoff) ** 4))


@cache
def surf_guitar(key, seconds):
    return faded(lowpass(saturated(_string(key, seconds + 0.08, 1.3, 0.006), 1.8), 5000), 0.002, 0.08)


@cache
def rhythm_guitar(key, seconds):
    return faded(_string(key, seconds + 0.03, 4), 0.002, 0.04)


@cache
def power_chord(key, seconds):
    strings = sum(_string(key + step, seconds, 2) for step in (0, 7.02, 12.03))
    return faded(bandpass(saturated(strings, 7), 110, 3200), 0.003, 0.03)


@cache
def lead_guitar(key, seconds):
    return faded(lowpass(saturated(_string(key, seconds + 0.04, 0.9, 0.009), 8), 3400, 3), 0.004, 0.05)


@cache
def finger_bass(key, seconds):
    t, f = times(seconds), hertz(key)
    tone = harmonics(TAU * f * t, f, lambda n: np.exp(-t * (1.2 + 1.6 * n)) / n**1.1, 2000)
    return faded(saturated(tone, 1.5), 0.004, 0.025)


@cache
def synth_bass(key, seconds):
    t, f = times(seconds), hertz(key)
    return faded(_filtered_saw(TAU * f * t, f, 260 + 1500 * np.exp(-t / 0.06)), 0.003, 0.02)


@cache
def electric_piano(key, seconds):
    t = times(seconds + 0.08)
    angle = TAU * hertz(key) * t
    tone = np.sin(angle + (0.5 + 1.5 * np.exp(-t / 0.25)) * np.sin(angle))
    return faded((tone + 0.08 * np.sin(7 * angle) * np.exp(-t / 0.05)) * np.exp(-t / 1.1), 0.002, 0.08)


@cache
def organ(key, seconds):
    t = times(seconds + 0.03)
    angle = TAU * hertz(key) * t + 0.25 * np.sin(TAU * 6.4 * t)
    drawbars = {1: 1, 2: 0.7, 3: 0.45, 4: 0.25, 6: 0.12}
    return faded(sum(level * np.sin(n * angle) for n, level in drawbars.items()), 0.008, 0.04)


@cache
def brass(key, seconds):
    t, f = times(seconds + 0.04), hertz(key)
    cutoff = f + (1700 + 1700 * np.exp(-t / 0.15)) * (1 - np.exp(-t / 0.025))
    angle = _vibrato(f * (1 - 0.02 * np.exp(-t / 0.02)), t, 0.005)
    return faded(_filtered_saw(angle, f, cutoff) + 0.5 * _filtered_saw(angle * 1.003, f, cutoff), 0.012, 0.06)


@cache
def synth_lead(key, seconds):
    t, f = times(seconds + 0.04), hertz(key)
    angle, cutoff = _vibrato(f, t, 0.006), 2400 + 3000 * np.exp(-t / 0.12)
    voices = ((1, 1), (0.995, 0.5), (1.005, 0.5), (0.5, 0.4))
    return faded(sum(level * _filtered_saw(angle * k, f * k, cutoff) for k, level in voices), 0.005, 0.06)


@cache
def synth_pluck(key, seconds):
    t, f = times(seconds + 0.1), hertz(key)
    return faded(_filtered_saw(TAU * f * t, f, 600 + 4500 * np.exp(-t / 0.05)) * np.exp(-t / 0.12))


@cache
def pad(key, seconds):
    t, f = times(seconds + 0.15), hertz(key)
    return faded(sum(_filtered_saw(TAU * f * k * (t + 1), f, 1700) for k in (0.996, 1, 1.0045)), 0.08, 0.2)


def struck(frequency, seconds, modes):
    """A struck body: each mode is (frequency ratio, level, time constant)."""
    t = times(seconds)
    return faded(sum(level * np.sin(TAU * frequency * k * t) * np.exp(-t / tau) for k, level, tau in modes), 0.001)


@cache
def marimba(key, seconds):
    return struck(hertz(key), seconds + 0.4, [(1, 1, 0.2), (2, 0.2, 0.12), (4, 0.35, 0.04), (9.2, 0.08, 0.012)])


@cache
def bell(key, seconds):
    modes = [(1, 1, seconds / 4), (2, 0.3, seconds / 7), (3, 0.12, seconds / 10), (4.2, 0.08, 0.03)]
    return struck(hertz(key), seconds, modes)


def thump(high, low, seconds):
    """A drum skin whose pitch falls from `high` to `low` hertz."""
    return faded(np.sin(phase(low + (high - low) * decay(seconds, seconds / 11))) * decay(seconds, seconds / 4), 0.001)


def hiss(low, high, seconds, seed):
    """A burst of noise between two frequencies that dies away within `seconds`."""
    return faded(bandpass(noise(seconds, seed), low, high) * decay(seconds, seconds / 5), 0.0005, seconds / 5)


def _cymbal(seconds, edge, seed):
    t = times(seconds)
    ring = sum(np.sin(TAU * f * t) for f in np.random.default_rng(seed).uniform(edge, 12000, 40))
    wash = lowpass(highpass(noise(seconds, seed), edge), 13000)
    return faded(unit(unit(wash) + 0.4 * unit(ring)) * decay(seconds, seconds / 5), 0.001, seconds / 5)


@cache
def drum_kit():
    return {
        "kick": saturated(layered((0, 1, thump(170, 52, 0.28)), (0, 0.2, hiss(1500, 5000, 0.02, 1))), 1.6),
        "snare": 0.85 * saturated(layered((0, 0.7, thump(260, 185, 0.14)), (0, 1, hiss(900, 8500, 0.26, 2))), 1.8),
        "clap": 0.45 * layered(*[(i * 0.011, 1, hiss(900, 3500, 0.2 if i == 2 else 0.03, i)) for i in range(3)]),
        "hat": 0.24 * _cymbal(0.08, 6500, 3),
        "open": 0.22 * _cymbal(0.32, 6000, 4),
        "shaker": 0.13 * unit(faded(hiss(4500, 10000, 0.12, 5), 0.015)),
        "crash": 0.42 * _cymbal(2.2, 3200, 6),
        "high_tom": 0.6 * thump(260, 165, 0.3),
        "low_tom": 0.7 * thump(170, 105, 0.38),
    }
