#!/usr/bin/env python3
"""Draws the ramp test's digit pictures 0.gif to 9.gif and point.gif: seven-segment digits
in dark red on white, 60 x 100 pixels each, with ImageMagick's convert (Debian package
imagemagick). Run once in this folder; the pictures are kept beside this script."""

import os
import subprocess

WIDTH, HEIGHT = 60, 100
COLOUR = "#b00000"
T = 10  # segment thickness
L, R = 8, 52  # left and right edges of the vertical segments' outer sides
TOP, MID, BOTTOM = 6, 50, 94


def horizontal(y):
    h = T // 2
    return [(L + h + 1, y), (L + T + 1, y - h), (R - T - 1, y - h), (R - h - 1, y),
            (R - T - 1, y + h), (L + T + 1, y + h)]


def vertical(x, y0, y1):
    h = T // 2
    return [(x, y0 + h + 1), (x + h, y0 + T + 1), (x + h, y1 - T - 1), (x, y1 - h - 1),
            (x - h, y1 - T - 1), (x - h, y0 + T + 1)]


SEGMENTS = {
    "a": horizontal(TOP),
    "g": horizontal(MID),
    "d": horizontal(BOTTOM),
    "f": vertical(L + T // 2, TOP, MID),
    "b": vertical(R - T // 2, TOP, MID),
    "e": vertical(L + T // 2, MID, BOTTOM),
    "c": vertical(R - T // 2, MID, BOTTOM),
}
DIGITS = {
    0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc",
    5: "afgcd", 6: "afgedc", 7: "abc", 8: "abcdefg", 9: "abcdfg",
}


def draw(name, polygons):
    command = ["convert", "-size", f"{WIDTH}x{HEIGHT}", "xc:white", "-fill", COLOUR]
    for points in polygons:
        command += ["-draw", "polygon " + " ".join(f"{x},{y}" for x, y in points)]
    command.append(name)
    subprocess.run(command, check=True)


os.chdir(os.path.dirname(os.path.abspath(__file__)))
for digit, segments in DIGITS.items():
    draw(f"{digit}.gif", [SEGMENTS[s] for s in segments])
# The point sits on the baseline, in the middle of its slot.
draw("point.gif", [[(22, 82), (38, 82), (38, 98), (22, 98)]])
