#!/usr/bin/env python3
"""Draws the program's bitmaps and icon and writes the BITMAP statements.

Usage: make_bitmaps.py <output folder>

Writes <folder>/bmp/*.bmp, <folder>/VelacorDeviceManager.ico and
<folder>/Bitmaps.rc. Standard library only: shapes are drawn as signed
distance fields, which gives smooth edges without an imaging library.
"""
import math
import os
import struct
import sys

# Palette of the program's look.
NAVY = (20, 40, 78)
NAVY_LIGHT = (34, 66, 120)
TEAL = (0, 166, 190)
WHITE = (255, 255, 255)
PAGE_GROUND = (244, 246, 249)
COLUMN_GROUND = (236, 240, 246)
HAIRLINE = (214, 220, 230)
INK = (32, 36, 44)
ORANGE = (255, 142, 0)


class Canvas:
    def __init__(self, width, height, colour):
        self.w = width
        self.h = height
        self.px = [list(colour) for _ in range(width * height)]

    def put(self, x, y, colour, alpha=1.0):
        if 0 <= x < self.w and 0 <= y < self.h and alpha > 0:
            p = self.px[y * self.w + x]
            a = min(alpha, 1.0)
            for i in range(3):
                p[i] = p[i] + (colour[i] - p[i]) * a

    def get(self, x, y):
        return tuple(int(round(c)) for c in self.px[y * self.w + x])

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y * self.w + x] = list(colour)

    def vgradient(self, x0, y0, x1, y1, top, bottom):
        span = max(1, y1 - y0 - 1)
        for y in range(max(0, y0), min(self.h, y1)):
            t = (y - y0) / span
            colour = [top[i] + (bottom[i] - top[i]) * t for i in range(3)]
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y * self.w + x] = list(colour)

    def shape(self, sdf, bbox, colour, alpha=1.0):
        """Fills where the signed distance is negative, with a one-pixel soft edge."""
        x0, y0, x1, y1 = (int(math.floor(bbox[0])) - 1, int(math.floor(bbox[1])) - 1,
                          int(math.ceil(bbox[2])) + 1, int(math.ceil(bbox[3])) + 1)
        for y in range(max(0, y0), min(self.h, y1 + 1)):
            for x in range(max(0, x0), min(self.w, x1 + 1)):
                d = sdf(x + 0.5, y + 0.5)
                cover = 0.5 - d
                if cover > 0:
                    self.put(x, y, colour, min(cover, 1.0) * alpha)

    # Shapes -------------------------------------------------------------

    def round_rect(self, x0, y0, x1, y1, r, colour, alpha=1.0):
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

        def sdf(x, y):
            qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
            outside = math.hypot(max(qx, 0), max(qy, 0))
            return outside + min(max(qx, qy), 0) - r
        self.shape(sdf, (x0, y0, x1, y1), colour, alpha)

    def circle(self, cx, cy, r, colour, alpha=1.0):
        self.shape(lambda x, y: math.hypot(x - cx, y - cy) - r,
                   (cx - r, cy - r, cx + r, cy + r), colour, alpha)

    def ring(self, cx, cy, r, width, colour, alpha=1.0):
        self.shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2,
                   (cx - r - width, cy - r - width, cx + r + width, cy + r + width), colour, alpha)

    def arc(self, cx, cy, r, width, a0, a1, colour):
        """Stroke of a circle between angles a0..a1 (degrees, 0 = right, clockwise on screen)."""
        def sdf(x, y):
            ang = math.degrees(math.atan2(y - cy, x - cx))
            if a0 <= ang <= a1:
                return abs(math.hypot(x - cx, y - cy) - r) - width / 2
            best = 1e9
            for a in (a0, a1):
                ex, ey = cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
                best = min(best, math.hypot(x - ex, y - ey) - width / 2)
            return best
        self.shape(sdf, (cx - r - width, cy - r - width, cx + r + width, cy + r + width), colour)

    def polyline(self, points, width, colour, alpha=1.0):
        segs = list(zip(points, points[1:]))
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def sdf(x, y):
            return min(segment_distance(x, y, a, b) for a, b in segs) - width / 2
        self.shape(sdf, (min(xs) - width, min(ys) - width, max(xs) + width, max(ys) + width),
                   colour, alpha)

    def triangle(self, pts, colour):
        def sdf(x, y):
            d = -1e9
            for i in range(3):
                (ax, ay), (bx, by) = pts[i], pts[(i + 1) % 3]
                nx, ny = by - ay, ax - bx
                length = math.hypot(nx, ny)
                # Outward normal for a clockwise-on-screen triangle.
                d = max(d, ((x - ax) * nx + (y - ay) * ny) / length)
            return d
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        self.shape(sdf, (min(xs), min(ys), max(xs), max(ys)), colour)

    # Output --------------------------------------------------------------

    def bmp_bytes(self):
        row = self.w * 3
        pad = (4 - row % 4) % 4
        data = bytearray()
        for y in range(self.h - 1, -1, -1):
            for x in range(self.w):
                r, g, b = self.get(x, y)
                data += bytes((clamp(b), clamp(g), clamp(r)))
            data += b"\0" * pad
        header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(data),
                           2835, 2835, 0, 0)
        return header + info + bytes(data)


