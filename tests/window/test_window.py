"""Plays the real binary on an X display, from the outside: by mouse and keyboard, and by what it shows."""

import os
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab

BUILD = Path(__file__).resolve().parents[2] / "build"
BINARY = os.environ.get("MIRROWEN_BINARY", BUILD / "mirrowen")
STAGE = (800, 480)
PATIENCE = 60  # seconds; only a failure waits this long

PLANE = (590, 130)
OK, CANCEL = (305, 296), (495, 296)
ALERT_PAPER = ((180, 240), (255, 249, 236))  # a point on the panel, and its colour
MENU = ("bgmenu_1.png", "bgmenu_2.png")
SKIES = [(f"troi{k}_1.jpg", f"troi{k}_2.png") for k in (1, 2)]


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True, check=False).stdout


def backdrop(layers):
    whole = Image.new("RGBA", STAGE)
    for name in layers:
        with Image.open(BUILD / "resources/image" / name) as layer:
            whole.alpha_composite(layer.convert("RGBA").resize(STAGE))
    return whole.convert("RGB")


class Game:
    """The running game."""

    def __init__(self, test, **variables):
        self.test = test
        folder = Path(test.enterContext(tempfile.TemporaryDirectory()))
        self.out, self.err = folder / "out", folder / "err"
        environment = {name: value for name, value in os.environ.items()
                       if not name.startswith(("MIRROWEN_", "SDL_", "WAYLAND_"))}
        environment |= {"MIRROWEN_DOCUMENTS": str(folder / "documents"), **variables}
        with self.out.open("w") as out, self.err.open("w") as err:
            self.process = subprocess.Popen([BINARY], cwd=folder, stdout=out, stderr=err,
                                            env={name: value for name, value in environment.items() if value})
        test.addCleanup(self.process.wait)
        test.addCleanup(self.process.kill)

    def expect(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while not (result := condition()):
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.test.fail(f"expected {what}\n{self.out.read_text()}{self.err.read_text()}")
            time.sleep(0.1)
        return result

    def has_logged(self, line):
        return line in self.out.read_text().splitlines()

    def window(self):
        search = ("search", "--all", "--onlyvisible", "--pid", self.process.pid, "--name", "^Mirrowen$")
        return self.expect("a window", lambda: xdotool(*search).strip())

    def bounds(self):
        lines = xdotool("getwindowgeometry", "--shell", self.window()).split()
        values = dict(line.split("=") for line in lines)
        return [int(values[name]) for name in ("X", "Y", "WIDTH", "HEIGHT")]

    def picture(self):
        x, y, width, height = self.bounds()
        return ImageGrab.grab((x, y, x + width, y + height), xdisplay=os.environ["DISPLAY"]).resize(STAGE)

    def stands_on(self, layers):
        """Whether a good part of the window is just this background, with something in front of it."""
        red, green, blue = ImageChops.difference(self.picture(), backdrop(layers)).split()
        alike = sum(ImageChops.lighter(ImageChops.lighter(red, green), blue).histogram()[:4])
        return 0.25 < alike / (STAGE[0] * STAGE[1]) < 0.97

    def shows_alert(self):
        point, colour = ALERT_PAPER
        return self.picture().getpixel(point) == colour

    def click(self, point):
        _, _, width, height = self.bounds()
        xdotool("mousemove", "--window", self.window(), point[0] * width // STAGE[0],
                point[1] * height // STAGE[1], "click", 1)

    def press(self, key):
        xdotool("windowfocus", "--sync", self.window(), "sleep", 0.3, "key", key)

    def exit_status(self):
        return self.process.wait(PATIENCE)


class WindowTest(unittest.TestCase):
    def test_plays_from_the_menu_into_a_mini_game_and_out_through_the_alert(self):
        game = Game(self)
        game.expect("the menu", lambda: game.stands_on(MENU))
        xdotool("windowmove", game.window(), 0, 0, "windowsize", "--sync", game.window(), 1024, 700)
        game.expect("the menu to fill the larger window", lambda: game.stands_on(MENU))

        # The menu takes no taps during its entrance.
        game.expect("the menu to be left", lambda: game.click(PLANE) or game.has_logged("Destroy menu"))
        game.expect("a mini-game in the sky", lambda: any(map(game.stands_on, SKIES)))

        self.assertFalse(game.shows_alert())
        game.press("Escape")
        game.expect("the exit alert", game.shows_alert)
        game.click(CANCEL)
        game.expect("the game to go on", lambda: game.has_logged("resume Game") and not game.shows_alert())

        game.press("Escape")
        game.expect("the exit alert again", game.shows_alert)
        game.click(OK)
        self.assertEqual(game.exit_status(), 0)

    def test_runs_without_a_sound_card_and_ends_cleanly_on_sigterm(self):
        game = Game(self, SDL_AUDIODRIVER="no such driver")
        game.expect("the menu", lambda: game.stands_on(MENU))
        game.process.send_signal(signal.SIGTERM)
        self.assertEqual(game.exit_status(), 0)

    def test_fills_the_screen_of_a_device(self):
        game = Game(self, MIRROWEN_ENVIRONMENT="device")
        game.expect("the menu", lambda: game.stands_on(MENU))
        self.assertEqual(game.bounds(), [0, 0, *ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).size])

    def test_says_in_one_line_why_it_cannot_start(self):
        cases = {
            "screen": {"DISPLAY": None, "XDG_RUNTIME_DIR": None},
            "resource folder": {"MIRROWEN_RESOURCES": "/nowhere"},
            "MIRROWEN_PLATFORM": {"MIRROWEN_PLATFORM": "toaster"},
            "MIRROWEN_ENVIRONMENT": {"MIRROWEN_ENVIRONMENT": "kitchen"},
        }
        for reason, variables in cases.items():
            with self.subTest(reason):
                game = Game(self, **variables)
                self.assertEqual(game.exit_status(), 1)
                self.assertRegex(game.out.read_text() + game.err.read_text(), rf"\A.*{reason}.*\n\Z")


if __name__ == "__main__":
    unittest.main()
