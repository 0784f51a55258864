"""The voice's model: Festival turns text into phones, and hts_engine turns those into frames."""

import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from programs import run
from script import TOOL_DIR
from vocoder import FRAME_RATE, Frames

VOICE_FILE = Path(
    "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
)
NEEDS = {"festival": "festival", "hts_engine": "htsengine", VOICE_FILE: "festvox-us-slt-hts"}

TICKS_PER_FRAME = 10_000_000 // FRAME_RATE


@dataclass(frozen=True)
class Phone:
    name: str
    word: int  # Counted from 1; a pause has 0.
    stressed: bool
    start: int  # In frames.
    end: int

    @property
    def is_vowel(self):
        return self.name[0] in "aeiou"


def read_phones(descriptions, timings):
    for description, timing in zip(descriptions.splitlines(), timings.splitlines(), strict=True):
        name, word, stress = description.split()
        start, end = (int(ticks) // TICKS_PER_FRAME for ticks in timing.split()[:2])
        yield Phone(name, int(word), stress == "1", start, end)


def read_frames(spectrum_file, pitch_file):
    log_pitch = np.fromfile(pitch_file, np.float32)
    voiced = log_pitch > 0
    bridged = np.interp(np.arange(len(voiced)), np.flatnonzero(voiced), log_pitch[voiced])
    cepstra = np.fromfile(spectrum_file, np.float32).reshape(len(voiced), -1)
    return Frames(cepstra, bridged * 12 / np.log(2), voiced)


def read_aloud(text, rate):
    """Returns the text's phones and frames."""
    with tempfile.TemporaryDirectory() as scratch:
        labels, timing, spectrum, pitch = (Path(scratch) / name for name in "ltsp")
        quoted = text.replace('"', '\\"')
        call = f'(write_labels "{quoted}" "{labels}")'
        descriptions = run("festival", "--batch", TOOL_DIR / "model.scm", call).decode()
        run("hts_engine", "-m", VOICE_FILE, "-r", rate,
            "-od", timing, "-om", spectrum, "-of", pitch, labels)
        return list(read_phones(descriptions, timing.read_text())), read_frames(spectrum, pitch)
