"""The About picture: the program's name as a blue script logo on a grey textured
ground, 189 x 119 pixels in 16 colours.

The lettering is a set of hand-placed strokes (Catmull-Rom splines through the
points below) drawn with a broad nib, so that strokes thicken on the downstrokes
and thin on the hairlines as in pen lettering. The strokes are turned into a
distance field once; fill, outline, gloss and shadow are bands of that field, which
keeps the edges clean in a 16-colour palette."""

import math
import random

from canvas import Canvas, NAVY, SILVER, GREY, BLUE, AQUA, WHITE

WIDTH, HEIGHT = 189, 119

# Each stroke: the points it passes through, its thinnest and thickest half-width.
STROKES = [
    # S: the top curl, the spine and the tail sweeping back to the left.
    ([(47, 27), (43, 19), (33, 15), (22, 18), (17, 27), (21, 37), (33, 46), (42, 56), (43, 68), (36, 79),
      (23, 84), (12, 81), (8, 73), (13, 68)], 1.4, 5.0),
    # o
    ([(60, 57), (53, 62), (51, 73), (55, 82), (62, 84), (68, 77), (69, 66), (64, 58), (59, 60)], 1.3, 4.2),
    ([(66, 61), (71, 62), (76, 60)], 1.2, 2.0),
    # n: the stem, then the arch and the exit stroke.
    ([(76, 59), (77, 72), (77, 84)], 1.3, 4.2),
    ([(77, 76), (80, 64), (87, 58), (93, 62), (94, 72), (94, 80), (98, 85), (103, 81)], 1.3, 4.2),
    # a: the bowl, then the stem.
    ([(119, 62), (112, 57), (105, 61), (101, 71), (104, 81), (110, 84), (116, 78), (119, 66)], 1.3, 4.2),
    ([(120, 58), (119, 72), (120, 81), (124, 85), (129, 81)], 1.3, 4.2),
    # t: the stem and its bar.
    ([(133, 40), (132, 60), (132, 77), (135, 84), (141, 84), (145, 79)], 1.3, 4.2),
    ([(125, 56), (133, 56), (142, 55)], 1.2, 2.2),
    # i and its dot.
    ([(145, 64), (149, 59), (148, 72), (148, 80), (151, 85), (156, 81)], 1.3, 4.2),
    ([(148.5, 46.5), (149.5, 46)], 3.5, 3.5),
    # n
    ([(157, 59), (158, 72), (158, 84)], 1.3, 4.2),
    ([(158, 76), (161, 64), (167, 58), (172, 62), (173, 72), (173, 79), (176, 84)], 1.3, 4.2),
    # e: up into its eye and round, down to the baseline.
    ([(175, 83), (181, 78), (189, 72), (193, 65), (190, 58), (183, 58), (179, 66), (180, 78), (186, 85),
      (193, 83)], 1.3, 4.2),
]
# The swash that leaves the e and runs back under the name, tapering away.
SWASH = ([(193, 83), (195, 88), (186, 94), (160, 99), (120, 100), (80, 98), (50, 96), (30, 97)], 0.8, 3.4)
NIB = math.radians(35)  # the angle of the broad nib; strokes across it are thinnest


def spline(points, steps=24):
    """Catmull-Rom through the points, the ends held by repeating them."""
    p = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(p) - 2):
        (x0, y0), (x1, y1), (x2, y2), (x3, y3) = p[i - 1], p[i], p[i + 1], p[i + 2]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append((0.5 * (2 * x1 + (-x0 + x2) * t + (2 * x0 - 5 * x1 + 4 * x2 - x3) * t2
                               + (-x0 + 3 * x1 - 3 * x2 + x3) * t3),
                        0.5 * (2 * y1 + (-y0 + y2) * t + (2 * y0 - 5 * y1 + 4 * y2 - y3) * t2
                               + (-y0 + 3 * y1 - 3 * y2 + y3) * t3)))
    out.append(points[-1])
    return out


