"""Finds the drawings under art/ and lists the pictures that their headers declare."""

import itertools
import math
import re
from dataclasses import dataclass
from pathlib import Path

import jinja2

from strokes import stroke_paths

PROJECT = Path(__file__).resolve().parents[2]
STROKES = PROJECT / "resources/trace/strokes.json"
HEADER = re.compile(r"\s*<!--(.*?)-->", re.S)


class ArtError(Exception):
    """A fault in a drawing. The message starts with the file's name."""


@dataclass(frozen=True)
class Picture:
    name: str     # as the game asks for it
    source: str   # relative to the art folder
    values: dict  # its row of the family's table
    columns: int = 1
    rows: int = 1

    @property
    def frames(self):
        return self.columns * self.rows


class Catalogue:
    def __init__(self, folder):
        self.folder = Path(folder)
        self.templates = jinja2.Environment(
            loader=jinja2.FileSystemLoader(self.folder), undefined=jinja2.StrictUndefined)
        self.templates.globals.update(
            sin=lambda degrees: round(math.sin(math.radians(degrees)), 5),
            cos=lambda degrees: round(math.cos(math.radians(degrees)), 5),
            sqrt=math.sqrt)
        try:
            self.templates.globals["strokes"] = stroke_paths(STROKES)
        except (ValueError, IndexError) as error:
            raise ArtError(f"{STROKES}: {error}") from error
        self.pictures = {}
        for path in sorted(self.folder.rglob("*.svg")):
            source = path.relative_to(self.folder).as_posix()
            if source.startswith("kit/") or path.name.startswith("_"):
                continue
            try:
                self._declare(source, path.read_text(encoding="utf-8"))
            except (ValueError, jinja2.TemplateError) as error:
                raise ArtError(f"{path}: {error}") from error

    def text(self, picture, frame):
        """The picture's SVG with its template filled in. Frames count from 1."""
        return self.templates.get_template(picture.source).render(picture.values, frame=frame)

    def _declare(self, source, text):
        header = HEADER.match(text)
        lines = [line.strip() for line in header[1].splitlines()] if header else []
        fields = dict(match.groups() for line in lines
                      if (match := re.fullmatch(r"(picture|frames|each \w+):\s*(.+)", line)))
        if "picture" not in fields:
            raise ValueError('the opening comment has no "picture:" line')
        columns, rows = map(int, fields.get("frames", "1 x 1").split("x"))
        pattern = self.templates.from_string(fields["picture"])
        for values in _family(lines, fields):
            name = pattern.render(values)
            if name in self.pictures:
                raise ValueError(f"{name} is already drawn by {self.pictures[name].source}")
            self.pictures[name] = Picture(name, source, values, columns, rows)


def _family(lines, fields):
    """Every combination of a table row with one value from each "each" line."""
    table = [line.strip("|").split("|") for line in lines if line.startswith("|")]
    choices = [[{key.split()[1]: _value(word)} for word in words.split()]
               for key, words in fields.items() if key.startswith("each ")]
    if table:
        keys = [key.strip() for key in table[0]]
        choices.append([dict(zip(keys, map(_value, row), strict=True)) for row in table[1:]])
    for parts in itertools.product(*choices):
        yield {key: value for part in parts for key, value in part.items()}


def _value(cell):
    cell = cell.strip()
    if re.fullmatch(r"-?\d+", cell):
        return int(cell)
    return float(cell) if re.fullmatch(r"-?\d*\.\d+", cell) else cell
