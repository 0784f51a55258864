"""Runs the picture baker on a tiny art folder."""

import json
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

PROJECT = Path(__file__).resolve().parents[2]
SQUARE = '<rect x="2" y="2" width="6" height="6" stroke="none" fill="{}"/>'


class BakeTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.art, self.out = folder / "art", folder / "out"
        shutil.copytree(PROJECT / "art/kit", self.art / "kit")

    def draw(self, source, header, body):
        (self.art / source).write_text(f'<!--\n{header}\n-->\n<svg viewBox="0 0 10 10">{body}</svg>')

    def bake(self, succeeds=True):
        result = subprocess.run([sys.executable, PROJECT / "tools/bake/bake.py", "--art", self.art,
                                 "--out", self.out], capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result.stderr

    def pixel(self, name, x=10, y=10):
        with Image.open(self.out / name) as image:
            return image.getpixel((x, y))

    def test_sheets_run_across_then_down_and_opaque_pictures_have_no_alpha(self):
        self.draw("sheet.svg", "picture: sheet.png\nframes: 2 x 2", SQUARE.format("#0{{ frame }}0000"))
        self.draw("wall.svg", "picture: wall.png", '<rect width="10" height="10" stroke="none" fill="white"/>')
        self.bake()
        self.assertEqual([self.pixel("sheet.png", x, y)[0] for y in (10, 30) for x in (10, 30)], [1, 2, 3, 4])
        self.assertEqual(self.pixel("sheet.png", 0, 0)[3], 0)
        self.assertEqual(self.pixel("wall.png"), (255, 255, 255))

    def test_bakes_what_changed_and_removes_only_its_own_leftovers(self):
        self.draw("a.svg", "picture: a.png", SQUARE.format("#f00"))
        self.draw("borrower.svg", "picture: borrower.png", '<use href="a.png" x="5" y="5"/>')
        self.draw("family.svg", "picture: f{{ n }}.png\neach n: 1 2", SQUARE.format("red"))
        self.bake()
        (self.out / "sound.ogg").touch()
        baked_at = (self.out / "f1.png").stat().st_mtime_ns

        self.draw("a.svg", "picture: a.png", SQUARE.format("#0000ff"))
        self.draw("family.svg", "picture: f{{ n }}.png\neach n: 1", SQUARE.format("red"))
        self.bake()
        self.assertEqual(self.pixel("borrower.png"), (0, 0, 255, 255))
        self.assertEqual((self.out / "f1.png").stat().st_mtime_ns, baked_at)
        self.assertFalse((self.out / "f2.png").exists())
        self.assertTrue((self.out / "sound.ogg").exists())

    def test_a_broken_drawing_fails_by_name_until_it_is_mended(self):
        for body in ("<g>", SQUARE.format("rde"), "{{ unknown }}", '<use href="#nothing"/>'):
            with self.subTest(body):
                self.draw("broken.svg", "picture: broken.png", body)
                self.assertIn("broken.svg", self.bake(succeeds=False))
        self.bake(succeeds=False)
        self.draw("broken.svg", "picture: broken.png", SQUARE.format("red"))
        self.bake()

    def test_the_widest_title_is_drawn_in_the_atlas_and_clears_the_drop_down_button(self):
        self.bake()
        lines = [{key: int(value) for key, value in re.findall(r"(\w+)=(-?\d+)", line)}
                 for line in (self.out / "font/play1.fnt").read_text().splitlines()]
        glyphs = {chr(line["id"]): line for line in lines if "id" in line}
        kerning = {(chr(line["first"]), chr(line["second"])): line["amount"] for line in lines if "first" in line}
        title, size = "Pop these balloons to learn these numbers", 35
        width = sum(glyphs[c]["xadvance"] for c in title) + sum(kerning.get(p, 0) for p in zip(title, title[1:]))
        self.assertLess(400 + width / 2 * size / lines[0]["size"], 720)
        stem = glyphs["I"]
        middle = (stem["x"] + stem["width"] // 2, stem["y"] + stem["height"] // 3)
        self.assertEqual(self.pixel("font/play1.png", *middle), (255, 255, 255, 255))

    def test_stroke_points_lie_in_the_hollow_of_their_glyph(self):
        keys = "58bw"  # several strokes, a closed loop, corners between curves, sharp corners
        drawing = (PROJECT / "art/tracing/glyph.svg").read_text()
        (self.art / "glyph.svg").write_text(re.sub("each key: .*", "each key: " + " ".join(keys), drawing))
        self.bake()
        table = json.loads((PROJECT / "resources/trace/strokes.json").read_text())
        for key in keys:
            with (self.subTest(key), Image.open(self.out / f"trace/mask{key}.png") as mask,
                  Image.open(self.out / f"trace/stroke{key}.png") as outline):
                for x, y in sum(table[key], []):
                    self.assertEqual(mask.getpixel((2 * x, 2 * y)), (255, 255, 255, 255))
                    self.assertLess(outline.getpixel((2 * x, 2 * y))[3], 64)


if __name__ == "__main__":
    unittest.main()
