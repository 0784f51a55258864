"""Renders a picture, frame by frame, at the game's resolution."""

import io
import subprocess

from PIL import Image

from catalogue import ArtError

PIXELS_PER_POINT = 2


class Drawing:
    """A picture expanded to plain SVG. Equal `recipe`s give equal pixels."""

    def __init__(self, kit, picture):
        self.picture = picture
        self.path = kit.catalogue.folder / picture.source
        try:
            self.frames = [kit.svg(picture, frame + 1) for frame in range(picture.frames)]
        except Exception as error:  # a template can raise anything
            line = f":{error.lineno}" if getattr(error, "lineno", None) else ""
            raise ArtError(f"{self.path}{line}: {error}") from error
        self.recipe = repr((picture.columns, self.frames))

    def images(self):
        return [self._rasterise(svg, size) for svg, size in self.frames]

    def sheet(self):
        images = self.images()
        width, height = images[0].size
        sheet = Image.new("RGBA", (width * self.picture.columns, height * self.picture.rows))
        for index, image in enumerate(images):
            row, column = divmod(index, self.picture.columns)
            sheet.paste(image, (column * width, row * height))
        return sheet

    def save(self, path):
        image = self.sheet()
        opaque = image.getchannel("A").getextrema()[0] == 255
        if self.picture.name.endswith(".jpg"):
            if not opaque:
                raise ArtError(f"{self.path}: {self.picture.name} must be opaque all over")
            image.convert("RGB").save(path, "JPEG", quality=92, subsampling=0)
        else:
            (image.convert("RGB") if opaque else image).save(path, "PNG")

    def _rasterise(self, svg, size):
        width, height = (str(round(points * PIXELS_PER_POINT)) for points in size)
        result = subprocess.run(["rsvg-convert", "-w", width, "-h", height],
                                input=svg.encode(), capture_output=True, check=False)
        if result.returncode:
            raise ArtError(f"{self.path}: {result.stderr.decode().strip()}")
        return Image.open(io.BytesIO(result.stdout)).convert("RGBA")
