"""Shows pictures straight from their sources: on a contact sheet, or placed on the stage."""

import argparse
import fnmatch
import math
import random
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageChops, ImageColor, ImageDraw, ImageFont

from bake import TYPEFACES
from catalogue import PROJECT, ArtError, Catalogue
from kit import Kit
from render import PIXELS_PER_POINT, Drawing

STAGE = (800, 480)
SHEET_WIDTH = 1600
LABEL_HEIGHT = 24


def _matching(catalogue, patterns):
    found = {}
    for pattern in patterns:
        glob = f"*{pattern}*"
        matches = {name: picture for name, picture in catalogue.pictures.items()
                   if fnmatch.fnmatchcase(name, glob) or fnmatch.fnmatchcase(f"art/{picture.source}", glob)}
        if not matches:
            raise ArtError(f"nothing matches {pattern}")
        found |= matches
    return found.values()


def _touches_edge(image):
    box = image.getchannel("A").point(lambda alpha: alpha > 40 and 255).getbbox()
    return box and (0 in box[:2] or box[2] == image.width or box[3] == image.height)


def _tinted(image, colour):
    return ImageChops.multiply(image, Image.new("RGBA", image.size, ImageColor.getrgb(colour)))


def contact_sheet(kit, options):
    drawings = [Drawing(kit, picture) for picture in _matching(kit.catalogue, options.patterns)]
    cells = []
    with ThreadPoolExecutor(3) as pool:
        for drawing, images in zip(drawings, pool.map(Drawing.images, drawings)):
            name = Path(drawing.picture.name).stem
            cells += [(f"{name}#{frame}" if len(images) > 1 else name, image)
                      for frame, image in enumerate(images, 1)]
    if options.blind:
        random.shuffle(cells)
        print("\n".join(f"{number} {name}" for number, (name, _) in enumerate(cells, 1)))
        cells = [(str(number), image) for number, (_, image) in enumerate(cells, 1)]

    pitch = SHEET_WIDTH // options.columns
    shown = []
    for label, image in cells:
        clipped = _touches_edge(image)
        image.thumbnail((pitch - 8, pitch - 8), Image.LANCZOS)
        shown.append((label, _tinted(image, "#000") if options.silhouette else image, clipped))
    height = max(image.height for _, image, _ in shown) + 8 + LABEL_HEIGHT
    sheet = Image.new("RGB", (pitch * min(options.columns, len(shown)),
                              height * math.ceil(len(shown) / options.columns)), options.background)
    pen = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(str(TYPEFACES["font/regular.ttf"]), 17)
    for index, (label, image, clipped) in enumerate(shown):
        row, column = divmod(index, options.columns)
        x, y = column * pitch + (pitch - image.width) // 2, row * height + 4
        pen.rectangle((x - 1, y - 1, x + image.width, y + image.height), outline="#e33" if clipped else "#abc")
        sheet.paste(image, (x, y), image)
        pen.text((x + image.width / 2, y + image.height + 2), label, "#223", font, "mt")
    return sheet


def stage(kit, options):
    canvas = Image.new("RGB", [side * PIXELS_PER_POINT for side in STAGE], options.background)
    for item in options.items:
        item, _, tint = item.partition("=")
        item, _, place = item.partition("@")
        name, _, frame = item.partition("#")
        names = [full for full in kit.catalogue.pictures
                 if f"/{full}".endswith((f"/{name}", f"/{name}.png", f"/{name}.jpg"))]
        if len(names) != 1:
            raise ArtError(f"{name} matches {names or 'nothing'}")
        given = [float(number) for number in place.split(",") if number]
        x, y, scale, angle = given + [STAGE[0] / 2, STAGE[1] / 2, 1, 0][len(given):]
        image = Drawing(kit, kit.catalogue.pictures[names[0]]).images()[int(frame or 1) - 1]
        image = image.resize([round(side * scale) for side in image.size], Image.LANCZOS)
        image = _tinted(image, tint or "#fff").rotate(-angle, Image.BICUBIC, expand=True)
        canvas.paste(image, (round(x * PIXELS_PER_POINT - image.width / 2),
                             round(y * PIXELS_PER_POINT - image.height / 2)), image)
    return canvas


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    common = argparse.ArgumentParser(add_help=False)
    common.add_argument("out", type=Path)
    common.add_argument("--background", default="#cfeafb")
    commands = parser.add_subparsers(required=True)
    sheet = commands.add_parser("sheet", parents=[common], help="a contact sheet")
    sheet.add_argument("patterns", nargs="+", help="part of a picture's name or of its source's path")
    sheet.add_argument("--columns", type=int, default=5)
    sheet.add_argument("--silhouette", action="store_true")
    sheet.add_argument("--blind", action="store_true", help="shuffle, number, and print the key")
    sheet.set_defaults(compose=contact_sheet)
    mock = commands.add_parser("stage", parents=[common], help="a mock of a scene, back to front")
    mock.add_argument("items", nargs="+", help="NAME[#FRAME][@X,Y[,SCALE[,ANGLE]]][=TINT]")
    mock.set_defaults(compose=stage)
    options = parser.parse_args()
    try:
        image = options.compose(Kit(Catalogue(PROJECT / "art")), options)
    except ArtError as error:
        sys.exit(str(error))
    options.out.parent.mkdir(parents=True, exist_ok=True)
    image.save(options.out)


if __name__ == "__main__":
    main()