def clamp(v):
    return max(0, min(255, int(round(v))))


def segment_distance(px, py, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


# A geometric stroke font: capitals on a grid 4 units wide and 6 high.
GLYPHS = {
    "A": (4, [[(0, 6), (2, 0), (4, 6)], [(0.7, 4), (3.3, 4)]]),
    "B": (4, [[(0, 3), (0, 0), (3, 0), (4, 0.8), (4, 2.2), (3, 3), (0, 3), (0, 6), (3, 6),
               (4, 5.2), (4, 3.8), (3, 3)]]),
    "C": (4, [[(4, 0.8), (3.2, 0), (0.8, 0), (0, 0.8), (0, 5.2), (0.8, 6), (3.2, 6), (4, 5.2)]]),
    "D": (4, [[(0, 0), (0, 6), (2.6, 6), (4, 4.6), (4, 1.4), (2.6, 0), (0, 0)]]),
    "E": (3.6, [[(3.6, 0), (0, 0), (0, 6), (3.6, 6)], [(0, 3), (3, 3)]]),
    "F": (3.6, [[(3.6, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]]),
    "G": (4, [[(4, 0.8), (3.2, 0), (0.8, 0), (0, 0.8), (0, 5.2), (0.8, 6), (3.2, 6), (4, 5.2),
               (4, 3.4), (2.4, 3.4)]]),
    "H": (4, [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]]),
    "I": (0, [[(0, 0), (0, 6)]]),
    "J": (3.6, [[(3.6, 0), (3.6, 5.2), (2.8, 6), (0.8, 6), (0, 5.2)]]),
    "K": (4, [[(0, 0), (0, 6)], [(4, 0), (0, 3.6)], [(1.4, 2.5), (4, 6)]]),
    "L": (3.6, [[(0, 0), (0, 6), (3.6, 6)]]),
    "M": (5, [[(0, 6), (0, 0), (2.5, 4), (5, 0), (5, 6)]]),
    "N": (4, [[(0, 6), (0, 0), (4, 6), (4, 0)]]),
    "O": (4, [[(0.8, 0), (3.2, 0), (4, 0.8), (4, 5.2), (3.2, 6), (0.8, 6), (0, 5.2), (0, 0.8),
               (0.8, 0)]]),
    "P": (4, [[(0, 6), (0, 0), (3, 0), (4, 0.9), (4, 2.3), (3, 3.2), (0, 3.2)]]),
    "R": (4, [[(0, 6), (0, 0), (3, 0), (4, 0.9), (4, 2.3), (3, 3.2), (0, 3.2)], [(2, 3.2), (4, 6)]]),
    "S": (4, [[(4, 0.8), (3.2, 0), (0.8, 0), (0, 0.8), (0, 2.2), (0.8, 3), (3.2, 3), (4, 3.8),
               (4, 5.2), (3.2, 6), (0.8, 6), (0, 5.2)]]),
    "T": (4, [[(0, 0), (4, 0)], [(2, 0), (2, 6)]]),
    "U": (4, [[(0, 0), (0, 5.2), (0.8, 6), (3.2, 6), (4, 5.2), (4, 0)]]),
    "V": (4, [[(0, 0), (2, 6), (4, 0)]]),
    "W": (5.4, [[(0, 0), (1.3, 6), (2.7, 1.5), (4.1, 6), (5.4, 0)]]),
    "X": (4, [[(0, 0), (4, 6)], [(4, 0), (0, 6)]]),
    "Y": (4, [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]]),
    "Z": (4, [[(0, 0), (4, 0), (0, 6), (4, 6)]]),
}


