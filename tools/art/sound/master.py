"""Loudness, limiting and encoding."""

import subprocess

import numpy as np
from scipy import ndimage

from sound.dsp import RATE, gain, highpass, samples

# Leaves room for the overshoot of the lossy encoder.
CEILING = gain(-2)


def _block_powers(sound, seconds):
    """Mean power of overlapping blocks, weighted roughly as the ear does (after ITU-R BS.1770)."""
    weighted = highpass(sound, 60)
    weighted = weighted + 0.58 * highpass(weighted, 1500, 1)
    power = (weighted**2).reshape(len(sound), -1).sum(axis=1)
    return ndimage.uniform_filter1d(power, samples(seconds), mode="constant")[:: samples(seconds / 8)]


def loudness(sound):
    """Loudness in LUFS over the whole sound, its pauses left out."""
    powers = _block_powers(sound, 0.4)
    return 10 * np.log10(powers[powers > powers.mean() / 10].mean()) - 0.7


def burst_loudness(sound):
    """Loudness in LUFS of the loudest fifth of a second: how a short effect is heard."""
    return 10 * np.log10(_block_powers(sound, 0.2).max()) - 0.7


def limited(sound):
    """Turns the sound down smoothly around every peak above the ceiling."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    needed = CEILING / np.maximum(peaks, CEILING)
    window = samples(0.012)
    smooth = ndimage.uniform_filter1d(ndimage.minimum_filter1d(needed, window), window)
    return (sound.T * smooth).T


def write_ogg(path, sound, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(
        ["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}", "--serial=1",
         f"--quality={quality}", f"--output={path}", "-"],
        input=np.round(sound * 32767).astype("<i2").tobytes(),
        check=True,
    )
