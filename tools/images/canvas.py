"""A paletted drawing surface with the few primitives the resource pictures need.

Pixels hold indices into the classic 16-colour VGA palette (or TRANSPARENT for an
icon's masked pixels). Shapes are filled by testing pixel centres, so they come out
crisp and symmetric at these tiny sizes; nothing here blends colours.
"""

BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)
TRANSPARENT = -1

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


class Canvas:
    def __init__(self, width, height, fill=SILVER):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]

    def get(self, x, y):
        return self.pixels[y][x]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height and colour is not None:
            self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        """Fills the inclusive rectangle x0..x1, y0..y1."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        self.hline(x0, x1, y0, colour)
        self.hline(x0, x1, y1, colour)
        self.vline(x0, y0, y1, colour)
        self.vline(x1, y0, y1, colour)

    def hline(self, x0, x1, y, colour):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.put(x, y, colour)

    def vline(self, x, y0, y1, colour):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.put(x, y, colour)

    def polygon(self, points, colour):
        """Fills a polygon (even-odd) whose vertices are in pixel-corner coordinates."""
        n = len(points)
        for y in range(self.height):
            cy = y + 0.5
            xs = []
            for i in range(n):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
                if (ay <= cy < by) or (by <= cy < ay):
                    xs.append(ax + (cy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(self.width):
                    if a <= x + 0.5 < b:
                        self.put(x, y, colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        """Fills the ellipse centred on (cx, cy) in pixel-corner coordinates."""
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
                if dx * dx + dy * dy <= 1.0:
                    self.put(x, y, colour)

    def dotted_frame(self, x0, y0, x1, y1, colour):
        """The focus frame: every other pixel, in step with the pixel grid."""
        for x in range(x0, x1 + 1):
            for y in (y0, y1):
                if (x + y) % 2 == 0:
                    self.put(x, y, colour)
        for y in range(y0, y1 + 1):
            for x in (x0, x1):
                if (x + y) % 2 == 0:
                    self.put(x, y, colour)

    def draw(self, other, dx, dy, skip=TRANSPARENT):
        """Copies another canvas onto this one at (dx, dy), leaving out `skip`."""
        for y in range(other.height):
            for x in range(other.width):
                c = other.pixels[y][x]
                if c != skip:
                    self.put(x + dx, y + dy, c)
