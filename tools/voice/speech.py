"""Delivery: the model reads evenly and to adults, so its timing and pitch are shaped here."""

import re
from dataclasses import dataclass, field, replace

import numpy as np

import audio
import model
import vocoder
from programs import ToolError
from vocoder import FRAME_RATE, HOP


@dataclass(frozen=True)
class Delivery:
    """How a clip is spoken. The script's `adjust` column can change any of the numbers."""

    carrier: str  # The text to speak; only the part in square brackets is kept.
    rate: float = 0.9  # The model is heard worse below this; `linger` slows it more safely.
    linger: float = 1.1  # Stretches the accented vowel.
    pitch: float = 1  # Semitones above the model's own.
    range: float = 1.3  # How much of the model's own melody is kept.
    accent: float = 3  # Semitones that the pitch rises on an accented word.
    warp: float = 0.48  # Above the model's own 0.45, the timbre grows younger.
    before: float = 0.02  # Seconds kept on either side of the bracketed part; negative cuts in.
    after: float = 0.05
    stretch: dict = field(default_factory=dict)  # Factors, by phone.
    boost: dict = field(default_factory=dict)  # Decibels, by phone.


STYLES = {
    "sentence": Delivery("[{}]"),
    # The model learnt from sentences, and mumbles a word that stands alone.
    "word": Delivery("Listen, [{}].", linger=1.2, pitch=0.5, range=0.3, accent=5),
    # Another clip follows at once, so the tone must not fall. The t makes a clean place to cut.
    "lead-in": Delivery("[{}] two.", pitch=2, range=0.7, accent=0, after=0),
    "praise": Delivery("[{}]", linger=1.45, pitch=3, range=0.4, accent=7),
}

ASPIRATION_FRAMES = 5  # After a consonant, a vowel may rightly begin as breath.
CLOSING_FRAMES = 5  # What is kept of a swallowed t: the tongue closing on the sound before.
ACCENT_RISE_SECONDS = 0.22
ACCENT_FALL_SECONDS = (0.12, 0.35)  # Least and most: it is over when the voice ends.


@dataclass(frozen=True)
class Prompt:
    text: str
    kept: range  # Words are counted from 1.
    accented: list


def delivery_of(clip):
    if clip.style not in STYLES:
        raise ToolError(f"{clip.name}: no such style as {clip.style}")
    delivery = replace(STYLES[clip.style], stretch={}, boost={})
    for setting in clip.adjust.split():
        match re.fullmatch(r"([a-z]+)([=*+-])(-?\d+(?:\.\d+)?)|.*", setting).groups():
            case name, "=", value if hasattr(delivery, name):
                delivery = replace(delivery, **{name: float(value)})
            case phone, "*", factor:
                delivery.stretch[phone] = float(factor)
            case phone, ("+" | "-") as sign, decibels:
                delivery.boost[phone] = float(sign + decibels)
            case _:
                raise ToolError(f"{clip.name}: cannot make sense of {setting}")
    return delivery


def prompt_of(clip, delivery):
    text = clip.say or clip.words
    if "[" not in text:
        text = delivery.carrier.format(text)

    def marked(mark):
        return [number for number, word in enumerate(text.split(), 1) if mark in word]

    first, last = marked("[")[0], marked("]")[0]
    return Prompt(re.sub(r"[][*]", "", text), range(first, last + 1), marked("*") or [last])


def accented_vowels(phones, prompt):
    """The first stressed vowel of each accented word."""
    for word in prompt.accented:
        vowels = [phone for phone in phones if phone.word == word and phone.is_vowel]
        yield max(vowels, key=lambda vowel: vowel.stressed)


def released_t():
    """A t as a teacher ends a word with it: a hush, a burst, and breath that dies away."""
    phones, frames = model.read_aloud("Say tip.", 0.9)
    t = next(phone for phone in phones if phone.name == "t")
    hush = t.start + np.argmin(frames.cepstra[t.start : t.end, 0])
    release = frames.at([hush] * 8 + list(range(hush, t.end)))
    release.amplify(np.interp(range(len(release)), [14, len(release)], [-2, -20]))
    return release


