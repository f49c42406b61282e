"""The 16 x 16 bitmaps of the drive and directory lists. Their ground is pure
blue, which the list drawing treats as transparent, so blue appears nowhere else."""

from canvas import Canvas, BLACK, OLIVE, SILVER, GREY, RED, LIME, YELLOW, BLUE, AQUA, WHITE, TEAL
from shapes import outlined

SIZE = 16


def drive_box(c, y0, y1):
    """A grey drive seen from the front, with a lit top edge and a shaded base."""
    c.frame(0, y0, 15, y1, BLACK)
    c.rect(1, y0 + 1, 14, y1 - 1, SILVER)
    c.hline(1, 14, y0 + 1, WHITE)
    c.vline(1, y0 + 1, y1 - 1, WHITE)
    c.hline(2, 14, y1 - 1, GREY)
    c.vline(14, y0 + 2, y1 - 1, GREY)


def floppy_drive(c):
    drive_box(c, 4, 12)
    c.hline(3, 12, 7, BLACK)                 # the slot
    c.hline(3, 12, 8, WHITE)
    c.rect(10, 9, 12, 10, GREY)              # the eject button
    c.put(3, 10, LIME)


def hard_drive(c):
    drive_box(c, 4, 12)
    for y in (6, 8):
        c.hline(3, 12, y, GREY)
        c.hline(3, 12, y + 1, WHITE)
    c.put(3, 10, LIME)
    c.hline(9, 12, 10, GREY)


def network_drive(c):
    drive_box(c, 1, 8)
    c.hline(3, 12, 4, GREY)
    c.hline(3, 12, 5, WHITE)
    c.put(12, 6, LIME)
    c.vline(7, 9, 11, BLACK)                 # the cable down to the network
    c.vline(8, 9, 11, GREY)
    c.rect(5, 12, 10, 13, BLACK)             # the connector
    c.hline(6, 9, 12, GREY)
    c.hline(1, 14, 14, BLACK)                # the network line
    c.hline(2, 14, 15, GREY)


def cd_drive(c):
    drive_box(c, 2, 9)
    c.hline(3, 10, 6, BLACK)                 # the tray's opening
    c.put(12, 5, RED)                        # the busy light
    c.put(13, 5, RED)
    outlined(c, lambda m, v: m.polygon([(2, 10), (14, 10), (15, 14), (1, 14)], v), SILVER, BLACK)
    outlined(c, lambda m, v: m.ellipse(8, 12, 5.5, 2.0, v), AQUA, TEAL)
    c.hline(7, 8, 12, WHITE)                 # the disc's hole glint


def ram_drive(c):
    drive_box(c, 4, 12)
    c.rect(3, 7, 12, 9, BLACK)               # a memory chip with its pins
    for x in range(4, 12, 2):
        c.put(x, 6, GREY)
        c.put(x, 10, GREY)
    c.put(4, 8, GREY)


def closed_folder(c):
    outlined(c, lambda m, v: m.polygon([(1, 3), (6, 3), (7, 4), (7, 5), (1, 5)], v), YELLOW, BLACK)
    outlined(c, lambda m, v: m.rect(0, 4, 14, 13, v), YELLOW, BLACK)
    c.hline(1, 13, 5, WHITE)
    c.vline(1, 5, 12, WHITE)
    c.hline(2, 13, 12, OLIVE)
    c.vline(13, 6, 12, OLIVE)


def open_folder_shape(c, back, front, front_light):
    outlined(c, lambda m, v: m.polygon([(1, 3), (6, 3), (7, 4), (7, 5), (1, 5)], v), back, BLACK)
    outlined(c, lambda m, v: m.rect(0, 4, 13, 13, v), back, BLACK)
    outlined(c, lambda m, v: m.polygon([(3, 7), (16, 7), (13, 14), (0, 14)], v), front, BLACK)
    c.hline(4, 14, 8, front_light)


def open_folder(c):
    open_folder_shape(c, OLIVE, YELLOW, WHITE)
    c.vline(1, 5, 8, YELLOW)


def current_folder(c):
    """The open folder in dithered darker shades: olive and grey checks behind an
    olive-and-yellow checked front."""
    back = Canvas(SIZE, SIZE, BLUE)
    open_folder_shape(back, GREY, YELLOW, OLIVE)
    for y in range(SIZE):
        for x in range(SIZE):
            p = back.get(x, y)
            if p == GREY and (x + y) % 2 == 0:
                p = OLIVE
            elif p == YELLOW and (x + y) % 2 == 1:
                p = OLIVE
            c.put(x, y, p)


PICTURES = {
    2: floppy_drive,
    3: hard_drive,
    4: network_drive,
    5: cd_drive,
    6: ram_drive,
    10: closed_folder,
    11: open_folder,
    12: current_folder,
}


def all_bitmaps():
    out = {}
    for number, draw in PICTURES.items():
        c = Canvas(SIZE, SIZE, BLUE)
        draw(c)
        out[number] = c
    return out
