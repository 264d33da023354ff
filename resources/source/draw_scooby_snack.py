#!/usr/bin/env python3
"""Draws the food window's picture, resources/pics/scooby_snack.gif.

A tall stacked sandwich seen from the side, on a transparent background: from the bottom
a bun, then alternating layers of lettuce, tomato, cheese, ham and bread, up to a top bun
with sesame seeds and a cocktail stick with an olive. The window stretches the picture to
a height that follows the total energy, so the stack is drawn in even layers that still
read as a sandwich when squashed or drawn out.

Usage: python3 resources/source/draw_scooby_snack.py  (needs ImageMagick's convert)
"""

import os
import subprocess

WIDTH, HEIGHT = 161, 320
MARGIN = 8

BUN = "#c8782e"
BUN_DARK = "#8a4b16"
BREAD = "#f2d9a0"
CRUST = "#b9843f"
LETTUCE = "#3f9e2e"
TOMATO = "#d8321e"
CHEESE = "#f7c62f"
HAM = "#ef9aa8"
SEED = "#fff4d6"
STICK = "#a0743c"
OLIVE = "#2f5d1e"
OUTLINE = "#3b2410"


def layer_commands():
    """The draw commands from the bottom of the picture upwards."""
    left, right = MARGIN, WIDTH - 1 - MARGIN
    draws = []
    y = HEIGHT - 2
    # The bottom bun.
    draws.append(f"fill {BUN} stroke {OUTLINE} roundrectangle {left},{y - 26} {right},{y} 14,12")
    y -= 26
    fillings = [
        ("lettuce", 10), ("tomato", 12), ("cheese", 9), ("ham", 14), ("bread", 18),
        ("lettuce", 10), ("ham", 14), ("tomato", 12), ("cheese", 9), ("bread", 18),
        ("lettuce", 10), ("tomato", 12), ("ham", 14), ("cheese", 9),
    ]
    for kind, thickness in fillings:
        top = y - thickness
        if kind == "lettuce":
            points = [f"{left - 4},{y}"]
            for i, x in enumerate(range(left - 4, right + 6, 9)):
                points.append(f"{x},{top + (0 if i % 2 else 5)}")
            points.append(f"{right + 4},{y}")
            draws.append(f"fill {LETTUCE} stroke {OUTLINE} polygon " + " ".join(points))
        elif kind == "tomato":
            draws.append(
                f"fill {TOMATO} stroke {OUTLINE} roundrectangle {left + 2},{top} {right - 2},{y} 6,6")
        elif kind == "cheese":
            draws.append(f"fill {CHEESE} stroke {OUTLINE} rectangle {left - 2},{top} {right + 2},{y}")
            for x in (left + 14, left + 70, right - 24):
                draws.append(
                    f"fill {CHEESE} stroke {OUTLINE} polygon {x},{y} {x + 12},{y} {x + 6},{y + 9}")
        elif kind == "ham":
            draws.append(
                f"fill {HAM} stroke {OUTLINE} roundrectangle {left - 3},{top} {right + 3},{y} 8,7")
        else:
            draws.append(
                f"fill {BREAD} stroke {CRUST} roundrectangle {left + 1},{top} {right - 1},{y} 4,4")
        y = top
    # The top bun, its seeds, and the stick with the olive through it all.
    stick_x = WIDTH // 2
    draws.append(f"fill {STICK} stroke {STICK} rectangle {stick_x - 1},{MARGIN + 4} {stick_x + 1},{y + 30}")
    draws.append(f"fill {BUN} stroke {OUTLINE} ellipse {WIDTH // 2},{y} {WIDTH // 2 - MARGIN},{34} 180,360")
    draws.append(f"fill {BUN_DARK} stroke {OUTLINE} line {left},{y} {right},{y}")
    for dx, dy in ((-50, 8), (-30, 20), (-8, 12), (18, 24), (36, 10), (52, 16), (-40, 4), (6, 28)):
        draws.append(f"fill {SEED} stroke {BUN_DARK} ellipse {stick_x + dx},{y - dy} 3,2 0,360")
    draws.append(f"fill {OLIVE} stroke {OUTLINE} ellipse {stick_x},{MARGIN + 8} 8,7 0,360")
    draws.append(f"fill {TOMATO} stroke {TOMATO} ellipse {stick_x},{MARGIN + 8} 3,3 0,360")
    return draws


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = os.path.join(here, "..", "pics", "scooby_snack.gif")
    command = ["convert", "-size", f"{WIDTH}x{HEIGHT}", "xc:none", "-strokewidth", "1"]
    for draw in layer_commands():
        colours, shape = draw.split(" ", 4)[:4], draw.split(" ", 4)[4]
        command += ["-fill", colours[1], "-stroke", colours[3], "-draw", shape]
    command += ["-channel", "A", "-threshold", "50%", "+channel", target]
    subprocess.run(command, check=True)


if __name__ == "__main__":
    main()