def text_width(text, height, tracking):
    unit = height / 6.0
    total = 0.0
    for ch in text:
        if ch == " ":
            total += 2.6 * unit
        elif ch == "·":
            total += 1.0 * unit
        else:
            total += GLYPHS[ch][0] * unit
        total += tracking * unit
    return total - tracking * unit


def draw_text(canvas, x, y, text, height, stroke, colour, tracking=1.6):
    unit = height / 6.0
    for ch in text:
        if ch == " ":
            x += (2.6 + tracking) * unit
            continue
        if ch == "·":
            canvas.circle(x + 0.5 * unit, y + 3 * unit, stroke * 0.9, colour)
            x += (1.0 + tracking) * unit
            continue
        width, strokes = GLYPHS[ch]
        for line in strokes:
            canvas.polyline([(x + px * unit, y + py * unit) for px, py in line], stroke, colour)
        x += (width + tracking) * unit


def draw_mark(canvas, cx, cy, size, ground, ink):
    """The product-line mark: a rounded square with a signal dot and two waves."""
    canvas.round_rect(cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2, size * 0.24, ground)
    canvas.circle(cx - size * 0.18, cy, size * 0.09, ink)
    canvas.arc(cx - size * 0.18, cy, size * 0.22, size * 0.075, -50, 50, ink)
    canvas.arc(cx - size * 0.18, cy, size * 0.38, size * 0.075, -50, 50, ink)


# Bitmaps ---------------------------------------------------------------

def background():
    c = Canvas(730, 486, PAGE_GROUND)
    c.vgradient(0, 0, 730, 36, NAVY_LIGHT, NAVY)
    c.rect(0, 36, 730, 38, TEAL)
    draw_mark(c, 22, 18, 22, WHITE, NAVY)
    draw_text(c, 42, 12, "VELACOR DEVICE MANAGER", 12, 1.7, WHITE, tracking=1.9)
    c.rect(0, 38, 730, 92, WHITE)
    c.rect(0, 92, 730, 93, HAIRLINE)
    c.rect(0, 93, 172, 404, COLUMN_GROUND)
    c.rect(171, 93, 172, 404, HAIRLINE)
    c.rect(0, 403, 730, 404, HAIRLINE)
    c.vgradient(0, 438, 730, 486, (238, 241, 246), (226, 231, 238))
    c.rect(0, 438, 730, 439, HAIRLINE)
    return c


def page_frame():
    c = Canvas(553, 285, WHITE)
    c.rect(0, 0, 553, 1, HAIRLINE)
    c.rect(0, 284, 553, 285, HAIRLINE)
    c.rect(0, 0, 1, 285, HAIRLINE)
    c.rect(552, 0, 553, 285, HAIRLINE)
    return c


def welcome_logo():
    c = Canvas(551, 273, WHITE)
    draw_mark(c, 140, 112, 92, NAVY, WHITE)
    draw_text(c, 206, 76, "VELACOR", 44, 6.0, NAVY, tracking=1.5)
    c.rect(208, 133, 520, 135, TEAL)
    draw_text(c, 208, 146, "DEVICE MANAGER", 16, 2.4, INK, tracking=1.9)
    # No other words: the picture is the same in every UI language, and the
    # status line already says how to go on.
    return c


def logo_64():
    c = Canvas(64, 64, WHITE)
    draw_mark(c, 32, 32, 52, NAVY, WHITE)
    return c


def warning_64():
    c = Canvas(64, 64, ORANGE)
    c.triangle([(32, 6), (60, 56), (4, 56)], (255, 214, 0))
    c.polyline([(32, 24), (32, 40)], 6, INK)
    c.circle(32, 48, 3.4, INK)
    return c


def generic_device():
    c = Canvas(32, 32, WHITE)
    c.round_rect(7, 3, 25, 29, 4, (150, 160, 176))
    c.round_rect(10, 7, 22, 19, 2, (226, 231, 238))
    c.circle(16, 24, 2.2, (226, 231, 238))
    return c


def template_placeholder():
    return Canvas(8, 8, PAGE_GROUND)


# Flags of the 13 languages, 16 x 11 -------------------------------------

def stripes_h(colours):
    c = Canvas(16, 11, colours[0])
    n = len(colours)
    for i, col in enumerate(colours):
        c.rect(0, round(i * 11 / n), 16, round((i + 1) * 11 / n), col)
    return c


