#!/usr/bin/env python3
"""Draws the interface's pictures (price panels, badges, thought bubbles, indicators, the HUD's
button icons) as small PNG files under content/Texture/. Each picture is a coloured disc with a
simple glyph (the HUD's icons are the white glyph alone, laid on a button of the state's
colour), drawn from shapes at four times the size and averaged down, so edges stay smooth.

    python3 scripts/draw-pictures.py [CONTENT_DIR]
"""
import math
import os
import struct
import sys
import zlib

SIZE = 96
SS = 4  # samples per pixel side
N = SIZE * SS


class Canvas:
    def __init__(self):
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(N * N)]

    def blend(self, i, c, a):
        d = self.px[i]
        out_a = a + d[3] * (1 - a)
        if out_a <= 0:
            return
        for k in range(3):
            d[k] = (c[k] * a + d[k] * d[3] * (1 - a)) / out_a
        d[3] = out_a

    def fill(self, inside, box, colour, alpha=1.0):
        """Paints every sample in the unit-space box (x0, y0, x1, y1) for which inside(x, y)."""
        x0, y0, x1, y1 = box
        c = [v / 255.0 for v in colour]
        a = alpha
        for sy in range(max(0, int(y0 * N) - 1), min(N, int(y1 * N) + 2)):
            y = (sy + 0.5) / N
            row = sy * N
            for sx in range(max(0, int(x0 * N) - 1), min(N, int(x1 * N) + 2)):
                x = (sx + 0.5) / N
                if inside(x, y):
                    self.blend(row + sx, c, a)

    def circle(self, cx, cy, r, colour, alpha=1.0):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r), colour, alpha)

    def ring(self, cx, cy, r, w, colour):
        lo, hi = (r - w / 2) ** 2, (r + w / 2) ** 2
        self.fill(lambda x, y: lo <= (x - cx) ** 2 + (y - cy) ** 2 <= hi,
                  (cx - r - w, cy - r - w, cx + r + w, cy + r + w), colour)

    def ellipse(self, cx, cy, rx, ry, colour, alpha=1.0):
        self.fill(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1,
                  (cx - rx, cy - ry, cx + rx, cy + ry), colour, alpha)

    def rect(self, x0, y0, x1, y1, colour, radius=0.0):
        def inside(x, y):
            if radius <= 0:
                return x0 <= x <= x1 and y0 <= y <= y1
            qx = max(x0 + radius - x, 0, x - (x1 - radius))
            qy = max(y0 + radius - y, 0, y - (y1 - radius))
            return x0 <= x <= x1 and y0 <= y <= y1 and qx * qx + qy * qy <= radius * radius
        self.fill(inside, (x0, y0, x1, y1), colour)

    def poly(self, pts, colour):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]

        def inside(x, y):
            hit = False
            j = len(pts) - 1
            for i in range(len(pts)):
                (xi, yi), (xj, yj) = pts[i], pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit
        self.fill(inside, (min(xs), min(ys), max(xs), max(ys)), colour)

    def line(self, p, q, w, colour):
        (px, py), (qx, qy) = p, q
        dx, dy = qx - px, qy - py
        ll = dx * dx + dy * dy or 1e-9

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - px) * dx + (y - py) * dy) / ll))
            ex, ey = px + t * dx - x, py + t * dy - y
            return ex * ex + ey * ey <= (w / 2) ** 2
        self.fill(inside, (min(px, qx) - w, min(py, qy) - w, max(px, qx) + w, max(py, qy) + w), colour)

    def png(self):
        rows = []
        for y in range(SIZE):
            row = bytearray([0])
            for x in range(SIZE):
                acc = [0.0, 0.0, 0.0, 0.0]
                for sy in range(SS):
                    for sx in range(SS):
                        p = self.px[(y * SS + sy) * N + x * SS + sx]
                        for k in range(3):
                            acc[k] += p[k] * p[3]
                        acc[3] += p[3]
                a = acc[3] / (SS * SS)
                if acc[3] > 0:
                    rgb = [acc[k] / acc[3] for k in range(3)]
                else:
                    rgb = [0, 0, 0]
                row += bytes(int(round(max(0, min(1, v)) * 255)) for v in rgb + [a])
            rows.append(bytes(row))

        def chunk(kind, data):
            c = kind + data
            return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)
        ihdr = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
                chunk(b"IEND", b""))


WHITE = (255, 255, 255)
DARK = (40, 44, 56)
SKIN = (250, 214, 170)
SALMON = (250, 128, 90)
RICE = (252, 250, 240)
FISH = (90, 170, 230)
TUNA = (60, 80, 150)
GOLD = (250, 196, 40)
WOOD = (170, 112, 60)

