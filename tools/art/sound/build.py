"""Makes the sound effects and the music, and prints the length, loudness and peak of each."""

from pathlib import Path

import numpy as np

from sound.band import Recording
from sound.dsp import RATE
from sound.effects import all_effects
from sound.master import burst_loudness, loudness, write_ogg
from sound.songs import SONGS

RESOURCES = Path(__file__).resolve().parents[3] / "assets" / "resources"


def save(name, sound, quality, measure):
    write_ogg(RESOURCES / f"{name}.ogg", sound, quality)
    peak = 20 * np.log10(np.abs(sound).max())
    print(f"{name:28} {len(sound) / RATE:6.2f} s {measure(sound):6.1f} LUFS {peak:6.1f} dB peak")


def make():
    for name, effect in all_effects().items():
        save(f"Sounds/{name}", effect.mastered(), 5, burst_loudness)
    for folder, songs in SONGS.items():
        for song in songs:
            save(f"Music/{folder}/{song.__name__}", Recording(song()).mixed(), 2.5, loudness)
