"""Outlined shapes shared by the pictures: a shape is drawn once as a mask and then
painted with a fill and a one-pixel outline, so edges stay clean at any size."""

from canvas import Canvas, TRANSPARENT


def outlined(canvas, draw_mask, fill, outline, dx=0, dy=0):
    """Paints the shape that draw_mask(mask, 1) draws: outline on its edge pixels
    (those with a side neighbour outside the shape), fill inside."""
    mask = Canvas(canvas.width, canvas.height, 0)
    draw_mask(mask, 1)
    for y in range(mask.height):
        for x in range(mask.width):
            if not mask.get(x, y):
                continue
            edge = any(
                not (0 <= x + ox < mask.width and 0 <= y + oy < mask.height) or not mask.get(x + ox, y + oy)
                for ox, oy in ((1, 0), (-1, 0), (0, 1), (0, -1))
            )
            canvas.put(x + dx, y + dy, outline if edge else fill)


def arrow(x0, y0, length, height, shaft, direction):
    """The polygon of a block arrow in the box x0..x0+length, y0..y0+height
    (pixel corners); direction 'right', 'left', 'up' or 'down'."""
    head = height / 2.0 + 0.5
    s0, s1 = (height - shaft) / 2.0, (height + shaft) / 2.0
    mid = height / 2.0
    pts = [(0, s0), (length - head, s0), (length - head, 0), (length, mid),
           (length - head, height), (length - head, s1), (0, s1)]
    if direction == "left":
        pts = [(length - x, y) for x, y in pts]
    elif direction in ("up", "down"):
        # Turned upright: the box is then `height` wide and `length` tall.
        pts = [(y, x) for x, y in pts]
        if direction == "up":
            pts = [(x, length - y) for x, y in pts]
    return [(x0 + x, y0 + y) for x, y in pts]


def blank(width, height):
    return Canvas(width, height, TRANSPARENT)
