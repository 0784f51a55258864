"""Checks on the shipped files, whoever made them."""

import tempfile
from pathlib import Path

import audio
from listener import Listener
from mixer import Mixer
from script import FORMAT_FOLDERS

MISHEARINGS_ALLOWED = 2  # And none of them a letter or a number.
DECOYS = ["sex"]  # Not in the game, but what a slack "six" turns into.
LONGEST_EDGE_SILENCE = 0.03
LONGEST_NUMBER = 0.9  # Numbers are counted back to back.
TUNE_MARGIN_DB = 12


def faults_of(clip, samples):
    span = audio.audible_span(samples)
    if span.stop == 0:
        yield "is silent"
    if audio.peak(samples) > audio.to_gain(-0.5):
        yield "clips"
    if span.start > audio.sample_count(LONGEST_EDGE_SILENCE):
        yield f"starts with {span.start / audio.RATE:.3f} s of silence"
    if clip.words and len(samples) - span.stop > audio.sample_count(LONGEST_EDGE_SILENCE):
        yield f"ends with {(len(samples) - span.stop) / audio.RATE:.3f} s of silence"
    if clip.name.startswith("number/") and len(samples) > audio.sample_count(LONGEST_NUMBER):
        yield f"lasts longer than {LONGEST_NUMBER} s"
    if clip.style == "tune":
        if audio.rms(samples) > audio.to_gain(audio.VOICE_LEVEL_DB - TUNE_MARGIN_DB):
            yield f"is less than {TUNE_MARGIN_DB} dB below the voice"
        if abs(samples[0] - samples[-1]) > audio.to_gain(-60):
            yield "clicks where it loops"


def check_signals(sounds):
    faults = [
        f"  {clip.name} {fault}"
        for clip, samples in sounds.items()
        for fault in faults_of(clip, samples)
    ]
    print(f"  {len(sounds)} sounds decode, with {len(faults)} faults", *faults, sep="\n")
    return not faults


def check_blind(sounds):
    spoken = [clip for clip in sounds if clip.words]
    with tempfile.TemporaryDirectory() as scratch:
        listener = Listener([clip.words for clip in spoken] + DECOYS, Path(scratch))
        heard = dict(zip(spoken, listener.hear([sounds[clip] for clip in spoken]), strict=True))
    missed = [clip for clip in spoken if not listener.sounds_like(heard[clip], clip.words)]
    lessons = sum(clip.is_lesson for clip in spoken)
    missed_lessons = sum(clip.is_lesson for clip in missed)
    print(f"  heard right: {len(spoken) - len(missed)} of {len(spoken)} clips, "
          f"{lessons - missed_lessons} of {lessons} letters and numbers")
    for clip in missed:
        print(f'  {clip.name} was heard as "{heard[clip]}"')
    return missed_lessons == 0 and len(missed) <= MISHEARINGS_ALLOWED


def check(clips):
    """Prints what it finds, and returns whether both formats pass."""
    mixer = Mixer()
    results = []
    for file_format in FORMAT_FOLDERS:
        print(f"{file_format}:")
        sounds = {clip: mixer.decode(clip.path(file_format)) for clip in clips}
        results += [check_signals(sounds), check_blind(sounds)]
    return all(results)
