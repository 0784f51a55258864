"""The blind check: a speech recogniser picks, from all the game's phrases, the one it hears."""

import re
from pathlib import Path

import numpy as np

import audio
from programs import ToolError, run

MODEL_DIR = Path("/usr/share/pocketsphinx/model/en-us")
NEEDS = {"pocketsphinx_batch": "pocketsphinx", MODEL_DIR: "pocketsphinx-en-us", "sox": "sox"}

MODEL_RATE = 16000
CEPSTRUM_SIZE = 13
PAUSE_SECONDS = 0.2
ROOM_NOISE_DB = -65  # The model never met digital silence.
OWN_PRONUNCIATIONS = {
    "a": ["EY"],  # Never the article, in a clip of its own.
    "a_": ["AH"],
    "yo-yo": ["Y OW Y OW"],
    "zubi": ["Z UW B IY"],
    "uppercase": ["AH P ER K EY S"],
    "lowercase": ["L OW ER K EY S"],
}


def phrase_of(text):
    """The text as the recogniser spells it; "a_" is the article."""
    return " ".join(re.findall(r"[a-z'_-]+", text.replace(" a ", " a_ ").lower()))


def read_pronunciations():
    pronunciations = {}
    for line in (MODEL_DIR / "cmudict-en-us.dict").read_text().splitlines():
        entry, phones = line.split(maxsplit=1)
        pronunciations.setdefault(entry.split("(")[0], []).append(phones)
    return pronunciations | OWN_PRONUNCIATIONS


class Listener:
    """Knows the phrases that can be said, but never which one a clip is meant to be."""

    def __init__(self, texts, folder):
        self._folder = folder
        self._pronunciations = read_pronunciations()
        phrases = sorted({phrase_of(text) for text in texts})
        (folder / "grammar").write_text(
            f"#JSGF V1.0;\ngrammar game;\npublic <phrase> = {' | '.join(phrases)};\n"
        )
        with open(folder / "dictionary", "w") as dictionary:
            for word in sorted(set(" ".join(phrases).split())):
                if word not in self._pronunciations:
                    raise ToolError(f'add "{word}" to OWN_PRONUNCIATIONS in listener.py')
                for number, phones in enumerate(self._pronunciations[word], 1):
                    print(word if number == 1 else f"{word}({number})", phones, file=dictionary)
        settings = (MODEL_DIR / "en-us" / "feat.params").read_text()
        (folder / "settings").write_text(settings.replace("-cmn batch", "-cmn none"))

    def sounds_like(self, heard, text):
        """Compares sounds, not spellings: nobody can tell "B" from "bee"."""
        return self._phones(heard) == self._phones(phrase_of(text))

    def hear(self, sounds):
        """Returns the phrase heard in each sound."""
        cepstra = self._analyse(sounds)
        # The recogniser would subtract each clip's own mean, which in a clip of one syllable is
        # the very vowel to be recognised. The mean of the whole voice takes its place.
        mean = np.concatenate(cepstra).mean(axis=0)
        return self._recognise([frames - mean for frames in cepstra])

    def _phones(self, phrase):
        return [self._pronunciations[word][0] for word in phrase.split()]

    def _analyse(self, sounds):
        for index, samples in enumerate(sounds):
            padded = np.pad(samples, audio.sample_count(PAUSE_SECONDS))
            noise = np.random.default_rng(0).normal(0, audio.to_gain(ROOM_NOISE_DB), len(padded))
            run("sox", "--no-dither", *audio.RAW_PCM, "-r", audio.RATE, "-", "-r", MODEL_RATE,
                self._folder / f"{index}.raw", stdin=audio.to_pcm(padded + noise))
        self._run(len(sounds), "-adcin", "yes", "-cepext", ".raw", "-mfclogdir", self._folder)
        # A cepstrum file is a count of numbers, then the numbers, in native byte order.
        paths = (self._folder / f"{index:09}.mfc" for index in range(len(sounds)))
        return [np.fromfile(at, np.float32, offset=4).reshape(-1, CEPSTRUM_SIZE) for at in paths]

    def _recognise(self, cepstra):
        for index, frames in enumerate(cepstra):
            data = np.int32(frames.size).tobytes() + frames.astype(np.float32).tobytes()
            (self._folder / f"{index}.cep").write_bytes(data)
        heard = self._folder / "heard"
        self._run(len(cepstra), "-cepext", ".cep", "-hyp", heard)
        return [line.rpartition("(")[0].strip() for line in heard.read_text().splitlines()]

    def _run(self, count, *options):
        folder = self._folder
        (folder / "list").write_text("".join(f"{index}\n" for index in range(count)))
        run("pocketsphinx_batch", "-hmm", MODEL_DIR / "en-us", "-featparams", folder / "settings",
            "-dict", folder / "dictionary", "-jsgf", folder / "grammar", "-ctl", folder / "list",
            "-cepdir", folder, "-remove_silence", "no", "-bestpath", "no", *options)
