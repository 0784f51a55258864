"""The voice: Festival turns text into phone labels, and hts_engine turns those into sound."""

import tempfile
from dataclasses import dataclass, replace
from pathlib import Path

import audio
from programs import ToolError, run
from script import TOOL_DIR

VOICE_FILE = Path(
    "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
)
NEEDS = {"festival": "festival", "hts_engine": "htsengine", VOICE_FILE: "festvox-us-slt-hts"}

LABEL_TICKS_PER_SECOND = 10_000_000
HEADROOM_DB = 9  # The engine clips at its natural volume.


@dataclass(frozen=True)
class Delivery:
    """How a clip is spoken. The script's `adjust` column can change any of the numbers."""

    carrier: str  # The text to speak; only the part in square brackets is kept.
    rate: float = 0.9  # Slower than this is heard worse, not better.
    pitch: float = 0  # Semitones above the voice's own.
    range: float = 1  # Weight of the pitch's variance.
    warp: float = 0.48  # Above the voice's own 0.45, the timbre grows younger.
    before: float = 0.02  # Seconds kept on either side of the bracketed part.
    after: float = 0.05


STYLES = {
    "sentence": Delivery("[{}]"),
    # The voice learnt from sentences, and mumbles a word that stands alone.
    "word": Delivery("Listen, [{}]."),
    # Another clip follows at once, so the tone must not fall. The t makes a clean place to cut.
    "lead-in": Delivery("[{}] two.", after=0),
    "praise": Delivery("[{}]", pitch=3, range=2),
}


def delivery_of(clip):
    try:
        delivery = STYLES[clip.style]
        settings = (setting.split("=") for setting in clip.adjust.split())
        delivery = replace(delivery, **{name: float(value) for name, value in settings})
    except (KeyError, TypeError, ValueError) as error:
        raise ToolError(f"{clip.name}: bad style or adjustment: {error}") from error
    return delivery


def prompt_of(clip, delivery):
    """Returns the text to speak, and the numbers (from 1) of the words to keep."""
    text = clip.say or clip.words
    if "[" not in text:
        text = delivery.carrier.format(text)
    first = len(text[: text.index("[")].split()) + 1
    last = len(text[: text.index("]")].split())
    return text.replace("[", "").replace("]", ""), range(first, last + 1)


def write_labels(text, labels):
    """Returns, for each phone, the number of the word that it belongs to."""
    quoted = text.replace('"', '\\"')
    call = f'(write_labels "{quoted}" "{labels}")'
    output = run("festival", "--batch", TOOL_DIR / "speech.scm", call)
    return [int(number) for number in output.split()]


def render(labels, delivery):
    """Returns the samples, and each phone's start and end in seconds."""
    sound, timing = labels.with_suffix(".raw"), labels.with_suffix(".times")
    run("hts_engine", "-m", VOICE_FILE, "-g", -HEADROOM_DB, "-r", delivery.rate,
        "-fm", delivery.pitch, "-jf", delivery.range, "-a", delivery.warp,
        "-or", sound, "-od", timing, labels)
    times = [
        [int(ticks) / LABEL_TICKS_PER_SECOND for ticks in line.split()[:2]]
        for line in timing.read_text().splitlines()
    ]
    return audio.from_pcm(sound.read_bytes()), times


def speak(clip):
    delivery = delivery_of(clip)
    text, kept_words = prompt_of(clip, delivery)
    with tempfile.TemporaryDirectory() as scratch:
        labels = Path(scratch) / "clip.lab"
        word_numbers = write_labels(text, labels)
        samples, times = render(labels, delivery)
    if audio.peak(samples) > 0.999:
        raise ToolError(f"{clip.name}: the engine clipped; raise HEADROOM_DB")
    kept = [span for span, word in zip(times, word_numbers, strict=True) if word in kept_words]
    start = audio.sample_count(max(0, kept[0][0] - delivery.before))
    end = audio.sample_count(kept[-1][1] + delivery.after)
    return audio.finish_speech(samples[start:end])
