#!/usr/bin/env python3
"""Draws the slope picture's nine animation frames, resources/AniBike/bikeani0.GIF to 8.

A rider on a road bike seen from the side, travelling to the right, in three crank
positions a third of a turn apart: frames 0-2 on the road, 3-5 with the bottle dynamo on
the rear tyre and the lamp lit, 6-8 on a turbo trainer stand. Frames are the size of the
slope picture's inner area (95 x 63 pixels) on its sky colour; the wheels stand on the row
just above the picture's ground line (row 60). The window turns the frames by up to about
14 degrees at a 25 % gradient, so the bike is kept short and central enough that no part
of it leaves the picture.

The window shows a set's frames in the order 2, 1, 0, so each frame turns the crank a
third of a turn back from the one before.

Usage: python3 resources/source/draw_bikes.py  (needs ImageMagick's convert)
"""

import math
import os
import subprocess
import tempfile

WIDTH, HEIGHT = 95, 63
GROUND_ROW = 60

SKY = (214, 234, 250)
FRAME = (200, 30, 30)
TYRE = (25, 25, 25)
RIM = (120, 120, 130)
SPOKE = (165, 165, 178)
HUB = (60, 60, 60)
CHAINRING = (90, 90, 90)
CRANK = (55, 55, 55)
SADDLE = (20, 20, 20)
JERSEY = (30, 70, 200)
SHORTS = (20, 20, 20)
SKIN = (235, 185, 145)
HELMET = (255, 150, 0)
SHOE = (40, 40, 40)
FAR_THIGH = (75, 75, 75)
FAR_SHIN = (185, 140, 110)
DYNAMO = (200, 200, 205)
DYNAMO_CAP = (70, 70, 70)
LAMP = (250, 250, 250)
BEAM = (255, 244, 140)
TAIL_LIGHT = (230, 0, 0)
STAND = (70, 70, 80)
RESISTANCE = (45, 45, 50)
RISER = (140, 120, 90)

WHEEL_RADIUS = 9
CRANK_LENGTH = 4.5
THIGH = 12.0
SHIN = 13.0


class Picture:
    def __init__(self):
        self.pixels = [[SKY] * WIDTH for _ in range(HEIGHT)]

    def dot(self, x, y, colour):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            self.pixels[y][x] = colour

    def blob(self, x, y, colour, width):
        # A square pen of the given width centred on the point.
        start = -(width - 1) // 2
        for dy in range(start, start + width):
            for dx in range(start, start + width):
                self.dot(x + dx, y + dy, colour)

    def line(self, a, b, colour, width=1):
        steps = int(max(abs(b[0] - a[0]), abs(b[1] - a[1]))) * 2 + 1
        for k in range(steps + 1):
            t = k / steps
            self.blob(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, colour, width)

    def ring(self, centre, radius, colour):
        steps = int(radius * 12) + 8
        for k in range(steps):
            angle = 2 * math.pi * k / steps
            self.dot(centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle),
                     colour)

    def disc(self, centre, radius, colour):
        for y in range(HEIGHT):
            for x in range(WIDTH):
                if (x - centre[0]) ** 2 + (y - centre[1]) ** 2 <= radius * radius:
                    self.pixels[y][x] = colour

    def rect(self, left, top, right, bottom, colour):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.dot(x, y, colour)

    def triangle(self, a, b, c, colour):
        def side(p, q, r):
            return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
        for y in range(HEIGHT):
            for x in range(WIDTH):
                s1, s2, s3 = side(a, b, (x, y)), side(b, c, (x, y)), side(c, a, (x, y))
                if (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0):
                    self.pixels[y][x] = colour

    def ppm(self):
        head = b"P6 %d %d 255\n" % (WIDTH, HEIGHT)
        return head + bytes(c for row in self.pixels for pixel in row for c in pixel)


def knee(hip, foot):
    """The knee of a leg from hip to foot, bent forwards (towards the front wheel)."""
    dx, dy = foot[0] - hip[0], foot[1] - hip[1]
    reach = min(math.hypot(dx, dy), THIGH + SHIN - 0.01)
    along = (THIGH ** 2 - SHIN ** 2 + reach ** 2) / (2 * reach)
    up = math.sqrt(max(THIGH ** 2 - along ** 2, 0.0))
    ux, uy = dx / math.hypot(dx, dy), dy / math.hypot(dx, dy)
    # Perpendicular to the hip-foot line on the front side of the leg.
    px, py = -uy, ux
    if px < 0:
        px, py = -px, -py
    return (hip[0] + ux * along + px * up, hip[1] + uy * along + py * up)


def wheel(picture, centre, spoke_turn):
    for k in range(4):
        angle = spoke_turn + k * math.pi / 4
        a = (centre[0] + 7 * math.cos(angle), centre[1] + 7 * math.sin(angle))
        b = (centre[0] - 7 * math.cos(angle), centre[1] - 7 * math.sin(angle))
        picture.line(a, b, SPOKE)
    picture.ring(centre, 7, RIM)
    picture.ring(centre, WHEEL_RADIUS, TYRE)
    picture.ring(centre, WHEEL_RADIUS - 1, TYRE)
    picture.dot(centre[0], centre[1], HUB)


