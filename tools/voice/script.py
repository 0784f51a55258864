"""The script table: which sounds the game has, and how each one is made."""

import csv
from dataclasses import dataclass
from pathlib import Path

TOOL_DIR = Path(__file__).resolve().parent
AUDIO_DIR = TOOL_DIR.parents[1] / "resources" / "audio"
FORMAT_FOLDERS = {"mp3": "common", "ogg": "winphone"}


@dataclass(frozen=True)
class Clip:
    """One row of script.tsv. The columns are described in docs/sounds.md."""

    name: str
    style: str
    words: str = ""
    say: str = ""
    adjust: str = ""

    def path(self, file_format):
        return AUDIO_DIR / FORMAT_FOLDERS[file_format] / f"{self.name}.{file_format}"

    @property
    def is_lesson(self):
        """Letters and numbers are what the game teaches, so none may be misheard."""
        return self.name.startswith(("alphabet/", "number/"))


def read_script():
    with open(TOOL_DIR / "script.tsv", encoding="utf-8", newline="") as table:
        rows = csv.DictReader(table, delimiter="\t", quoting=csv.QUOTE_NONE, restval="")
        return [Clip(**row) for row in rows]