# Disc colours by what the picture is about, so a glance tells staff from stations from wants.
STAFF_BG = (64, 132, 200)
STATION_BG = (44, 160, 120)
THINK_BG = (255, 255, 255)
BADGE_BG = (250, 150, 40)


def disc(c, colour, rim=(255, 255, 255)):
    c.circle(0.5, 0.5, 0.47, rim)
    c.circle(0.5, 0.5, 0.43, colour)


# ---- glyphs, in unit space (y down) ----
def fish(c, cx=0.5, cy=0.5, s=1.0, colour=FISH):
    c.ellipse(cx - 0.04 * s, cy, 0.24 * s, 0.13 * s, colour)
    c.poly([(cx + 0.16 * s, cy), (cx + 0.32 * s, cy - 0.13 * s), (cx + 0.32 * s, cy + 0.13 * s)], colour)
    c.circle(cx - 0.16 * s, cy - 0.03 * s, 0.03 * s, DARK)


def sushi(c, cx=0.5, cy=0.52, s=1.0):
    c.rect(cx - 0.2 * s, cy - 0.04 * s, cx + 0.2 * s, cy + 0.1 * s, RICE, 0.05 * s)
    c.rect(cx - 0.23 * s, cy - 0.12 * s, cx + 0.23 * s, cy + 0.0 * s, SALMON, 0.06 * s)
    c.line((cx - 0.1 * s, cy - 0.1 * s), (cx - 0.04 * s, cy - 0.01 * s), 0.02 * s, WHITE)
    c.line((cx + 0.04 * s, cy - 0.1 * s), (cx + 0.1 * s, cy - 0.01 * s), 0.02 * s, WHITE)


def plate(c, cx=0.5, cy=0.5, s=1.0):
    c.ellipse(cx, cy, 0.3 * s, 0.1 * s, (200, 204, 214))
    c.ellipse(cx, cy - 0.012 * s, 0.26 * s, 0.075 * s, WHITE)
    c.ellipse(cx, cy - 0.012 * s, 0.15 * s, 0.04 * s, (228, 232, 240))


def person(c, cx=0.5, cy=0.5, s=1.0, shirt=WHITE):
    c.ellipse(cx, cy + 0.24 * s, 0.22 * s, 0.16 * s, shirt)
    c.circle(cx, cy - 0.02 * s, 0.14 * s, SKIN)
    c.circle(cx - 0.05 * s, cy - 0.03 * s, 0.018 * s, DARK)
    c.circle(cx + 0.05 * s, cy - 0.03 * s, 0.018 * s, DARK)


def boss(c):
    person(c, shirt=(40, 60, 110))
    c.poly([(0.5, 0.62), (0.46, 0.68), (0.5, 0.8), (0.54, 0.68)], (220, 50, 50))  # tie
    c.rect(0.34, 0.3, 0.66, 0.38, DARK, 0.03)  # cap
    c.rect(0.38, 0.22, 0.62, 0.34, DARK, 0.05)


def chef(c):
    person(c)
    c.circle(0.4, 0.24, 0.08, WHITE)
    c.circle(0.5, 0.2, 0.09, WHITE)
    c.circle(0.6, 0.24, 0.08, WHITE)
    c.rect(0.37, 0.26, 0.63, 0.36, WHITE, 0.02)
    c.line((0.37, 0.355), (0.63, 0.355), 0.015, (200, 200, 210))


def fisher(c):
    person(c, shirt=(250, 200, 60))
    c.ellipse(0.5, 0.33, 0.2, 0.04, (240, 190, 50))  # hat brim
    c.rect(0.4, 0.24, 0.6, 0.34, (240, 190, 50), 0.04)
    c.line((0.66, 0.84), (0.86, 0.2), 0.025, WOOD)  # rod
    c.line((0.86, 0.2), (0.86, 0.5), 0.008, WHITE)
    c.circle(0.86, 0.52, 0.03, (230, 60, 50))


def cashier(c):
    person(c, cx=0.42, shirt=(120, 200, 120))
    coin(c, 0.7, 0.66, 0.6)


def server(c):
    person(c, cx=0.44, shirt=(230, 110, 120))
    c.line((0.62, 0.72), (0.74, 0.52), 0.05, SKIN)
    c.ellipse(0.74, 0.48, 0.17, 0.045, (200, 204, 214))  # tray
    sushi(c, 0.74, 0.42, 0.45)