def stripes_v(colours):
    c = Canvas(16, 11, colours[0])
    n = len(colours)
    for i, col in enumerate(colours):
        c.rect(round(i * 16 / n), 0, round((i + 1) * 16 / n), 11, col)
    return c


def flag_english():
    blue, red = (1, 33, 105), (200, 16, 46)
    c = Canvas(16, 11, blue)
    c.polyline([(0, 0), (16, 11)], 2.2, WHITE)
    c.polyline([(16, 0), (0, 11)], 2.2, WHITE)
    c.polyline([(0, 0), (16, 11)], 0.9, red)
    c.polyline([(16, 0), (0, 11)], 0.9, red)
    c.rect(6, 0, 10, 11, WHITE)
    c.rect(0, 4, 16, 7, WHITE)
    c.rect(7, 0, 9, 11, red)
    c.rect(0, 5, 16, 6, red)
    return c


def flag_nordic_cross(ground, cross):
    c = Canvas(16, 11, ground)
    c.rect(4, 0, 7, 11, cross)
    c.rect(0, 4, 16, 7, cross)
    return c


def flag_japan():
    c = Canvas(16, 11, WHITE)
    c.circle(8, 5.5, 3.2, (188, 0, 45))
    return c


def flag_korea():
    c = Canvas(16, 11, WHITE)
    c.circle(8, 5.5, 3.0, (0, 71, 160))
    c.shape(lambda x, y: max(math.hypot(x - 8, y - 5.5) - 3.0, y - 5.5), (5, 2, 11, 6), (205, 46, 58))
    for x0 in (2, 13):
        c.rect(x0, 2, x0 + 1, 4, INK)
        c.rect(x0, 7, x0 + 1, 9, INK)
    return c


def flag_china():
    c = Canvas(16, 11, (222, 41, 16))
    star = [(3.5 + 2.2 * math.cos(math.radians(-90 + 144 * i)),
             3.2 + 2.2 * math.sin(math.radians(-90 + 144 * i))) for i in range(6)]
    c.polyline(star, 0.8, (255, 222, 0))
    for x, y in ((7, 1.5), (8.2, 3), (8.2, 4.8), (7, 6.2)):
        c.circle(x, y, 0.6, (255, 222, 0))
    return c


def flag_czech():
    c = Canvas(16, 11, WHITE)
    c.rect(0, 5, 16, 11, (215, 20, 26))
    c.triangle([(0, 0), (8, 5.5), (0, 11)], (17, 69, 126))
    return c


def flag_spain():
    c = stripes_h([(170, 21, 27), (241, 191, 0), (241, 191, 0), (170, 21, 27)])
    c.rect(0, 3, 16, 8, (241, 191, 0))
    return c


FLAGS = [
    (203, flag_english),
    (204, lambda: stripes_v([(0, 35, 149), WHITE, (237, 41, 57)])),
    (205, lambda: stripes_h([(0, 0, 0), (221, 0, 0), (255, 206, 0)])),
    (206, lambda: stripes_v([(0, 146, 70), WHITE, (206, 43, 55)])),
    (207, flag_japan),
    (208, flag_korea),
    (209, flag_spain),
    (291, lambda: stripes_h([(174, 28, 40), WHITE, (33, 70, 139)])),
    (292, lambda: stripes_h([WHITE, (0, 57, 166), (213, 43, 30)])),
    (293, flag_china),
    (352, lambda: flag_nordic_cross(WHITE, (0, 47, 108))),
    (392, flag_czech),
    (393, lambda: stripes_h([WHITE, (220, 20, 60)])),
]


# Device pictures, 58 x 39 on the header's white ----------------------------

