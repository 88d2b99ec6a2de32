"""The scores, in the notation that band.py describes."""

from sound import instruments as play
from sound.band import Player, Section, Song

HELD = "x---------------"
EIGHTHS = "x.o.x.o.x.o.x.o."
SIXTEENTHS = "xoooxoooxoooxooo"
BACKBEAT = "....x.......x..."
OFFBEAT = "..x...x...x...x."
FOUR_ON_THE_FLOOR = "x...x...x...x..."


def _last_chord(chord, melodies, *players):
    patterns = {"bass": "1-----------....", **{player: HELD for player in players}}
    return Section(chord, {"kick": "x..............."}, patterns, melodies, fill=False)


def boardwalk():
    """Surf: a twanging guitar over an organ."""
    verse_tune = """E4:3 G4:3 A4:2 G4:4 E4:2 D4:2 | C4:3 E4:3 A3:6 r:2 G3:2 | A3:3 C4:3 D4:2 F4:4 E4:2 C4:2 |
        D4:10 r:2 C4:2 D4:2 | E4:3 G4:3 A4:2 C5:4 A4:2 G4:2 | A4:3 G4:3 E4:6 D4:2 C4:2 |
        B3:2 D4:2 G4:4 F4:2 E4:2 D4:4 | C4:12 r:4"""
    chorus_tune = """A4:4 C5:4 A4:2 C5:4 D5:2 | B4:6 G4:6 A4:2 B4:2 | G4:4 B4:4 G4:2 B4:4 D5:2 | C5:6 A4:6 G4:2 E4:2 |
        F4:2 A4:2 D5:4 C5:2 A4:4 F4:2 | G4:2 B4:2 D5:4 E5:2 D5:4 B4:2 | C5:6 G4:2 E4:2 G4:2 A4:2 G4:2 | C5:10 r:6"""
    bridge_tune = """E5:2 A5:2 C6:2 A5:2 E5:4 A5:4 | G5:2 E5:2 B4:2 E5:2 G5:8 | F5:2 A5:2 C6:2 A5:2 F5:4 A5:4 |
        G5:2 E5:2 C5:2 E5:2 G5:8 | A5:3 F5:3 D5:2 A5:3 F5:3 D5:2 | A5:3 F#5:3 D5:2 C6:3 A5:3 F#5:2 |
        G5:4 B5:4 D6:4 B5:4 | G5:8 r:8"""
    beat = {"kick": "x.......x.o.....", "snare": "....x.x.....x...", "hat": EIGHTHS}
    backing = {"bass": "1--.3-5-8--.5-3-", "guitar": "x-..x.x-..x.x-x."}
    verse_chords = "C Am F G C Am G7 C"
    chorus = Section("F G Em Am Dm G C C", {**beat, "clap": BACKBEAT, "shaker": SIXTEENTHS},
                     {**backing, "organ": HELD}, {"lead": chorus_tune, "marimba": chorus_tune})
    return Song(138, {
        "lead": Player(play.surf_guitar, 3, reverb=0.45, echo=0.15),
        "marimba": Player(play.marimba, -1, pan=0.3, reverb=0.25),
        "guitar": Player(play.rhythm_guitar, -5, pan=-0.5, reverb=0.25),
        "organ": Player(play.organ, -7, "C4", pan=0.5),
        "bass": Player(play.finger_bass, -1, "E1", reverb=0),
    }, [
        Section("C Am F G", beat, backing),
        Section(verse_chords, beat, backing, {"lead": verse_tune}),
        Section(verse_chords, {**beat, "shaker": SIXTEENTHS}, {**backing, "organ": OFFBEAT}, {"lead": verse_tune}),
        chorus,
        Section("Am Em F C Dm D7 G G7", {"kick": "x.....x.........", "low_tom": "....x.....o.x...", "shaker": EIGHTHS},
                {"bass": "1-----5-1---5---", "organ": HELD}, {"marimba": bridge_tune}),
        chorus,
        _last_chord("C", {"lead": "C4:16"}, "guitar", "organ"),
    ])