def place(x, y):
    """From the coordinates the strokes are laid out in to the picture's."""
    return 9 + (x - 8) * 0.92, y


def pen_samples(stroke, taper=0):
    """(x, y, half-width) along a stroke, the width following the nib; with a
    taper, the last `taper` fraction of the stroke thins to a point."""
    points, thin, thick = stroke
    path = spline([place(x, y) for x, y in points])
    out = []
    for i, (x, y) in enumerate(path):
        ax, ay = path[max(i - 1, 0)]
        bx, by = path[min(i + 1, len(path) - 1)]
        angle = math.atan2(by - ay, bx - ax) if (ax, ay) != (bx, by) else NIB + math.pi / 2
        r = thin + (thick - thin) * abs(math.sin(angle - NIB))
        if taper:
            r *= min(1.0, (len(path) - 1 - i) / (taper * len(path)))
        out.append((x, y, max(r, 0.6)))
    return out


def distance_field(samples, dx=0.0, dy=0.0):
    """For each pixel, how far its centre lies outside the lettering (negative inside)."""
    field = [[99.0] * WIDTH for _ in range(HEIGHT)]
    for sx, sy, r in samples:
        sx, sy = sx + dx, sy + dy
        for y in range(max(0, int(sy - r - 4)), min(HEIGHT, int(sy + r + 5))):
            row = field[y]
            for x in range(max(0, int(sx - r - 4)), min(WIDTH, int(sx + r + 5))):
                d = math.hypot(x + 0.5 - sx, y + 0.5 - sy) - r
                if d < row[x]:
                    row[x] = d
    return field


BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def value_noise(rng, cell):
    cols, rows = WIDTH // cell + 2, HEIGHT // cell + 2
    grid = [[rng.random() for _ in range(cols)] for _ in range(rows)]

    def at(x, y):
        gx, gy = x / cell, y / cell
        ix, iy = int(gx), int(gy)
        fx, fy = gx - ix, gy - iy
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        top = grid[iy][ix] * (1 - fx) + grid[iy][ix + 1] * fx
        bottom = grid[iy + 1][ix] * (1 - fx) + grid[iy + 1][ix + 1] * fx
        return top * (1 - fy) + bottom * fy
    return at


def ground(c):
    """A mottled light grey, like brushed stone, ordered-dithered with white and grey."""
    rng = random.Random(1993)
    coarse, fine = value_noise(rng, 14), value_noise(rng, 4)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            t = 0.65 * coarse(x, y) + 0.35 * fine(x, y)
            b = (BAYER[y % 4][x % 4] + 0.5) / 16.0
            if t > 0.70 + 0.16 * b:
                c.put(x, y, WHITE)
            elif t < 0.30 - 0.16 * b:
                c.put(x, y, GREY)
    # A raised plate: lit top and left, shaded bottom and right.
    for i in (0, 1):
        c.hline(i, WIDTH - 1 - i, i, WHITE)
        c.vline(i, i, HEIGHT - 1 - i, WHITE)
        c.hline(i + 1, WIDTH - 1 - i, HEIGHT - 1 - i, GREY)
        c.vline(WIDTH - 1 - i, i + 1, HEIGHT - 1 - i, GREY)


def logo():
    c = Canvas(WIDTH, HEIGHT, SILVER)
    ground(c)
    samples = [s for stroke in STROKES for s in pen_samples(stroke)] + pen_samples(SWASH, taper=0.45)
    letters = distance_field(samples)
    shadow = distance_field(samples, 3.0, 3.0)
    gloss = distance_field([(x, y, r * 0.18) for x, y, r in samples if r > 2.5], -1.2, -1.2)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            d = letters[y][x]
            if d < -1.0:
                c.put(x, y, AQUA if gloss[y][x] < 0 and d < -2.0 else BLUE)
            elif d < 0.6:
                c.put(x, y, NAVY)
            elif shadow[y][x] < 0.6:
                c.put(x, y, GREY)
    return c
