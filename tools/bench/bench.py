"""Prints the game's speed and memory beside a bare SDL program's, and beside what they should reach."""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from collections import defaultdict
from pathlib import Path


class Figures:
    """Runs a program, and keeps each figure that it reports as a list of (value, where)."""

    def __init__(self, *command):
        self.started_at = time.monotonic() * 1000
        result = subprocess.run([str(word) for word in command], capture_output=True, text=True, check=False)
        if result.returncode:
            sys.exit(f"{' '.join(result.args)} failed:\n{result.stderr}")
        self.all = defaultdict(list)
        for line in result.stdout.splitlines():
            if line.startswith("@ "):
                _, name, value, where = line.split(" ", 3)
                self.all[name].append((float(value), where.removeprefix("script.")))

    def __getitem__(self, name):
        return self.all[name][0][0]

    def worst(self, name):
        return max(self.all[name])


def row(figure, game, bare, reach, reached=None):
    verdict = {True: "reached", False: "NOT REACHED", None: ""}[reached]
    print(f"{figure:<44}{game:<30}{bare:<10}{reach:<28}{verdict}".rstrip(), flush=True)


def ratio_row(figure, game, bare, limit, where=""):
    row(figure, f"{game:.1f} ms {where}", f"{bare:.1f} ms", f"{game / bare:.2f} x, at most {limit}",
        game <= limit * bare)


def launches(game, bare, times):
    # Turn about, so that both meet the same load. The first pair only warms the caches.
    pairs = [(game("launch"), bare(1)) for _ in range(times + 1)][1:]
    for figure, of in (("launch to first frame", lambda run: run["firstFrameAt"] - run.started_at),
                       ("  in CPU time", lambda run: run["launchCpu"])):
        ratio_row(figure, *(statistics.median(map(of, runs)) for runs in zip(*pairs)), 1.5)


def tour(game, bare, scenes, frames):
    before, ours, after = bare(frames), game("tour", scenes), bare(frames)
    for name in ("scene", "slide"):
        cost, where = ours.worst(name)
        ratio_row(f"CPU for a frame, heaviest {name}", cost, (before["frame"] + after["frame"]) / 2, 0.8, where)
    peak, bare_peak = ours["peakMemory"], before["peakMemory"]
    row(f"peak memory, {len(ours.all['scene'])} scenes and the reward maps", f"{peak:.0f} MB",
        f"{bare_peak:.0f} MB", f"{peak - bare_peak:+.0f} MB, at most +80", peak <= bare_peak + 80)
    cost, where = ours.worst("change")
    row("slowest frame at a change, main thread", f"{cost:.1f} ms {where}", "", "at most 16.7 ms", cost <= 16.7)


def touch(game):
    ours = game("touch")
    later = [where for at_once, where in ours.all["atOnce"] if not at_once]
    scenes = len(ours.all["atOnce"])
    row("a tap's sound starts in the same frame", f"{scenes - len(later)} of {scenes} scenes", "",
        "wherever meant at once")
    if later:
        print("  later, or not on a tap:", ", ".join(later))
    row("audio buffer", f"{ours['audioBuffer']:.0f} samples", "", "at most 512", ours["audioBuffer"] <= 512)


def marathon(game, games):
    ours = game("marathon", games)
    print(f"after {games // 5} and after {games} mini-games in a row")

    def compare(name, unit, reach, is_reached):
        (early, _), (late, _) = ours.all[name]
        row(f"  {name}", f"{early:.0f}, {late:.0f} {unit}", "", reach, is_reached(early, late))

    for name in ("objects", "tweens", "timers"):
        compare(name, "", "no growth", lambda early, late: late <= early)
    budget = ours["textureBudget"]
    compare("textures", "MB", f"within the cache's {budget:.0f} MB", lambda _, late: late <= budget)
    compare("memory", "MB", "within 5%", lambda early, late: late <= 1.05 * early)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the folder of the optimised build")
    parser.add_argument("--quick", action="store_true", help="too little of everything to go by")
    arguments = parser.parse_args()
    build, quick = arguments.build, arguments.quick

    def game(*job):
        return Figures(build / "mirrowen-bench", *job)

    def bare(frames):
        pictures = build / "resources/image"
        return Figures(build / "mirrowen-bare", frames, pictures / "dat1_1.png", pictures / "dat1_2.png")

    with tempfile.TemporaryDirectory() as documents:
        os.environ.update(MIRROWEN_DOCUMENTS=documents, MIRROWEN_PLATFORM="linux",
                          MIRROWEN_ENVIRONMENT="simulator", SDL_AUDIODRIVER="dummy")
        row("at 1280 x 720", "game", "bare", "reach")
        launches(game, bare, 1 if quick else 9)
        tour(game, bare, 1 if quick else 1000, 20 if quick else 300)
        touch(game)
        marathon(game, 10 if quick else 1000)
        speed = game("undrawn", 10 if quick else 300)["speed"]
        row("playing without drawing", f"{speed:.0f} x real time", "", "at least 1000 x", speed >= 1000)


if __name__ == "__main__":
    main()
