"""The push-button faces: 63 x 39 pixels, light grey with a 3-D bevel, a small
picture above the button's label. Each button has three faces: normal (raised),
pressed (sunken, contents one pixel down and right, focus frame round the label)
and focused (raised, focus frame)."""

from canvas import Canvas, BLACK, MAROON, GREEN, NAVY, SILVER, GREY, RED, YELLOW, BLUE, AQUA, WHITE, LIME
import font
from shapes import outlined, arrow, blank

WIDTH, HEIGHT = 63, 39
PIC_W, PIC_H = 25, 17
PIC_TOP = 4
LABEL_TOP = 23


# ---- Pictures, each drawn into a PIC_W x PIC_H box ----------------------------------

def play(c):
    c.polygon([(8, 1), (17.5, 8.5), (8, 16)], MAROON)


def pause(c):
    c.rect(5, 1, 19, 15, GREY)
    c.hline(5, 19, 1, BLACK)
    c.vline(5, 1, 15, BLACK)
    c.hline(6, 19, 15, WHITE)
    c.vline(19, 2, 15, WHITE)
    c.rect(8, 4, 10, 12, MAROON)
    c.rect(14, 4, 16, 12, MAROON)


def stop(c):
    c.rect(7, 3, 17, 13, MAROON)


def skip(c):
    c.polygon([(5, 3), (11, 8.5), (5, 14)], MAROON)
    c.polygon([(11, 3), (17, 8.5), (11, 14)], MAROON)
    c.rect(17, 3, 18, 13, MAROON)


def floppy(c, top):
    """A 3.5-inch disk, 13 wide, from row `top` to row 16."""
    x0, x1, y0, y1 = 6, 18, top, 16
    c.polygon([(x0, y0), (x1, y0), (x1 + 1, y0 + 1), (x1 + 1, y1 + 1), (x0, y1 + 1)], BLACK)
    c.polygon([(x0 + 1, y0 + 1), (x1, y0 + 1), (x1, y0 + 2), (x1, y1), (x0 + 1, y1)], AQUA)
    c.rect(x0 + 3, y0 + 1, x1 - 3, y0 + 4, SILVER)       # the metal shutter
    c.rect(x0 + 4, y0 + 2, x0 + 5, y0 + 3, GREY)
    c.rect(x0 + 2, y1 - 5, x1 - 2, y1, WHITE)            # the label
    c.hline(x0 + 3, x1 - 3, y1 - 4, GREY)
    c.hline(x0 + 3, x1 - 3, y1 - 2, GREY)


def open_playlist(c):
    floppy(c, 5)
    c.polygon(arrow(8, 0, 10, 9, 3, "up"), BLACK)


def save_playlist(c):
    floppy(c, 5)
    c.polygon(arrow(8, 0, 10, 9, 3, "down"), BLACK)


def one_arrow(colour, edge, direction, y=3):
    def draw(c):
        outlined(c, lambda m, v: m.polygon(arrow(3, y, 19, 11, 5, direction), v), colour, edge)
    return draw


def two_arrows(colour, edge, direction):
    def draw(c):
        near, far = (2, 7) if direction == "right" else (7, 2)
        outlined(c, lambda m, v: m.polygon(arrow(near, 0, 16, 9, 3, direction), v), colour, edge)
        outlined(c, lambda m, v: m.polygon(arrow(far, 8, 16, 9, 3, direction), v), colour, edge)
    return draw


def record(c):
    outlined(c, lambda m, v: m.ellipse(12.5, 8.5, 6.5, 6.5, v), RED, MAROON)
    c.rect(9, 5, 10, 5, WHITE)
    c.put(9, 6, WHITE)


def exit_door(c):
    c.rect(13, 0, 22, 16, GREY)                  # the frame
    c.rect(14, 1, 21, 16, BLACK)                 # the doorway
    outlined(c, lambda m, v: m.polygon([(14, 1), (19, 3), (19, 17), (14, 17)], v), RED, MAROON)
    c.put(17, 9, YELLOW)                         # the knob
    c.polygon(arrow(1, 5, 13, 7, 3, "right"), BLACK)


def microphone(c):
    outlined(c, lambda m, v: (m.rect(10, 1, 14, 8, v), m.rect(9, 2, 15, 7, v)), GREY, BLACK)
    for y in (3, 5):
        c.hline(11, 13, y, SILVER)
    c.put(11, 2, WHITE)
    c.vline(7, 5, 8, BLACK)                      # the holder round the head
    c.vline(17, 5, 8, BLACK)
    c.hline(8, 16, 10, BLACK)
    c.put(8, 9, BLACK)
    c.put(16, 9, BLACK)
    c.vline(12, 11, 14, BLACK)
    c.rect(8, 15, 16, 16, BLACK)
    c.hline(9, 15, 15, GREY)


