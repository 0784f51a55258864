"""Turns frames of spectrum and pitch into sound.

hts_engine can do this itself, but only for the frames just as its model made them. Doing it here
lets the pitch and the timing be shaped first.
"""

from dataclasses import dataclass

import numpy as np

from audio import RATE, to_gain

HOP = 160  # Samples in a frame.
FRAME_RATE = RATE // HOP
FFT_SIZE = 2048
FREQUENCIES = np.fft.rfftfreq(FFT_SIZE, 1 / RATE)

# The share of a voiced sound's power that is breath; pulses alone would buzz.
BREATH = np.interp(FREQUENCIES, [2500, 5000, 8000], [0, 0.25, 0.8])
# The voice is dark, and small loudspeakers need the consonants.
PRESENCE = to_gain(np.interp(FREQUENCIES, [500, 2500, 7000, 12000], [0, 4, 4, 0]))


@dataclass
class Frames:
    cepstra: np.ndarray  # A row of mel-cepstral coefficients for each frame.
    pitch: np.ndarray  # Semitones above 1 Hz, bridged across unvoiced frames.
    voiced: np.ndarray

    def __len__(self):
        return len(self.pitch)

    def __add__(self, later):
        return Frames(
            np.concatenate([self.cepstra, later.cepstra]),
            np.concatenate([self.pitch, later.pitch]),
            np.concatenate([self.voiced, later.voiced]),
        )

    def amplify(self, decibels):
        self.cepstra[:, 0] += np.log(to_gain(decibels))

    def at(self, positions):
        """The frames at these positions, which may fall between frames."""
        known = np.arange(len(self))
        return Frames(
            np.column_stack([np.interp(positions, known, column) for column in self.cepstra.T]),
            np.interp(positions, known, self.pitch),
            np.interp(positions, known, self.voiced) > 0.5,
        )


def spectra_of(cepstra, warp):
    """Each frame's minimum-phase filter. A greater `warp` reads as a smaller speaker."""
    delay = np.exp(-2j * np.pi * FREQUENCIES / RATE)
    warped_delay = (delay - warp) / (1 - warp * delay)
    return np.exp(cepstra @ warped_delay ** np.arange(cepstra.shape[1])[:, None]) * PRESENCE


def add_pulses(sound, frames, spectra):
    time = 0.0
    while (frame := int(time / HOP)) < len(frames) - 1:
        if not frames.voiced[frame]:
            time = (frame + 1) * HOP
            continue
        period = RATE / 2 ** (frames.pitch[frame] / 12)
        blend = time / HOP - frame
        spectrum = (1 - blend) * spectra[frame] + blend * spectra[frame + 1]
        # Pulses rounded to whole samples would make a high voice rough.
        shift = np.exp(-2j * np.pi * FREQUENCIES / RATE * (time % 1))
        pulse = np.fft.irfft(spectrum * shift * np.sqrt(period * (1 - BREATH)))
        sound[int(time) : int(time) + FFT_SIZE] += pulse
        time += period


def add_noise(sound, frames, spectra):
    noise = np.random.default_rng(0).standard_normal((len(frames), HOP))
    share = np.where(frames.voiced[:, None], np.sqrt(BREATH), 1)
    for frame, burst in enumerate(np.fft.irfft(np.fft.rfft(noise, FFT_SIZE) * spectra * share)):
        sound[frame * HOP : frame * HOP + FFT_SIZE] += burst


def synthesise(frames, warp):
    spectra = spectra_of(frames.cepstra, warp)
    sound = np.zeros(len(frames) * HOP + FFT_SIZE)
    add_pulses(sound, frames, spectra)
    add_noise(sound, frames, spectra)
    return sound[: len(frames) * HOP] / 32768