# Picture number -> first product code it shows (decides the device family).
DEVICE_PICTURES = {
    177: 0x4D05, 178: 0x4D10, 179: 0x5010, 180: 0x5020, 181: 0x5210, 192: 0x5030,
    193: 0x5310, 195: 0x4D15, 199: 0x5040, 200: 0x4D20, 211: 0x4020, 215: 0x4010,
    216: 0x4110, 219: 0x4030, 222: 0x2010, 223: 0x2020, 224: 0x3010, 230: 0x4120,
    284: 0x4210, 286: 0x3020, 288: 0x4021, 289: 0x4040, 294: 0x5610, 295: 0x5510,
    296: 0x5520, 297: 0x4D85, 304: 0x5530, 312: 0x2011, 313: 0x5710, 314: 0x5910,
    318: 0x6110, 319: 0x5320, 320: 0x5330, 322: 0x6120, 329: 0x6014, 331: 0x6010,
    332: 0x6016, 333: 0x6012, 342: 0x6210, 345: 0x2210, 346: 0x5522, 350: 0x5623,
    353: 0x5622, 354: 0x3030, 355: 0x5345, 356: 0x4D75, 357: 0x6018, 358: 0x4210,
    360: 0x3114, 361: 0x4330, 364: 0x2310, 365: 0x6121, 366: 0x3110, 367: 0x4510,
    368: 0x5410, 369: 0x5412, 370: 0x5414, 371: 0x5416, 375: 0x6020, 376: 0x6022,
    377: 0x6024, 378: 0x5550, 379: 0x3050, 380: 0x5580, 381: 0x6026, 382: 0x3060,
    383: 0x5570, 384: 0x6420, 385: 0x6400, 386: 0x2030, 387: 0x3500, 388: 0x4D21,
    390: 0x5420, 391: 0x3118, 394: 0x2120, 397: 0x4610, 398: 0x6000, 399: 0x5560,
    400: 0x6112, 401: 0x3132, 402: 0x3134, 403: 0x5428, 404: 0x6450, 405: 0x6470,
    406: 0x6460, 407: 0x5534, 408: 0x3140, 409: 0x5576, 416: 0x4112, 417: 0x3560,
    418: 0x3570, 419: 0x3070, 420: 0x6320, 421: 0x4050, 422: 0x6034, 423: 0x6030,
    424: 0x6028, 425: 0x6330, 426: 0x6114, 428: 0x6310, 429: 0x3146, 430: 0x5424,
    431: 0x5426, 434: 0x3320, 435: 0x3310, 436: 0x3330, 437: 0x6510, 438: 0x6500,
    441: 0x3142, 442: 0x3080, 443: 0x3148, 444: 0x6480, 445: 0x6490,
}

ACCENTS = [(0, 166, 190), (255, 122, 0), (220, 48, 64), (46, 110, 230), (120, 190, 40),
           (140, 80, 200), (230, 180, 0), (0, 140, 110)]

BODY = (46, 50, 60)
BODY_EDGE = (78, 84, 98)


def device_picture(number, code):
    c = Canvas(58, 39, WHITE)
    accent = ACCENTS[number % len(ACCENTS)]
    family = code >> 12
    if code >> 8 == 0x4D:
        family = 7
    if family == 3:                       # camera: body with a large lens
        c.round_rect(8, 9, 50, 34, 6, BODY)
        c.round_rect(14, 5, 26, 11, 2, BODY_EDGE)
        c.circle(31, 21.5, 9.5, BODY_EDGE)
        c.circle(31, 21.5, 7.2, (18, 20, 26))
        c.circle(31, 21.5, 4.0, accent)
        c.circle(29, 19.5, 1.3, WHITE, 0.8)
        c.circle(45, 13.5, 1.6, accent)
    elif family == 2:                     # helmet unit with a jog dial and antenna
        c.polyline([(44, 12), (50, 3)], 2.2, BODY_EDGE)
        c.round_rect(6, 11, 48, 34, 9, BODY)
        c.circle(20, 22.5, 7.5, BODY_EDGE)
        c.circle(20, 22.5, 4.5, accent)
        c.round_rect(32, 17, 42, 21, 2, accent)
        c.round_rect(32, 24, 42, 28, 2, BODY_EDGE)
    elif family == 6:                     # slim unit with one large centre key
        c.round_rect(5, 8, 53, 31, 11.5, BODY)
        c.circle(29, 19.5, 7.0, accent)
        c.circle(29, 19.5, 4.6, BODY)
        c.circle(13, 19.5, 2.0, BODY_EDGE)
        c.circle(45, 19.5, 2.0, BODY_EDGE)
    elif family == 5:                     # clamp unit with a boom microphone
        c.polyline([(12, 24), (6, 30), (6, 36)], 2.4, BODY_EDGE)
        c.circle(6, 35, 2.6, BODY)
        c.round_rect(10, 6, 52, 32, 8, BODY)
        c.round_rect(16, 11, 46, 15, 2, accent)
        for x in (21, 31, 41):
            c.circle(x, 24, 3.2, BODY_EDGE)
    elif family == 7:                     # compact intercom with a wheel on the side
        c.round_rect(6, 7, 44, 33, 7, BODY)
        c.round_rect(44, 12, 52, 28, 3, BODY_EDGE)
        c.round_rect(12, 12, 38, 16, 2, accent)
        c.circle(18, 25, 3.0, BODY_EDGE)
        c.circle(31, 25, 3.0, BODY_EDGE)
    else:                                 # family 4 and others: flat intercom module
        c.round_rect(4, 10, 54, 30, 6, BODY)
        c.round_rect(4, 10, 54, 14, 2, accent)
        for x in (15, 29, 43):
            c.round_rect(x - 5, 18, x + 5, 25, 3, BODY_EDGE)
    return c


