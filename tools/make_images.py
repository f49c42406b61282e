#!/usr/bin/python3
"""Draws every image resource of the program and writes them under resources/:
the button faces and small bitmaps as 16-colour .bmp files in resources/bitmaps
(named by resource number), the About picture, the icon, and the icon theme's PNGs
under desktop/icons. Run with the system
Python; it needs nothing beyond the standard library."""

import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "images"))

import files  # noqa: E402
import faces  # noqa: E402
import small_bitmaps  # noqa: E402
import icon  # noqa: E402
import logo  # noqa: E402


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    bitmaps = os.path.join(root, "resources", "bitmaps")
    os.makedirs(bitmaps, exist_ok=True)
    images = {}
    images.update(faces.all_faces())
    images.update(small_bitmaps.all_bitmaps())
    images[1050] = logo.logo()
    for number, canvas in sorted(images.items()):
        files.write(os.path.join(bitmaps, "%d.bmp" % number), files.bmp_bytes(canvas))
    icons = os.path.join(root, "resources", "icons")
    os.makedirs(icons, exist_ok=True)
    small, medium, large = icon.icon_images()
    files.write(os.path.join(icons, "sonatine.ico"), files.ico_bytes([small, medium, large]))
    # The desktop's icon theme: the sizes drawn by hand, and pixel-doubled ones above them.
    for canvas, scale in ((small, 1), (medium, 1), (large, 1), (medium, 2), (large, 2), (medium, 4)):
        size = canvas.width * scale
        folder = os.path.join(root, "desktop", "icons", "%dx%d" % (size, size))
        os.makedirs(folder, exist_ok=True)
        files.write(os.path.join(folder, "sonatine.png"), files.png_bytes(canvas, scale))


if __name__ == "__main__":
    main()
