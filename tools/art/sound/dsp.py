"""Oscillators, envelopes, filters and rooms. A signal is a float array: (samples,) or (samples, 2)."""

import numpy as np
from scipy import signal

RATE = 44100
TAU = 2 * np.pi
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def pitch_class(name):
    return (STEPS[name[0]] + name[1:].count("#") - name[1:].count("b")) % 12


def key(name):
    """The MIDI key of a note such as "F#4"."""
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def hertz(midi_key):
    return 440 * 2 ** ((midi_key - 69) / 12)


def phase(frequency):
    """The phase, in radians, of a tone whose frequency is given for every sample."""
    return TAU * np.cumsum(frequency) / RATE


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def harmonics(angle, fundamental, amplitude, ceiling=10000):
    """An alias-free tone; amplitude(n) is the level, or the envelope, of the n-th harmonic."""
    count = min(48, max(1, int(ceiling / fundamental)))
    return sum(amplitude(n) * np.sin(n * angle) for n in range(1, count + 1))


def noise(seconds, seed):
    return np.random.default_rng(seed).standard_normal(samples(seconds))


def decay(seconds, time_constant):
    return np.exp(-times(seconds) / time_constant)


def faded(sound, attack=0.002, release=0.02):
    index = np.arange(len(sound))
    shape = np.minimum(index / samples(attack), 1) * np.minimum(index[::-1] / samples(release), 1)
    return (sound.T * shape).T


def _butterworth(sound, edges, kind, order):
    return signal.sosfilt(signal.butter(order, edges, kind, fs=RATE, output="sos"), sound, axis=0)


def lowpass(sound, edge, order=2):
    return _butterworth(sound, edge, "lowpass", order)


def highpass(sound, edge, order=2):
    return _butterworth(sound, edge, "highpass", order)


def bandpass(sound, low, high, order=2):
    return _butterworth(sound, [low, high], "bandpass", order)


def swept_noise(centres, width, seed):
    """Noise in a band, `width` octaves wide, whose centre is given for every sample."""
    bins, moments, spectrum = signal.stft(noise(len(centres) / RATE, seed), RATE, nperseg=512)
    centre = np.interp(moments, np.arange(len(centres)) / RATE, centres)
    octaves = np.log2(np.maximum(bins, 1)[:, None] / centre)
    return unit(signal.istft(spectrum * np.exp(-((octaves / width) ** 2) * 2), RATE)[1][: len(centres)])


def unit(sound):
    return sound / np.abs(sound).max()


def saturated(sound, drive):
    return np.tanh(unit(sound) * drive) / np.tanh(drive)


def add(target, sound, seconds):
    start = samples(seconds)
    part = sound[: max(0, len(target) - start)]
    target[start : start + len(part)] += part


def layered(*layers):
    """Mixes (start in seconds, level, sound) layers, each scaled to its level as a peak."""
    mix = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        add(mix, level * unit(faded(sound, 0.0005, 0.01)), start)
    return mix


def panned(sound, pan):
    angle = (pan + 1) * np.pi / 4
    return np.outer(sound, [np.cos(angle), np.sin(angle)])


def reverberation(sound, seconds, seed=1):
    """The wet signal alone, of a room that dies away in `seconds`."""
    response = bandpass(noise(seconds, seed), 250, 5500, 1) * decay(seconds, seconds / 6.9)
    response[: samples(0.014)] = 0
    return signal.fftconvolve(sound, response / np.linalg.norm(response))


def in_room(sound, seconds, wet):
    mix = wet * reverberation(sound, seconds)
    add(mix, sound, 0)
    return mix
