#!/usr/bin/env python3
"""Draws the application icon, packaging/icons/org.vantrix.vantrix.svg, and its PNG sizes.

A bicycle wheel (tyre, rim, twelve spokes, hub) on a rounded blue square, with a yellow
lightning bolt across its upper right for the power the program works out. The shapes are
few and bold so that the 16 pixel picture still reads as a wheel and a bolt.

The PNGs go to packaging/icons/<size>/org.vantrix.vantrix.png for the hicolor sizes 16 to
256, each rasterised from the SVG.

Usage: python3 resources/source/draw_app_icon.py  (needs rsvg-convert, Debian librsvg2-bin)
"""

import math
import os
import subprocess

NAME = "org.vantrix.vantrix"
SIZE = 256
PNG_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

SKY_TOP = "#2a74c4"
SKY_BOTTOM = "#0f3a6b"
TYRE = "#f4f7fb"
RIM = "#a9c7e8"
SPOKE = "#dfeaf6"
BOLT = "#ffc928"
BOLT_EDGE = "#7a4f00"

WHEEL_X, WHEEL_Y = 116, 146
TYRE_RADIUS = 80
TYRE_WIDTH = 18
RIM_RADIUS = 64
SPOKES = 12
HUB_RADIUS = 13


def spokes():
    lines = []
    for k in range(SPOKES):
        angle = 2 * math.pi * k / SPOKES
        x = WHEEL_X + RIM_RADIUS * math.cos(angle)
        y = WHEEL_Y + RIM_RADIUS * math.sin(angle)
        lines.append(
            f'<line x1="{WHEEL_X}" y1="{WHEEL_Y}" x2="{x:.2f}" y2="{y:.2f}" '
            f'stroke="{SPOKE}" stroke-width="5" stroke-linecap="round"/>'
        )
    return "\n    ".join(lines)


def bolt():
    # A bolt from the upper right corner down across the wheel's right half.
    points = [(206, 22), (138, 128), (178, 128), (134, 226), (226, 100), (184, 100), (222, 22)]
    return " ".join(f"{x},{y}" for x, y in points)


def svg():
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">
  <title>Vantrix</title>
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{SKY_TOP}"/>
      <stop offset="1" stop-color="{SKY_BOTTOM}"/>
    </linearGradient>
  </defs>
  <rect x="12" y="12" width="232" height="232" rx="44" fill="url(#sky)"/>
  <g>
    {spokes()}
    <circle cx="{WHEEL_X}" cy="{WHEEL_Y}" r="{RIM_RADIUS}" fill="none" stroke="{RIM}" stroke-width="6"/>
    <circle cx="{WHEEL_X}" cy="{WHEEL_Y}" r="{TYRE_RADIUS}" fill="none" stroke="{TYRE}" stroke-width="{TYRE_WIDTH}"/>
    <circle cx="{WHEEL_X}" cy="{WHEEL_Y}" r="{HUB_RADIUS}" fill="{TYRE}"/>
  </g>
  <polygon points="{bolt()}" fill="{BOLT}" stroke="{BOLT_EDGE}" stroke-width="6" stroke-linejoin="round"/>
</svg>
"""


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    folder = os.path.join(root, "packaging", "icons")
    os.makedirs(folder, exist_ok=True)
    vector = os.path.join(folder, NAME + ".svg")
    with open(vector, "w", encoding="utf-8") as out:
        out.write(svg())
    for size in PNG_SIZES:
        size_folder = os.path.join(folder, str(size))
        os.makedirs(size_folder, exist_ok=True)
        subprocess.run(
            ["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
             os.path.join(size_folder, NAME + ".png"), vector],
            check=True,
        )


if __name__ == "__main__":
    main()
