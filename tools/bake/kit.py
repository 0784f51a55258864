"""Turns the shorthand of our drawings (see docs/pictures.md) into plain SVG.

Outline, shade and colour are decided here and in art/kit/, so that all pictures agree.
"""

import copy
import itertools
import re
import xml.etree.ElementTree as ET

import jinja2

from catalogue import ArtError

SHAPES = {"path", "circle", "ellipse", "rect", "polygon", "polyline", "line", "text"}
PAINTS = ("fill", "stroke", "color", "stop-color", "flood-color", "shade-fill")
HOUSE_STYLE = {"fill": "ink", "stroke": "ink", "stroke-width": "4", "stroke-linejoin": "round",
               "stroke-linecap": "round", "font-family": "Andika", "font-weight": "bold",
               "text-anchor": "middle"}
CLASSES = {
    "flat": {"stroke": "none"},
    "line": {"fill": "none", "stroke": "ink"},
    "shine": {"fill": "none", "stroke": "#fff", "stroke-width": "6", "opacity": ".75"},
}
INHERITED = ("fill", "stroke", "stroke-width")
# These place or blend a thing as a whole, so they move to the group that holds its layers.
OUTER = ("transform", "opacity", "clip-path", "mask", "filter", "id")
EVERYWHERE = {"x": "-2000", "y": "-2000", "width": "4000", "height": "4000"}


class Kit:
    def __init__(self, catalogue):
        self.catalogue = catalogue
        self.colours = {}
        self.shades = {}
        for line in (catalogue.folder / "kit/palette.txt").read_text().splitlines():
            if line.strip() and not line.startswith("#"):
                name, base, dark, light = line.split()[:4]
                self.colours |= {name: base, f"{name}-dark": dark, f"{name}-light": light}
                self.shades[base] = dark
        try:
            self.parts = _by_id(_parse(catalogue.templates.get_template("kit/parts.svg").render()))
        except (ET.ParseError, jinja2.TemplateError) as error:
            raise ArtError(f"{catalogue.folder / 'kit/parts.svg'}: {error}") from error

    def svg(self, picture, frame=1):
        """Plain SVG for one frame, and its width and height in points."""
        root = self._load(picture, frame)
        root.attrib = HOUSE_STYLE | root.attrib
        for element in root.iter():
            if "class" in element.attrib:
                element.attrib = _class(element.attrib.pop("class")) | element.attrib
            for key in PAINTS:
                if key in element.attrib:
                    element.set(key, self._colour(element.get(key)))
        _Painter(self.shades).paint(root, {})
        root.set("xmlns", "http://www.w3.org/2000/svg")
        return ET.tostring(root, encoding="unicode"), _view_box(root)[2:]

    def _colour(self, value):
        if value in self.colours:
            return self.colours[value]
        if re.fullmatch(r"none|currentColor|url\(.+\)|#[0-9a-fA-F]{3}|#[0-9a-fA-F]{6}", value):
            return value
        raise ValueError(f'"{value}" is not a colour of the palette')

    def _load(self, picture, frame, prefix=""):
        root = _parse(self.catalogue.text(picture, frame))
        self._inline(root, self.parts | _by_id(root))
        # A borrowed picture's ids must not collide with the borrower's.
        for element in root.iter() if prefix else ():
            for key, value in element.items():
                if key == "id":
                    element.set(key, prefix + value)
                elif key == "href" or value.startswith("url(#"):
                    element.set(key, value.replace("#", "#" + prefix))
        return root

    def _inline(self, element, known):
        """Replaces each <use> by a copy, so that the copy is painted in its new surroundings."""
        if element.tag == "clipPath":  # may not hold groups
            return
        if element.tag == "use":
            href = element.attrib.pop("href", "")
            x, y = element.attrib.pop("x", 0), element.attrib.pop("y", 0)
            element.tag = "g"
            element.set("transform", f"{element.get('transform', '')} translate({x} {y})".strip())
            if not href.startswith("#"):
                element.append(self._borrow(href, element.attrib))
                return
            if href[1:] not in known:
                raise ValueError(f"there is no part {href}")
            part = copy.deepcopy(known[href[1:]])
            del part.attrib["id"]
            element.append(part)
        for child in element:
            self._inline(child, known)

    def _borrow(self, href, overrides):
        name, _, frame = href.partition("#")
        if name not in self.catalogue.pictures:
            raise ValueError(f"there is no picture {name}")
        root = self._load(self.catalogue.pictures[name], int(frame or 1), re.sub(r"\W", "_", href))
        left, top, width, height = _view_box(root)
        style = {key: root.get(key, HOUSE_STYLE[key]) for key in INHERITED if key not in overrides}
        return _group(root, style | {"transform": f"translate({-left - width / 2} {-top - height / 2})"})