def leg(picture, hip, pedal, thigh_colour, shin_colour):
    k = knee(hip, pedal)
    picture.line(hip, k, thigh_colour, 3)
    picture.line(k, pedal, shin_colour, 2)
    picture.line((pedal[0] - 1, pedal[1] + 1), (pedal[0] + 2, pedal[1] + 1), SHOE, 2)


def draw(crank_angle, kind):
    picture = Picture()
    lift = 3 if kind == "turbo" else 0

    def at(x, y):
        return (x, y - lift)

    rear, front = at(34, 50), at(61, 50)
    bracket = at(46, 51)
    seat_top, head_top, head_bottom = at(43, 36), at(58, 36), at(59, 40)
    hip, shoulder = at(42, 31), at(55, 22)
    pedal = (bracket[0] + CRANK_LENGTH * math.cos(crank_angle),
             bracket[1] + CRANK_LENGTH * math.sin(crank_angle))
    far_pedal = (bracket[0] - CRANK_LENGTH * math.cos(crank_angle),
                 bracket[1] - CRANK_LENGTH * math.sin(crank_angle))

    if kind == "dynamo":
        lamp = at(64, 41)
        picture.triangle((lamp[0] + 1, lamp[1]), (lamp[0] + 19, lamp[1] - 5),
                         (lamp[0] + 19, lamp[1] + 6), BEAM)
    if kind == "turbo":
        ground = GROUND_ROW - 1
        picture.line(rear, (rear[0] - 7, ground), STAND, 2)
        picture.line(rear, (rear[0] + 7, ground), STAND, 2)
        picture.rect(rear[0] - 9, ground, rear[0] + 9, ground, STAND)
        picture.rect(front[0] - 7, ground - 2, front[0] + 7, ground, RISER)

    # The far leg and crank behind the bike.
    leg(picture, hip, far_pedal, FAR_THIGH, FAR_SHIN)
    picture.line(bracket, far_pedal, CRANK)

    spoke_turn = -crank_angle / 2
    wheel(picture, rear, spoke_turn)
    wheel(picture, front, spoke_turn)
    if kind == "turbo":
        # The trainer's roller against the rear tyre, with its resistance unit.
        picture.disc((rear[0] + 3, rear[1] + WHEEL_RADIUS + 1.5), 1.6, RESISTANCE)
        picture.rect(int(rear[0]) + 5, int(rear[1]) + 7, int(rear[0]) + 9,
                     int(rear[1]) + 11, RESISTANCE)

    picture.ring(bracket, 3, CHAINRING)
    for a, b in ((bracket, seat_top), (seat_top, head_top), (bracket, head_bottom),
                 (bracket, rear), (seat_top, rear), (head_top, head_bottom),
                 (head_bottom, front)):
        picture.line(a, b, FRAME, 2 if (a, b) != (seat_top, rear) else 1)
    picture.line(seat_top, at(42, 33), SADDLE)
    picture.line(at(39, 32), at(45, 32), SADDLE, 2)
    picture.line(head_top, at(61, 35), SADDLE)
    picture.line(at(61, 35), at(64, 36), SADDLE)
    picture.line(at(64, 36), at(64, 39), SADDLE)
    picture.line(at(64, 39), at(62, 40), SADDLE)

    if kind == "dynamo":
        # The bottle dynamo on the seat stay, its roller on the tyre; the lamp in front.
        picture.line(at(39, 43), at(42, 40), DYNAMO, 3)
        picture.dot(*at(38, 44), DYNAMO_CAP)
        picture.rect(int(lamp[0]) - 1, int(lamp[1]) - 1, int(lamp[0]), int(lamp[1]) + 1, LAMP)
        picture.dot(*at(40, 35), TAIL_LIGHT)
        picture.dot(*at(40, 36), TAIL_LIGHT)

    # The rider: torso, head, arm to the drops, and the near leg in front of the bike.
    picture.line(hip, shoulder, JERSEY, 3)
    picture.line(at(40, 31), hip, SHORTS, 3)
    picture.disc(at(59, 18), 3.2, SKIN)
    picture.line(at(56, 15), at(61, 15), HELMET, 2)
    picture.line(at(55, 16), at(57, 14), HELMET, 2)
    picture.line(shoulder, at(59, 29), JERSEY, 2)
    picture.line(at(59, 29), at(63, 35), SKIN, 1)
    picture.line(bracket, pedal, CRANK, 1)
    leg(picture, hip, pedal, SHORTS, SKIN)
    return picture


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(os.path.dirname(here), "AniBike")
    os.makedirs(out, exist_ok=True)
    start = math.radians(-30)
    for index in range(9):
        kind = ("road", "dynamo", "turbo")[index // 3]
        crank = start - (index % 3) * 2 * math.pi / 3
        picture = draw(crank, kind)
        with tempfile.NamedTemporaryFile(suffix=".ppm", delete=False) as ppm:
            ppm.write(picture.ppm())
        try:
            subprocess.run(["convert", ppm.name, "+dither", "-type", "Palette",
                            os.path.join(out, "bikeani%d.GIF" % index)], check=True)
        finally:
            os.unlink(ppm.name)


if __name__ == "__main__":
    main()
