#!/usr/bin/env python3
"""Draws the program's two built-in pictures: the sewer map and the ring icon.

Usage: python3 tools/make_pictures.py [output folder]   (default: assets/)

Standard library only. Every "random" choice comes from a fixed-seed xorshift
generator, so each run writes byte-identical files.
"""

import math
import os
import struct
import sys
import zlib

# --- PNG writing ------------------------------------------------------------


def png_chunk(kind, data):
    crc = zlib.crc32(kind + data) & 0xFFFFFFFF
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc)


def filter_rows(rows, bytes_per_pixel):
    """Gives each row the PNG filter with the smallest sum of absolute bytes,
    the usual heuristic; it keeps the file small and is deterministic."""
    out = bytearray()
    previous = bytes(len(rows[0]))
    for row in rows:
        candidates = []
        for kind in range(5):
            filtered = bytearray(len(row))
            for i, value in enumerate(row):
                left = row[i - bytes_per_pixel] if i >= bytes_per_pixel else 0
                up = previous[i]
                up_left = previous[i - bytes_per_pixel] if i >= bytes_per_pixel else 0
                if kind == 0:
                    predicted = 0
                elif kind == 1:
                    predicted = left
                elif kind == 2:
                    predicted = up
                elif kind == 3:
                    predicted = (left + up) // 2
                else:
                    predicted = paeth(left, up, up_left)
                filtered[i] = (value - predicted) & 0xFF
            cost = sum(b if b < 128 else 256 - b for b in filtered)
            candidates.append((cost, kind, filtered))
        cost, kind, filtered = min(candidates, key=lambda c: (c[0], c[1]))
        out.append(kind)
        out += filtered
        previous = row
    return bytes(out)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def png_bytes(width, height, colour_type, rows, palette=None, alphas=None):
    """colour_type 2: rows of RGB bytes; 3: rows of palette indices, with the
    palette as (r, g, b) tuples and alphas as the tRNS entries."""
    bytes_per_pixel = 3 if colour_type == 2 else 1
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    chunks = [png_chunk(b"IHDR", header)]
    if palette is not None:
        chunks.append(png_chunk(b"PLTE", bytes(v for rgb in palette for v in rgb)))
        chunks.append(png_chunk(b"tRNS", bytes(alphas)))
    data = zlib.compress(filter_rows(rows, bytes_per_pixel), 9)
    chunks.append(png_chunk(b"IDAT", data))
    chunks.append(png_chunk(b"IEND", b""))
    return b"\x89PNG\r\n\x1a\n" + b"".join(chunks)


# --- Determinism --------------------------------------------------------------


class XorShift32:
    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x

    def below(self, n):
        return self.next() % n