class _Painter:
    """Builds the layers of shaded shapes, solids, tubes and outlined text."""

    def __init__(self, shades):
        self.shades = shades
        self.ids = itertools.count()

    def paint(self, parent, style):
        style = _inherit(style, parent)
        for index, element in enumerate(parent):
            if element.tag in ("clipPath", "linearGradient", "radialGradient", "filter"):
                continue
            if element.tag == "solid":
                parent[index] = self._solid(element, style)
            elif element.tag not in SHAPES:
                self.paint(element, style)
            elif element.tag == "text" or "tube" in element.attrib:
                parent[index] = self._solid(_alone(element), style)
            elif "shade" in element.attrib or len(element):
                parent[index] = self._shape(element, style)

    def _shape(self, element, style):
        solid = _alone(element)
        style = _inherit(style, solid)
        outline = copy.deepcopy(element)
        outline.set("fill", "none")
        return _group(self._surface(solid, style) + [outline], solid.attrib)

    def _solid(self, solid, style):
        style = _inherit(style, solid)
        layers = self._surface(solid, style)
        if style["stroke"] != "none":
            # Twice as wide and underneath: only the half outside the union shows.
            rim = 2 * float(style["stroke-width"])
            layers.insert(0, _coat(solid, style, lambda _: style["stroke"], rim))
        return _group(layers, solid.attrib)

    def _surface(self, solid, style):
        layers = [_coat(solid, style, lambda fill: fill)]
        shade_fill = solid.attrib.pop("shade-fill", None)
        if depth := [float(n) for n in solid.attrib.pop("shade", "").split()]:
            dx, dy = depth if len(depth) == 2 else (depth[0] * .7, depth[0] * .75)
            lit = _coat(solid, style, lambda _: "#000")
            lit.set("transform", f"translate({-dx} {-dy})")
            all_over = ET.Element("rect", EVERYWHERE, fill="#fff", stroke="none")
            dark = _coat(solid, style, lambda fill: shade_fill or self._darker(fill))
            layers += self._masked([all_over, lit], [dark])
        for inside in solid.findall("inside"):
            markings = _group(inside, {"stroke": "none"} | inside.attrib)
            self.paint(markings, style)
            layers += self._masked([_coat(solid, style, lambda _: "#fff")], [markings])
        return layers

    def _masked(self, stencil, content):
        name = f"kit{next(self.ids)}"
        mask = ET.Element("mask", EVERYWHERE, id=name, maskUnits="userSpaceOnUse")
        mask.extend(stencil)
        return [mask, _group(content, {"mask": f"url(#{name})"})]

    def _darker(self, fill):
        if fill in self.shades:
            return self.shades[fill]
        if not fill.startswith("#"):
            return "none" if fill == "none" else "rgba(59,47,79,.14)"
        digits = fill[1:] if len(fill) == 7 else "".join(digit * 2 for digit in fill[1:])
        channels = zip(bytes.fromhex(digits), (.89, .85, .89))
        return "#" + bytes(round(value * factor) for value, factor in channels).hex()


def _alone(element):
    """Wraps one shape in a solid. The shape's children become its markings."""
    moved = OUTER + INHERITED + ("shade", "shade-fill")
    solid = ET.Element("solid", {key: element.attrib.pop(key) for key in moved if key in element.attrib})
    solid.append(element)
    if element.tag != "text" and len(element):
        ET.SubElement(solid, "inside").extend(element)
        del element[:]
    return solid


def _coat(parent, style, colour_for, rim=0):
    """A copy of a solid's shapes, recoloured, and grown by half of `rim`."""
    coat = ET.Element("g")
    for child in parent:
        own = _inherit(style, child)
        if child.tag == "g":
            layer = _coat(child, own, colour_for, rim)
            layer.attrib = {key: child.get(key) for key in ("transform", "font-size") if key in child.attrib}
        elif child.tag in SHAPES:
            layer = copy.deepcopy(child)
            colour = colour_for(own["fill"])
            tube = float(layer.attrib.pop("tube", 0))
            width = tube + float(layer.attrib.pop("grow", 0)) * 2 + rim
            layer.attrib |= {"fill": "none" if tube else colour, "stroke": colour if width else "none",
                             "stroke-width": str(width)}
        else:
            continue
        coat.append(layer)
    return coat


def _group(children, attributes):
    group = ET.Element("g", attributes)
    group.extend(children)
    return group


def _inherit(style, element):
    return style | {key: element.get(key) for key in INHERITED if key in element.attrib}


def _class(name):
    if name not in CLASSES:
        raise ValueError(f'there is no class "{name}"')
    return CLASSES[name]


def _parse(text):
    root = ET.fromstring(text.strip())
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


def _by_id(root):
    return {element.get("id"): element for element in root.iter() if "id" in element.attrib}


def _view_box(root):
    box = [float(number) for number in root.get("viewBox", "").split()]
    if len(box) != 4:
        raise ValueError("the drawing needs a viewBox of four numbers")
    return box
