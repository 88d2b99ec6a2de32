"""Plays a score and mixes it.

Time is counted in sixteenths. A melody is bars of `note:length` (`r` rests) between `|`. A pattern
is one bar, a character a sixteenth: `.` rests, `-` holds, and otherwise
  drums    `x` hit, `o` soft hit
  chords   `x` the whole chord; `0`..`3` one of its notes, from the lowest
  bass     `1` root, `3` third, `5` fifth, `8` octave
"""

import re
from dataclasses import dataclass, field
from typing import Callable

import numpy as np

from sound.dsp import add, faded, gain, highpass, key, panned, pitch_class, reverberation, samples
from sound.instruments import drum_kit
from sound.master import limited, loudness

BAR = 16
LOUDNESS = -17  # LUFS
RING_OUT = 2.5  # seconds
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}
FILL = {"kick": "x.......x.......", "snare": "....x...xoxx....", "high_tom": "............xx..",
        "low_tom": "..............xx", "hat": "x.x.x.x........."}


@dataclass
class Player:
    instrument: Callable
    level: float  # loudness in dB, relative to the drums
    lowest: str = "G3"  # chords and bass notes are voiced from this note up
    pan: float = 0
    reverb: float = 0.15
    echo: float = 0


@dataclass
class Section:
    chords: str  # one a bar
    drums: dict = field(default_factory=dict)
    patterns: dict = field(default_factory=dict)  # by player
    melodies: dict = field(default_factory=dict)  # by player
    fill: bool = True


@dataclass
class Song:
    tempo: float
    players: dict
    sections: list
    swing: float = 0  # how late every second sixteenth comes, in sixteenths


def _voiced(chord, lowest, is_bass):
    """The keys that a pattern's characters stand for."""
    root, quality = re.fullmatch(r"([A-G][#b]?)(.*)", chord).groups()
    steps = QUALITIES[quality]
    keys = [lowest + (pitch_class(root) + step - lowest) % 12 for step in steps]
    if is_bass:
        return {name: [keys[0] + step] for name, step in zip("1358", (*steps[:3], 12))}
    keys.sort()
    return {"x": keys, **{str(i): [k] for i, k in enumerate([*keys, keys[0] + 12])}}


def _pattern_notes(pattern, chords, lowest, is_bass):
    assert len(pattern) == BAR, pattern
    for bar, chord in enumerate(chords):
        for hit in re.finditer(r"[^.-]-*", pattern):
            for strum, midi_key in enumerate(_voiced(chord, lowest, is_bass)[hit[0][0]]):
                yield bar * BAR + hit.start() + 0.04 * strum, len(hit[0]), midi_key


def _melody_notes(melody):
    for bar, text in enumerate(melody.split("|")):
        step = 0
        for name, length in (note.split(":") for note in text.split()):
            if name != "r":
                yield bar * BAR + step, int(length), key(name)
            step += int(length)
        assert step == BAR, text


def _drum_hits(section):
    bars = len(section.chords.split())
    if section.drums.get("kick"):
        yield 0, "crash", 1
    for bar in range(bars):
        for drum, pattern in (FILL if section.fill and bar == bars - 1 else section.drums).items():
            assert len(pattern) == BAR, pattern
            for hit in re.finditer("[xo]", pattern):
                yield bar * BAR + hit.start(), drum, 1 if hit[0] == "x" else 0.4


class Recording:
    """One take of a song: a track for each player and one for the drums."""

    DRUM_PANS = {"hat": 0.3, "open": 0.3, "shaker": -0.45, "crash": -0.25, "high_tom": 0.35, "low_tom": -0.35}

    def __init__(self, song):
        self.song = song
        self.sixteenth = 15 / song.tempo
        self.random = np.random.default_rng(1)
        starts = BAR * np.cumsum([0] + [len(section.chords.split()) for section in song.sections])
        self.length = samples(starts[-1] * self.sixteenth + RING_OUT)
        self.drums = np.zeros((self.length, 2))
        self.tracks = {name: np.zeros(self.length) for name in song.players}
        for start, section in zip(starts, song.sections):
            self._record(start, section)

    def _record(self, start, section):
        for step, drum, level in _drum_hits(section):
            self._strike(self.drums, panned(level * drum_kit()[drum], self.DRUM_PANS.get(drum, 0)), start + step)
        for name, pattern in section.patterns.items():
            lowest = key(self.song.players[name].lowest)
            self._play(name, start, _pattern_notes(pattern, section.chords.split(), lowest, name == "bass"))
        for name, melody in section.melodies.items():
            self._play(name, start, _melody_notes(melody))

    def _play(self, name, start, notes):
        for step, length, midi_key in notes:
            sound = self.song.players[name].instrument(midi_key, (length - 0.15) * self.sixteenth)
            self._strike(self.tracks[name], sound, start + step)

    def _strike(self, track, sound, step):
        swung = step + self.song.swing * (int(step) % 2)
        add(track, sound * self.random.uniform(0.86, 1), swung * self.sixteenth)

    def _room(self, mono):
        return np.stack([reverberation(mono, 1.5, seed)[: self.length] for seed in (1, 2)], axis=1)

    def _placed(self, track, player):
        stereo = panned(track, player.pan)
        for repeat, pan in enumerate((-0.8, 0.8, -0.5), 1):
            add(stereo, panned(track * player.echo**repeat, pan), 3 * repeat * self.sixteenth)
        return stereo + player.reverb * self._room(track)

    def mixed(self):
        mix = self.drums + 0.07 * self._room(self.drums.sum(axis=1))
        reference = loudness(mix)
        for name, player in self.song.players.items():
            stereo = self._placed(self.tracks[name], player)
            mix += stereo * gain(reference + player.level - loudness(stereo))
        mix = highpass(mix, 32)
        return faded(limited(mix * gain(LOUDNESS - loudness(mix))), 0.002, 1)
