"""Shaping and encoding sound. Samples are mono floats between -1 and 1, at RATE."""

import numpy as np

from programs import run

RATE = 32000  # The game's mixer runs at this rate, so it resamples nothing.
VOICE_LEVEL_DB = -20
PEAK_LIMIT_DB = -2  # Leaves room for the codecs' overshoot and for the tune underneath.
SILENCE_DB = -45
RAW_PCM = ("-t", "raw", "-e", "signed", "-b", 16, "-c", 1, "-L")  # For sox.
NEEDS = {"lame": "lame", "oggenc": "vorbis-tools", "sox": "sox"}


def to_gain(decibels):
    return 10 ** (decibels / 20)


def to_decibels(gain):
    return 20 * np.log10(max(gain, 1e-9))


def sample_count(seconds):
    return round(seconds * RATE)


def rms(samples):
    return np.sqrt(np.mean(samples**2))


def peak(samples):
    return np.max(np.abs(samples))


def from_pcm(data):
    return np.frombuffer(data, "<i2") / 32768


def to_pcm(samples):
    return np.clip(np.round(samples * 32768), -32768, 32767).astype("<i2").tobytes()


def level(samples, decibels):
    """Scales to an RMS level, or as near as the peak limit allows."""
    return samples * min(to_gain(decibels) / rms(samples), to_gain(PEAK_LIMIT_DB) / peak(samples))


def fade(samples, seconds_in, seconds_out):
    position = np.arange(len(samples))
    rise = np.minimum(1, position / sample_count(seconds_in))
    fall = np.minimum(1, position[::-1] / sample_count(seconds_out))
    return samples * rise * fall


def audible_span(samples):
    audible = np.flatnonzero(np.abs(samples) > to_gain(SILENCE_DB))
    return slice(audible[0], audible[-1] + 1) if len(audible) else slice(0, 0)


def remove_rumble(samples):
    """Drops what lies below any voice: it would pass for sound when trimming."""
    size = len(samples) + RATE // 4
    response = np.interp(np.fft.rfftfreq(size, 1 / RATE), [50, 110], [0, 1])
    return np.fft.irfft(np.fft.rfft(samples, size) * response, size)[: len(samples)]


def finish_speech(samples):
    """Gives every spoken clip the same loudness, and no silence for a tap to wait through."""
    samples = level(remove_rumble(samples), VOICE_LEVEL_DB)
    samples = samples[audible_span(samples)]
    return level(fade(samples, 0.005, 0.015), VOICE_LEVEL_DB)


def read_recording(path):
    return from_pcm(run("sox", "--guard", path, *RAW_PCM, "-r", RATE, "-"))


def write_mp3(samples, path):
    # Written to a file, not a pipe, so that lame can go back and note its padding in the header.
    # The decoder then drops the padding: no delay in front, and no gap in a loop.
    run("lame", "--quiet", "-r", "-s", RATE / 1000, "-m", "m", "--resample", RATE / 1000,
        "-V", 3, "--noreplaygain", "-", path, stdin=to_pcm(samples))


def write_ogg(samples, path):
    # A fixed serial number keeps an unchanged clip's file the same, byte for byte.
    run("oggenc", "--quiet", "--raw", "--raw-chan", 1, "--raw-rate", RATE, "--quality", 4,
        "--serial", 1, "--output", path, "-", stdin=to_pcm(samples))


def save(clip, samples):
    for file_format, write in (("mp3", write_mp3), ("ogg", write_ogg)):
        path = clip.path(file_format)
        path.parent.mkdir(parents=True, exist_ok=True)
        write(samples, path)