def release_final_t(phones, frames, prompt):
    """The model swallows a t before a pause, which makes "eight" into "A"."""
    last = max(index for index, phone in enumerate(phones) if phone.word in prompt.kept)
    if phones[last].name != "t":
        return phones, frames
    frames = frames.at(range(phones[last].start + CLOSING_FRAMES)) + released_t()
    return [*phones[:last], replace(phones[last], end=len(frames))], frames


def voice_vowels(frames, kept):
    """The model whispers the edges of vowels, which makes "ant" into "hand"."""
    for index, phone in enumerate(kept):
        if phone.is_vowel:
            onset = ASPIRATION_FRAMES if index > 0 else 0
            frames.voiced[phone.start + onset : phone.end] = True


def retime(phones, frames, prompt, delivery):
    accented = list(accented_vowels(phones, prompt))
    positions, moved = [], []
    for phone in phones:
        factor = delivery.stretch.get(phone.name, delivery.linger if phone in accented else 1)
        length = round((phone.end - phone.start) * factor)
        moved.append(replace(phone, start=len(positions), end=len(positions) + length))
        positions.extend(np.linspace(phone.start, phone.end, length, endpoint=False))
    return moved, frames.at(positions)


def accent_curve(vowel, voice_end, frame_count):
    """Rises from 0 to 1 within the vowel and falls back; early in it, if the voice ends there."""
    room_to_fall = voice_end - vowel.end > 0.1 * FRAME_RATE
    top = vowel.start + (vowel.end - vowel.start) * (0.6 if room_to_fall else 0.3)
    fall = np.clip((voice_end - top) / FRAME_RATE, *ACCENT_FALL_SECONDS)
    seconds = (np.arange(frame_count) - top) / FRAME_RATE
    return np.sin(np.interp(seconds, [-ACCENT_RISE_SECONDS, 0, fall], [0, np.pi / 2, 0])) ** 2


def intone(frames, kept, prompt, delivery):
    voiced = kept[0].start + np.flatnonzero(frames.voiced[kept[0].start : kept[-1].end])
    middle = np.median(frames.pitch[voiced])
    # The model's pitch leaps where the voice creaks, at the end of a phrase.
    melody = np.clip(frames.pitch - middle, -4, 4)
    frames.pitch = middle + delivery.pitch + delivery.range * melody
    for vowel in accented_vowels(kept, prompt):
        frames.pitch += delivery.accent * accent_curve(vowel, voiced[-1], len(frames))


def boost(frames, kept, delivery):
    decibels = np.zeros(len(frames))
    for phone in kept:
        decibels[phone.start : phone.end] = delivery.boost.get(phone.name, 0)
    frames.amplify(np.convolve(decibels, np.ones(3) / 3, "same"))


def speak(clip):
    delivery = delivery_of(clip)
    prompt = prompt_of(clip, delivery)
    phones, frames = model.read_aloud(prompt.text, delivery.rate)
    phones, frames = release_final_t(phones, frames, prompt)
    phones, frames = retime(phones, frames, prompt, delivery)
    kept = [phone for phone in phones if phone.word in prompt.kept]
    if unknown := (delivery.stretch | delivery.boost).keys() - {phone.name for phone in kept}:
        names = " ".join(phone.name for phone in kept)
        raise ToolError(f"{clip.name}: no phone {min(unknown)} among {names}")
    voice_vowels(frames, kept)
    intone(frames, kept, prompt, delivery)
    boost(frames, kept, delivery)
    start = max(0, kept[0].start * HOP - audio.sample_count(delivery.before))
    end = kept[-1].end * HOP + audio.sample_count(delivery.after)
    return audio.finish_speech(vocoder.synthesise(frames, delivery.warp)[start:end])
