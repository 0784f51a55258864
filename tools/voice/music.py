"""The two sounds without words: the menu tune and the whoosh."""

import numpy as np

import audio
from audio import RATE

TUNE_LEVEL_DB = audio.VOICE_LEVEL_DB - 17  # It plays under everything that is said.
BEAT = 21000  # In samples: about 91 beats a minute, and 42 s for the sixteen bars.
EIGHTHS_PER_BAR = 8

# A bar is a chord and eight eighth notes; a dot lets the last note ring on.
BARS = [
    ("C", "E5 .  G5 .  G5 A5 G5 . "),
    ("C", "E5 .  C5 D5 E5 .  .  . "),
    ("F", "F5 .  A5 .  A5 C6 A5 . "),
    ("G", "G5 .  E5 .  D5 .  .  . "),
    ("C", "E5 .  G5 .  G5 A5 G5 . "),
    ("Am", "C6 .  B5 A5 E5 .  .  . "),
    ("G", "D5 E5 F5 .  G5 .  B4 . "),
    ("C", "C5 .  .  .  .  .  E5 G5"),
    ("F", "A5 .  .  F5 A5 .  C6 . "),
    ("C", "G5 .  .  E5 G5 .  .  . "),
    ("Dm", "F5 .  .  D5 F5 .  A5 . "),
    ("G", "G5 .  F5 E5 D5 .  .  . "),
    ("C", "E5 .  G5 .  G5 A5 G5 . "),
    ("F", "A5 .  C6 .  A5 G5 F5 . "),
    ("G", "G5 .  D5 .  F5 E5 D5 . "),
    ("C", "C5 .  .  .  .  .  .  . "),
]
CHORDS = {
    "C": "C3 .  G3 .  E4 .  G3 . ",
    "Dm": "D3 .  A3 .  F4 .  A3 . ",
    "F": "F3 .  A3 .  C4 .  A3 . ",
    "G": "G3 .  B3 .  D4 .  B3 . ",
    "Am": "A3 .  C4 .  E4 .  C4 . ",
}

# An instrument is its partials: (multiple of the note's frequency, strength, seconds to decay).
BELL = [(1, 1.0, 0.55), (2, 0.18, 0.3), (3, 0.05, 0.18), (5.4, 0.02, 0.05)]
MARIMBA = [(1, 0.6, 0.35), (2, 0.1, 0.2), (4, 0.12, 0.08), (9.2, 0.015, 0.02)]
NOTE_SECONDS = 4


def frequency(note):
    semitones_from_a4 = "C D EF G A B".index(note[0]) - 9 + 12 * (int(note[1]) - 4)
    return 440 * 2 ** (semitones_from_a4 / 12)


def strike(instrument, note):
    time = np.arange(NOTE_SECONDS * RATE) / RATE
    tone = sum(
        strength * np.exp(-time / decay) * np.sin(2 * np.pi * multiple * frequency(note) * time)
        for multiple, strength, decay in instrument
    )
    return audio.fade(tone, 0.006, 0.5)


def play_into(loop, instrument, bars):
    """Notes that ring past the end carry on at the start, as they do when the tune repeats."""
    for eighth, note in enumerate(" ".join(bars).split()):
        if note != ".":
            accent = 1 if eighth % 4 == 0 else 0.75
            tone = accent * strike(instrument, note)
            loop[(eighth * BEAT // 2 + np.arange(len(tone))) % len(loop)] += tone


def tune():
    loop = np.zeros(len(BARS) * EIGHTHS_PER_BAR * BEAT // 2)
    play_into(loop, BELL, [melody for _, melody in BARS])
    play_into(loop, MARIMBA, [CHORDS[chord] for chord, _ in BARS])
    # The codecs take a file to have silence on both sides, so the ends meet at zero, in the
    # hush just before the first note.
    return audio.level(audio.fade(loop, 0.002, 0.02), TUNE_LEVEL_DB)


def whoosh():
    """Wind through a band that climbs three octaves, with a faint whistle at its centre."""
    progress = np.linspace(0, 1, audio.sample_count(1.2))
    centre = 350 * 2 ** (3 * progress)
    wind = np.zeros_like(progress)
    low = band = 0.0
    # A state-variable filter, because it stays steady while its centre moves.
    for index, noise in enumerate(np.random.default_rng(1).standard_normal(len(progress))):
        step = 2 * np.sin(np.pi * centre[index] / RATE)
        low += step * band
        band += step * (noise - low - 0.4 * band)
        wind[index] = low
    whistle = np.sin(2 * np.pi * np.cumsum(centre) / RATE)
    swell = np.interp(progress, [0, 0.65, 0.8, 1], [0.3, 1, 0.8, 0])
    sound = (wind / audio.rms(wind) + 0.3 * whistle) * swell
    return audio.level(audio.fade(sound, 0.02, 0.05), audio.VOICE_LEVEL_DB - 3)


STYLES = {"tune": tune, "whoosh": whoosh}
