#!/usr/bin/python3
"""Makes and checks the game's sounds, as listed in script.tsv. See docs/sounds.md."""

import argparse
import importlib.util
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatchcase

if not importlib.util.find_spec("numpy"):
    sys.exit("voice: missing packages; run: sudo apt-get install python3-numpy")

# Clips are made side by side, and threads within numpy would only get in their way.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

import audio
import listener
import model
import music
import speech
from check import check
from programs import ToolError, require
from script import read_script

RECORDED = "recorded"  # The style of a clip that a person spoke: never made again.


def select(patterns):
    clips = read_script()
    for pattern in patterns:
        if not any(fnmatchcase(clip.name, pattern) for clip in clips):
            raise ToolError(f"script.tsv has no clip {pattern}")
    return [clip for clip in clips if any(fnmatchcase(clip.name, each) for each in patterns)]


def make_clip(clip):
    samples = music.STYLES[clip.style]() if clip.style in music.STYLES else speech.speak(clip)
    audio.save(clip, samples)


def make_command(arguments):
    require(model.NEEDS | audio.NEEDS)
    clips = [clip for clip in select(arguments.names) if clip.style != RECORDED]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(make_clip, clips))
    print(f"made {len(clips)} sounds")


def import_command(arguments):
    require(audio.NEEDS)
    clip, *others = select([arguments.name])
    if others or clip.style != RECORDED:
        raise ToolError(f'name one clip, and first set its style to "{RECORDED}" in script.tsv')
    samples = audio.read_recording(arguments.file)
    if not samples.any():
        raise ToolError(f"{arguments.file} is silent")
    audio.save(clip, audio.finish_speech(samples))


def check_command(_):
    require(listener.NEEDS)
    if not check(read_script()):
        raise ToolError("the check failed")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)

    command = commands.add_parser("make", help="synthesise clips, in both formats")
    command.add_argument("names", nargs="*", default=["*"], help="such as menu or 'number/*'")
    command.set_defaults(run=make_command)

    command = commands.add_parser("import", help="replace a spoken clip with a recording")
    command.add_argument("name")
    command.add_argument("file")
    command.set_defaults(run=import_command)

    command = commands.add_parser("check", help="measure every file and run the blind check")
    command.set_defaults(run=check_command)

    arguments = parser.parse_args()
    try:
        arguments.run(arguments)
    except ToolError as error:
        sys.exit(f"voice: {error}")


if __name__ == "__main__":
    main()
