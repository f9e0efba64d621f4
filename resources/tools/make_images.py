#!/usr/bin/env python3
"""Draws the bitmaps and icons of the resource library as PNG files (no outside packages).

Toolbar strips hold one 16-pixel-wide picture per button, in the button order of the toolbar
of the same id; pictures are simple shapes on a transparent ground, drawn at 4x and reduced.
Run after a change: python3 resources/tools/make_images.py
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, '..')
S = 4  # supersampling factor

BLUE = (44, 98, 170)
GREEN = (46, 140, 72)
RED = (196, 56, 48)
GOLD = (214, 160, 40)
GREY = (96, 100, 108)
PAPER = (250, 250, 246)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w * S, h * S
        self.px = [[None] * self.w for _ in range(self.h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(int(y0 * S), int(y1 * S)):
            for x in range(int(x0 * S), int(x1 * S)):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c, fill=None, t=1.0):
        self.rect(x0, y0, x1, y1, c)
        self.rect(x0 + t, y0 + t, x1 - t, y1 - t, fill) if fill else self.clear(x0 + t, y0 + t, x1 - t, y1 - t)

    def clear(self, x0, y0, x1, y1):
        self.rect(x0, y0, x1, y1, None)

    def circle(self, cx, cy, r, c, inner=0.0):
        for y in range(self.h):
            for x in range(self.w):
                d = math.hypot((x + 0.5) / S - cx, (y + 0.5) / S - cy)
                if inner <= d <= r:
                    self.put(x, y, c)

    def poly(self, pts, c):
        pts = [(px * S, py * S) for px, py in pts]
        for y in range(self.h):
            for x in range(self.w):
                if inside(pts, x + 0.5, y + 0.5):
                    self.put(x, y, c)

    def line(self, x0, y0, x1, y1, c, t=1.2):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) * S * 2) + 1
        for i in range(n + 1):
            px = x0 + (x1 - x0) * i / n
            py = y0 + (y1 - y0) * i / n
            self.rect(px - t / 2, py - t / 2, px + t / 2, py + t / 2, c)

    def rgba(self, bg=None):
        """Reduced pixels, averaging the samples; bg fills transparent samples when given."""
        w, h = self.w // S, self.h // S
        out = []
        for y in range(h):
            row = []
            for x in range(w):
                acc = [0, 0, 0]
                n = 0
                for yy in range(y * S, y * S + S):
                    for xx in range(x * S, x * S + S):
                        c = self.px[yy][xx] or bg
                        if c:
                            n += 1
                            for k in range(3):
                                acc[k] += c[k]
                if n:
                    row.append(tuple(a // n for a in acc) + (255 * n // (S * S),))
                else:
                    row.append((0, 0, 0, 0))
            out.append(row)
        return out


def inside(pts, x, y):
    res = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            res = not res
        j = i
    return res


def write_png(path, pixels):
    h = len(pixels)
    w = len(pixels[0])
    raw = b''.join(b'\x00' + b''.join(struct.pack('BBBB', *p) for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(png)


# --- one picture per command, drawn in a 16 x 16 cell at (ox, 0) --------------------------

def page(c, o, col=GREY):
    c.poly([(o + 3, 1), (o + 10, 1), (o + 13, 4), (o + 13, 15), (o + 3, 15)], col)
    c.poly([(o + 4, 2), (o + 9.5, 2), (o + 12, 4.5), (o + 12, 14), (o + 4, 14)], PAPER)


def lines(c, o, col, n=3, x0=5, x1=11, y0=6):
    for i in range(n):
        c.rect(o + x0, y0 + i * 2.5, o + x1, y0 + i * 2.5 + 1, col)


def arrow(c, o, direction, col):
    if direction == 'right':
        c.poly([(o + 5, 3), (o + 12, 8), (o + 5, 13)], col)
    elif direction == 'left':
        c.poly([(o + 11, 3), (o + 4, 8), (o + 11, 13)], col)
    elif direction == 'up':
        c.poly([(o + 3, 10), (o + 8, 3), (o + 13, 10)], col)
        c.rect(o + 6.5, 9, o + 9.5, 14, col)
    else:
        c.poly([(o + 3, 6), (o + 8, 13), (o + 13, 6)], col)
        c.rect(o + 6.5, 2, o + 9.5, 7, col)


def draw(c, o, cmd):
    if cmd in (57600,):                       # new
        page(c, o); c.rect(o + 9, 9, o + 15, 11, GREEN); c.rect(o + 11, 7, o + 13, 13, GREEN)
    elif cmd == 57601:                        # open
        c.poly([(o + 1, 4), (o + 6, 4), (o + 7, 5), (o + 14, 5), (o + 14, 14), (o + 1, 14)], GOLD)
        c.poly([(o + 3, 8), (o + 16, 8), (o + 14, 14), (o + 1, 14)], (240, 200, 90))
    elif cmd == 57603:                        # save
        c.frame(2, 2, 14, 14, BLUE, BLUE) if False else c.rect(o + 2, 2, o + 14, 14, BLUE)
        c.rect(o + 4, 2, o + 12, 7, PAPER); c.rect(o + 5, 10, o + 11, 14, (200, 210, 230))
    elif cmd in (57634, 57635, 57637):        # copy, cut, paste
        page(c, o - 2); page(c, o + 2, BLUE)
    elif cmd in (57607, 57609):               # print, preview
        c.rect(o + 4, 2, o + 12, 7, PAPER); c.rect(o + 2, 6, o + 14, 12, GREY); c.rect(o + 4, 10, o + 12, 15, PAPER)
        if cmd == 57609:
            c.circle(o + 10, 9, 4, BLUE, 2.6); c.line(o + 12.5, 11.5, o + 15, 14.5, BLUE, 1.6)
    elif cmd == 32861:                        # web site
        c.circle(o + 8, 8, 6.5, BLUE); c.circle(o + 8, 8, 5.3, (120, 180, 230))
        c.line(o + 2, 8, o + 14, 8, BLUE, 0.8); c.line(o + 8, 2, o + 8, 14, BLUE, 0.8)
    elif cmd == 32871:                        # information
        c.circle(o + 8, 8, 6.5, BLUE); c.rect(o + 7, 7, o + 9, 12, PAPER); c.rect(o + 7, 4, o + 9, 5.8, PAPER)
    elif cmd == 32873:                        # list of players
        page(c, o); lines(c, o, BLUE)
    elif cmd == 32875:                        # pairing review
        c.circle(o + 5, 8, 3.5, GREY); c.circle(o + 11, 8, 3.5, (30, 30, 30)); c.circle(o + 5, 8, 2.5, PAPER)
    elif cmd == 32882:                        # final standings
        c.rect(o + 2, 9, o + 6, 15, GREY); c.rect(o + 6, 4, o + 10, 15, GOLD); c.rect(o + 10, 7, o + 14, 15, GREY)
    elif cmd == 32884:                        # filtered results
        c.poly([(o + 2, 3), (o + 14, 3), (o + 9, 9), (o + 9, 14), (o + 7, 14), (o + 7, 9)], BLUE)
    elif cmd == 32824:                        # tournament table
        c.rect(o + 2, 3, o + 14, 13, GREY); c.rect(o + 3, 4, o + 13, 12, PAPER)
        for k in (6, 9):
            c.rect(o + 3, 4 + k - 3, o + 13, 4 + k - 2, GREY)
        c.rect(o + 7, 4, o + 8, 12, GREY)
    elif cmd == 32910:                        # view settings
        c.circle(o + 8, 8, 6, GREY, 2.5); c.circle(o + 8, 8, 1.5, GREY)
    elif cmd == 32915:                        # refresh
        c.circle(o + 8, 8, 6, GREEN, 4); c.clear(o + 8, 1, o + 15, 8); c.poly([(o + 9, 0.5), (o + 14, 4), (o + 9, 7)], GREEN)
    elif cmd == 32902:                        # first round
        c.rect(o + 3, 3, o + 5, 13, BLUE); arrow(c, o + 1, 'left', BLUE)
    elif cmd == 32904:
        arrow(c, o, 'left', BLUE)
    elif cmd == 32906:
        arrow(c, o, 'right', BLUE)
    elif cmd == 32908:                        # last round
        arrow(c, o - 1, 'right', BLUE); c.rect(o + 11, 3, o + 13, 13, BLUE)
    elif cmd == 32900:                        # select round
        c.rect(o + 2, 3, o + 14, 13, BLUE); c.rect(o + 3, 4, o + 13, 12, PAPER); c.rect(o + 7, 6, o + 9, 10, BLUE)
    elif cmd == 32919:                        # input players
        c.circle(o + 8, 5, 3, GREEN); c.poly([(o + 2, 15), (o + 4, 9), (o + 12, 9), (o + 14, 15)], GREEN)
    elif cmd in (32925, 32773):               # pair
        c.circle(o + 5, 8, 3.5, BLUE, 2.2); c.circle(o + 11, 8, 3.5, BLUE, 2.2)
    elif cmd == 32930:                        # results
        c.line(o + 2, 8, o + 6, 13, GREEN, 2); c.line(o + 6, 13, o + 14, 3, GREEN, 2)
    elif cmd == 32931:                        # publish
        arrow(c, o, 'up', BLUE)
    elif cmd == 32804:                        # live games
        c.circle(o + 8, 8, 4, RED); c.circle(o + 8, 8, 7, RED, 6)
    elif cmd in (32935, 32936):               # download lists
        arrow(c, o, 'down', GREEN if cmd == 32935 else GOLD)
    elif cmd == 57664:                        # about
        c.circle(o + 8, 8, 6.5, GREEN); c.circle(o + 8, 6, 2.8, PAPER, 1.5); c.rect(o + 7.2, 9, o + 8.8, 10.5, PAPER)
        c.rect(o + 7.2, 11.5, o + 8.8, 13, PAPER)
    else:                                     # any other command: a framed square in a colour of its id
        hue = [BLUE, GREEN, RED, GOLD, GREY][cmd % 5]
        c.rect(o + 3, 3, o + 13, 13, hue); c.rect(o + 5, 5, o + 11, 11, PAPER)


TOOLBARS = {
    113: [57600, 57601, 57603, 57634, 57609, 57607, 32861, 32871, 32873, 32875, 32882, 32884, 32824, 32910, 32915,
          32902, 32904, 32906, 32908, 32900, 32919, 32925, 32773, 32930, 32931, 32804, 32935, 32936, 57664],
    163: [57600, 57601, 57603, 57634, 57607, 57664, 32871, 32873, 32875, 32882, 32884, 32824, 32910, 32866, 32867,
          32868, 32869, 32865, 32847, 32899, 32804, 32852, 32853, 32858, 32859],
    170: [120, 57650, 57651, 172, 131, 132, 134, 130],
    175: [140, 136, 138, 139],
    116: [57600, 57601, 57603, 57635, 57634, 57637, 57607, 57664],
    146: [32817],
    158: [122],
    160: [128, 127],
}
# Bitmap id -> (toolbar whose buttons it shows, height); pairs share a toolbar.
STRIPS = {113: (113, 16), 163: (163, 16), 170: (170, 15), 171: (170, 15), 175: (175, 15), 176: (175, 15),
          116: (116, 15), 117: (116, 15), 146: (146, 16), 158: (158, 15), 159: (158, 15), 160: (160, 15),
          161: (160, 15)}
# Kept bitmaps that no toolbar describes: width in 16-pixel cells and height.
PLAIN = {152: (4, 16), 153: (4, 16), 165: (3, 15), 167: (3, 15), 168: (7, 15), 169: (7, 15)}


def strip(commands, height):
    c = Canvas(16 * len(commands), height)
    for i, cmd in enumerate(commands):
        draw(c, i * 16, cmd)
    return c.rgba()


def caption_picture():
    # 20 x 20, white ground (the caption bar treats white as transparent), a live-games mark.
    c = Canvas(20, 20)
    c.circle(10, 10, 5, RED)
    c.circle(10, 10, 8.5, RED, 7.2)
    return c.rgba(bg=(255, 255, 255))


def browse_picture():
    # 15 x 14 picture of the browse buttons: an open folder.
    c = Canvas(15, 14)
    c.poly([(1, 3), (5, 3), (6, 4), (13, 4), (13, 12), (1, 12)], GOLD)
    c.poly([(3, 7), (15, 7), (13, 12), (1, 12)], (240, 200, 90))
    return c.rgba()


def program_icon(size, team=False, document=False):
    c = Canvas(size, size)
    k = size / 16.0
    c.rect(0.5 * k, 0.5 * k, 15.5 * k, 15.5 * k, (60, 40, 20))
    for row in range(4):
        for col in range(4):
            if (row + col) % 2:
                c.rect((1 + col * 3.5) * k, (1 + row * 3.5) * k, (4.5 + col * 3.5) * k, (4.5 + row * 3.5) * k,
                       (120, 80, 40))
            else:
                c.rect((1 + col * 3.5) * k, (1 + row * 3.5) * k, (4.5 + col * 3.5) * k, (4.5 + row * 3.5) * k,
                       (236, 214, 170))
    c.circle(5.5 * k, 10.5 * k, 2.6 * k, PAPER)
    c.circle(10.5 * k, 5.5 * k, 2.6 * k, (20, 20, 20))
    if document or team:
        c.rect(9 * k, 10 * k, 16 * k, 16 * k, BLUE if team else GREEN)
    return c.rgba()


def pane_icon(size, kind):
    c = Canvas(size, size)
    k = size / 16.0
    c.rect(1 * k, 2 * k, 15 * k, 14 * k, GREY)
    c.rect(2 * k, 4 * k, 14 * k, 13 * k, PAPER)
    if kind == 'output':
        for i in range(3):
            c.rect(3 * k, (5.5 + i * 2.5) * k, 12 * k, (6.5 + i * 2.5) * k, BLUE)
    elif kind == 'properties':
        for i in range(3):
            c.rect(3 * k, (5.5 + i * 2.5) * k, 6 * k, (6.5 + i * 2.5) * k, GREY)
            c.rect(7 * k, (5.5 + i * 2.5) * k, 13 * k, (6.5 + i * 2.5) * k, GREEN)
    else:
        c.rect(5 * k, 6 * k, 11 * k, 11 * k, GOLD)
    return c.rgba()


def main():
    for bid, (toolbar, height) in STRIPS.items():
        write_png(os.path.join(ROOT, 'bitmaps', '%d.png' % bid), strip(TOOLBARS[toolbar], height))
    for bid, (cells, height) in PLAIN.items():
        write_png(os.path.join(ROOT, 'bitmaps', '%d.png' % bid), strip([bid * 7 + i for i in range(cells)], height))
    write_png(os.path.join(ROOT, 'bitmaps', '230.png'), caption_picture())
    write_png(os.path.join(ROOT, 'bitmaps', '1002.png'), browse_picture())
    icons = {
        116: [program_icon(32), program_icon(16)],
        119: [program_icon(32, document=True), program_icon(16, document=True)],
        184: [program_icon(32, team=True), program_icon(16, team=True)],
    }
    for gid, kind in ((154, 'output'), (155, 'output'), (156, 'properties'), (157, 'properties'),
                      (148, 'other'), (150, 'other'), (152, 'other'), (153, 'other')):
        icons[gid] = [pane_icon(32, kind), pane_icon(16, kind)]
    for gid, images in icons.items():
        for img in images:
            write_png(os.path.join(ROOT, 'icons', str(gid), '%dx%d.png' % (len(img[0]), len(img))), img)


if __name__ == '__main__':
    main()