def test(c):
    outlined(c, lambda m, v: m.polygon([(7, 1), (19, 8.5), (7, 16)], v), BLUE, NAVY)


# ---- The face ------------------------------------------------------------------

def bevel(c, pressed):
    c.rect(0, 0, WIDTH - 1, HEIGHT - 1, SILVER)
    c.frame(0, 0, WIDTH - 1, HEIGHT - 1, BLACK)
    if pressed:
        c.hline(1, WIDTH - 2, 1, GREY)
        c.vline(1, 1, HEIGHT - 2, GREY)
        return
    for i in (1, 2):
        c.hline(1, WIDTH - 1 - i, i, WHITE)
        c.vline(i, 1, HEIGHT - 1 - i, WHITE)
        c.hline(i, WIDTH - 2, HEIGHT - 1 - i, GREY)
        c.vline(WIDTH - 1 - i, i, HEIGHT - 2, GREY)


def labelled(picture, label):
    """Draws picture and label at rest; returns the canvas and the focus frame."""
    c = blank(WIDTH, HEIGHT)
    pic = blank(PIC_W, PIC_H)
    picture(pic)
    c.draw(pic, (WIDTH - PIC_W) // 2, PIC_TOP)
    x = (WIDTH - font.text_width(label) + 1) // 2
    right = font.draw_text(c, x, LABEL_TOP, label, BLACK)
    return c, (x - 2, LABEL_TOP - 2, right + 2, LABEL_TOP + font.HEIGHT)


def stop_sign(word):
    """The Recorder's Stop: a stop sign carrying the word, with no label beneath."""
    c = blank(WIDTH, HEIGHT)
    x0, y0, size, cut = 18, 6, 27, 8
    pts = [(x0 + cut, y0), (x0 + size - cut, y0), (x0 + size, y0 + cut), (x0 + size, y0 + size - cut),
           (x0 + size - cut, y0 + size), (x0 + cut, y0 + size), (x0, y0 + size - cut), (x0, y0 + cut)]
    c.polygon(pts, MAROON)
    inner = [(x + (1 if x < x0 + size / 2 else -1) * 1.0, y + (1 if y < y0 + size / 2 else -1) * 1.0)
             for x, y in pts]
    c.polygon(inner, WHITE)
    core = [(x + (1 if x < x0 + size / 2 else -1) * 2.0, y + (1 if y < y0 + size / 2 else -1) * 2.0)
            for x, y in pts]
    c.polygon(core, RED)
    x = (WIDTH - font.text_width(word) + 1) // 2
    font.draw_text(c, x, 16, word, WHITE)
    return c, (x0 - 2, y0 - 2, x0 + size + 1, y0 + size + 1)


def faces(contents):
    """The normal, pressed and focused faces of one button."""
    art, (fx0, fy0, fx1, fy1) = contents
    out = []
    for pressed, focused in ((False, False), (True, True), (False, True)):
        c = Canvas(WIDTH, HEIGHT)
        bevel(c, pressed)
        d = 1 if pressed else 0
        c.draw(art, d, d)
        if focused:
            c.dotted_frame(fx0 + d, fy0 + d, fx1 + d, fy1 + d, BLACK)
        out.append(c)
    return out


# Button identifier -> how its contents are drawn.
BUTTONS = {
    100: lambda: labelled(play, "Play"),
    110: lambda: labelled(pause, "Pause"),
    101: lambda: labelled(stop, "Stop"),
    113: lambda: labelled(skip, "Skip"),
    111: lambda: labelled(open_playlist, "Open Playlist"),
    112: lambda: labelled(save_playlist, "Save Playlist"),
    108: lambda: labelled(one_arrow(BLUE, NAVY, "right"), "Remove"),
    109: lambda: labelled(two_arrows(BLUE, NAVY, "right"), "Remove All"),
    105: lambda: labelled(one_arrow(LIME, GREEN, "left"), "Queue"),
    106: lambda: labelled(two_arrows(LIME, GREEN, "left"), "Queue All"),
    107: lambda: labelled(record, "Record"),
    104: lambda: labelled(exit_door, "Exit"),
    301: lambda: labelled(microphone, "Start"),
    302: lambda: stop_sign("Stop"),
    303: lambda: labelled(test, "Test"),
}


def all_faces():
    """{bitmap number: canvas} for every face of every button."""
    out = {}
    for button, contents in BUTTONS.items():
        for base, canvas in zip((1000, 3000, 5000), faces(contents())):
            out[base + button] = canvas
    return out
