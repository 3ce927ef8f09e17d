#!/usr/bin/env python3
"""Draws the game's icon, a salmon nigiri on a sea-blue tile, as PNGs of every size the
desktop asks for. Run it again after changing the drawing; the PNGs are kept in the repo so
a build needs no Python.

usage: scripts/draw-icon.py [OUT_DIR]   (default packaging/icons)
"""
import math
import os
import struct
import sys
import zlib

SIZES = (16, 32, 48, 64, 128, 256)
SUPERSAMPLE = 4  # samples per pixel side, for smooth edges at every size


def rounded_square(x, y, r):
    # x, y in [-1, 1]; corner radius r
    qx, qy = max(abs(x) - (1 - r), 0.0), max(abs(y) - (1 - r), 0.0)
    return math.hypot(qx, qy) <= r


def ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def colour_at(x, y):
    """The colour (r, g, b, a) of the drawing at x, y in [-1, 1], y downwards."""
    if not rounded_square(x, y, 0.35):
        return (0, 0, 0, 0)
    # Salmon on top of the rice, with three pale fat stripes.
    if ellipse(x, y, 0.0, -0.02, 0.78, 0.36) and y < 0.12:
        stripe = math.sin((x * 1.2 + y * 0.6) * 9.0) > 0.72
        return (255, 196, 160, 255) if stripe else (244, 120, 72, 255)
    # The rice block under it.
    if ellipse(x, y, 0.0, 0.22, 0.72, 0.34):
        return (250, 248, 240, 255)
    # A soft shadow on the tile.
    if ellipse(x, y, 0.04, 0.52, 0.7, 0.14):
        return (22, 92, 120, 255)
    # The tile: sea blue, lighter towards the top.
    t = (y + 1) / 2
    return (int(70 - 30 * t), int(170 - 50 * t), int(200 - 40 * t), 255)


def render(size):
    rows = []
    n = SUPERSAMPLE
    for py in range(size):
        row = bytearray([0])  # filter type: none
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(n):
                for sx in range(n):
                    x = ((px + (sx + 0.5) / n) / size) * 2 - 1
                    y = ((py + (sy + 0.5) / n) / size) * 2 - 1
                    r, g, b, a = colour_at(x, y)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            alpha = acc[3] / (n * n)
            if acc[3]:
                row += bytes((acc[0] // acc[3], acc[1] // acc[3], acc[2] // acc[3], round(alpha)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) +
            chunk(b"IEND", b""))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "packaging", "icons")
    os.makedirs(out, exist_ok=True)
    for size in SIZES:
        path = os.path.join(out, "sakanova-%d.png" % size)
        with open(path, "wb") as f:
            f.write(png(size, render(size)))
        print(path)


if __name__ == "__main__":
    main()
