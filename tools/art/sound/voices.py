"""The starter's countdown and the riders' cries."""

import io
import subprocess
import wave

import numpy as np
from scipy import signal

from sound.dsp import RATE, TAU, bandpass, curve, faded, harmonics, highpass, in_room, layered, lowpass, noise, phase
from sound.dsp import saturated, times, unit
from sound.instruments import bell, thump

# The first three formants of a man's vowels, in hertz.
VOWELS = {"a": (760, 1200, 2550), "o": (520, 880, 2500), "u": (340, 760, 2350), "e": (580, 1750, 2500),
          "i": (330, 2150, 2850)}
FORMANT_WIDTHS = (130, 150, 220)

# (vowels passed through, pitch contour as ratios, seconds)
CRIES = [("uoaaou", (0.9, 1.25, 1.35, 1.1, 0.8), 0.62),
         ("aaaou", (1.2, 1.45, 1.2, 0.95, 0.75), 0.45),
         ("iaaaei", (1.05, 1.5, 1.4, 1.25, 0.85), 0.55)]


def _spoken(word, pitch):
    command = ["espeak-ng", "-v", "en-us", "-s", "135", "-p", str(pitch), "--stdout", word]
    with wave.open(io.BytesIO(subprocess.run(command, capture_output=True, check=True).stdout)) as take:
        data = np.frombuffer(take.readframes(10 * RATE), "<i2")
        speech = unit(signal.resample_poly(data.astype(float), RATE, take.getframerate()))
    audible = np.flatnonzero(np.abs(speech) > 0.01)
    return faded(speech[audible[0] : audible[-1]])


def announcement(word, pitch, chime_key):
    """A word over a public-address system, thickened by a double, with the starting light's chime."""
    speech = highpass(_spoken(word, pitch), 110)
    speech = lowpass(saturated(speech + 0.8 * bandpass(speech, 2000, 5000), 2), 7500)
    double = signal.resample_poly(speech, 101, 100)
    mix = layered((0.01, 1, speech), (0.028, 0.25, double), (0, 0.45, bell(chime_key, 0.7)),
                  (0, 0.4, thump(140, 60, 0.2)))
    return in_room(mix, 0.7, 0.2)


def cry(take, pitch, throat):
    """A short yell; `throat` scales the formants (1 for a man, more for a woman)."""
    vowels, contour, seconds = CRIES[take]
    jitter = 0.02 * unit(lowpass(noise(seconds, take), 40)) + 0.012 * np.sin(TAU * 7 * times(seconds))
    frequency = pitch * lowpass(curve(seconds, *contour) - contour[0], 12) + pitch * (contour[0] + jitter)
    formants = [throat * curve(seconds, *[VOWELS[vowel][i] for vowel in vowels]) for i in range(3)]

    def amplitude(n):
        f = n * frequency
        peaks = [centre**2 / np.hypot(centre**2 - f**2, width * f) for centre, width in zip(formants, FORMANT_WIDTHS)]
        return np.prod(peaks, axis=0) / n**0.8

    voice = unit(harmonics(phase(frequency), pitch, amplitude, 5000))
    breath = 0.05 * unit(bandpass(noise(seconds, take + 10), 900, 4000))
    return faded(saturated(voice + breath, 1.6) * curve(seconds, 0.8, 1, 0.9, 0.6, 0.2), 0.03, 0.08)


def fall(take, pitch, throat):
    """A cry with the bump of the body landing."""
    return in_room(layered((0.02, 1, cry(take, pitch, throat)), (0, 0.7, thump(150, 60, 0.2))), 0.35, 0.12)