def coin(c, cx=0.5, cy=0.5, s=1.0):
    c.circle(cx, cy, 0.24 * s, (196, 132, 16))
    c.circle(cx, cy, 0.2 * s, GOLD)
    c.rect(cx - 0.03 * s, cy - 0.12 * s, cx + 0.03 * s, cy + 0.12 * s, (196, 132, 16), 0.02 * s)


def bolt(c, cx=0.5, cy=0.5, s=1.0, colour=WHITE):
    c.poly([(cx + 0.06 * s, cy - 0.3 * s), (cx - 0.16 * s, cy + 0.04 * s), (cx - 0.01 * s, cy + 0.04 * s),
            (cx - 0.07 * s, cy + 0.3 * s), (cx + 0.16 * s, cy - 0.06 * s), (cx + 0.01 * s, cy - 0.06 * s)], colour)


def box(c, cx=0.5, cy=0.5, s=1.0, colour=WOOD):
    c.rect(cx - 0.22 * s, cy - 0.18 * s, cx + 0.22 * s, cy + 0.2 * s, colour, 0.03 * s)
    c.rect(cx - 0.22 * s, cy - 0.18 * s, cx + 0.22 * s, cy - 0.08 * s, (130, 80, 40), 0.03 * s)
    c.rect(cx - 0.05 * s, cy - 0.18 * s, cx + 0.05 * s, cy + 0.0 * s, (240, 220, 160))


def carry(c, cx=0.5, cy=0.5, s=1.0, colour=WHITE):
    for i in range(3):
        y = cy + 0.16 * s - i * 0.13 * s
        c.rect(cx - 0.2 * s, y - 0.05 * s, cx + 0.2 * s, y + 0.05 * s, colour, 0.03 * s)
    c.poly([(cx, cy - 0.36 * s), (cx - 0.12 * s, cy - 0.22 * s), (cx + 0.12 * s, cy - 0.22 * s)], colour)


def plus(c, colour=WHITE):
    c.rect(0.42, 0.24, 0.58, 0.76, colour, 0.04)
    c.rect(0.24, 0.42, 0.76, 0.58, colour, 0.04)


def video(c):
    c.rect(0.2, 0.3, 0.8, 0.7, WHITE, 0.08)
    c.poly([(0.43, 0.38), (0.43, 0.62), (0.63, 0.5)], (230, 60, 60))


def chair(c, cx=0.5, cy=0.5, s=1.0, colour=WOOD):
    c.rect(cx - 0.14 * s, cy - 0.3 * s, cx - 0.06 * s, cy + 0.3 * s, colour, 0.02 * s)
    c.rect(cx - 0.14 * s, cy + 0.02 * s, cx + 0.18 * s, cy + 0.1 * s, colour, 0.02 * s)
    c.rect(cx + 0.1 * s, cy + 0.02 * s, cx + 0.18 * s, cy + 0.3 * s, colour, 0.02 * s)


def table(c, cx=0.5, cy=0.6, s=1.0):
    c.rect(cx - 0.3 * s, cy - 0.04 * s, cx + 0.3 * s, cy + 0.04 * s, WOOD, 0.02 * s)
    c.rect(cx - 0.26 * s, cy, cx - 0.2 * s, cy + 0.24 * s, WOOD)
    c.rect(cx + 0.2 * s, cy, cx + 0.26 * s, cy + 0.24 * s, WOOD)


def ship(c):
    c.poly([(0.16, 0.58), (0.84, 0.58), (0.72, 0.76), (0.28, 0.76)], (200, 70, 60))
    c.rect(0.49, 0.2, 0.53, 0.6, WOOD)
    c.poly([(0.53, 0.22), (0.53, 0.54), (0.78, 0.54)], WHITE)
    c.poly([(0.49, 0.28), (0.49, 0.54), (0.28, 0.54)], (240, 240, 230))
    for i in range(3):
        c.line((0.16 + i * 0.24, 0.82), (0.28 + i * 0.24, 0.82), 0.03, WHITE)


def crown(c):
    c.poly([(0.2, 0.7), (0.2, 0.34), (0.36, 0.5), (0.5, 0.28), (0.64, 0.5), (0.8, 0.34), (0.8, 0.7)], GOLD)
    c.rect(0.2, 0.66, 0.8, 0.74, (196, 132, 16))
    for x in (0.2, 0.5, 0.8):
        c.circle(x, 0.3 if x == 0.5 else 0.34, 0.045, (230, 60, 90))


