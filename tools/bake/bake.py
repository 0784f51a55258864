"""Bakes the drawings under art/ into the pictures and fonts that the game loads."""

import argparse
import hashlib
import json
import shutil
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from catalogue import PROJECT, STROKES, ArtError, Catalogue
from fonts import TitleFont, colourings
from kit import Kit
from render import Drawing

TOOLS = Path(__file__).resolve().parent
TYPEFACES = {
    "font/regular.ttf": Path("/usr/share/fonts/truetype/andika/Andika-Regular.ttf"),
    "font/bold.ttf": Path("/usr/share/fonts/truetype/andika/Andika-Bold.ttf"),
}
LEDGER = ".baked.json"

_kit = None  # each worker process has its own


def _start_worker(art):
    global _kit
    _kit = Kit(Catalogue(art))


def _digest(text):
    return hashlib.sha256(text.encode()).hexdigest()[:20]


def _stamp(paths):
    return _digest(repr([(str(path), path.stat().st_mtime_ns, path.stat().st_size)
                         for path in sorted(paths) if path.is_file()]))


def _update(path, recipe, previous, save):
    """Writes the file unless it was made from the same recipe. Returns the recipe's digest."""
    digest = _digest(recipe)
    if digest != previous or not path.exists():
        path.parent.mkdir(parents=True, exist_ok=True)
        # An interrupted build must not leave half a picture under the real name.
        partial = path.with_name(path.name + ".part")
        save(partial)
        partial.replace(path)
    return digest


def _bake_picture(name, out, previous, renderer):
    drawing = Drawing(_kit, _kit.catalogue.pictures[name])
    return _update(out / name, renderer + drawing.recipe, previous, drawing.save)


def _bake_fonts(kit, out, before):
    """Writes the typefaces and the titles' bitmap fonts. Returns their digests by name."""
    files = {}

    def update(name, recipe, save):
        files[name] = _update(out / name, recipe, before.get(name), save)

    for name, source in TYPEFACES.items():
        update(name, _stamp([source]), lambda path: shutil.copyfile(source, path))
    typeface = TYPEFACES["font/bold.ttf"]
    font = TitleFont(typeface)
    shapes = (TOOLS / "fonts.py").read_text() + _stamp([typeface])
    for name, colours in colourings(kit).items():
        page = f"{name}.png"
        update(f"font/{page}", shapes + repr(colours), lambda path: font.atlas(*colours).save(path, "PNG"))
        update(f"font/{name}.fnt", shapes, lambda path: path.write_text(font.description(page)))
    return files


def bake(art, out):
    """Brings `out` up to date. Returns the faults found."""
    try:
        ledger = json.loads((out / LEDGER).read_text())
    except (OSError, ValueError):
        ledger = {"inputs": "", "files": {}}
    before = ledger["files"]
    inputs = _stamp([*art.rglob("*"), *TOOLS.glob("*.py"), *TYPEFACES.values(), STROKES])
    if inputs == ledger["inputs"] and all((out / name).exists() for name in before):
        return []

    kit = Kit(Catalogue(art))  # a broken kit is reported here, once
    files, faults = _bake_fonts(kit, out, before), []
    renderer = (TOOLS / "render.py").read_text() + _stamp(TYPEFACES.values())
    with ProcessPoolExecutor(initializer=_start_worker, initargs=(art,)) as pool:
        jobs = {name: pool.submit(_bake_picture, name, out, before.get(name), renderer)
                for name in kit.catalogue.pictures}
        for name, job in jobs.items():
            try:
                files[name] = job.result()
            except ArtError as error:
                files[name] = ""
                faults.append(str(error))

    for name in before.keys() - files.keys():
        (out / name).unlink(missing_ok=True)
    (out / LEDGER).write_text(json.dumps({"inputs": "" if faults else inputs, "files": files}))
    return sorted(set(faults))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--art", type=Path, default=PROJECT / "art")
    arguments = parser.parse_args()
    try:
        faults = bake(arguments.art.resolve(), arguments.out)
    except ArtError as error:
        faults = [str(error)]
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
