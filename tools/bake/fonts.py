"""Makes the outlined bitmap fonts of the titles."""

import math
from dataclasses import dataclass

from PIL import Image, ImageDraw, ImageFont

from catalogue import ArtError

# All in atlas pixels. The game scales a title by its stated size over SIZE.
SIZE = 80
EM = 69  # the longest title then ends 14 points short of the drop-down button
OUTLINE = 6
BASE = 66
LINE_HEIGHT = 92
COLOUR_CHANGE = (BASE - 34, BASE - 8)
ATLAS_WIDTH = 1024
GUTTER = 4  # keeps neighbours from bleeding in when the atlas is shrunk
CHARACTERS = [chr(code) for code in range(32, 127)]


@dataclass(frozen=True)
class Glyph:
    face: Image.Image  # coverage of the letter
    rim: Image.Image   # coverage of the letter with its outline
    left: int          # from the pen
    top: int           # from the top of the line
    advance: int


def colourings(kit):
    """The upper, lower and outline colour of each font, by its name."""
    table = kit.catalogue.folder / "kit/titles.txt"
    rows = [line.split() for line in table.read_text().splitlines() if line.strip() and line[0] != "#"]
    try:
        return {name: [kit.colours[colour] for colour in (upper, lower, outline)]
                for name, upper, lower, outline in rows}
    except (KeyError, ValueError) as error:
        raise ArtError(f"{table}: a row is a name and three colours of the palette ({error})") from error


class TitleFont:
    """The letter shapes and their places in the atlas, which all colourings share."""

    def __init__(self, typeface):
        font = ImageFont.truetype(str(typeface), EM, layout_engine=ImageFont.Layout.BASIC)
        self.glyphs = {character: _glyph(font, character) for character in CHARACTERS}
        self.places, self.height = _pack(self.glyphs)

    def atlas(self, upper, lower, outline):
        colour = Image.new("RGB", (ATLAS_WIDTH, self.height), outline)
        alpha = Image.new("L", colour.size)
        start, end = COLOUR_CHANGE
        for character, glyph in self.glyphs.items():
            blend = Image.new("L", (1, glyph.face.height))
            blend.putdata([min(max(255 * (glyph.top + y - start) // (end - start), 0), 255)
                           for y in range(blend.height)])
            paint = Image.new("RGB", glyph.face.size, upper)
            paint.paste(lower, mask=blend.resize(paint.size))
            colour.paste(paint, self.places[character], glyph.face)
            alpha.paste(glyph.rim, self.places[character])
        colour.putalpha(alpha)
        return colour

    def description(self, page):
        lines = [f"info size={SIZE}", f"common lineHeight={LINE_HEIGHT} base={BASE}", f'page file="{page}"']
        for character, glyph in self.glyphs.items():
            x, y = self.places[character]
            lines.append(f"char id={ord(character)} x={x} y={y} width={glyph.rim.width} height={glyph.rim.height} "
                         f"xoffset={glyph.left} yoffset={glyph.top} xadvance={glyph.advance}")
        lines += [f"kerning first={ord(first)} second={ord(second)} amount={amount}"
                  for first, second, amount in self._clearances()]
        return "\n".join(lines) + "\n"

    def _clearances(self):
        """Letters are drawn one over the other, so a pair is parted until the outline spares the first."""
        rims = {character: _spans(glyph, glyph.rim) for character, glyph in self.glyphs.items()}
        for first, glyph in self.glyphs.items():
            face = _spans(glyph, glyph.face)
            for second, rim in rims.items():
                overlap = max((face[y][1] - glyph.advance - rim[y][0] for y in face.keys() & rim.keys()), default=0)
                if overlap > 0:
                    yield first, second, overlap


def _glyph(font, character):
    left, top, right, bottom = font.getbbox(character, anchor="ls", stroke_width=OUTLINE)
    layers = []
    for stroke in (0, OUTLINE):
        layer = Image.new("L", (right - left + 2, bottom - top + 2))
        ImageDraw.Draw(layer).text((1 - left, 1 - top), character, 255, font, "ls", stroke_width=stroke)
        layers.append(layer)
    return Glyph(*layers, left - 1, BASE + top - 1, math.ceil(font.getlength(character)))


def _spans(glyph, layer):
    """Where the layer begins and ends, from the pen, on each row of the line that it touches."""
    solid = layer.point(lambda coverage: coverage > 127 and 255)
    boxes = {y: solid.crop((0, y, solid.width, y + 1)).getbbox() for y in range(solid.height)}
    return {glyph.top + y: (glyph.left + box[0], glyph.left + box[2]) for y, box in boxes.items() if box}


def _pack(glyphs):
    places = {}
    x = y = bottom = GUTTER
    for character, glyph in glyphs.items():
        if x + glyph.rim.width + GUTTER > ATLAS_WIDTH:
            x, y = GUTTER, bottom
        places[character] = (x, y)
        x += glyph.rim.width + GUTTER
        bottom = max(bottom, y + glyph.rim.height + GUTTER)
    return places, bottom