def corner_badge(c, draw, bg):
    c.circle(0.77, 0.77, 0.2, WHITE)
    c.circle(0.77, 0.77, 0.17, bg)
    draw(c)


def speed_mini(c):
    bolt(c, 0.77, 0.77, 0.45)


def carry_mini(c):
    carry(c, 0.77, 0.79, 0.4)


def storage_mini(c):
    box(c, 0.77, 0.77, 0.5)


def waves(c, y):
    for i in range(3):
        c.line((0.2 + i * 0.22, y), (0.3 + i * 0.22, y - 0.03), 0.035, WHITE)
        c.line((0.3 + i * 0.22, y - 0.03), (0.4 + i * 0.22, y), 0.035, WHITE)


# ---- the HUD's button icons: white on transparent, sized to sit inside a round button ----
def travel_icon(c):
    c.poly([(0.14, 0.6), (0.86, 0.6), (0.74, 0.76), (0.26, 0.76)], WHITE)  # hull
    c.rect(0.48, 0.16, 0.53, 0.62, WHITE)  # mast
    c.poly([(0.55, 0.18), (0.55, 0.55), (0.8, 0.55)], WHITE)
    c.poly([(0.46, 0.26), (0.46, 0.55), (0.24, 0.55)], WHITE)
    for i in range(3):
        c.line((0.14 + i * 0.25, 0.86), (0.26 + i * 0.25, 0.86), 0.045, WHITE)


def gear_icon(c):
    teeth, outer, inner, hole = 8, 0.38, 0.28, 0.12

    def inside(x, y):
        dx, dy = x - 0.5, y - 0.5
        r = math.hypot(dx, dy)
        if r < hole or r > outer:
            return False
        # The middle of every eighth of a turn reaches out to the outer rim: a tooth.
        phase = (math.atan2(dy, dx) / (2 * math.pi) * teeth) % 1.0
        return r <= inner or 0.3 < phase < 0.7
    c.fill(inside, (0.1, 0.1, 0.9, 0.9), WHITE)


def staff_icon(c):
    for cx, cy, s, a in ((0.36, 0.44, 0.8, 0.75), (0.6, 0.5, 1.0, 1.0)):
        c.circle(cx, cy - 0.14 * s, 0.12 * s, WHITE, a)
        c.fill(lambda x, y, cx=cx, cy=cy, s=s: y <= cy + 0.3 * s and ((x - cx) / (0.22 * s)) ** 2 +
               ((y - cy - 0.3 * s) / (0.28 * s)) ** 2 <= 1, (cx - 0.25 * s, cy, cx + 0.25 * s, cy + 0.32 * s),
               WHITE, a)


def boost_icon(c):
    c.poly([(0.5, 0.12), (0.64, 0.3), (0.64, 0.62), (0.36, 0.62), (0.36, 0.3)], WHITE)  # body
    c.poly([(0.36, 0.44), (0.22, 0.62), (0.22, 0.7), (0.36, 0.62)], WHITE)  # fins
    c.poly([(0.64, 0.44), (0.78, 0.62), (0.78, 0.7), (0.64, 0.62)], WHITE)
    c.circle(0.5, 0.36, 0.06, (40, 44, 56), 0.55)  # window
    c.poly([(0.4, 0.66), (0.6, 0.66), (0.5, 0.9)], (255, 190, 60))  # flame