def tile_hash(u, v, salt):
    """A fixed pseudo-random byte per tile, for texture."""
    h = (u * 374761393 + v * 668265263 + salt * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return (h ^ (h >> 16)) & 0xFF


# --- Sewer layout, in game tiles ----------------------------------------------
#
# The game's grid is 256 by 256 tiles. It is cut into 16 by 16 cells of 16
# tiles; a maze joins the cells with tunnels. Four by four cells make one of
# the 16 areas, and two by two areas make one of the four quarters around the
# entrance, which sits where all four quarters meet.

GRID = 256
CELL = 16
CELLS = GRID // CELL
AREA = 4  # cells along one side of an area

# Area number of each 4 by 4 block of cells, [v block][u block]. Within a
# quarter the area next to the entrance comes first, then the two side areas
# clockwise, then the far one.
AREA_NUMBERS = [
    [4, 3, 6, 8],
    [2, 1, 5, 7],
    [15, 13, 9, 10],
    [16, 14, 11, 12],
]

HUB = (CELLS // 2 - 1, CELLS // 2 - 1)  # top-left cell of the 2 by 2 entrance hall

STEPS = [(1, 0), (-1, 0), (0, 1), (0, -1)]

ROCK, WALL, FLOOR, WATER, ROOM, PILLAR, GRATE, GRATE_BARS, SEAM = range(9)


def area_of(cell):
    return (cell[0] // AREA, cell[1] // AREA)


def neighbours(cell):
    for du, dv in STEPS:
        u, v = cell[0] + du, cell[1] + dv
        if 0 <= u < CELLS and 0 <= v < CELLS:
            yield (u, v)


class Layout:
    def __init__(self):
        self.links = {}  # cell -> set of joined neighbour cells
        self.halls = []  # top-left cells of 2 by 2 chambers

    def join(self, a, b):
        self.links.setdefault(a, set()).add(b)
        self.links.setdefault(b, set()).add(a)


def carve_area(layout, rng, block):
    """A perfect maze over the area's cells, then a few extra joins for loops."""
    cells = [(block[0] * AREA + i, block[1] * AREA + j) for i in range(AREA) for j in range(AREA)]
    start = cells[rng.below(len(cells))]
    seen = {start}
    stack = [start]
    while stack:
        here = stack[-1]
        options = [n for n in neighbours(here) if area_of(n) == block and n not in seen]
        if not options:
            stack.pop()
            continue
        there = options[rng.below(len(options))]
        layout.join(here, there)
        seen.add(there)
        stack.append(there)
    for _ in range(3):
        here = cells[rng.below(len(cells))]
        options = [n for n in neighbours(here) if area_of(n) == block]
        layout.join(here, options[rng.below(len(options))])


def add_doorway(layout, rng, block_a, block_b):
    """Joins two touching areas through one randomly chosen pair of cells."""
    pairs = [
        (a, b)
        for a in layout.links
        if area_of(a) == block_a
        for b in neighbours(a)
        if area_of(b) == block_b
    ]
    a, b = pairs[rng.below(len(pairs))]
    layout.join(a, b)


def add_hall(layout, corner):
    u, v = corner
    cells = [(u, v), (u + 1, v), (u, v + 1), (u + 1, v + 1)]
    for a in cells:
        for b in cells:
            if a < b and abs(a[0] - b[0]) + abs(a[1] - b[1]) == 1:
                layout.join(a, b)
    layout.halls.append(corner)


def make_layout(rng):
    layout = Layout()
    blocks = [(i, j) for j in range(4) for i in range(4)]
    for block in blocks:
        carve_area(layout, rng, block)
    # Every pair of touching areas gets one doorway, so the whole sewer is one
    # network; the four near areas meet again in the entrance hall.
    for a in blocks:
        for b in blocks:
            if a < b and abs(a[0] - b[0]) + abs(a[1] - b[1]) == 1:
                add_doorway(layout, rng, a, b)
    add_hall(layout, HUB)
    for block in blocks:
        while True:
            u = block[0] * AREA + rng.below(AREA - 1)
            v = block[1] * AREA + rng.below(AREA - 1)
            if abs(u - HUB[0]) > 1 or abs(v - HUB[1]) > 1:
                break
        add_hall(layout, (u, v))
    return layout


def fill(tiles, u0, u1, v0, v1, kind):
    for u in range(u0, u1):
        row = tiles[u]
        for v in range(v0, v1):
            row[v] = kind


def draw_tunnels(tiles, layout):
    """Tunnels 8 tiles wide between cell centres, a 2-tile water channel down
    the middle of each."""
    for cell, joined in layout.links.items():
        u0, v0 = cell[0] * CELL, cell[1] * CELL
        fill(tiles, u0 + 4, u0 + 12, v0 + 4, v0 + 12, FLOOR)
        for n in joined:
            du, dv = n[0] - cell[0], n[1] - cell[1]
            # The half of the tunnel that lies in this cell.
            cu0 = u0 + (12 if du > 0 else 0 if du < 0 else 4)
            cv0 = v0 + (12 if dv > 0 else 0 if dv < 0 else 4)
            cu1 = cu0 + (4 if du else 8)
            cv1 = cv0 + (4 if dv else 8)
            fill(tiles, cu0, cu1, cv0, cv1, FLOOR)
        for n in joined:
            du, dv = n[0] - cell[0], n[1] - cell[1]
            wu0 = u0 + (7 if du >= 0 else 0)
            wv0 = v0 + (7 if dv >= 0 else 0)
            wu1 = u0 + (16 if du > 0 else 9)
            wv1 = v0 + (16 if dv > 0 else 9)
            fill(tiles, wu0, wu1, wv0, wv1, WATER)


def draw_grate(tiles, u, v, size=4):
    """A square grate: iron frame around bars."""
    fill(tiles, u, u + size, v, v + size, GRATE)
    fill(tiles, u + 1, u + size - 1, v + 1, v + size - 1, GRATE_BARS)


def draw_halls(tiles, layout):
    """Chambers over 2 by 2 cells: a paved floor, a ring of pillars, a drain
    grate in the middle."""
    for u, v in layout.halls:
        u0, v0 = u * CELL + 3, v * CELL + 3
        size = 2 * CELL - 6
        fill(tiles, u0, u0 + size, v0, v0 + size, ROOM)
        for i in (5, size - 7):
            for j in range(5, size - 5, 6):
                fill(tiles, u0 + i, u0 + i + 2, v0 + j, v0 + j + 2, PILLAR)
                fill(tiles, u0 + j, u0 + j + 2, v0 + i, v0 + i + 2, PILLAR)
        if (u, v) != HUB:
            draw_grate(tiles, u * CELL + CELL - 2, v * CELL + CELL - 2)


def draw_grates(tiles, layout, rng):
    """Every dead end drains into a grate, and some tunnels have one more."""
    hall_cells = {(u + i, v + j) for u, v in layout.halls for i in (0, 1) for j in (0, 1)}
    for cell in sorted(layout.links):
        if cell in hall_cells:
            continue
        u0, v0 = cell[0] * CELL, cell[1] * CELL
        if len(layout.links[cell]) == 1:
            draw_grate(tiles, u0 + 6, v0 + 6)
        elif rng.below(6) == 0:
            side = rng.below(2)
            draw_grate(tiles, u0 + 4 + 5 * side, v0 + 4 + 5 * (1 - side), 3)


def on_area_seam(t):
    return t % (AREA * CELL) in (0, AREA * CELL - 1)


def draw_walls(tiles):
    """Rock next to any open tile becomes wall masonry; rock on the seams
    between areas gets a darker line so the areas read as blocks."""
    open_tiles = [[k != ROCK for k in row] for row in tiles]
    for u in range(GRID):
        for v in range(GRID):
            if open_tiles[u][v]:
                continue
            near = any(
                open_tiles[a][b]
                for a in range(max(u - 2, 0), min(u + 3, GRID))
                for b in range(max(v - 2, 0), min(v + 3, GRID))
            )
            if near:
                tiles[u][v] = WALL
            elif on_area_seam(u) or on_area_seam(v):
                tiles[u][v] = SEAM


def make_tiles():
    rng = XorShift32(0x5E3E7)
    layout = make_layout(rng)
    tiles = [bytearray(GRID) for _ in range(GRID)]
    draw_tunnels(tiles, layout)
    draw_halls(tiles, layout)
    draw_grates(tiles, layout, rng)
    draw_walls(tiles)
    return tiles


# --- Map picture ---------------------------------------------------------------

MAP_SIZE = 543
MAP_CENTRE = MAP_SIZE // 2  # 271: the middle pixel of each edge
WHITE = (255, 255, 255)
GREEN = (0, 255, 0)
EDGE = (52, 48, 46)

# Floor, rock and wall tones of each quarter, keyed by (u half, v half): sand
# above, slate blue right, rose below, grey left; all calm, and none green.
QUARTER_TONES = {
    (0, 0): {"floor": (212, 194, 156), "rock": (104, 88, 72), "wall": (150, 118, 84)},
    (1, 0): {"floor": (184, 192, 204), "rock": (80, 88, 104), "wall": (108, 120, 146)},
    (1, 1): {"floor": (204, 184, 172), "rock": (100, 86, 84), "wall": (146, 110, 100)},
    (0, 1): {"floor": (194, 192, 188), "rock": (84, 84, 86), "wall": (124, 122, 122)},
}
WATER_TONE = (104, 132, 150)
ROOM_TONE = (218, 208, 184)
PILLAR_TONE = (118, 104, 92)
GRATE_TONE = (44, 42, 46)
GRATE_BARS_TONE = (120, 120, 126)


def shade(rgb, amount):
    return tuple(min(255, max(0, c + amount)) for c in rgb)


def tile_colour(tiles, u, v):
    kind = tiles[u][v]
    tones = QUARTER_TONES[(u // 128, v // 128)]
    grain = (tile_hash(u // 2, v // 2, 1) % 3 - 1) * 5
    if kind == FLOOR:
        return shade(tones["floor"], grain)
    if kind == ROOM:
        # Paving slabs with darker joints.
        joint = u % 4 == 0 or v % 4 == 0
        return shade(ROOM_TONE, -22 if joint else grain)
    if kind == WATER:
        ripple = 8 if tile_hash(u, v, 2) < 24 else 0
        return shade(WATER_TONE, ripple)
    if kind == WALL:
        # Courses of bricks, 3 tiles high and 6 long, each course shifted.
        course = (u + v) // 3
        mortar = (u + v) % 3 == 0 or (u - v + 3 * (course % 2)) % 6 == 0
        return shade(tones["wall"], -26 if mortar else grain)
    if kind == PILLAR:
        return PILLAR_TONE
    if kind == GRATE:
        return GRATE_TONE
    if kind == GRATE_BARS:
        return GRATE_BARS_TONE
    if kind == SEAM:
        return shade(tones["rock"], -30)
    return shade(tones["rock"], grain)


def tile_at_pixel(px, py):
    """The game tile under a pixel's centre: the inverse of the map projection
    (game (x, y) lies at twips 4055 + 15.68627 (x - y), 4050 + 15.67627 (x + y - 255),
    15 twips to a pixel)."""
    d = ((px + 0.5) * 15 - 4055) / 15.68627
    s = ((py + 0.5) * 15 - 4050) / 15.67627 + 255
    return round((s + d) / 2), round((s - d) / 2)


# 5 by 7 digit glyphs, one string of five bits per row.
DIGITS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
}
GLYPH_SCALE = 2
LABEL_PAPER = (238, 230, 206)
LABEL_INK = (36, 30, 26)
LABEL_PULL = 0.42  # share of the way from a quarter's middle to its area's middle


def draw_label(pixels, text, centre_x, centre_y):
    """Dark digits on a light plate with a dark rim, centred on a point."""
    glyph_w, glyph_h, gap, margin = 5 * GLYPH_SCALE, 7 * GLYPH_SCALE, GLYPH_SCALE, 3
    width = len(text) * glyph_w + (len(text) - 1) * gap + 2 * margin
    height = glyph_h + 2 * margin
    left, top = centre_x - width // 2, centre_y - height // 2
    for y in range(top, top + height):
        for x in range(left, left + width):
            rim = x in (left, left + width - 1) or y in (top, top + height - 1)
            pixels[y][x] = LABEL_INK if rim else LABEL_PAPER
    for n, char in enumerate(text):
        glyph_left = left + margin + n * (glyph_w + gap)
        for row, bits in enumerate(DIGITS[char]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    for dy in range(GLYPH_SCALE):
                        for dx in range(GLYPH_SCALE):
                            y = top + margin + row * GLYPH_SCALE + dy
                            x = glyph_left + col * GLYPH_SCALE + dx
                            pixels[y][x] = LABEL_INK


def block_centre_pixel(block_u, block_v):
    """Picture position of the middle of a 64 by 64 tile block of areas."""
    x = (block_u + 0.5) * 64
    y = (block_v + 0.5) * 64
    return (4055 + 15.68627 * (x - y)) / 15, (4050 + 15.67627 * (x + y - 255)) / 15


def draw_area_numbers(pixels):
    """Each number sits in its own area, pulled towards the middle of its
    quarter so that the four numbers of a quarter read as one group."""
    for block_v, row in enumerate(AREA_NUMBERS):
        for block_u, number in enumerate(row):
            x, y = block_centre_pixel(block_u, block_v)
            qx, qy = block_centre_pixel(block_u // 2 * 2 + 0.5, block_v // 2 * 2 + 0.5)
            label_x = round(qx + LABEL_PULL * (x - qx))
            label_y = round(qy + LABEL_PULL * (y - qy))
            draw_label(pixels, str(number), label_x, label_y)


def draw_entrance(pixels):
    """The entrance: a green dot in a dark ring at the very centre."""
    for y in range(MAP_CENTRE - 6, MAP_CENTRE + 7):
        for x in range(MAP_CENTRE - 6, MAP_CENTRE + 7):
            r2 = (x - MAP_CENTRE) ** 2 + (y - MAP_CENTRE) ** 2
            if r2 <= 13:
                pixels[y][x] = GREEN
            elif r2 <= 30:
                pixels[y][x] = GRATE_TONE


def make_map():
    tiles = make_tiles()
    pixels = []
    for py in range(MAP_SIZE):
        row = []
        for px in range(MAP_SIZE):
            edge_distance = abs(px - MAP_CENTRE) + abs(py - MAP_CENTRE)
            if edge_distance > MAP_CENTRE:
                row.append(WHITE)
                continue
            u, v = tile_at_pixel(px, py)
            if edge_distance >= MAP_CENTRE - 1 or not (0 <= u < GRID and 0 <= v < GRID):
                row.append(EDGE)
            else:
                row.append(tile_colour(tiles, u, v))
        pixels.append(row)
    draw_area_numbers(pixels)
    draw_entrance(pixels)
    rows = [bytes(c for rgb in row for c in rgb) for row in pixels]
    return png_bytes(MAP_SIZE, MAP_SIZE, 2, rows)


# --- Ring icon -------------------------------------------------------------------

ICON_W, ICON_H = 27, 25
SUBSAMPLES = 6

GOLD_DARK, GOLD_MID, GOLD_LIGHT = (92, 58, 12), (214, 160, 46), (255, 242, 176)
RUBY_DARK, RUBY_MID, RUBY_LIGHT = (70, 0, 16), (196, 18, 48), (255, 150, 168)
OUTLINE = (46, 28, 8)
RAMP = 32  # shades in each ramp


def ramp(dark, mid, light):
    colours = []
    for i in range(RAMP):
        t = i / (RAMP - 1)
        a, b, f = (dark, mid, t * 2) if t < 0.5 else (mid, light, t * 2 - 1)
        colours.append(tuple(round(a[k] + (b[k] - a[k]) * f) for k in range(3)))
    return colours


LIGHT = (-0.45, -0.65, 0.62)


def lit(normal):
    length = math.sqrt(sum(c * c for c in normal))
    n = [c / length for c in normal]
    diffuse = max(0.0, sum(a * b for a, b in zip(n, LIGHT)))
    half = (LIGHT[0], LIGHT[1], LIGHT[2] + 1)
    half_len = math.sqrt(sum(c * c for c in half))
    specular = max(0.0, sum(a * b / half_len for a, b in zip(n, half))) ** 24
    return min(1.0, 0.18 + 0.7 * diffuse + 0.6 * specular)


GEM_X, GEM_Y, GEM_R = 13.5, 5.6, 4.3
BAND_X, BAND_Y = 13.5, 15.0
BAND_OUTER = (12.0, 8.6)
BAND_INNER = (7.6, 4.6)


def ring_sample(x, y):
    """Material ("gold" or "ruby") and brightness at a point, or None."""
    gx, gy = x - GEM_X, y - GEM_Y
    gem_r = math.hypot(gx, gy)
    if gem_r <= GEM_R:
        if gem_r < 1.9:
            return "ruby", 0.88
        facet = int((math.atan2(gy, gx) + math.pi) / (2 * math.pi) * 8) % 8
        return "ruby", [0.55, 0.8, 0.95, 0.7, 0.45, 0.25, 0.15, 0.3][facet]
    if gem_r <= GEM_R + 1.2:
        # The bezel that holds the stone.
        return "gold", lit((gx, gy, 2.5 * gem_r))
    dx, dy = x - BAND_X, y - BAND_Y
    outer = math.hypot(dx / BAND_OUTER[0], dy / BAND_OUTER[1])
    inner = math.hypot(dx / BAND_INNER[0], dy / BAND_INNER[1])
    if outer > 1 or inner < 1:
        return None
    # Position across the band, -1 at the inner rim to 1 at the outer; the
    # band's round profile tilts its normal that way.
    angle = math.atan2(dy, dx)
    r_in = 1 / math.hypot(math.cos(angle) / BAND_INNER[0], math.sin(angle) / BAND_INNER[1])
    r_out = 1 / math.hypot(math.cos(angle) / BAND_OUTER[0], math.sin(angle) / BAND_OUTER[1])
    across = 2 * (math.hypot(dx, dy) - r_in) / (r_out - r_in) - 1
    z = math.sqrt(max(0.0, 1 - across * across))
    brightness = lit((across * math.cos(angle), across * math.sin(angle), z + 0.1))
    if dy < 0:
        brightness *= 0.7  # the far side of the band lies in the ring's own shadow
    return "gold", brightness


def make_ring():
    gold = ramp(GOLD_DARK, GOLD_MID, GOLD_LIGHT)
    ruby = ramp(RUBY_DARK, RUBY_MID, RUBY_LIGHT)
    palette = [(0, 0, 0)] + gold + ruby + [OUTLINE]
    first = {"gold": 1, "ruby": 1 + RAMP}
    outline_index = len(palette) - 1
    indices = [[0] * ICON_W for _ in range(ICON_H)]
    for py in range(ICON_H):
        for px in range(ICON_W):
            found = {}
            for sy in range(SUBSAMPLES):
                for sx in range(SUBSAMPLES):
                    sample = ring_sample(px + (sx + 0.5) / SUBSAMPLES, py + (sy + 0.5) / SUBSAMPLES)
                    if sample:
                        found.setdefault(sample[0], []).append(sample[1])
            covered = sum(len(v) for v in found.values())
            if covered * 2 < SUBSAMPLES * SUBSAMPLES:
                continue
            material = max(sorted(found), key=lambda m: len(found[m]))
            brightness = sum(found[material]) / len(found[material])
            indices[py][px] = first[material] + min(RAMP - 1, round(brightness * (RAMP - 1)))
    # A dark rim around the ring keeps it readable on light and dark title bars.
    def is_ring(x, y):
        return 0 <= y < ICON_H and 0 <= x < ICON_W and indices[y][x] not in (0, outline_index)

    for py in range(ICON_H):
        for px in range(ICON_W):
            if indices[py][px] == 0 and any(is_ring(px + dx, py + dy) for dx, dy in STEPS):
                indices[py][px] = outline_index
    alphas = [0]  # only the background entry is transparent
    return png_bytes(ICON_W, ICON_H, 3, [bytes(row) for row in indices], palette, alphas)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "assets"
    os.makedirs(folder, exist_ok=True)
    for name, data in (("map.png", make_map()), ("ring.png", make_ring())):
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