# Settings list cells -----------------------------------------------------

MASK = (255, 0, 255)


def radio_strip():
    """Four 20 x 20 radio images side by side: empty, chosen, and both disabled.

    Magenta is the image list's mask colour. Soft edges blend towards white,
    the list's background, and every pixel outside the button is exact magenta.
    """
    c = Canvas(80, 20, WHITE)
    looks = [(False, NAVY_LIGHT, TEAL), (True, NAVY_LIGHT, TEAL),
             (False, (170, 174, 182), (170, 174, 182)), (True, (170, 174, 182), (170, 174, 182))]
    outer = 7.5
    for i, (chosen, rim, dot) in enumerate(looks):
        cx, cy = i * 20 + 10, 10
        c.ring(cx, cy, outer - 0.8, 1.6, rim)
        if chosen:
            c.circle(cx, cy, 3.6, dot)
        for y in range(20):
            for x in range(i * 20, i * 20 + 20):
                if math.hypot(x + 0.5 - cx, y + 0.5 - cy) > outer + 0.6:
                    c.px[y * c.w + x] = list(MASK)
    return c


def help_button():
    """16 x 16 help mark on white, which the cell draws transparent."""
    c = Canvas(16, 16, WHITE)
    c.circle(8, 8, 7.2, TEAL)
    c.arc(8, 6.2, 2.4, 1.7, -180, 90, WHITE)
    c.polyline([(8, 8.6), (8, 9.8)], 1.7, WHITE)
    c.circle(8, 12.2, 1.05, WHITE)
    return c


# Icon --------------------------------------------------------------------

def icon_image(size):
    c = Canvas(size, size, (0, 0, 0))
    mask = Canvas(size, size, (0, 0, 0))
    draw_mark(c, size / 2, size / 2, size - 2, NAVY, WHITE)
    mask.round_rect(1, 1, size - 1, size - 1, (size - 2) * 0.24, WHITE)
    pixels = bytearray()
    for y in range(size - 1, -1, -1):
        for x in range(size):
            r, g, b = c.get(x, y)
            a = mask.get(x, y)[0]
            pixels += bytes((clamp(b), clamp(g), clamp(r), a))
    and_row = ((size + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                         len(pixels) + and_row * size, 0, 0, 0, 0)
    return header + bytes(pixels) + b"\0" * (and_row * size)


def write_icon(path):
    images = [(size, icon_image(size)) for size in (16, 32, 48)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for _, data in images:
        out += data
    with open(path, "wb") as f:
        f.write(out)


# Main --------------------------------------------------------------------

def all_bitmaps():
    yield 308, template_placeholder
    yield 414, background
    yield 218, page_frame
    yield 415, welcome_logo
    yield 186, logo_64
    yield 184, warning_64
    yield 176, generic_device
    yield 188, help_button
    yield 303, radio_strip
    for number, draw in FLAGS:
        yield number, draw
    for number, code in sorted(DEVICE_PICTURES.items()):
        yield number, (lambda n=number, k=code: device_picture(n, k))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_bitmaps.py <output folder>")
    out = sys.argv[1]
    os.makedirs(os.path.join(out, "bmp"), exist_ok=True)
    lines = ["// Written by make_bitmaps.py; do not edit."]
    for number, draw in all_bitmaps():
        name = "bitmap_%d.bmp" % number
        with open(os.path.join(out, "bmp", name), "wb") as f:
            f.write(draw().bmp_bytes())
        lines.append('%d BITMAP "bmp/%s"' % (number, name))
    write_icon(os.path.join(out, "VelacorDeviceManager.ico"))
    with open(os.path.join(out, "Bitmaps.rc"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
