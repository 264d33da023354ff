#!/usr/bin/env python3
"""Draws the program's six pointer pictures and writes them as Windows cursor files.

    python3 resources/source/make_pointers.py [output folder]

The output folder defaults to resources/ beside this folder. Every picture is 32 x 32
pixels, 32-bit with an alpha channel and a matching transparency mask. The point that
touches (the fingertip, the arrow's tip) is the hot spot stored in the file, and it lies
at the picture's centre (16, 16): a cursor made from the picture alone, without the file's
hot spot, takes the centre and so still points with the tip.
"""

import os
import struct
import sys

SIZE = 32
TIP = (16, 16)

TRANSPARENT = (0, 0, 0, 0)
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
BLUE = (40, 90, 255, 255)
LIGHT_BLUE = (170, 200, 255, 255)


def rounded_rect(left, top, right, bottom, radius):
    """Pixels (x, y) with left <= x <= right and top <= y <= bottom, corners rounded."""

    def inside(x, y):
        if not (left <= x <= right and top <= y <= bottom):
            return False
        cx = min(max(x, left + radius), right - radius)
        cy = min(max(y, top + radius), bottom - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + radius

    return inside


def polygon(points):
    """Pixels whose centre lies inside the polygon (even-odd rule)."""

    def inside(x, y):
        px, py = x + 0.5, y + 0.5
        result = False
        for i, (x1, y1) in enumerate(points):
            x2, y2 = points[i - 1]
            if (y1 > py) != (y2 > py):
                cross = x1 + (py - y1) * (x2 - x1) / (y2 - y1)
                if px < cross:
                    result = not result
        return result

    return inside


class Picture:
    def __init__(self):
        self.pixels = [[TRANSPARENT] * SIZE for _ in range(SIZE)]

    def shape(self, inside, fill, outline=BLACK):
        """Paints a shape over what is there, with a one-pixel outline on its inner edge."""
        for y in range(SIZE):
            for x in range(SIZE):
                if not inside(x, y):
                    continue
                edge = any(
                    not (0 <= nx < SIZE and 0 <= ny < SIZE) or not inside(nx, ny)
                    for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))
                )
                self.pixels[y][x] = outline if edge else fill

    def point(self, x, y, colour):
        self.pixels[y][x] = colour

    def flipped_vertically(self):
        flipped = Picture()
        flipped.pixels = [list(row) for row in reversed(self.pixels)]
        return flipped


def hand():
    """A hand with the index finger stretched up; the fingertip is the top of the finger."""
    picture = Picture()
    x0, y0 = TIP
    parts = [
        rounded_rect(x0 - 2, y0, x0 + 2, y0 + 12, 2),  # index finger
        rounded_rect(x0 + 2, y0 + 5, x0 + 5, y0 + 12, 1),  # folded fingers
        rounded_rect(x0 + 5, y0 + 6, x0 + 8, y0 + 12, 1),
        rounded_rect(x0 + 8, y0 + 7, x0 + 11, y0 + 12, 1),
        rounded_rect(x0 - 2, y0 + 9, x0 + 11, y0 + 15, 2),  # palm
        polygon([(x0 - 1, y0 + 9), (x0 - 6, y0 + 7), (x0 - 8, y0 + 9), (x0 - 1, y0 + 15)]),
    ]
    picture.shape(lambda x, y: any(part(x, y) for part in parts), WHITE)
    # Where the folded fingers meet each other and the index finger.
    for x, top in ((x0 + 2, y0 + 6), (x0 + 5, y0 + 7), (x0 + 8, y0 + 8)):
        for y in range(top, y0 + 10):
            picture.point(x, y, BLACK)
    # The thumb's crease.
    for y in range(y0 + 10, y0 + 13):
        picture.point(x0 - 2, y, BLACK)
    return picture


def finger():
    """A single finger pressing down on its tip, with marks around the point it presses."""
    picture = Picture()
    x0, y0 = TIP
    picture.shape(rounded_rect(x0 - 3, y0, x0 + 3, y0 + 15, 3), LIGHT_BLUE)
    # The nail, and the creases of the joints.
    picture.shape(rounded_rect(x0 - 1, y0 + 2, x0 + 1, y0 + 4, 0), WHITE, WHITE)
    for y in (y0 + 8, y0 + 12):
        for x in range(x0 - 1, x0 + 2):
            picture.point(x, y, BLACK)
    # Short strokes that fan out from the pressed point.
    for dx, dy in ((-5, -1), (-6, -2), (-7, -3), (5, -1), (6, -2), (7, -3),
                   (0, -3), (0, -4), (0, -5), (-6, 1), (-7, 1), (6, 1), (7, 1)):
        picture.point(x0 + dx, y0 + dy, BLACK)
    return picture


def up_arrow(fill):
    """An arrow pointing up; its tip is the top pixel of the head."""
    picture = Picture()
    x0, y0 = TIP
    head = polygon([(x0 + 0.5, y0 - 0.5), (x0 + 8.5, y0 + 8.5), (x0 - 7.5, y0 + 8.5)])
    shaft = rounded_rect(x0 - 3, y0 + 7, x0 + 3, y0 + 15, 0)
    picture.shape(lambda x, y: head(x, y) or shaft(x, y), fill)
    picture.point(x0, y0, BLACK)
    return picture


def down_arrow(fill):
    """An arrow pointing down, the mirror image of the up arrow about the tip's row."""
    up = up_arrow(fill)
    picture = Picture()
    for y in range(SIZE):
        mirrored = 2 * TIP[1] - y
        if 0 <= mirrored < SIZE:
            picture.pixels[y] = list(up.pixels[mirrored])
    return picture


def cursor_file(picture, hot_spot):
    """A Windows cursor file of one 32-bit picture with its AND mask."""
    colour_rows = []
    mask_rows = []
    for row in reversed(picture.pixels):  # bottom-up
        colour_rows.append(b"".join(struct.pack("<4B", b, g, r, a) for r, g, b, a in row))
        bits = 0
        for x, (_, _, _, alpha) in enumerate(row):
            if alpha == 0:
                bits |= 1 << (SIZE - 1 - x)
        mask_rows.append(struct.pack(">I", bits))  # 32 pixels: one 4-byte row, no padding
    colour = b"".join(colour_rows)
    mask = b"".join(mask_rows)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    image = header + colour + mask
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, hot_spot[0], hot_spot[1], len(image),
                        6 + 16)
    return directory + entry + image


POINTERS = {
    "HAND.cur": hand,
    "finger.cur": finger,
    "spinup.cur": lambda: up_arrow(WHITE),
    "spindown.cur": lambda: down_arrow(WHITE),
    "spinup2.cur": lambda: up_arrow(BLUE),
    "spindown2.cur": lambda: down_arrow(BLUE),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(here)
    for name, draw in POINTERS.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(cursor_file(draw(), TIP))


if __name__ == "__main__":
    main()
