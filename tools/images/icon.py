"""The program's icon: a grey cassette deck with two tape reels behind its
window and a row of keys, drawn for 16, 32 and 48 pixels. Everything outside
the deck is transparent."""

from canvas import Canvas, TRANSPARENT, BLACK, MAROON, OLIVE, SILVER, GREY, RED, WHITE
from shapes import outlined


# At 16 pixels the reels are too small to draw from circles: placed by hand.
SMALL = """
................
................
.kkkkkkkkkkkkkk.
kwwwwwwwwwwwwwgk
kwkkkkkkkkkkksgk
kwkgoogggoogwsgk
kwkowwogowwowsgk
kwkowwogowwowsgk
kwkgooooooogwsgk
kwwwwwwwwwwwwsgk
kwssssssssssssgk
kwrrrswwwswwwsgk
kwmmmsgggsgggsgk
kggggggggggggggk
.kkkkkkkkkkkkkk.
................
"""
COLOURS = {".": TRANSPARENT, "k": BLACK, "w": WHITE, "s": SILVER, "g": GREY, "o": OLIVE, "r": RED, "m": MAROON}


def small_deck():
    rows = SMALL.split()
    c = Canvas(16, 16, TRANSPARENT)
    for y, row in enumerate(rows):
        assert len(row) == 16
        for x, ch in enumerate(row):
            c.put(x, y, COLOURS[ch])
    return c


def reel(c, cx, cy, radius, hub):
    """A reel of brown tape round a white hub with a dark spindle; a hub big
    enough shows its three windows."""
    outlined(c, lambda m, v: m.ellipse(cx, cy, radius, radius, v), OLIVE, BLACK)
    c.ellipse(cx, cy, hub, hub, WHITE)
    spindle = max(1.0, hub * 0.3)
    c.ellipse(cx, cy, spindle, spindle, BLACK)
    if hub >= 3:
        at = (spindle + hub) / 2.0
        for dx, dy in ((0, -1), (-0.87, 0.5), (0.87, 0.5)):
            c.ellipse(cx + dx * at, cy + dy * at, 0.8, 0.8, GREY)


def deck(size):
    c = Canvas(size, size, TRANSPARENT)
    s = size / 32.0
    top, bottom = round(5 * s), size - 1 - round(4 * s)
    # The body, its corners rounded off by a pixel.
    c.rect(0, top, size - 1, bottom, BLACK)
    for x, y in ((0, top), (size - 1, top), (0, bottom), (size - 1, bottom)):
        c.put(x, y, TRANSPARENT)
    c.rect(1, top + 1, size - 2, bottom - 1, SILVER)
    c.hline(1, size - 3, top + 1, WHITE)
    c.vline(1, top + 1, bottom - 2, WHITE)
    c.hline(2, size - 2, bottom - 1, GREY)
    c.vline(size - 2, top + 2, bottom - 1, GREY)
    # The cassette window: sunken, dark, with the two reels and the tape between.
    wx0, wx1 = round(3 * s), size - 1 - round(3 * s)
    wy0, wy1 = top + round(3 * s), top + round(15 * s)
    c.rect(wx0, wy0, wx1, wy1, BLACK)
    c.hline(wx0, wx1, wy1 + 1, WHITE)
    c.vline(wx1 + 1, wy0, wy1 + 1, WHITE)
    c.rect(wx0 + 1, wy0 + 1, wx1 - 1, wy1 - 1, GREY)
    cy = (wy0 + wy1 + 1) / 2.0
    radius = (wy1 - wy0 - 1) / 2.0 - 0.5
    left = round(size * 0.3)
    right = size - left
    c.hline(round(left), round(right) - 1, round(cy + radius) - 1, OLIVE)
    reel(c, left, cy, radius, max(1.0, radius * 0.45))
    reel(c, right, cy, radius, max(1.0, radius * 0.45))
    # The keys along the front, the record key red.
    keys = 5
    ky0, ky1 = wy1 + round(3 * s), bottom - round(2.5 * s)
    span = wx1 - wx0 + 1
    width = span // keys
    for k in range(keys):
        x0 = wx0 + k * width
        c.rect(x0, ky0, x0 + width - 2, ky1, BLACK)
        c.rect(x0 + 1, ky0 + 1, x0 + width - 3, ky1 - 1, RED if k == 0 else WHITE)
        if ky1 - ky0 >= 3:
            c.hline(x0 + 1, x0 + width - 3, ky1 - 1, MAROON if k == 0 else GREY)
    return c


def icon_images():
    return [small_deck(), deck(32), deck(48)]