def golden_hour():
    """Funk: electric piano, a chopping guitar and horns."""
    verse_tune = """r:2 D5:2 F5:1 G5:2 Bb5:3 A5:2 G5:2 F5:2 | G5:3 E5:3 C5:4 r:3 C5:1 D5:1 E5:1 |
        F5:2 A5:1 C6:3 A5:2 E5:3 F5:3 E5:2 | D5:8 r:8 | r:2 D5:2 F5:1 G5:2 Bb5:3 C6:2 D6:2 Bb5:2 |
        C6:3 G5:3 E5:4 r:2 G5:2 Bb5:2 | A5:3 G5:3 F5:2 C5:2 D5:1 F5:3 G5:2 | F5:8 r:8"""
    chorus_tune = """D5:3 D5:1 r:2 F5:4 D5:2 C5:2 Bb4:2 | C5:3 C5:1 r:2 E5:4 C5:2 A4:2 G4:2 |
        Bb4:3 Bb4:1 r:2 D5:4 Bb4:2 A4:2 G4:2 | A4:6 C5:2 F4:4 r:2 C5:2 | D5:3 D5:1 r:2 F5:4 G5:2 F5:2 D5:2 |
        E5:3 E5:1 r:2 G5:4 E5:2 C5:4 | D5:2 Bb4:2 G4:2 Bb4:1 D5:3 F5:2 D5:4 | E5:3 D5:3 C5:6 r:4"""
    stabs = "A4:1 r:2 C5:1 r:2 D5:3 r:7 | r:10 F5:1 E5:1 D5:2 C5:2 | Bb4:1 r:2 D5:1 r:2 F5:3 r:7 | E5:3 G5:5 r:8"
    beat = {"kick": "x..o..x...x.....", "snare": "....x..o.o..x...", "hat": "xoxoxoxoxoxoxo..", "open": "..............x."}
    backing = {"bass": "1--1..8.1-.5-.85", "piano": "x--...x---..x-..", "guitar": "..x.x..x..x.x..x"}
    chorus = Section("Bbmaj7 Am7 Gm7 Fmaj7 Bbmaj7 Am7 Gm7 C7", {**beat, "clap": BACKBEAT},
                     {**backing, "pad": HELD}, {"horns": chorus_tune})
    return Song(108, {
        "marimba": Player(play.marimba, 2, reverb=0.25, echo=0.25),
        "horns": Player(play.brass, 2, reverb=0.25),
        "piano": Player(play.electric_piano, -4, "A3", pan=-0.4),
        "guitar": Player(play.rhythm_guitar, -8, "E4", pan=0.6),
        "pad": Player(play.pad, -9, "C4", reverb=0.6),
        "bass": Player(play.finger_bass, 0, "E1", reverb=0),
    }, [
        Section("Gm7 C7", {"shaker": SIXTEENTHS, "clap": BACKBEAT}, backing),
        Section("Gm7 C7 Fmaj7 Dm7 Gm7 C7 Fmaj7 F7", beat, backing, {"marimba": verse_tune}),
        chorus,
        Section("Dm7 Dm7 Gm7 C7", {"kick": FOUR_ON_THE_FLOOR, "shaker": SIXTEENTHS},
                {"bass": "1.81.8.1-.8.5.8.", "guitar": backing["guitar"]}, {"horns": stabs}),
        Section(chorus.chords, chorus.drums, chorus.patterns, {"horns": chorus_tune, "marimba": chorus_tune}),
        _last_chord("Fmaj7", {"horns": "F5:10 r:6"}, "piano", "pad"),
    ], swing=0.16)


