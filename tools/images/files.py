"""Writers for the two image formats the resources use: 4-bit device-independent
bitmaps (.bmp) and 4-bit icons with an AND mask (.ico). Only what is needed to
write them; reading is the platform's business."""

import struct

from canvas import PALETTE, TRANSPARENT, BLACK


def _palette_bytes():
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)


def _info_header(width, height, bits, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 2835, 2835, 16, 16)


def _nibble_rows(canvas):
    """The pixel rows bottom up, two pixels a byte, each row padded to 4 bytes."""
    stride = ((canvas.width * 4 + 31) // 32) * 4
    out = bytearray()
    for y in reversed(range(canvas.height)):
        row = bytearray(stride)
        for x in range(canvas.width):
            c = canvas.pixels[y][x]
            c = BLACK if c == TRANSPARENT else c
            row[x // 2] |= c << (4 if x % 2 == 0 else 0)
        out += row
    return bytes(out)


def _mask_rows(canvas):
    """The AND mask bottom up, one bit a pixel, set where the pixel is transparent."""
    stride = ((canvas.width + 31) // 32) * 4
    out = bytearray()
    for y in reversed(range(canvas.height)):
        row = bytearray(stride)
        for x in range(canvas.width):
            if canvas.pixels[y][x] == TRANSPARENT:
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return bytes(out)


def bmp_bytes(canvas):
    bits = _nibble_rows(canvas)
    offset = 14 + 40 + 64
    header = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
    return header + _info_header(canvas.width, canvas.height, 4, len(bits)) + _palette_bytes() + bits


def ico_bytes(canvases):
    """One icon file holding every canvas as a 16-colour image with its mask."""
    images = []
    for c in canvases:
        bits, mask = _nibble_rows(c), _mask_rows(c)
        # Inside an icon the height counts the colour rows and the mask rows.
        images.append(_info_header(c.width, c.height * 2, 4, len(bits) + len(mask)) + _palette_bytes() + bits + mask)
    out = struct.pack("<HHH", 0, 1, len(canvases))
    offset = 6 + 16 * len(canvases)
    for c, data in zip(canvases, images):
        out += struct.pack("<BBBBHHII", c.width % 256, c.height % 256, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def png_bytes(canvas, scale=1):
    """A true-colour PNG with alpha (masked pixels transparent), each pixel
    repeated scale times in both directions so that pixel art stays crisp."""
    import zlib

    rows = bytearray()
    for y in range(canvas.height * scale):
        rows.append(0)  # no filter
        for x in range(canvas.width * scale):
            c = canvas.pixels[y // scale][x // scale]
            rows += bytes((0, 0, 0, 0)) if c == TRANSPARENT else bytes(PALETTE[c] + (255,))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", canvas.width * scale, canvas.height * scale, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
