"""Turns the stroke table, which the game traces point by point, into smooth paths for the drawings."""

import json
import math

CORNER = 75  # degrees; a gentler turn is part of a curve


def stroke_paths(table):
    """SVG path data for each glyph of the table, by its key."""
    return {key: "".join(_curve(run) for stroke in strokes for run in _runs(stroke))
            for key, strokes in json.loads(table.read_text()).items()}


def _runs(stroke):
    """The stretches of a stroke between its corners."""
    points = [complex(x, y) for x, y in stroke]
    start = 0
    for index, (before, point, after) in enumerate(zip(points, points[1:], points[2:]), 1):
        turn = (after - point) * (point - before).conjugate()
        if abs(math.degrees(math.atan2(turn.imag, turn.real))) > CORNER:
            yield points[start:index + 1]
            start = index
    yield points[start:]


def _curve(points):
    """A cubic B-spline: it evens out the points' wobble, and stays well within the brush's reach."""
    first, last = points[0], points[-1]
    if first == last:
        padded = [points[-2], *points, points[1]]
    else:
        padded = [2 * first - points[1], *points, 2 * last - points[-2]]
    knots = [(before + 4 * point + after) / 6 for before, point, after in zip(padded, points, padded[2:])]
    return f"M{_text(knots[0])}" + "".join(f"C{_text((2 * a + b) / 3, (a + 2 * b) / 3, knot)}"
                                           for a, b, knot in zip(points, points[1:], knots[1:]))


def _text(*points):
    return " ".join(f"{point.real:.1f} {point.imag:.1f}" for point in points)