def hairpin():
    """Skate rock: power chords and a singing lead guitar."""
    verse_tune = """E4:2 E4:2 G4:2 E4:2 B4:4 A4:2 G4:2 | A4:2 G4:2 E4:8 r:2 D4:2 | E4:2 E4:2 G4:2 E4:2 C5:4 B4:2 G4:2 |
        A4:6 F#4:6 D4:4 | E4:2 E4:2 G4:2 E4:2 B4:4 D5:2 B4:2 | E5:4 D5:2 B4:6 A4:2 G4:2 |
        E4:2 G4:2 C5:4 B4:2 A4:2 G4:4 | F#4:8 B4:6 r:2"""
    chorus_tune = """E5:6 D5:2 E5:4 G5:4 | D5:6 B4:6 G4:4 | A4:4 D5:4 F#5:4 E5:2 D5:2 | E5:10 r:2 B4:2 D5:2 |
        E5:6 D5:2 E5:4 G5:4 | B5:6 A5:2 G5:4 D5:4 | F#5:4 G5:2 A5:6 F#5:2 D5:2 | E5:12 r:4"""
    bridge_tune = """A4:8 C5:4 E5:4 | G5:8 E5:8 | G4:8 B4:4 D5:4 | F#5:8 D5:8 | A4:2 C5:2 E5:2 A5:2 E5:2 C5:2 E5:4 |
        C5:2 E5:2 G5:2 C6:2 G5:2 E5:2 G5:4 | F#5:8 D#5:8 | B4:12 r:4"""
    beat = {"kick": "x.....x.x.o.....", "snare": BACKBEAT, "hat": EIGHTHS}
    chug = {"bass": "1-1-1-1-1-1-5-8-"}

    def section(chords, drums, rhythm, tune=None, **patterns):
        roots = [chord.rstrip("m") for chord in chords.split()]
        riff = "|".join(rhythm.format(root + ("3" if root in "CD" else "2")) for root in roots)
        return Section(chords, drums, {**chug, **patterns}, {"guitar": riff, **({"lead": tune} if tune else {})})

    muted, ringing = "{0}:3 {0}:1 {0}:2 {0}:3 {0}:1 {0}:2 {0}:2 {0}:2", "{0}:6 {0}:6 {0}:4"
    verse = section("Em Em C D Em Em C B", beat, muted, verse_tune)
    chorus = section("C G D Em C G D Em", {"kick": "x.o...x.x.o...o.", "snare": BACKBEAT, "open": FOUR_ON_THE_FLOOR},
                     ringing, chorus_tune, organ=HELD)
    half_time = {"kick": "x.....o.........", "snare": "........x.......", "hat": EIGHTHS}
    return Song(168, {
        "lead": Player(play.lead_guitar, 1, pan=0.1, reverb=0.25, echo=0.25),
        "guitar": Player(play.power_chord, -2, pan=-0.4, echo=0.12),
        "organ": Player(play.organ, -7, "B3", pan=0.6),
        "bass": Player(play.finger_bass, -1.5, "E1", reverb=0),
    }, [
        section("Em Em C D", beat, muted),
        verse,
        chorus,
        section(verse.chords, beat, muted, verse_tune, organ=OFFBEAT),
        section("Am C G D Am C B B", half_time, "{0}:16", bridge_tune, organ="0-1-2-3-2-1-2-1-"),
        chorus,
        chorus,
        _last_chord("Em", {"lead": "E5:16", "guitar": "E2:16"}, "organ"),
    ])


def full_tuck():
    """Electro: a rolling bass, arpeggios and a wide synthesizer lead."""
    verse_tune = """A4:3 A4:3 C5:2 E5:3 D5:3 C5:2 | B4:2 C5:2 A4:8 r:4 | A4:3 A4:3 C5:2 F5:3 E5:3 C5:2 | D5:6 B4:6 G4:4 |
        A4:3 A4:3 C5:2 E5:3 G5:3 E5:2 | A5:4 G5:2 E5:6 r:4 | F5:3 E5:3 C5:2 A4:3 C5:3 D5:2 | E5:8 G#4:4 B4:4"""
    chorus_tune = """A5:3 G5:3 A5:2 C6:4 A5:4 | G5:3 D5:3 G5:2 B5:4 G5:4 | A5:3 E5:3 C5:2 E5:2 A5:4 B5:2 |
        C6:3 B5:3 G5:2 E5:8 | A5:3 G5:3 A5:2 C6:4 D6:4 | B5:3 G5:3 D5:2 G5:4 B5:4 | A5:12 E5:2 G5:2 | A5:8 r:8"""
    beat = {"kick": FOUR_ON_THE_FLOOR, "clap": BACKBEAT, "hat": "oo.ooo.ooo.ooo.o", "open": OFFBEAT}
    backing = {"bass": "1.181.181.181.58", "arpeggio": "0123012301230213"}
    verse = Section("Am Am F G Am Am F E", beat, backing, {"lead": verse_tune})
    chorus = Section("F G Am C F G Am Am", {**beat, "snare": BACKBEAT}, {**backing, "pad": HELD}, {"lead": chorus_tune})
    return Song(146, {
        "lead": Player(play.synth_lead, 0.5, reverb=0.3, echo=0.3),
        "arpeggio": Player(play.synth_pluck, -6, "E4", pan=0.3, echo=0.4),
        "pad": Player(play.pad, -5, pan=-0.3, reverb=0.6),
        "bass": Player(play.synth_bass, -1, "E1", reverb=0),
    }, [
        Section("Am Am F G", beat, backing),
        verse,
        chorus,
        Section("Dm Am F C Dm Am F E", {"shaker": SIXTEENTHS, "clap": BACKBEAT},
                {"bass": "1-----1-----8---", "arpeggio": "0.21.32.0.21.321", "pad": HELD}),
        Section(verse.chords, beat, {**backing, "pad": "x--x--x---x--x--"}, verse.melodies),
        chorus,
        _last_chord("Am", {"lead": "A4:16"}, "pad"),
    ])


SONGS = {"Menu": [boardwalk, golden_hour], "Game": [hairpin, full_tuck]}