def pictures():
    out = {}

    def pic(name, bg, *glyphs):
        out[name] = (bg, glyphs)

    staff = {"Player": boss, "Fishing": fisher, "Cooking": chef, "Counter": cashier, "Serving": server}
    for kind, glyph in staff.items():
        pic("Worker/" + kind, STAFF_BG, glyph)
    for kind, up in (("Player", "Speed"), ("Fishing", "Speed"), ("Cooking", "Speed"), ("Serving", "Speed")):
        pic("Worker/%sUpgrade%s" % (kind, up), STAFF_BG, staff[kind],
            lambda c: corner_badge(c, speed_mini, BADGE_BG))
    for kind in ("Player", "Serving"):
        pic("Worker/%sUpgradeStorage" % kind, STAFF_BG, staff[kind], lambda c: corner_badge(c, carry_mini, BADGE_BG))
    for kind in ("Fishing", "Cooking"):
        pic("Worker/%sUpgradeStorage" % kind, STAFF_BG, staff[kind],
            lambda c: corner_badge(c, storage_mini, BADGE_BG))

    pic("FishingPlace", STATION_BG, lambda c: fish(c, 0.5, 0.44, 1.1), lambda c: waves(c, 0.72))
    pic("CounterPos", STATION_BG, lambda c: c.rect(0.22, 0.46, 0.78, 0.76, (90, 96, 110), 0.04),
        lambda c: c.rect(0.3, 0.26, 0.7, 0.46, (60, 64, 76), 0.03),
        lambda c: c.rect(0.34, 0.3, 0.66, 0.4, (140, 230, 160), 0.02), lambda c: coin(c, 0.5, 0.61, 0.5))
    pic("DishWasher", STATION_BG, lambda c: plate(c, 0.5, 0.6, 1.2),
        lambda c: c.circle(0.36, 0.36, 0.06, (200, 235, 255)), lambda c: c.circle(0.52, 0.28, 0.08, (200, 235, 255)),
        lambda c: c.circle(0.66, 0.38, 0.05, (200, 235, 255)))
    pic("Sushibar", STATION_BG, lambda c: c.rect(0.12, 0.6, 0.88, 0.7, (90, 96, 110), 0.04),
        lambda c: plate(c, 0.5, 0.56, 1.0), lambda c: sushi(c, 0.5, 0.5, 0.8))
    pic("Sushibar_Table", STATION_BG, lambda c: table(c, 0.56, 0.56, 0.8), lambda c: chair(c, 0.28, 0.6, 0.6),
        lambda c: sushi(c, 0.56, 0.44, 0.55))
    pic("BuffetTable", STATION_BG, lambda c: table(c, 0.5, 0.6, 1.0), lambda c: plate(c, 0.34, 0.52, 0.55),
        lambda c: plate(c, 0.66, 0.52, 0.55), lambda c: sushi(c, 0.34, 0.47, 0.45), lambda c: sushi(c, 0.66, 0.47, 0.45))
    pic("Sushibar_Buffet", STATION_BG, lambda c: plate(c, 0.32, 0.4, 0.6), lambda c: plate(c, 0.68, 0.4, 0.6),
        lambda c: plate(c, 0.5, 0.68, 0.6), lambda c: sushi(c, 0.32, 0.35, 0.5), lambda c: sushi(c, 0.68, 0.35, 0.5),
        lambda c: sushi(c, 0.5, 0.63, 0.5))
    pic("Sushibar_TableTuna", STATION_BG, lambda c: table(c, 0.5, 0.64, 1.0),
        lambda c: fish(c, 0.48, 0.46, 1.2, TUNA))

    pic("FishStack", THINK_BG, lambda c: fish(c, 0.5, 0.32, 0.8), lambda c: fish(c, 0.5, 0.5, 0.8),
        lambda c: fish(c, 0.5, 0.68, 0.8))
    pic("DishStack", THINK_BG, lambda c: plate(c, 0.5, 0.7), lambda c: plate(c, 0.5, 0.58), lambda c: plate(c, 0.5, 0.46),
        lambda c: plate(c, 0.5, 0.34))
    pic("Counter", THINK_BG, lambda c: coin(c, 0.5, 0.5, 1.3))

    pic("Badge/Hire", BADGE_BG, plus)
    pic("Badge/Speed", BADGE_BG, bolt)
    pic("Badge/Carry", BADGE_BG, carry)
    pic("Badge/Storage", BADGE_BG, lambda c: box(c, 0.5, 0.5, 1.1))
    pic("Badge/Video", (220, 60, 70), video)

    pic("Ship", (60, 140, 220), ship)
    pic("VIP", (120, 60, 170), crown)
    # The goods and seats the rest of the interface may show.
    pic("Item/Fish", THINK_BG, fish)
    pic("Item/Dish", THINK_BG, lambda c: plate(c, 0.5, 0.58, 1.2), lambda c: sushi(c, 0.5, 0.5, 0.9))
    pic("Item/Plate", THINK_BG, lambda c: plate(c, 0.5, 0.5, 1.3))
    pic("Item/Chair", STATION_BG, lambda c: chair(c, 0.48, 0.5, 1.1))
    # The HUD's buttons: no disc of their own, the button is the disc.
    pic("Hud/Travel", None, travel_icon)
    pic("Hud/Option", None, gear_icon)
    pic("Hud/Staff", None, staff_icon)
    pic("Hud/Boost", None, boost_icon)
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content")
    for name, (bg, glyphs) in sorted(pictures().items()):
        c = Canvas()
        if bg is not None:
            disc(c, bg, rim=(60, 60, 70) if bg == THINK_BG else WHITE)
        for g in glyphs:
            g(c)
        path = os.path.join(root, "Texture", name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(c.png())
        print(path)


if __name__ == "__main__":
    main()
